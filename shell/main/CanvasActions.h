#pragma once

#include "engine/runtime/Component.h"

#include <string_view>

// The operations behind the main screen's controls (and the win screen's): each is bound to a
// button in the scene, and the desktop's keyboard shortcuts reach them through those same buttons.
class CanvasActions : public Engine::Component {
 public:
  static constexpr std::string_view CrossPromoLinkSetting = "crossPromo.brindlowLink";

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
  // Opens the sibling game's store page through its tracker link (the "crossPromo.brindlowLink"
  // setting) in the browser.
  static void BrindlowCrossPromoTapped();
  // Starts the exclusive-offer tutorial when the offer manager says it is due.
  static void ShowExclusiveOfferTutorial();
  // A deferred forced update (which queues its alert once more) or an ad-consent notice not yet
  // displayed stops a game start; the new-game menu then displays the notice.
  static bool CheckForceUpdate();
  static bool CheckAdConsent();
};
