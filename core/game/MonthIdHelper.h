#pragma once

#include "sdk/foundation/util/DateTime.h"

#include <cstdint>
#include <string>

// Day ids are yyyymmdd and month ids yyyymm, as decimal integers; a daily-challenge game's seed is
// the negated day id. Every conversion from a Unix time goes through the device's local time zone,
// so two devices may name the same second with different days.
class MonthIdHelper {
 public:
  using DateTime = Qavix::Core::Util::DateTime;

  static int GetMonthIdFromDayId(int dayId) { return dayId / 100; }
  static int GetDayFromDayId(int dayId) { return dayId % 100; }
  static int GetDayIdFromMonthIdAndDayOfMonth(int monthId, int day) { return monthId * 100 + day; }
  static int GetYearFromMonthId(int monthId) { return monthId / 100; }
  static int GetMonthFromMonthId(int monthId) { return monthId % 100; }
  // A stored id names a real month or day of the years a date can hold (1 to 9999); anything else
  // (a negative number, a day 32) is damage, not a date.
  static bool IsValidMonthId(int monthId);
  static bool IsValidDayId(int dayId);
  static int GetPreviousMonthId(int monthId);
  static int GetNextMonthId(int monthId);
  // Months from the second id to the first (negative when the first is earlier).
  static int Subtract(int monthId1, int monthId2);
  static std::string GetMonthNameFromMonthId(int monthId);
  static int GetDaysInMonthForMonthId(int monthId);
  // The day of the year, 1 to 366.
  static int GetListNumberFromDayId(int dayId);
  static DateTime GetLocalDateTimeFromMonthId(int monthId);
  static DateTime GetLocalDateTimeFromDayId(int dayId);
  static int GetMonthIdFromDateTime(const DateTime& date) { return date.Year() * 100 + date.Month(); }
  static int GetDayIdFromDateTime(const DateTime& date) {
    return date.Year() * 10000 + date.Month() * 100 + date.Day();
  }
  static int GetMonthIdFromUnixTimeStamp(std::int64_t seconds);
  static int GetDayIdFromUnixTimeStamp(std::int64_t seconds);
  // "2021-03-07" for the seed -20210307.
  static std::string GetAnalyticDateStringFromSeed(int seed);

 private:
  // The local date of a Unix second.
  static DateTime LocalDateTimeFromUnixTimeStamp(std::int64_t seconds);
};
