/*
 * Checks how the appender turns a logger message into a log entry, and which messages it drops.
 * WriteMessage is called directly, and CapturingLogService collects what arrives through the list
 * form of Log, answering at once with success. The tests then read the fields of the captured
 * entries: exception chain, stack trace, level, time and package.
 */
#include "sdk/services/log/LogServiceAppender.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Qavix::Qdk::Services::Log {
namespace {

using Qavix::Core::QLogger::LogLevel;

// Keeps what the appender sends.
class CapturingLogService : public LogServiceBase {
 public:
  std::vector<LogEntry> entries;
  // Overwritten by each list call, so it shows the modifiers of the latest one, whereas entries
  // accumulate.
  BatchModifiers modifiers;
  // Succeeds without recording, so an entry sent through this overload would be missing from
  // entries.
  LogTask Log(const std::string&, const std::map<std::string, std::string>&) override {
    return LogTask::FromResult(Qavix::Core::Result<>::Success());
  }
  LogBatchTask Log(const std::vector<LogEntry>& e, const BatchModifiers& m) override {
    entries.insert(entries.end(), e.begin(), e.end());
    modifiers = m;
    return LogBatchTask::FromResult(LogBatchResult::Success({}));
  }
  LogTask LogPerformance(const PerformanceMetricPtr&) override {
    return LogTask::FromResult(Qavix::Core::Result<>::Success());
  }
  LogBatchTask LogPerformance(const std::vector<PerformanceMetricPtr>&) override {
    return LogBatchTask::FromResult(LogBatchResult::Success({}));
  }
};

struct TypeA : std::runtime_error {
  using std::runtime_error::runtime_error;
};
struct TypeB : std::runtime_error {
  using std::runtime_error::runtime_error;
};
struct TypeC : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class AppenderTest : public ::testing::Test {
 protected:
  std::shared_ptr<CapturingLogService> service = std::make_shared<CapturingLogService>();
  // Declared after service because its initializer uses it, and members are initialized in
  // declaration order.
  LogServiceAppender appender{nullptr, service, {}};
  const Qavix::Core::Util::DateTime when =
      Qavix::Core::Util::DateTime::FromParts(2026, 3, 1, 8, 9, 10, 0, Qavix::Core::Util::DateTime::Kind::Utc);
};

TEST_F(AppenderTest, ExceptionTypesNameTheWholeChain) {
  std::exception_ptr e;
  try {
    try {
      try {
        throw TypeB("innermost");
      } catch (...) { std::throw_with_nested(TypeA("middle")); }
    } catch (...) { std::throw_with_nested(TypeC("outer")); }
  } catch (...) { e = std::current_exception(); }
  appender.WriteMessage(LogLevel::Error, "game.Board", "failed", e, "trace", when);
  ASSERT_EQ(service->entries.size(), 1u);
  const auto& fields = service->entries[0].Entry();
  const std::string type = fields.at("exceptionType");
  // The positions are compared instead of the full text, because the exact spelling of a type name
  // depends on the compiler.
  const auto c = type.find("TypeC"), a = type.find("TypeA"), b = type.find("TypeB");
  ASSERT_NE(c, std::string::npos);
  ASSERT_NE(a, std::string::npos);
  ASSERT_NE(b, std::string::npos);
  EXPECT_LT(c, a);
  EXPECT_LT(a, b);
  // The types run from outermost to innermost, but the message is that of the innermost exception.
  EXPECT_EQ(fields.at("exceptionMessage"), "innermost");
  // With an exception given, the "trace" argument is not what ends up in the field.
  EXPECT_EQ(fields.at("stackTrace"), "null");
  EXPECT_EQ(fields.at("logLevel"), "error");
  EXPECT_EQ(service->entries[0].Level(), "error");
  // The first 19 characters are the date and time down to seconds; anything after them is left
  // unchecked.
  EXPECT_EQ(fields.at("occurredAtTime").substr(0, 19), "2026-03-01 08:09:10");
}

TEST_F(AppenderTest, LongStackTracesAreCut) {
  // 6000 characters go in and 5000 come out, this time without an exception, so the passed trace
  // is used.
  appender.WriteMessage(LogLevel::Warn, "game.Board", "slow", nullptr, std::string(6000, 's'), when);
  ASSERT_EQ(service->entries.size(), 1u);
  EXPECT_EQ(service->entries[0].Entry().at("stackTrace").size(), 5000u);
}

// The first two messages are dropped for their text and the third for its logger name. A report
// about a failed log request would otherwise become a log request itself and could repeat without
// end.
TEST_F(AppenderTest, TheServiceNeverLogsAboutItself) {
  appender.WriteMessage(LogLevel::Info, "game.Net", "POST log/v1/app/x/levels failed", nullptr, "", when);
  appender.WriteMessage(LogLevel::Info, "game.Net", "Dropping log messages", nullptr, "", when);
  appender.WriteMessage(LogLevel::Info, "Qavix.Qdk.Services.Log.LogService", "hello", nullptr, "", when);
  EXPECT_TRUE(service->entries.empty());
}

TEST_F(AppenderTest, PackageInformationComesFromTheLoggersNamespace) {
  // The name is registered with its last part, "PackageInfo"; the logger "Acme.Cards.Deck" matches
  // because both share the namespace "Acme.Cards".
  LogServiceAppender::RegisterPackageInfo("Acme.Cards.PackageInfo", {"Acme.Cards", "2.1"});
  appender.WriteMessage(LogLevel::Info, "Acme.Cards.Deck", "dealt", nullptr, "", when);
  appender.WriteMessage(LogLevel::Info, "NoDots", "dealt", nullptr, "", when);
  ASSERT_EQ(service->entries.size(), 2u);
  EXPECT_EQ(service->entries[0].Entry().at("PackageName"), "Acme.Cards");
  EXPECT_EQ(service->entries[0].Entry().at("PackageVersion"), "2.1");
  // A logger name without a dot has no namespace to look up, so the entry is still sent but
  // without package fields.
  EXPECT_FALSE(service->entries[1].Entry().contains("PackageName"));
  EXPECT_TRUE(service->modifiers.contains("DeviceOS"));
  EXPECT_TRUE(service->modifiers.contains("EngineVersion"));
}

}  // namespace
}  // namespace Qavix::Qdk::Services::Log
