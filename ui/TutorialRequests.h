#pragma once

#include "engine/runtime/Component.h"

// The tutorials as the features reach them: whether one runs, and the hand-over from a first-time popup
// the player accepted to the tutorial it offers. The shell's TutorialCoordinator answers; app/ hands it to
// the features that ask. A feature without it (a screen built on its own) starts no tutorial and sees none
// running.
class TutorialRequests : public Engine::Component {
 public:
  virtual bool IsAnyTutorialActive() const = 0;
  // Both start their tutorial one frame later, once the popup has hidden, and store the popup's shown
  // flag then. The customization popup's turn in the between-games queue ends at that moment; the
  // missions popup's lasts until the missions tutorial's first step ends it.
  virtual void CustomizationPopupAccepted() = 0;
  virtual void MissionsPopupAccepted() = 0;
};
