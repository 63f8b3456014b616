/*
 * Compares a uniform draw from [0, 1) with the sample rate, and in per-user mode reuses the last
 * user's answer until another id arrives.
 */
#include "sdk/foundation/log/LogSampler.h"

#include <chrono>
#include <functional>

namespace Qavix::Core::QLogger {

bool LogSampler::IsSampled(const Util::AnyValue& userIdValue) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  if (sampleByUser) {
    // A missing id gets the last decision, which is false before the first id.
    if (!userIdValue.HasValue() || userIdValue.Equals(userId)) return isUserSampled;
    userId = userIdValue;
    // Seeding from the id's text repeats the same draw for the same id within a run.
    std::mt19937_64 seeded(std::hash<std::string>{}(userIdValue.ToString()));
    isUserSampled = unit(seeded) <= sampleRate;
    return isUserSampled;
  }
  if (!rand) {
    rand = std::make_unique<std::mt19937_64>(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  }
  return unit(*rand) <= sampleRate;
}

}  // namespace Qavix::Core::QLogger
