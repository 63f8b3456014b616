/*
 * Builds player ids from numbers or text; input that is not above 0 fails a check and never
 * replaces the default id of 0.
 */
#include "sdk/services/common/Pid.h"

#include "sdk/foundation/results/Preconditions.h"

namespace Qavix::Qdk::Services::Common {

using Qavix::Core::Preconditions;

Pid::Pid(std::int64_t pid) {
  if (Preconditions::True(pid > 0, "pid > 0")) _pid = pid;
}

Pid::Pid(const std::optional<std::string>& text) {
  auto parsed = ParseInt64(text);
  if (!parsed) {
    Preconditions::True(false, "unable to parse '{0}' as long", text.value_or(""));
    return;
  }
  if (Preconditions::True(*parsed > 0, "pid > 0")) _pid = *parsed;
}

}  // namespace Qavix::Qdk::Services::Common
