#pragma once

// White space around a text: the six ASCII white-space characters of the C locale (blank, tab, line
// feed, vertical tab, form feed, carriage return). Bytes above 0x7F are never white space here, so
// UTF-8 text is never cut inside a character.

#include <string_view>

namespace Engine::Text {

constexpr bool IsAsciiWhite(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr std::string_view TrimWhite(std::string_view text) {
  while (!text.empty() && IsAsciiWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsAsciiWhite(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace Engine::Text
