#pragma once

#include <string>

namespace Qavix::Core::Platform {

enum class TriState : int { False = 0, True = 1, Unknown = 2 };

inline std::string ToString(TriState value) {
  switch (value) {
    case TriState::False:
      return "False";
    case TriState::True:
      return "True";
    case TriState::Unknown:
      return "Unknown";
  }
  return std::to_string(static_cast<int>(value));
}

}  // namespace Qavix::Core::Platform
