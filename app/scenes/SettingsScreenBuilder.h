#pragma once

namespace Engine {
class GameObject;
}

// Builds the settings sheet (tag "SettingsCanvas"): toolbar with title and back button, the
// settings list with its six row templates, and, on a canvas of their own that is always drawn
// (tag "SettingsPopups"), the settings actions with the scoring, statistics and feedback popups and
// the templates of the alert, legal, personal-data and privacy-notice popups. Sizes are canvas units
// of a screen 750 units across its short side.
class SettingsScreenBuilder {
 public:
  static constexpr const char* PopupsTag = "SettingsPopups";

  static Engine::GameObject* Build();
  // The toolbar settings button's teaser (a turning cog wheel and a notification mark) and its
  // badge for unseen optional terms; `icon` is the button's icon object.
  static void AddSettingsButtonParts(Engine::GameObject* button, Engine::GameObject* icon);
};
