/*
 * Parses text into numbers and flags without throwing on unreadable input: an empty optional from
 * the underlying parser becomes the caller's default.
 */
#include "sdk/foundation/util/StringUtil.h"

#include <cctype>

#include "sdk/foundation/util/AsciiCase.h"

namespace Qavix::Core::Util {

int StringUtil::ParseInt(std::string_view s, int defaultValue) {
  return NumberText::ParseInt32(s).value_or(defaultValue);
}

// Only the view shrinks, so nothing is copied. " TRUE " gives true, while "1" and blank text give
// no value, which ParseBool turns into its default.
std::optional<bool> StringUtil::TryParseBool(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  if (_detail::EqualsIgnoreCase(s, "true")) return true;
  if (_detail::EqualsIgnoreCase(s, "false")) return false;
  return std::nullopt;
}

bool StringUtil::ParseBool(std::string_view s, bool defaultValue) {
  return TryParseBool(s).value_or(defaultValue);
}

float StringUtil::ParseFloat(std::string_view s, float defaultValue) {
  auto value = NumberText::ParseDouble(s);
  if (!value) return defaultValue;
  return static_cast<float>(*value);
}

}  // namespace Qavix::Core::Util
