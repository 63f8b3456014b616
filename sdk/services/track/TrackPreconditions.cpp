#include "sdk/services/track/TrackPreconditions.h"

#include "sdk/foundation/results/Preconditions.h"

namespace Qavix::Qdk::Services::Track {

bool TrackPreconditions::Check(bool ok, std::string_view message) {
  if (ok) return true;
  const std::string text(message);
  // The message may hold braces of its own; passing it as an argument keeps it literal.
  (void)Qavix::Core::Preconditions::True(false, "{0}", text);
  return false;
}

void TrackPreconditions::Fail(const std::string& message) {
  (void)Check(false, message);
}

}  // namespace Qavix::Qdk::Services::Track
