#pragma once

#include <string>
#include <string_view>

// The small text pieces the offer screens share.
namespace OfferTexts {

std::string Translate(std::string_view term);
std::string Upper(std::string text);
// "NAME xCOUNT", as in "Hint x3".
std::string Amount(const std::string& name, int count);

}  // namespace OfferTexts
