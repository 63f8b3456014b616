#pragma once

class DailyMissionCoordinator;

// Builds the daily missions' screens in the game scene: the missions tab (countdown over the list of
// today's missions, tag "MainDailyMissionPanel"), the game screen's progress toast and completed
// banner (handed to the coordinator), and the button that opens the tab, under the scoreboard. Sizes
// are canvas units of a screen 750 units across its short side.
class DailyMissionScreenBuilder {
 public:
  static void Build(DailyMissionCoordinator& coordinator);
};
