/*
 * Checks the calendar arithmetic on ids that hold a date as decimal digits, year * 100 + month for
 * a month and year * 10000 + month * 100 + day for a day, and the reading of Unix times into such
 * ids. Each test is a table or a list of fixed dates; the last one also changes the process's time
 * zone.
 */
#include "core/game/MonthIdHelper.h"

#include "tests/support/UnixTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

TEST(MonthIdHelperTest, MonthArithmetic) {
  struct Case {
    int monthId;
    int previous;
    int next;
    int days;
  };
  // Plain + 1 or - 1 fails at the turn of the year: 202101 goes back to 202012, not 202100. 1900
  // has no leap day, being divisible by 100 but not by 400, while 2000 has one.
  constexpr Case cases[] = {
      {202101, 202012, 202102, 31}, {202012, 202011, 202101, 31}, {202002, 202001, 202003, 29},
      {202102, 202101, 202103, 28}, {190002, 190001, 190003, 28}, {200002, 200001, 200003, 29},
      {202104, 202103, 202105, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.monthId);
    EXPECT_EQ(MonthIdHelper::GetPreviousMonthId(c.monthId), c.previous);
    EXPECT_EQ(MonthIdHelper::GetNextMonthId(c.monthId), c.next);
    EXPECT_EQ(MonthIdHelper::GetDaysInMonthForMonthId(c.monthId), c.days);
  }
}

TEST(MonthIdHelperTest, SubtractCountsMonthsAcrossYears) {
  struct Case {
    int first;
    int second;
    int months;
  };
  // The result is signed, first minus second, in months: 202201 - 202012 is 2 * 12 + (1 - 12) =
  // 13, not the 189 of the raw numbers.
  constexpr Case cases[] = {{202101, 202011, 2}, {202011, 202101, -2}, {202103, 202103, 0},
                            {202106, 202103, 3}, {202201, 202012, 13}, {202012, 202201, -13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " - " + std::to_string(c.second));
    EXPECT_EQ(MonthIdHelper::Subtract(c.first, c.second), c.months);
  }
}

TEST(MonthIdHelperTest, DayIdsDatesAndTheAnalyticsText) {
  EXPECT_EQ(MonthIdHelper::GetMonthIdFromDayId(20210307), 202103);
  EXPECT_EQ(MonthIdHelper::GetDayFromDayId(20210307), 7);
  EXPECT_EQ(MonthIdHelper::GetDayIdFromMonthIdAndDayOfMonth(202103, 7), 20210307);
  // The list number is the day of the year: 31 + 28 + 7 = 66, and 366 for the last day of a leap
  // year.
  EXPECT_EQ(MonthIdHelper::GetListNumberFromDayId(20210307), 66);
  EXPECT_EQ(MonthIdHelper::GetListNumberFromDayId(20201231), 366);
  // The seed is a negated day id; the sign is dropped from the text.
  EXPECT_EQ(MonthIdHelper::GetAnalyticDateStringFromSeed(-20210307), "2021-03-07");
  const auto date = MonthIdHelper::GetLocalDateTimeFromDayId(20210228);
  EXPECT_EQ(MonthIdHelper::GetDayIdFromDateTime(date), 20210228);
  EXPECT_EQ(date.Hour(), 0);
}

// Every Unix time is read in the device's zone (POSIX zone texts, which need no zone database), so a second near
// midnight belongs to different days on either side of the date line.
TEST(MonthIdHelperTest, UnixTimesAreReadInTheLocalZone) {
  const std::int64_t lateOnMarch31Utc = UnixTime(2021, 3, 31, 23, 30);
  struct Case {
    const char* zone;
    int dayId;
    int monthId;
  };
  // POSIX offsets count westward, so JST-9 is nine hours ahead of UTC: 23:30 becomes 08:30 on
  // April 1. EST5 is five hours behind, 18:30 on March 31.
  constexpr Case cases[] = {{"UTC0", 20210331, 202103}, {"JST-9", 20210401, 202104}, {"EST5", 20210331, 202103}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    setenv("TZ", c.zone, 1);
    // The C library takes over a changed TZ reliably only after tzset.
    tzset();
    EXPECT_EQ(MonthIdHelper::GetDayIdFromUnixTimeStamp(lateOnMarch31Utc), c.dayId);
    EXPECT_EQ(MonthIdHelper::GetMonthIdFromUnixTimeStamp(lateOnMarch31Utc), c.monthId);
  }
  // The environment belongs to the whole process, so the zone is set back to UTC for whatever runs
  // next.
  setenv("TZ", "UTC", 1);
  tzset();
  // 64-bit seconds: a day after 2038 is read as that day, not wrapped.
  EXPECT_EQ(MonthIdHelper::GetDayIdFromUnixTimeStamp(UnixTime(2040, 1, 2, 12)), 20400102);
}

}  // namespace
