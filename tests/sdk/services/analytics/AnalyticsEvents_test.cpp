#include "sdk/services/analytics/AnalyticsService.h"

#include <gtest/gtest.h>

#include "tests/sdk/services/analytics/AnalyticsTestFixture.h"

namespace Qavix::Metrics::Analytics::Testing {
namespace {

using Qavix::Core::Util::Snid;
using std::chrono::hours;

class EventsTest : public AnalyticsTestFixture {
 protected:
  void SetUp() override {
    Build();
    ASSERT_TRUE(service->OnAppStarted());
    track->Clear();
  }
};

TEST_F(EventsTest, CountUsesTrimmedParametersAsItsTaxonomy) {
  ASSERT_TRUE(service->Count(std::string("x"), 3, Parameters{std::string("  a "), std::string(""), std::nullopt}));
  ASSERT_EQ(track->Calls.size(), 1u);
  EXPECT_EQ(track->Calls[0].Counter, "x");
  EXPECT_EQ(track->Calls[0].Value, 3);
  EXPECT_EQ(track->Calls[0].Taxonomy, Tax("a"));
  EXPECT_EQ(track->Calls[0].Attribute, service->SessionId());
  EXPECT_FALSE(service->Count(std::string(""), 1, {}));
  EXPECT_FALSE(service->Count(std::nullopt, {}));
}

TEST_F(EventsTest, GameActionsPutTheActionFirst) {
  ASSERT_TRUE(service->OnGameAction(std::string("deal"), Parameters{std::string("draw3")}));
  EXPECT_EQ(track->Calls.at(0).Counter, "game_actions");
  EXPECT_EQ(track->Calls.at(0).Taxonomy, Tax("deal", "draw3"));
  ASSERT_TRUE(service->OnFtueCompleted());
  EXPECT_EQ(track->Calls.at(1).Attribute, "FTUEComplete");
  EXPECT_FALSE(track->Calls.at(1).Taxonomy.has_value());
  ASSERT_TRUE(service->OnTutorialCompleted(std::string("intro")));
  EXPECT_EQ(track->Calls.at(2).Taxonomy, Tax("intro"));
  EXPECT_EQ(track->Calls.at(2).Attribute, "TutorialComplete");
  ASSERT_TRUE(service->OnUserRegistered(Snid::QisGameAccount));
  EXPECT_EQ(track->Calls.at(3).Attribute, "Registration");
  EXPECT_EQ(track->Calls.at(3).Taxonomy->Kingdom, Qavix::Core::Util::SnidName(Snid::QisGameAccount));
}

TEST_F(EventsTest, EconomyActionsSplitTheirPathAndFeature) {
  ASSERT_TRUE(
      service->OnGameEconomyAction(std::string("coins"), std::string(" shop/items@sale "), GameEconomy::Free, -5, 10));
  ASSERT_EQ(track->Calls.size(), 1u);
  const auto& c = track->Calls[0];
  EXPECT_EQ(c.Texts[0], "free_spend");
  EXPECT_EQ(c.Amounts, (std::vector<double>{-5, 10, 0, -5}));
  EXPECT_EQ(c.Taxonomy, Tax("shop", "items", std::nullopt, std::nullopt, "@sale"));

  ASSERT_TRUE(
      service->OnGameEconomyAction(std::string("gems"), std::string("store"), GameEconomy::MixedSpend, -10, 3, -4.0));
  EXPECT_EQ(track->Calls[1].Texts[0], "mixed_spend");
  EXPECT_EQ(track->Calls[1].Amounts, (std::vector<double>{-10, 3, -4, -6}));
  ASSERT_TRUE(service->OnGameEconomyAction(std::string("gems"), std::string("store"), GameEconomy::Paid, 7, 3));
  EXPECT_EQ(track->Calls[2].Texts[0], "paid_credit");
}

TEST_F(EventsTest, EconomyActionsRefuseMalformedPaths) {
  struct Case {
    const char* path;
    GameEconomy economy;
    std::optional<double> paid;
    double balance;
  };
  const Case cases[] = {
      {"@sale", GameEconomy::Free, std::nullopt, 1}, {"a@b@c", GameEconomy::Free, std::nullopt, 1},
      {"a\\b", GameEconomy::Free, std::nullopt, 1},  {"/b", GameEconomy::Free, std::nullopt, 1},
      {"shop", GameEconomy::Paid, 2.0, 1},           {"shop", GameEconomy::MixedSpend, std::nullopt, 1},
      {"shop", GameEconomy::Free, std::nullopt, -1}, {"", GameEconomy::Free, std::nullopt, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_FALSE(
        service->OnGameEconomyAction(std::string("coins"), std::string(c.path), c.economy, 1, c.balance, c.paid));
  }
  EXPECT_TRUE(track->Calls.empty());
}

TEST_F(EventsTest, PurchasesNeedAKnownCurrencyAndPositiveAmounts) {
  EXPECT_TRUE(AnalyticsService::CheckCurrency(std::string("USD")));
  EXPECT_TRUE(AnalyticsService::CheckCurrency(std::string("XBT")));
  EXPECT_TRUE(AnalyticsService::CheckCurrency(std::string("AED")));
  EXPECT_FALSE(AnalyticsService::CheckCurrency(std::string("usd")));
  EXPECT_FALSE(AnalyticsService::CheckCurrency(std::string("US")));
  EXPECT_FALSE(AnalyticsService::CheckCurrency(std::string("")));
  EXPECT_FALSE(AnalyticsService::CheckCurrency(std::nullopt));

  const TransactionInfo info(std::string("t-1"), std::nullopt, std::nullopt);
  EXPECT_FALSE(service->OnSuccessfulPurchase(info, std::string("eur"), 1.99, std::string("coins"), 100));
  EXPECT_FALSE(service->OnSuccessfulPurchase(info, std::string("EUR"), 0, std::string("coins"), 100));
  EXPECT_FALSE(service->OnSuccessfulPurchase(TransactionInfo(), std::string("EUR"), 1.99, std::string("coins"), 100));
  EXPECT_TRUE(track->Calls.empty());
  ASSERT_TRUE(service->OnSuccessfulPurchase(info, std::string("EUR"), 1.99, std::string("coins"), 100));
  ASSERT_EQ(track->Calls.size(), 1u);
  EXPECT_EQ(track->Calls[0].Kind, "payment");
  EXPECT_EQ(track->Calls[0].Texts, (std::vector<std::string>{"coins", "EUR"}));
  EXPECT_EQ(track->Calls[0].Amounts, (std::vector<double>{100, 1.99}));
}

TEST_F(EventsTest, NotificationsCarryTheirTemplateAndId) {
  EXPECT_FALSE(service->OnLocalNotificationScheduled(std::string("daily"), std::string("7"), now));
  const DateTime later = Plus(now, hours(1));
  ASSERT_TRUE(service->OnLocalNotificationScheduled(std::string("daily"), std::string("7"), later));
  ASSERT_TRUE(service->OnLocalNotificationCanceled(std::string("daily"), std::string("7")));
  ASSERT_TRUE(service->OnLocalNotificationClicked(std::string("daily"), std::string("7")));
  ASSERT_TRUE(service->OnPushNotificationClicked(std::string("key")));
  EXPECT_FALSE(service->OnLocalNotificationCanceled(std::string(""), std::string("7")));
  ASSERT_EQ(track->Calls.size(), 4u);
  const auto expected = Tax("game_client", std::nullopt, std::nullopt, "daily|7");
  EXPECT_EQ(track->Calls[0].Texts[0], "c:scheduled");
  EXPECT_EQ(track->Calls[0].Time, later);
  EXPECT_EQ(track->Calls[0].Taxonomy, expected);
  EXPECT_EQ(track->Calls[1].Texts[0], "d:canceled");
  EXPECT_FALSE(track->Calls[1].Time.has_value());
  EXPECT_EQ(track->Calls[2].Kind, "messageClick");
  EXPECT_EQ(track->Calls[2].Taxonomy, expected);
  EXPECT_EQ(track->Calls[3].Kind, "messageClickSendKey");
  EXPECT_EQ(track->Calls[3].Texts[0], "click");
}

TEST_F(EventsTest, LanguageAndLevelUp) {
  EXPECT_FALSE(service->OnSetGameLanguage(std::string("")));
  ASSERT_TRUE(service->OnSetGameLanguage(std::string("fr")));
  EXPECT_EQ(track->Calls.at(0).Taxonomy, Tax("game_locale"));
  EXPECT_TRUE(track->Calls.at(0).IsActive);
  ASSERT_TRUE(service->OnLevelUp(std::string("7")));
  EXPECT_EQ(track->Calls.at(1).Kind, "level");
}

TEST_F(EventsTest, CrashBeforeAnyStartSendsZeroSeconds) {
  Build();
  ASSERT_TRUE(service->OnCrash(std::nullopt));
  const auto crash = track->Counters("crash");
  ASSERT_EQ(crash.size(), 1u);
  EXPECT_EQ(crash[0].Value, 0);
  EXPECT_EQ(crash[0].Attribute, "None");
  EXPECT_EQ(crash[0].Taxonomy, Tax("error", std::nullopt, std::nullopt, std::nullopt, "1.2.3"));
}

TEST_F(EventsTest, TheSamplerDecidesNonCriticalRecordsOnly) {
  Build([](AnalyticsSettings::Builder& b) { b.TrackNonCritical = false; });
  ASSERT_TRUE(service->OnAppStarted());
  track->Clear();
  EXPECT_TRUE(service->Count(std::string("x"), {}));
  EXPECT_TRUE(service->OnGameAction(std::string("y")));
  EXPECT_TRUE(track->Calls.empty());
  ASSERT_TRUE(service->OnUserRegistered(Snid::QisGameAccount));
  EXPECT_EQ(track->Calls.size(), 1u);
}

TEST(CheckLocaleTest, AcceptsLanguageRegionAndLongerForms) {
  struct Case {
    const char* text;
    bool ok;
  };
  static constexpr Case cases[] = {{"en-US", true},   {"fil-PH", true},     {"en", false},     {"e-US", false},
                                   {"en-USA", false}, {"zh-CN-Hans", true}, {"en-US-x", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(AnalyticsService::CheckLocale(c.text), c.ok);
  }
}

}  // namespace
}  // namespace Qavix::Metrics::Analytics::Testing
