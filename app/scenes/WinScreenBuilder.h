#pragma once

namespace Engine {
class GameObject;
}

class ToolbarTooltipPopup;

// The screens between games and over the toolbar: the win screen, the toolbar's action and tooltip
// bubbles and the easy-to-win popup. Building them also connects the player aids' popup outlets.
// With the setting "betweenGames.developerTriggers" on, two small buttons (tags "ShowEasyToWinPopup",
// "ShowDeckDrainedNotice") show the easy-to-win popup and a worn-out deck notice, for harness runs.
class WinScreenBuilder {
 public:
  static constexpr const char* DeveloperTriggersSetting = "betweenGames.developerTriggers";

  static Engine::GameObject* BuildWinScreen();
  // The tooltip bubble and the action popup over the main screen's toolbar and the easy-to-win popup,
  // with the outlets that show them; returns the tooltip bubble for the screens that show it directly.
  static ToolbarTooltipPopup* BuildToolbarPopups(Engine::GameObject* mainScreen);
};
