#pragma once

// Case folding for protocol texts (header names, enumeration texts, settings keys): byte by byte
// through std::tolower, so every place that compares such texts folds them the same way.

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace Qavix::Core::Util::_detail {

inline std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace Qavix::Core::Util::_detail
