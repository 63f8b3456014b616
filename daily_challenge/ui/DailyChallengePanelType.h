#pragma once

// The key of the daily-challenge canvas's panel registry; each panel carries its own.
enum class DailyChallengePanelType : int {
  None = 0,
  EventPopUp = 1,
  TrophyPopUp = 2,
  HowToPlayPopUp = 3,
  CalendarPanel = 4,
  TrophyRoomPanel = 5,
  LandscapeWarningPanel = 6,
  DailyPanel = 7
};
