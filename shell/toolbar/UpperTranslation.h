#pragma once

#include "engine/resources/Localization.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

// The translation of a term in capitals, as headers and offers show it. Only ASCII letters are raised;
// others keep the case the translation gives them.
inline std::string UpperTranslation(std::string_view term) {
  std::string text = Engine::Localization::Translate(term);
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}
