#pragma once

// Unix time stamps and an overridable clock. "Now" is the override when one is set (tests, debug
// menus), else the current UTC time. Out-of-range conversions are precondition failures that give the
// nearest representable answer instead of failing.

#include <cstdint>
#include <optional>

#include "sdk/foundation/util/DateTime.h"

namespace Qavix::Core::Util {

class TimeUtil {
 public:
  static constexpr DateTime Epoch() { return DateTime::UnixEpoch(); }

  static std::optional<DateTime> OverrideDateTimeUtc();
  static void SetOverrideDateTimeUtc(std::optional<DateTime> value);
  static DateTime CurrentDateTime();
  // Seconds since the first time this was read.
  static float CurrentTime();

  static double DateTimeToTimestampDouble(DateTime date);
  static int64_t DateTimeToTimestamp(DateTime date);
  static int64_t CurrentTimestamp() { return DateTimeToTimestamp(CurrentDateTime()); }
  static double CurrentTimestampDouble() { return DateTimeToTimestampDouble(CurrentDateTime()); }
  static int64_t DateTimeToMillisecondsTimestamp(DateTime date);
  static DateTime TimestampToDateTime(int64_t seconds) {
    return MillisecondsTimestampToDateTime(static_cast<double>(seconds) * 1000.0);
  }
  static DateTime TimestampToDateTime(double seconds) { return MillisecondsTimestampToDateTime(seconds * 1000.0); }
  static DateTime MillisecondsTimestampToDateTime(double ms);

  // Forgets the start of CurrentTime (for tests).
  static void ResetCurrentTime();
};

}  // namespace Qavix::Core::Util
