/*
 * Pins down the two time formats of the log: the UTC form in file names, which must parse back to
 * the same instant, and the local form that starts a line.
 */
#include "core/log/LogTime.h"

#include "LogTestSupport.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <ctime>

namespace {

TEST(LogTimeTest, FileNameTimeIsUtcWithMilliseconds) {
  EXPECT_EQ(LogTime::FormatFileNameTime(UtcTime(2026, 12, 26, 9, 5, 7, 42)), "20261226-09.05.07.042");
  EXPECT_EQ(LogTime::FormatFileNameTime(UtcTime(2027, 1, 1)), "20270101-00.00.00.000");
}

TEST(LogTimeTest, ParsesExactlyTheFileNameForm) {
  struct Case {
    const char* text;
    bool parses;
  };
  // The cases near the edge: 29 February parses in 2024 but not in 2023, hour 24 and minute 60 are
  // out of range, and a text one digit short or with other separators is refused.
  constexpr Case cases[] = {
      {"20261226-09.05.07.042", true},
      {"20240229-23.59.59.999", true},
      {"20230229-10.00.00.000", false},
      {"20261226-24.00.00.000", false},
      {"20261326-10.00.00.000", false},
      {"20261226-10.60.00.000", false},
      {"20261226 10.00.00.000", false},
      {"20261226-10:00:00.000", false},
      {"2026122a-10.00.00.000", false},
      {"20261226-10.00.00.00", false},
      {"", false},
      {"00001226-10.00.00.000", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LogTime::ParseFileNameTime(c.text).has_value(), c.parses);
  }
  const auto time = UtcTime(2026, 12, 26, 9, 5, 7, 42);
  EXPECT_EQ(LogTime::ParseFileNameTime(LogTime::FormatFileNameTime(time)), time);
}

TEST(LogTimeTest, LineTimeIsLocal) {
  const char* saved = std::getenv("TZ");
  // Copied before setenv, which may invalidate the pointer getenv returned.
  const std::string previous = saved ? saved : "";
  ::setenv("TZ", "UTC-02", 1);  // two hours east of Greenwich
  ::tzset();
  // Two hours on from 23:30 is 01:30 on the 27th, so the date has to move as well.
  EXPECT_EQ(LogTime::FormatLineTime(UtcTime(2026, 12, 26, 23, 30, 0, 5)), "20261227 01:30:00.005");
  if (saved) {
    ::setenv("TZ", previous.c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();
}

}  // namespace
