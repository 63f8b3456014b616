/*
 * Converts time points to the two fixed-width texts of the log, and reads the file name form back.
 * Both formatters share one path: the time is split into calendar fields and milliseconds, then
 * printed with the caller's pattern. Parsing goes the other way in UTC, checking the layout first,
 * then the digits, then the ranges.
 */
#include "core/log/LogTime.h"

#include <cstdio>
#include <ctime>

namespace {

struct Parts {
  std::tm calendar{};
  int milliseconds = 0;
};

Parts Split(LogTime::TimePoint time, bool local) {
  using namespace std::chrono;
  const auto since = time.time_since_epoch();
  // Rounds down rather than toward zero, so the milliseconds stay within 0 to 999 even before
  // 1970: -1 ms gives second -1 and 999 ms.
  auto seconds = floor<std::chrono::seconds>(since);
  Parts parts;
  parts.milliseconds = static_cast<int>(duration_cast<milliseconds>(since - seconds).count());
  const std::time_t whole = static_cast<std::time_t>(seconds.count());
  if (local) {
    localtime_r(&whole, &parts.calendar);
  } else {
    gmtime_r(&whole, &parts.calendar);
  }
  return parts;
}

std::string Format(LogTime::TimePoint time, bool local, const char* pattern) {
  const Parts p = Split(time, local);
  char text[40];
  std::snprintf(text, sizeof text, pattern, p.calendar.tm_year + 1900, p.calendar.tm_mon + 1, p.calendar.tm_mday,
                p.calendar.tm_hour, p.calendar.tm_min, p.calendar.tm_sec, p.milliseconds);
  return text;
}

// Does no bounds check: the caller must make sure that at + count lies within the text. On false,
// the value may hold the digits read so far.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
  value = 0;
  for (std::size_t k = at; k < at + count; ++k) {
    if (text[k] < '0' || text[k] > '9') { return false; }
    value = value * 10 + (text[k] - '0');
  }
  return true;
}

}  // namespace

std::string LogTime::FormatFileNameTime(TimePoint time) {
  return Format(time, false, "%04d%02d%02d-%02d.%02d.%02d.%03d");
}

std::string LogTime::FormatLineTime(TimePoint time) {
  return Format(time, true, "%04d%02d%02d %02d:%02d:%02d.%03d");
}

std::optional<LogTime::TimePoint> LogTime::ParseFileNameTime(std::string_view text) {
  using namespace std::chrono;
  // The length test comes first because the index tests after it, and the Digits calls below, rely
  // on all 21 characters being there.
  if (text.size() != 21 || text[8] != '-' || text[11] != '.' || text[14] != '.' || text[17] != '.') {
    return std::nullopt;
  }
  int year, month, day, hour, minute, second, millisecond;
  if (!Digits(text, 0, 4, year) || !Digits(text, 4, 2, month) || !Digits(text, 6, 2, day) ||
      !Digits(text, 9, 2, hour) || !Digits(text, 12, 2, minute) || !Digits(text, 15, 2, second) ||
      !Digits(text, 18, 3, millisecond)) {
    return std::nullopt;
  }
  const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                            std::chrono::day{static_cast<unsigned>(day)}};
  // Digits alone do not make a date: "20230230" passes the digit checks, but 30 February fails
  // ok().
  if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) { return std::nullopt; }
  return TimePoint(sys_days(date).time_since_epoch() + hours(hour) + minutes(minute) + std::chrono::seconds(second) +
                   milliseconds(millisecond));
}
