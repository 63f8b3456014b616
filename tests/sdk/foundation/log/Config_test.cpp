#include "sdk/foundation/log/Config.h"

#include <gtest/gtest.h>

#include <string>

namespace Qavix::Core::QLogger {
namespace {

class NullAppender : public IAppender {
 public:
  void WriteMessage(LogLevel, const std::string&, const std::string&, const std::exception_ptr&) override {}
};

class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ClearAppenders();
    Config::SetPlayerId(std::nullopt);
  }
  void TearDown() override { Config::ClearAppenders(); }
};

TEST_F(ConfigTest, RegistrationKeepsIndices) {
  int notices = 0;
  auto token = Config::OnConfigChanged().Subscribe([&] { ++notices; });
  auto first = std::make_shared<NullAppender>();
  auto second = std::make_shared<NullAppender>();
  EXPECT_TRUE(Config::RegisterAppender("  LogFile ", first));
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(Config::RegisterAppender("logfile", second));
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(Config::GetAppender(0), second);
  EXPECT_EQ(Config::AppendersList().size(), 1u);
  EXPECT_FALSE(Config::RegisterAppender(std::nullopt, first));
  EXPECT_FALSE(Config::RegisterAppender("x", nullptr));
  EXPECT_EQ(Config::GetAppender(31), nullptr);
  EXPECT_EQ(Config::GetAppender(-1), nullptr);
  EXPECT_EQ(Config::GetAppender(1), nullptr);
  Config::OnConfigChanged().Unsubscribe(token);
}

TEST_F(ConfigTest, AtMostThirtyOneAppenders) {
  auto appender = std::make_shared<NullAppender>();
  for (int i = 0; i < 31; ++i) EXPECT_TRUE(Config::RegisterAppender("a" + std::to_string(i), appender));
  EXPECT_FALSE(Config::RegisterAppender("a31", appender));
  EXPECT_FALSE(Config::RegisterAppender("a0", appender));
  EXPECT_NE(Config::GetAppender(30), nullptr);
}

TEST_F(ConfigTest, RulesRouteLevels) {
  auto appender = std::make_shared<NullAppender>();
  Config::RegisterAppender("console", appender);  // bit 0
  Config::RegisterAppender("logfile", appender);  // bit 1
  Config config(
      std::vector<std::string>{"|enable|debug|.*|console,logfile", ";disable;info;^Qavix\\.Core\\.Net;console"});
  ASSERT_EQ(config.LogConfigs().size(), 2u);
  struct Case {
    const char* name;
    LogLevel level;
    uint32_t expected;
  };
  const Case cases[] = {
      {"Qavix.Core.Net.WebClient", LogLevel::Trace, 0}, {"Qavix.Core.Net.WebClient", LogLevel::Debug, 2},
      {"Qavix.Core.Net.WebClient", LogLevel::Info, 2},  {"Qavix.Core.Net.WebClient", LogLevel::Warn, 3},
      {"Qavix.Core.Net.WebClient", LogLevel::Error, 3}, {"Qavix.Qdk.Services.Track", LogLevel::Debug, 3},
      {"Qavix.Qdk.Services.Track", LogLevel::Trace, 0}, {"", LogLevel::Error, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + ToString(c.level));
    EXPECT_EQ(config.GetAppenders(c.name, c.level), c.expected);
  }
}

TEST_F(ConfigTest, PlayerRules) {
  Config::RegisterAppender("console", std::make_shared<NullAppender>());
  Config config(std::vector<std::string>{"|enable|trace|.*|console|7, 9"});
  EXPECT_EQ(config.GetAppenders("A", LogLevel::Info), 0u);
  Config::SetPlayerId("8");
  EXPECT_EQ(config.GetAppenders("A", LogLevel::Info), 0u);
  Config::SetPlayerId("9");
  EXPECT_EQ(config.GetAppenders("A", LogLevel::Info), 1u);
}

TEST_F(ConfigTest, LoadingLines) {
  EXPECT_EQ(Config(std::vector<std::string>{"|enable|info|.*", "x", ""}).LogConfigs().size(), 0u);
  auto bad = Config::Load({"|enable|verbose|.*|console"});
  EXPECT_FALSE(bad.IsSuccessful);
  EXPECT_EQ(bad.Error, QLoggerLoadError::InvalidFormat);
  EXPECT_EQ(Config::Load({"|enable|info|([|console"}).Error, QLoggerLoadError::InvalidFormat);
  auto good = Config::Load({"|ENABLE|3|.*|Console"});
  ASSERT_TRUE(good.IsSuccessful);
  EXPECT_EQ(good.Config->LogConfigs()[0]->Level, LogLevel::Warn);
  EXPECT_EQ(good.Config->LogConfigs()[0]->Appenders().count("console"), 1u);
  auto missing = Config::LoadFromFile("/nonexistent/qlogger.cfg");
  EXPECT_EQ(static_cast<int>(missing.Error), -2);
  EXPECT_EQ(missing.Config, nullptr);
}

TEST_F(ConfigTest, SafeModeMakesTheEmptyRule) {
  Config::LogConfig rule(true, LogLevel::Info, "([", {"console"}, std::nullopt, true);
  EXPECT_FALSE(rule.Enable);
  EXPECT_EQ(rule.Level, LogLevel::Trace);
  EXPECT_TRUE(rule.Appenders().empty());
  EXPECT_THROW(Config::LogConfig(true, LogLevel::Info, "([", {"console"}, std::nullopt, false), std::regex_error);
}

TEST_F(ConfigTest, DefaultConfiguration) {
  Config::RegisterAppender("console", std::make_shared<NullAppender>());
  Config::RegisterAppender("logfile", std::make_shared<NullAppender>());
  auto current = Config::Current();
  EXPECT_EQ(current->GetAppenders("Anything", LogLevel::Info), 3u);
  EXPECT_EQ(current->GetAppenders("Anything", LogLevel::Debug), 0u);
  auto extra = std::make_shared<Config::LogConfig>(false, LogLevel::Error, ".*", std::set<std::string>{"logfile"},
                                                   std::nullopt, true);
  int notices = 0;
  auto token = Config::OnConfigChanged().Subscribe([&] {
    ++notices;
    throw std::runtime_error("discarded");
  });
  EXPECT_TRUE(current->AddLogConfig(extra));
  EXPECT_FALSE(current->AddLogConfig(extra));
  EXPECT_EQ(current->GetAppenders("Anything", LogLevel::Error), 1u);
  EXPECT_TRUE(current->RemoveLogConfig(extra));
  EXPECT_FALSE(current->RemoveLogConfig(extra));
  EXPECT_EQ(notices, 2);
  Config::OnConfigChanged().Unsubscribe(token);
}

}  // namespace
}  // namespace Qavix::Core::QLogger
