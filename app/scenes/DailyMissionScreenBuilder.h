#pragma once

class DailyMissionCoordinator;
class DailyMissionPanel;
namespace Engine {
class GameObject;
}

// Builds the daily missions' screens in the game scene: the missions tab (countdown over the list of
// today's missions, tag "MainDailyMissionPanel"), the game screen's progress toast and completed
// banner (handed to the coordinator), and the button that opens the tab, under the scoreboard. Sizes
// are canvas units of a screen 750 units across its short side.
class DailyMissionScreenBuilder {
 public:
  static void Build(DailyMissionCoordinator& coordinator);
  // The tab's content, the countdown over the list, laid into `body` (a rectangle) and joined to
  // `panel`; the daily panel's missions tab can host it the same way.
  static void FillMissionsTab(Engine::GameObject* body, DailyMissionPanel& panel);
};
