#pragma once

// The settings screens' texts: the translation of a term in the current language, else the
// English text this build carries for it, else the term itself. The English texts live here so the
// sheet reads well before a localisation table knows its terms.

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
  // Adds the English texts to the current localisation's English table where it has none, so
  // pieces that translate on their own (the yes/no box) read them too.
  static void Register();
  // Sets a scene text that may be absent.
  static void SetLabel(Engine::UI::Label* label, const std::string& text);
  // English text the build carries for a term; empty when none.
  static std::string_view English(std::string_view term);
};
