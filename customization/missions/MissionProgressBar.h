#pragma once

namespace Engine {
class RectTransform;
}

// The missions' progress bars: a fill over a track, as wide as the part of the target reached.
struct MissionProgressBar {
  // current / target in [0, 1]; a target of 0 or less is reached from the start and shows full.
  static float Fraction(int current, int target) {
    if (target <= 0) { return 1.0f; }
    if (current <= 0) { return 0.0f; }
    if (current >= target) { return 1.0f; }
    return static_cast<float>(current) / static_cast<float>(target);
  }
  // Sets the fill's width, keeping its height.
  static void SetWidth(Engine::RectTransform* fill, float width);
};
