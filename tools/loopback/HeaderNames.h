#pragma once

// Header names and header values such as "gzip" compare without regard to case on the wire; both
// loopback servers match them this one way. Kept apart from the SDK's own folding so a test server
// never agrees with the client by sharing its code.

#include <algorithm>
#include <cctype>
#include <string>

namespace Loopback::_detail {

inline bool EqualsNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace Loopback::_detail
