#pragma once

// The sides of the seams through which a lower layer of the game scene calls a higher one: the
// rewarded videos and the win offer of the ads for the screens, the missions and the daily
// challenge, and the daily challenge's time and counts for the missions. Each looks its
// collaborator up at every call, so installing them before the scene's objects exist is safe.
namespace FeatureSeams {

void Install();

}  // namespace FeatureSeams
