#pragma once

#include "engine/runtime/Component.h"

// The operations behind the main screen's controls (and the win screen's): each is bound to a
// button in the scene, and the desktop's keyboard shortcuts reach them through those same buttons.
class CanvasActions : public Engine::Component {
 public:
  static void Undo();
  static void Hint();
  static void Shuffle();
  static void NewGame();
  static void ReplayGame();
  // Deals the next easy-to-win hand, or offers the video that refills them when none is left.
  static void EasyToWinGame();
  static void AutoWinButtonTapped();
  static void OpenSettings();
  static void CloseSettings();
  static void ToggleVolume();
  static void OpenDailyChallenge();
  // A deferred forced update or the ad-consent notice still due stops a game start. Neither
  // exists before the operations layer has an answer, so both pass.
  static bool CheckForceUpdate() { return false; }
  static bool CheckAdConsent() { return false; }
};
