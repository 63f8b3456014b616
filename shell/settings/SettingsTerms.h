#pragma once

// The settings screens' texts, all from the localisation tables (a term no table knows shows as the
// term itself, as everywhere in the game).

#include <string>
#include <string_view>

namespace Engine::UI {
class Label;
}

class SettingsTerms {
 public:
  static std::string Text(std::string_view term);
  // The same text in upper case (ASCII letters), as the send and reset buttons show it.
  static std::string Upper(std::string_view term);
  // Sets a scene text that may be absent.
  static void SetLabel(Engine::UI::Label* label, const std::string& text);
};
