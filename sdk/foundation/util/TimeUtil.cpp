/*
 * Keeps a process-wide clock with an optional override, and converts between tick-based dates and
 * Unix time. The override and the start of CurrentTime are shared state, each behind its own
 * mutex. Everything that asks for the present goes through CurrentDateTime, so an override also
 * moves the elapsed time and the current time stamps.
 */
#include "sdk/foundation/util/TimeUtil.h"

#include <cmath>
#include <limits>
#include <mutex>

#include "sdk/foundation/results/Preconditions.h"

namespace Qavix::Core::Util {
namespace {

std::mutex overrideLock;
std::optional<DateTime> overrideDateTimeUtc;
std::mutex startTimeLock;
std::optional<DateTime> startTime;

}  // namespace

std::optional<DateTime> TimeUtil::OverrideDateTimeUtc() {
  std::lock_guard lock(overrideLock);
  return overrideDateTimeUtc;
}

void TimeUtil::SetOverrideDateTimeUtc(std::optional<DateTime> value) {
  std::lock_guard lock(overrideLock);
  overrideDateTimeUtc = value;
}

DateTime TimeUtil::CurrentDateTime() {
  std::lock_guard lock(overrideLock);
  return overrideDateTimeUtc ? *overrideDateTimeUtc : DateTime::UtcNow();
}

// The first read after start or reset sets the origin and returns 0. startTimeLock is held while
// CurrentDateTime takes overrideLock; code needing both must keep that order or risk a deadlock.
float TimeUtil::CurrentTime() {
  std::lock_guard lock(startTimeLock);
  DateTime now = CurrentDateTime();
  if (!startTime) startTime = now;
  return static_cast<float>(now.SecondsSince(*startTime));
}

void TimeUtil::ResetCurrentTime() {
  std::lock_guard lock(startTimeLock);
  startTime.reset();
}

double TimeUtil::DateTimeToTimestampDouble(DateTime date) {
  return static_cast<double>(date.Ticks() - DateTime::UnixEpochTicks) / static_cast<double>(DateTime::TicksPerSecond);
}

int64_t TimeUtil::DateTimeToTimestamp(DateTime date) {
  double seconds = DateTimeToTimestampDouble(date);
  if (seconds < -9.223372036854776e18 || seconds > 9.223372036854776e18) {
    Preconditions::True(false, "double timestamp range");
    return seconds < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  }
  // Whole ticks, so the last second of a day is not rounded up into the next one.
  return (date.Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
}

// Integer division drops the fraction toward zero: 1.9 ms after the epoch gives 1, 1.9 ms before
// it gives -1.
int64_t TimeUtil::DateTimeToMillisecondsTimestamp(DateTime date) {
  return (date.Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerMillisecond;
}

// Fractions round to the nearest millisecond, halves away from zero: 1500.5 becomes 1501.
DateTime TimeUtil::MillisecondsTimestampToDateTime(double ms) {
  const double minMs = -static_cast<double>(DateTime::UnixEpochTicks) / DateTime::TicksPerMillisecond;
  const double maxMs =
      static_cast<double>(DateTime::MaxTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerMillisecond;
  // NaN needs its own test because it fails every comparison and would otherwise reach the integer
  // conversion. The bounds also keep the tick multiplication below within 64 bits.
  if (std::isnan(ms) || ms <= minMs) {
    Preconditions::True(false, "timestamp min ms");
    return DateTime(0, DateTime::Kind::Utc);
  }
  if (ms >= maxMs) {
    Preconditions::True(false, "timestamp max ms");
    return DateTime(DateTime::MaxTicks, DateTime::Kind::Utc);
  }
  // Whole milliseconds in integers: a double of ticks would lose the milliseconds of present-day times.
  int64_t wholeMs = static_cast<int64_t>(std::llround(ms));
  int64_t ticks = DateTime::UnixEpochTicks + wholeMs * DateTime::TicksPerMillisecond;
  // Rounding can lift a value just under maxMs to the next whole millisecond, past MaxTicks, so
  // the limit is tested again in exact integers.
  if (ticks >= DateTime::MaxTicks) {
    Preconditions::True(false, "timestamp max ticks");
    return DateTime(DateTime::MaxTicks, DateTime::Kind::Utc);
  }
  return DateTime(ticks, DateTime::Kind::Utc);
}

}  // namespace Qavix::Core::Util
