#pragma once

// Reports the failed checks of the track service through the SDK's precondition channel, so a
// failure is a text, never an exception.

#include <string>
#include <string_view>

namespace Qavix::Qdk::Services::Track {

class TrackPreconditions {
 public:
  // Reports "Precondition Failed! Statement is not true. <message>" when ok is false.
  static bool Check(bool ok, std::string_view message);
  static void Fail(const std::string& message);
};

}  // namespace Qavix::Qdk::Services::Track
