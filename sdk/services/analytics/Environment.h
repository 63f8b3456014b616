#pragma once

#include <cstdint>
#include <string_view>

namespace Qavix::Metrics::Analytics {

// Sent by name with the device identifiers.
enum class Environment : std::int32_t { Development = 0, Sandbox = 1, Production = 2 };

inline std::string_view EnvironmentName(Environment e) {
  switch (e) {
    case Environment::Development:
      return "Development";
    case Environment::Sandbox:
      return "Sandbox";
    case Environment::Production:
      return "Production";
  }
  return {};
}

}  // namespace Qavix::Metrics::Analytics
