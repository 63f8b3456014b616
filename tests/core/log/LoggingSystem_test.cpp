/*
 * Tests when LoggingSystem moves waiting lines to the file: an autosave timer started by the first
 * waiting line, an immediate write at the tenth line, and an explicit Flush or ReadLogs. The timer
 * runs on a manual clock, so a test fires it by advancing that clock, while the time printed in
 * lines and file names comes from a separate fake provider. Writes that happen away from the
 * calling thread are awaited through a listener and a promise. Reading the file directly shows
 * what has been written so far without causing a write.
 */
#include "core/log/LoggingSystem.h"

#include "LogTestSupport.h"
#include "engine/tasks/ManualClock.h"

#include <gtest/gtest.h>
#include <chrono>
#include <future>
#include <mutex>
#include <sstream>
#include <thread>

namespace {

// The order of the members matters: _system is declared last and so destroyed first, while the
// clock, the time provider and the folder it uses still exist.
class LoggingSystemTest : public ::testing::Test {
 protected:
  LoggingSystemTest() : _time(std::make_shared<FakeTimeProvider>(UtcTime(2026, 12, 26, 10, 0, 0, 0))) {}

  void Start(std::chrono::milliseconds interval = std::chrono::seconds(1)) {
    LoggerConfig::Builder builder;
    builder.Path(_folder.Path())
        .Prefix("ruzaruvi-")
        .RotationDays(7)
        .MaxArchiveFiles(100)
        .AutoSaveInterval(interval)
        .TimeProvider(_time)
        .Clock(_clock);
    _system.Initialize(builder.Build());
  }

  std::vector<std::string> FileLines() {
    std::vector<std::string> lines;
    // CurrentLogFile gives the full path, but the folder's Read adds the folder itself, so that
    // part is cut off first. Nothing is flushed here, which lets a test see that lines are still
    // waiting.
    std::istringstream in(_folder.Read(_system.CurrentLogFile().substr(_folder.Path().size())));
    for (std::string line; std::getline(in, line);) { lines.push_back(line); }
    return lines;
  }

  TemporaryFolder _folder;
  std::shared_ptr<FakeTimeProvider> _time;
  Engine::Tasks::ManualClock _clock;
  LoggingSystem _system;
};

TEST_F(LoggingSystemTest, NineLinesWaitForTheAutosaveAndArriveInOrder) {
  Start();
  // Nine is one line short of the ten that would cause an immediate write.
  for (int k = 1; k <= 9; ++k) { _system.Log("line " + std::to_string(k), LogLevel::Info); }
  EXPECT_TRUE(FileLines().empty());
  // 999 ms is one short of the interval; the single millisecond after it completes the second and
  // fires the timer.
  _clock.Advance(std::chrono::milliseconds(999));
  EXPECT_TRUE(FileLines().empty());
  _clock.Advance(std::chrono::milliseconds(1));
  const std::vector<std::string> lines = FileLines();
  ASSERT_EQ(lines.size(), 9u);
  for (int k = 1; k <= 9; ++k) {
    EXPECT_NE(lines[static_cast<std::size_t>(k - 1)].find("| I | line " + std::to_string(k)), std::string::npos);
  }
  // The autosave goes on.
  _system.Log("later", LogLevel::Warn);
  // A new line has to start the timer again after it fired once.
  _clock.Advance(std::chrono::seconds(1));
  EXPECT_EQ(FileLines().size(), 10u);
}

// The autosave is a timer only while lines wait: an idle game's log wakes no thread.
TEST_F(LoggingSystemTest, TheAutosaveWaitsOnlyWhileLinesWait) {
  Start();
  EXPECT_EQ(_clock.PendingTimers(), 0u) << "nothing to write yet";
  _system.Log("first", LogLevel::Info);
  _clock.Advance(std::chrono::milliseconds(400));
  _system.Log("second", LogLevel::Info);
  EXPECT_EQ(_clock.PendingTimers(), 1u) << "one autosave for every waiting line";
  // 400 + 600 ms is one second after the first line and only 600 ms after the second, so a timer
  // restarted by each line would not have fired yet.
  _clock.Advance(std::chrono::milliseconds(600));
  EXPECT_EQ(FileLines().size(), 2u) << "written one interval after the first line";
  EXPECT_EQ(_clock.PendingTimers(), 0u);
  _clock.Advance(std::chrono::seconds(30));
  EXPECT_EQ(_clock.PendingTimers(), 0u);
  _system.Log("third", LogLevel::Info);
  _clock.Advance(std::chrono::seconds(1));
  EXPECT_EQ(FileLines().size(), 3u);
}

TEST_F(LoggingSystemTest, TheTenthLineIsWrittenAtOnceWithoutTheCallerWaiting) {
  Start();
  std::promise<void> tenth;
  // A second set_value on the same promise would throw, so the call is guarded in case the
  // listener sees a matching line again.
  std::once_flag once;
  _system.AddLogListener([&](const std::string& line) {
    if (line.find("line 10") != std::string::npos) {
      std::call_once(once, [&] { tenth.set_value(); });
    }
  });
  for (int k = 1; k <= 10; ++k) { _system.Log("line " + std::to_string(k), LogLevel::Info); }
  // The manual clock is not advanced, so only the tenth line can have caused this write. The long
  // limit merely keeps a failure from hanging the test.
  ASSERT_EQ(tenth.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
  _system.Flush();  // the queued flush has finished its lines
  EXPECT_EQ(FileLines().size(), 10u);
  EXPECT_EQ(_clock.PendingTimers(), 1u) << "the autosave is still waiting";
}

TEST_F(LoggingSystemTest, LineHoldsTheLocalTimeLevelAndMessage) {
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  _time->Set(UtcTime(2026, 12, 26, 10, 11, 12, 345));
  Start();
  _system.Log("Application did start", LogLevel::Info);
  _system.Log("careful", LogLevel::Warn);
  _system.Log("bad\nsecond line", LogLevel::Error);
  _system.Flush();
  // A line break in a message is kept, so three messages give four lines and the last has no time
  // or level.
  EXPECT_EQ(FileLines(), (std::vector<std::string>{"20261226 10:11:12.345 | I | Application did start",
                                                   "20261226 10:11:12.345 | W | careful",
                                                   "20261226 10:11:12.345 | E | bad", "second line"}));
  ::unsetenv("TZ");
  ::tzset();
}

TEST_F(LoggingSystemTest, FlushAndReadBackIncludeTheLastLines) {
  Start();
  _system.Log("Application did quit", LogLevel::Info);
  // Neither Flush nor the clock is used, so ReadLogs itself must write the waiting line before it
  // reads.
  const std::string all = _system.ReadLogs();
  EXPECT_NE(all.find("| I | Application did quit\n"), std::string::npos) << all;
}

TEST_F(LoggingSystemTest, IntervalZeroWritesEachLine) {
  Start(std::chrono::milliseconds(0));
  std::promise<void> written;
  // Needs no guard against a second call, because just one line is logged.
  _system.AddLogListener([&](const std::string&) { written.set_value(); });
  _system.Log("only", LogLevel::Info);
  ASSERT_EQ(written.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
  // With interval zero the line is written without a timer ever being left waiting.
  EXPECT_EQ(_clock.PendingTimers(), 0u);
}

TEST_F(LoggingSystemTest, LinesFromManyThreadsAreNeitherLostNorTorn) {
  Start();
  constexpr int kThreads = 4;
  constexpr int kLines = 250;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([this, t] {
      for (int k = 0; k < kLines; ++k) {
        _system.Log("t" + std::to_string(t) + " n" + std::to_string(k), LogLevel::Info);
      }
    });
  }
  for (std::thread& thread : threads) { thread.join(); }
  _system.Flush();
  const std::vector<std::string> lines = FileLines();
  // 4 threads times 250 lines gives 1000.
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kLines));
  for (int t = 0; t < kThreads; ++t) {
    // Order is promised within a thread, not between threads. The lines of one thread are picked
    // out by its tag and must count up from 0 without a gap.
    int expected = 0;
    const std::string tag = "| I | t" + std::to_string(t) + " n";
    for (const std::string& line : lines) {
      const auto at = line.find(tag);
      if (at != std::string::npos) {
        // Compares the whole rest of the line, so text from another line mixed into it would fail.
        EXPECT_EQ(line.substr(at + tag.size()), std::to_string(expected));
        ++expected;
      }
    }
    EXPECT_EQ(expected, kLines);
  }
}

TEST_F(LoggingSystemTest, TerminateEndsTheAutosave) {
  Start();
  _system.Terminate();
  // Logged after the end, the line must not start a new timer; five seconds would cover five
  // intervals.
  _system.Log("after", LogLevel::Info);
  _clock.Advance(std::chrono::seconds(5));
  EXPECT_TRUE(FileLines().empty());
  EXPECT_FALSE(_system.IsRunning());
}

TEST_F(LoggingSystemTest, InitializeTwiceKeepsTheFirstFile) {
  Start();
  const std::string file = _system.CurrentLogFile();
  // Three seconds later a newly opened file would have another name, so an unchanged name shows
  // that the second call opened nothing.
  _time->Advance(std::chrono::seconds(3));
  Start();
  EXPECT_EQ(_system.CurrentLogFile(), file);
}

// No file or clock has been configured here, so the calls must return without needing either.
TEST(LoggingSystemBeforeInitTest, DropsLinesAndReadsNothing) {
  LoggingSystem system;
  system.Log("dropped", LogLevel::Info);
  system.Flush();
  EXPECT_EQ(system.ReadLogs(), "");
}

}  // namespace
