#pragma once

// How the daily-challenge screen's first-time popups hand over to their tutorials once the player
// accepted them and the popup has hidden: one frame later the shown flag is stored and the tutorial
// starts. The customization popup ends its turn in the between-games queue at once; the missions
// popup's turn lasts until the missions tutorial's first step ends it.

class TutorialStarters {
 public:
  static constexpr const char* CustomizationShownKey = "CustomizationFirstTimePopUpShowed";
  static constexpr const char* MissionsShownKey = "DailyMissionFirstTimePopUpShowed";

  static void CustomizationPopupAccepted();
  static void MissionsPopupAccepted();
};
