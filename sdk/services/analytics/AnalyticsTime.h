#pragma once

// Time values of the metrics pipeline: UTC date-times for wall-clock facts and 100 ns tick spans
// for durations, as the settings hold them. Unix seconds are computed in 64 bits; where a value is
// stored as a 32-bit preference it saturates instead of wrapping.

#include <chrono>
#include <cstdint>
#include <limits>

#include "sdk/foundation/util/DateTime.h"

namespace Qavix::Metrics::Analytics {

using DateTime = Qavix::Core::Util::DateTime;
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// The date-time of tick 0 (year 1), which stands for "no time".
inline constexpr DateTime ZeroUtcValue() {
  return DateTime(0, DateTime::Kind::Utc);
}

inline double TotalSeconds(TimeSpan span) {
  return static_cast<double>(span.count()) / 1e7;
}
inline std::int64_t WholeSeconds(TimeSpan span) {
  return span.count() / DateTime::TicksPerSecond;
}
inline TimeSpan Between(const DateTime& earlier, const DateTime& later) {
  return TimeSpan(later.Ticks() - earlier.Ticks());
}
inline DateTime Plus(const DateTime& t, TimeSpan span) {
  return DateTime(t.Ticks() + span.count(), DateTime::Kind::Utc);
}

// Whole seconds since 1970 (0 for the zero date-time); earlier times give negative values.
inline std::int64_t ToUnixSeconds(const DateTime& t) {
  if (t.Ticks() == 0) return 0;
  const std::int64_t ticks = t.Ticks() - DateTime::UnixEpochTicks;
  // Floor division, so a time just before 1970 is second -1 rather than 0.
  std::int64_t seconds = ticks / DateTime::TicksPerSecond;
  if (ticks % DateTime::TicksPerSecond < 0) --seconds;
  return seconds;
}
inline DateTime FromUnixSeconds(std::int64_t seconds) {
  if (seconds == 0) return ZeroUtcValue();
  return DateTime(DateTime::UnixEpochTicks + seconds * DateTime::TicksPerSecond, DateTime::Kind::Utc);
}
inline std::int32_t SaturateToInt32(std::int64_t value) {
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

}  // namespace Qavix::Metrics::Analytics
