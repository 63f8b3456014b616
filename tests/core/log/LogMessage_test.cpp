/*
 * Checks through a table that a line is the time, a level letter and the message joined by " | ",
 * with the message unchanged: line breaks stay, and an empty one leaves the closing separator.
 */
#include "core/log/LogMessage.h"

#include <gtest/gtest.h>

namespace {

TEST(LogMessageTest, LineFormat) {
  struct Case {
    LogLevel level;
    const char* message;
    const char* line;
  };
  constexpr Case cases[] = {
      {LogLevel::Info, "New Game: 12", "20261226 10:00:00.000 | I | New Game: 12"},
      {LogLevel::Warn, "low", "20261226 10:00:00.000 | W | low"},
      {LogLevel::Error, "boom\nat frame", "20261226 10:00:00.000 | E | boom\nat frame"},
      {LogLevel::Debug, "d", "20261226 10:00:00.000 | D | d"},
      {LogLevel::Info, "", "20261226 10:00:00.000 | I | "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ((LogMessage{c.level, c.message, "20261226 10:00:00.000"}.Format()), c.line);
  }
}

}  // namespace
