#pragma once

// The scenes of the app, registered by name with the engine. The boot scene starts the app and loads the
// game scene; both are built in app/scenes/.

class AppScenes {
 public:
  static constexpr const char* BootScene = "Scenes/Boot";
  static constexpr const char* GameScene = "Scenes/Solitaire";

  // Registers every scene builder with the current Application.
  static void Register();
};
