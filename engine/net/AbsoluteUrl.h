#pragma once

// Parsing of absolute URLs (a scheme and what it needs), as requests check them before sending.

#include <optional>
#include <string>

namespace Engine::Net {

class AbsoluteUrl {
 public:
  // The normalised absolute form, or none with `error` set to why the text is not one.
  static std::optional<std::string> Parse(const std::string& text, std::string* error = nullptr);
};

}  // namespace Engine::Net
