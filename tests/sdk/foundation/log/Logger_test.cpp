/*
 * Covers three independent parts of the logging code: loggers shared per type, the conversion of
 * values to text, and the sampler that decides whether a user's messages are kept. Loggers come
 * from one factory, so the static front, lookup by type and lookup by name must all yield the same
 * object.
 */
#include "sdk/foundation/log/Logger.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "sdk/foundation/log/LogSampler.h"
#include "sdk/foundation/log/LoggerFactory.h"
#include "sdk/foundation/log/PrintUtil.h"

namespace Qavix::Core::Net {
struct WebClient {};
}  // namespace Qavix::Core::Net

namespace Qavix::Core::QLogger {
namespace {

// An argument whose text form throws. The logger tests use it to show that a call with such an
// argument stays harmless, the print test to reach the fallback text.
struct Throwing {
  std::string ToString() const { throw std::runtime_error("no text"); }
};

TEST(LoggerTest, OneSharedLoggerPerType) {
  Logger& a = Log<Net::WebClient>::Instance();
  EXPECT_EQ(&a, &LoggerFactory::Instance().ForType<Net::WebClient>());
  EXPECT_EQ(a.Name(), "Qavix.Core.Net.WebClient");
  EXPECT_EQ(&LoggerFactory::Instance().ForName("Qavix.Core.Net.WebClient"), &a);
  Logger own(typeid(Net::WebClient));
  EXPECT_NE(&own, &a);
  EXPECT_EQ(own.Name(), a.Name());
}

TEST(LoggerTest, LoggingDoesNothing) {
  Logger& log = Log<Net::WebClient>::Instance();
  Throwing throwing;
  EXPECT_NO_THROW(log.Info("x {0}", throwing));
  EXPECT_NO_THROW(log.Error(std::make_exception_ptr(std::runtime_error("e")), "m", 1, 2, 3));
  EXPECT_NO_THROW(log.Log(LogLevel::Warn, "m", throwing));
  EXPECT_NO_THROW(Log<Net::WebClient>::DebugParams("m", throwing));
  Log<Net::WebClient>::LogOnce(LogLevel::Info, "once");
  for (int level = -1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    EXPECT_FALSE(log.IsEnabled(static_cast<LogLevel>(level)));
    EXPECT_FALSE(log.ShouldGenerateStackTrace(static_cast<LogLevel>(level)));
  }
  Logger configured("c");
  // One warn appender is enough to enable that level; the value 9 still answers false instead of
  // failing.
  configured.warnAppenders = 1;
  EXPECT_TRUE(configured.IsEnabled(LogLevel::Warn));
  EXPECT_FALSE(configured.IsEnabled(static_cast<LogLevel>(9)));
}

TEST(PrintUtilTest, Texts) {
  std::vector<std::shared_ptr<std::vector<int>>> nested{nullptr,
                                                        std::make_shared<std::vector<int>>(std::vector<int>{1, 2})};
  EXPECT_EQ(PrintUtil::ConvertToString(nested), "[ { (null) } { [ { 1 } { 2 } ] } ]");
  std::map<std::string, int> map{{"a", 1}, {"b", 2}};
  EXPECT_EQ(PrintUtil::ConvertToString(map), "[ { a=1 }, { b=2 } ]");
  // An empty map prints two spaces between its brackets, an empty vector one.
  EXPECT_EQ(PrintUtil::ConvertToString(std::map<std::string, int>()), "[  ]");
  EXPECT_EQ(PrintUtil::ConvertToString(std::vector<int>()), "[ ]");
  EXPECT_EQ(PrintUtil::ConvertToString(static_cast<const char*>(nullptr)), "(null)");
  EXPECT_EQ(PrintUtil::ConvertToString(std::string("s")), "s");
  EXPECT_EQ(PrintUtil::ConvertToString(Throwing{}), "(exceptionThrown)");
  Json::JsonObject object;
  object.Set("k", Json::JsonArray{1, nullptr});
  EXPECT_EQ(PrintUtil::ConvertToString(Json::JsonValue(object)), "[ { k=[ { 1 } { (null) } ] } ]");
}

TEST(LogSamplerTest, StablePerUser) {
  LogSampler sampler(0.5, true);
  // With no user id seen so far, an empty value is not sampled.
  EXPECT_FALSE(sampler.IsSampled(Util::AnyValue()));
  bool first = sampler.IsSampled(std::string("player-1"));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(sampler.IsSampled(std::string("player-1")), first);
  LogSampler again(0.5, true);
  // A second sampler agrees on the same id, so the decision follows from the id and not from the
  // instance.
  EXPECT_EQ(again.IsSampled(std::string("player-1")), first);
  // Once an id has been given, an empty value repeats the answer for that id.
  EXPECT_EQ(sampler.IsSampled(Util::AnyValue()), first);
  LogSampler all(1.0, false);
  LogSampler none(-1.0, false);
  for (int i = 0; i < 20; ++i) {
    EXPECT_TRUE(all.IsSampled(Util::AnyValue()));
    EXPECT_FALSE(none.IsSampled(Util::AnyValue()));
  }
}

}  // namespace
}  // namespace Qavix::Core::QLogger
