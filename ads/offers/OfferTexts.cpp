/*
 * Wraps the localization lookup and builds upper-case and counted strings.
 */
#include "ads/offers/OfferTexts.h"

#include "engine/resources/Localization.h"

#include <algorithm>
#include <cctype>

namespace OfferTexts {

std::string Translate(std::string_view term) {
  return Engine::Localization::Translate(term);
}

std::string Upper(std::string text) {
  // std::toupper is undefined for negative values other than EOF, hence the unsigned char
  // parameter.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

std::string Amount(const std::string& name, int count) {
  return name + " x" + std::to_string(count);
}

}  // namespace OfferTexts
