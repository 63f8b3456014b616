#pragma once

// The wall clock of the track service: the SDK's current time (TimeUtil, which tests override),
// and the Unix seconds written into calls.

#include <chrono>
#include <cstdint>
#include <optional>

namespace Qavix::Qdk::Services::Track {

class TrackTime {
 public:
  using Clock = std::chrono::system_clock;
  using TimePoint = Clock::time_point;

  static TimePoint Now();
  static std::int64_t ToUnixSeconds(TimePoint t);
  static std::int64_t NowUnixSeconds() { return ToUnixSeconds(Now()); }

  // Sets the SDK's fixed "now"; none returns to the real clock.
  static void SetOverride(std::optional<TimePoint> now);
};

}  // namespace Qavix::Qdk::Services::Track
