#pragma once

namespace Engine {
class GameObject;
}
class DailyChallengeCanvas;
class DeckCustomizationCanvas;

// Places the feature tutorials in the game scene: the overlay above every screen, the coordinator on
// the board with the customization, exclusive-offer and missions tutorials bound to the screens they
// walk through. With the setting "tutorials.developerTriggers" on, a row of small buttons (tags
// "StartCustomizationTutorial", "StartMissionsTutorial", "StartExclusiveOfferTutorial") stands in for
// the first-time popups that start them, for harness runs.
class TutorialsBuilder {
 public:
  static constexpr const char* DeveloperTriggersSetting = "tutorials.developerTriggers";

  static void Build(Engine::GameObject* board, Engine::GameObject* mainScreen, DeckCustomizationCanvas* customization,
                    DailyChallengeCanvas* daily);
};
