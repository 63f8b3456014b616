/*
 * Works in DateTime ticks, subtracting the epoch's and dividing down to whole seconds:
 * UnixTime(1970, 1, 2) is 86400.
 */
#pragma once

#include "sdk/foundation/util/DateTime.h"

#include <cstdint>

// Seconds since 1970 of a UTC calendar time.
inline std::int64_t UnixTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  using Qavix::Core::Util::DateTime;
  const DateTime at = DateTime::FromParts(year, month, day, hour, minute, second, 0, DateTime::Kind::Utc);
  return (at.Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
}
