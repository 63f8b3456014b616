/*
 * Moves time between TimeUtil, which works in date-times and millisecond counts, and system_clock
 * time points, so a fixed time set here goes into TimeUtil and comes back through Now.
 */
#include "sdk/services/track/TrackTime.h"

#include "sdk/foundation/util/TimeUtil.h"

namespace Qavix::Qdk::Services::Track {

using Qavix::Core::Util::DateTime;
using Qavix::Core::Util::TimeUtil;

TrackTime::TimePoint TrackTime::Now() {
  const auto ms = TimeUtil::DateTimeToMillisecondsTimestamp(TimeUtil::CurrentDateTime());
  return TimePoint(std::chrono::duration_cast<Clock::duration>(std::chrono::milliseconds(ms)));
}

// duration_cast cuts toward zero instead of rounding, so 1999 ms after the epoch gives 1.
std::int64_t TrackTime::ToUnixSeconds(TimePoint t) {
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

void TrackTime::SetOverride(std::optional<TimePoint> now) {
  if (!now) {
    TimeUtil::SetOverrideDateTimeUtc(std::nullopt);
    return;
  }
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now->time_since_epoch()).count();
  TimeUtil::SetOverrideDateTimeUtc(TimeUtil::MillisecondsTimestampToDateTime(static_cast<double>(ms)));
}

}  // namespace Qavix::Qdk::Services::Track
