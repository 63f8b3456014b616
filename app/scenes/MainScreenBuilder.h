#pragma once

namespace Engine {
class GameObject;
}

// Builds the game scene's screens over the board: the main screen (tag "ScreenCanvas") with its
// toolbar, scoreboard, badges, auto-win button, hint toast and "Winner" label, and the loading
// cover (tag "MainLoadingScreen"). Sizes are canvas units of a screen 750 units across its short side.
class MainScreenBuilder {
 public:
  static Engine::GameObject* BuildMainScreen();
  static Engine::GameObject* BuildLoadingScreen();
};
