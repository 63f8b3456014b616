#include "sdk/services/track/TrackTime.h"

#include <atomic>
#include <mutex>

namespace Qavix::Qdk::Services::Track {

namespace {
std::mutex overrideLock;
std::optional<TrackTime::TimePoint> overrideNow;
std::atomic<bool> hasOverride{false};
}  // namespace

TrackTime::TimePoint TrackTime::Now() {
  if (hasOverride.load(std::memory_order_acquire)) {
    std::lock_guard lock(overrideLock);
    if (overrideNow) return *overrideNow;
  }
  return Clock::now();
}

std::int64_t TrackTime::ToUnixSeconds(TimePoint t) {
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

void TrackTime::SetOverride(std::optional<TimePoint> now) {
  std::lock_guard lock(overrideLock);
  overrideNow = now;
  hasOverride.store(now.has_value(), std::memory_order_release);
}

}  // namespace Qavix::Qdk::Services::Track
