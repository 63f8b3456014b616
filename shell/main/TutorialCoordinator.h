#pragma once

// The feature tutorials of the main screen. None is built into the game yet, so none is ever
// active.
class TutorialCoordinator {
 public:
  static bool IsAnyTutorialActive() { return false; }
};
