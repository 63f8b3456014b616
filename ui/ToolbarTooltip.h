#pragma once

#include "engine/runtime/Component.h"

#include <functional>

enum class ToolbarTooltipPopupType {
  AdLimit = 0,
  NotExist = 1,
  Offline = 2,
  NoFill = 3,
  CcpaNotAllowed = 4,
  EasyToWin = 5,
  EasyToWinTutorial = 6,
  DailyChallengeDailyOffer = 7,
  DailyChallengePlayTodayChallenge = 8,
  DailyChallengeSpecialEventActive = 9,
  DailyChallengeSpecialEventEndSoon = 10,
  DailyChallengeDataFetch = 11,
  DeckCustomizationFirstTime = 12,
  DeckCustomizationNewDecksAvailable = 13,
  DeckCustomizationDrained = 14,
  BackgroundCustomizationFirstTime = 15,
  BackgroundCustomizationNewBackgroundAvailable = 16,
  BackgroundCustomizationDrained = 17
};

enum class ToolbarTooltipPopupContent {
  Hint = 0,
  Shuffle = 1,
  EasyToWin = 2,
  DailyChallenge = 3,
  DeckCustomization = 4,
  BackgroundCustomization = 5
};

// The message bubble over a toolbar or menu button, as the features ask for it: a type picks the look,
// title and text, the content the button it points at. The shell's ToolbarTooltipPopup is the bubble;
// its header tells how bubbles replace each other and when they close.
class ToolbarTooltip : public Engine::Component {
 public:
  // The callback runs once, when this bubble closes or another takes its place; the button action runs
  // when the player taps the bubble's button.
  virtual void ShowPopup(ToolbarTooltipPopupType type, ToolbarTooltipPopupContent content, bool forButton,
                         bool autoClose, std::function<void()> callback, std::function<void()> buttonAction) = 0;
};
