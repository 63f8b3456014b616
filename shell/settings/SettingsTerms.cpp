/*
 * Passes terms through the localisation tables and puts the results into labels, holding no state
 * of its own.
 */
#include "shell/settings/SettingsTerms.h"

#include "engine/resources/Localization.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <cctype>

std::string SettingsTerms::Text(std::string_view term) {
  return Engine::Localization::Translate(term);
}

std::string SettingsTerms::Upper(std::string_view term) {
  std::string text = Text(term);
  // Translates first, then converts byte by byte; the unsigned char parameter matters because
  // toupper is undefined for negative values.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

void SettingsTerms::SetLabel(Engine::UI::Label* label, const std::string& text) {
  if (label) { label->SetText(text); }
}
