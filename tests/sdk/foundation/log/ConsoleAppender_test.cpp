/*
 * Pins the text side of console logging and the queue that carries messages to the engine thread.
 * One test checks which texts count as the logger's own, another the layout of a formatted line.
 * The last runs a dispatcher script on a game object: messages added on the main thread leave
 * nothing pending, while those from another thread wait for the next application step.
 */
#include "sdk/foundation/log/ConsoleAppender.h"

#include <gtest/gtest.h>

#include "sdk/foundation/log/LogCallbackForwarder.h"

namespace Qavix::Core::QLogger {
namespace {

TEST(LogCallbackForwarderTest, RecognisesOwnMessages) {
  EXPECT_TRUE(EngineUtil::LogCallbackForwarder::ContainsRecursion("at Qavix.Core.QLogger.Logger.Info"));
  EXPECT_TRUE(EngineUtil::LogCallbackForwarder::ContainsRecursion("ConsoleAppender.WriteMessage"));
  EXPECT_FALSE(EngineUtil::LogCallbackForwarder::ContainsRecursion("Board.Update"));
  EngineUtil::LogCallbackForwarder forwarder;
  EXPECT_EQ(forwarder.logger->Name(), "Qavix.Core.EngineUtil.LogCallbackForwarder");
  EXPECT_NO_THROW(forwarder.Handler("c", "QLogger", Engine::LogType::Log));
}

TEST(ConsoleAppenderTest, LineText) {
  Util::DateTime time = Util::DateTime::FromParts(2026, 12, 26, 10, 0, 0, 0, Util::DateTime::Kind::Utc);
  std::string line = ConsoleAppender::FormatLine(LogLevel::Warn, "N", "m", false, time);
  EXPECT_NE(line.find(" [WARN] N: m"), std::string::npos) << line;
  // Just the length is compared, which fixes seven fractional digits and a six-character offset
  // even for a UTC time, but not the digits themselves.
  EXPECT_EQ(line.size(), std::string("2026-12-26 10:00:00.0000000+00:00 [WARN] N: m").size());
  EXPECT_NE(ConsoleAppender::FormatLine(LogLevel::Error, "N", "m", true, time).find("m - with exception:"),
            std::string::npos);
}

}  // namespace
}  // namespace Qavix::Core::QLogger

#include <thread>

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "sdk/foundation/log/QLoggerDispatcherScript.h"

namespace Qavix::Core::QLogger {
namespace {

TEST(QLoggerDispatcherScriptTest, DropsWhatOtherThreadsQueue) {
  Engine::Application app;
  auto* holder = Engine::GameObject::Create("QLogger");
  auto* script = holder->AddComponent<QLoggerDispatcherScript>();
  script->AddLogMessage(nullptr, LogLevel::Info, "n", "main thread", nullptr, "", Util::DateTime::UtcNow());
  EXPECT_EQ(script->PendingCount(), 0u);
  // The join ends the worker before the count is read, so the pending message is certain to be
  // queued by then.
  std::thread([&] {
    script->AddLogMessage(nullptr, LogLevel::Info, "n", "worker", nullptr, "", Util::DateTime::UtcNow());
  }).join();
  EXPECT_EQ(script->PendingCount(), 1u);
  app.Step();
  EXPECT_EQ(script->PendingCount(), 0u);
}

}  // namespace
}  // namespace Qavix::Core::QLogger
