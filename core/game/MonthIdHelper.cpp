/*
 * Splits and joins decimal calendar ids by division and remainder, steps and subtracts months, and
 * turns ids or Unix seconds into dates. The class keeps no state: day-level methods first cut off
 * the month id and then use the month-level ones. Outside the two validity checks an id is not
 * tested as a whole, so one of doubtful origin has to pass them before the other methods give
 * meaningful results.
 */
#include "core/game/MonthIdHelper.h"

#include "engine/resources/Localization.h"

#include <cstdio>
#include <cstdlib>

namespace {

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// A month outside 1 to 12 gives 0 before the table is indexed.
int DaysInMonth(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) { return 0; }
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

}  // namespace

bool MonthIdHelper::IsValidMonthId(int monthId) {
  const int year = GetYearFromMonthId(monthId);
  const int month = GetMonthFromMonthId(monthId);
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12;
}

bool MonthIdHelper::IsValidDayId(int dayId) {
  const int monthId = GetMonthIdFromDayId(dayId);
  const int day = GetDayFromDayId(dayId);
  // The month is settled before the day is compared with its length: 20240229 passes, while
  // 20230229 fails because day 29 exceeds 28.
  return IsValidMonthId(monthId) && day >= 1 && day <= GetDaysInMonthForMonthId(monthId);
}

int MonthIdHelper::GetPreviousMonthId(int monthId) {
  if (GetMonthFromMonthId(monthId) >= 2) { return monthId - 1; }
  // January steps back into December of the year before: 202101 gives 202100 - 88 = 202012.
  return GetYearFromMonthId(monthId) * 100 - 88;
}

int MonthIdHelper::GetNextMonthId(int monthId) {
  if (GetMonthFromMonthId(monthId) < 12) { return monthId + 1; }
  // December steps into January of the next year: 202112 gives 202100 + 101 = 202201.
  return GetYearFromMonthId(monthId) * 100 + 101;
}

int MonthIdHelper::Subtract(int monthId1, int monthId2) {
  const int year1 = GetYearFromMonthId(monthId1);
  const int year2 = GetYearFromMonthId(monthId2);
  if (year1 == year2) { return monthId1 - monthId2; }
  // Across years the ids cannot simply be subtracted: 202201 - 202112 is 89, while this gives 12 +
  // 1 - 12 = 1.
  return (year1 - year2) * 12 + GetMonthFromMonthId(monthId1) - GetMonthFromMonthId(monthId2);
}

std::string MonthIdHelper::GetMonthNameFromMonthId(int monthId) {
  return Engine::Localization::Translate("MonthViewMonthName_" + std::to_string(GetMonthFromMonthId(monthId)));
}

int MonthIdHelper::GetDaysInMonthForMonthId(int monthId) {
  return DaysInMonth(GetYearFromMonthId(monthId), GetMonthFromMonthId(monthId));
}

int MonthIdHelper::GetListNumberFromDayId(int dayId) {
  const int monthId = GetMonthIdFromDayId(dayId);
  const int year = GetYearFromMonthId(monthId);
  int dayOfYear = GetDayFromDayId(dayId);
  // Adds the full months before this one: 20210307 gives 7 + 31 + 28 = 66.
  for (int month = 1; month < GetMonthFromMonthId(monthId); ++month) { dayOfYear += DaysInMonth(year, month); }
  return dayOfYear;
}

MonthIdHelper::DateTime MonthIdHelper::GetLocalDateTimeFromMonthId(int monthId) {
  return DateTime::FromParts(GetYearFromMonthId(monthId), GetMonthFromMonthId(monthId), 1, 0, 0, 0, 0,
                             DateTime::Kind::Local);
}

MonthIdHelper::DateTime MonthIdHelper::GetLocalDateTimeFromDayId(int dayId) {
  const DateTime first = GetLocalDateTimeFromMonthId(GetMonthIdFromDayId(dayId));
  return first.AddTicks(static_cast<std::int64_t>(GetDayFromDayId(dayId) - 1) * DateTime::TicksPerDay);
}

MonthIdHelper::DateTime MonthIdHelper::LocalDateTimeFromUnixTimeStamp(std::int64_t seconds) {
  return DateTime::UnixEpoch().AddTicks(seconds * DateTime::TicksPerSecond).ToLocalTime();
}

int MonthIdHelper::GetMonthIdFromUnixTimeStamp(std::int64_t seconds) {
  return GetMonthIdFromDateTime(LocalDateTimeFromUnixTimeStamp(seconds));
}

int MonthIdHelper::GetDayIdFromUnixTimeStamp(std::int64_t seconds) {
  return GetDayIdFromDateTime(LocalDateTimeFromUnixTimeStamp(seconds));
}

std::string MonthIdHelper::GetAnalyticDateStringFromSeed(int seed) {
  // The sign goes first, because the remainder of a negative number is negative in C++ and would
  // put a minus before month and day too.
  const int dayId = std::abs(seed);
  const int monthId = GetMonthIdFromDayId(dayId);
  char text[32];
  std::snprintf(text, sizeof text, "%d-%02d-%02d", GetYearFromMonthId(monthId), GetMonthFromMonthId(monthId),
                GetDayFromDayId(dayId));
  return text;
}
