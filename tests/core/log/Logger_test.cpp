/*
 * Follows the process-wide Logger from calls made before it is initialised to reading its file
 * back. Lines enter by three routes, the facade itself, the LoggerAppender and the engine's Debug
 * functions, and the text read at the end shows which of them reach the file and with which level
 * letter. The crash reporting callback is checked on the side as a second receiver.
 */
#include "core/log/Logger.h"

#include "LogTestSupport.h"
#include "core/log/LoggerAppender.h"
#include "engine/platform/Debug.h"
#include "engine/tasks/ManualClock.h"

#include <gtest/gtest.h>
#include <exception>
#include <stdexcept>
#include <vector>

namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The facade is process-wide and initialised once, so its whole life is one test.
TEST(LoggerTest, FacadeFromBeforeInitialisationToReadBack) {
  EXPECT_FALSE(Logger::ReadLogs().has_value());
  Logger::Info("dropped before the log exists");
  Logger::Flush();

  TemporaryFolder folder;
  auto time = std::make_shared<FakeTimeProvider>(UtcTime(2026, 12, 26, 10, 0, 0));
  // Static because the facade lives on after this test body, and the clock it was given must not
  // go away before it.
  static Engine::Tasks::ManualClock clock;
  LoggerConfig::Builder builder;
  builder.Path(folder.Path())
      .Prefix("ruzaruvi-")
      .RotationDays(7)
      .AutoSaveInterval(std::chrono::seconds(1))
      .MaxArchiveFiles(100)
      .TimeProvider(time)
      .Clock(clock)
      .EnableConsoleLogs(false)
      .EnableNativeLogs();
  Logger::Initialize(builder.Build());

  std::vector<std::string> crashLines;
  Logger::SetCrashReportingLog([&crashLines](const std::string& text) { crashLines.push_back(text); });
  Logger::Info("Application did start");
  Logger::Warn("careful");
  Logger::Error("broken");
  // Reaches neither the crash callback nor the file.
  Logger::Debug("console only");
  // Detaches the callback, which holds a reference to the local vector; the next line must not
  // arrive there.
  Logger::SetCrashReportingLog(nullptr);
  Logger::Info("after crash reporting");
  EXPECT_EQ(crashLines, (std::vector<std::string>{"Application did start", "careful", "broken"}));

  LoggerAppender appender;
  using SdkLevel = Qavix::Core::QLogger::LogLevel;
  appender.WriteMessage(SdkLevel::Trace, "Net", "trace text", nullptr);
  appender.WriteMessage(SdkLevel::Info, "Net", "info text", nullptr);
  appender.WriteMessage(SdkLevel::Debug, "Net", "debug text", nullptr);
  appender.WriteMessage(SdkLevel::Warn, "Net", "warn text", nullptr);
  appender.WriteMessage(SdkLevel::Error, "Net", "error text", std::make_exception_ptr(std::runtime_error("x")));

  // Of the engine's own lines, only errors and exceptions are expected in the file.
  Engine::Debug::Log("plain engine line");
  Engine::Debug::LogWarning("engine warning");
  Engine::Debug::LogError("engine error");
  Engine::Debug::LogException(std::make_exception_ptr(std::runtime_error("escaped")), "Board.Update");

  // The manual clock has not moved, so no autosave has run; reading has to bring in the lines
  // still waiting.
  const std::optional<std::string> all = Logger::ReadLogs();
  ASSERT_TRUE(all.has_value());
  const std::string& text = *all;
  EXPECT_FALSE(Contains(text, "dropped before"));
  EXPECT_TRUE(Contains(text, " | I | Application did start\n"));
  EXPECT_TRUE(Contains(text, " | W | careful\n"));
  EXPECT_TRUE(Contains(text, " | E | broken\n"));
  EXPECT_FALSE(Contains(text, "console only"));
  EXPECT_TRUE(Contains(text, " | I | Net trace text\n"));
  EXPECT_TRUE(Contains(text, " | I | Net info text\n"));
  EXPECT_FALSE(Contains(text, "debug text"));
  EXPECT_TRUE(Contains(text, " | W | Net warn text\n"));
  EXPECT_TRUE(Contains(text, " | E | Net error text\n"));
  EXPECT_FALSE(Contains(text, "plain engine line"));
  EXPECT_FALSE(Contains(text, "engine warning"));
  EXPECT_TRUE(Contains(text, " | E | engine error\n"));
  // The exception's text comes first and the context follows on a line of its own.
  EXPECT_TRUE(Contains(text, " | E | escaped\nBoard.Update\n")) << text;
  EXPECT_LT(text.find("Application did start"), text.find("careful"));
}

}  // namespace
