#include "sdk/services/analytics/AnalyticsService.h"

#include <gtest/gtest.h>

#include "sdk/foundation/platform/DeviceInfo.h"
#include "sdk/foundation/platform/DeviceInfoBase.h"
#include "tests/sdk/services/analytics/AnalyticsTestFixture.h"

namespace Qavix::Metrics::Analytics::Testing {
namespace {

using namespace Qavix::Core::Platform;
using Qavix::Core::Util::Snid;

class PhoneDevice : public DeviceInfoBase {
 public:
  TriState adTracking = TriState::True;
  std::string PersistentDataPath() override { return "/tmp"; }
  TriState AreRemoteNotificationsEnabled() override { return TriState::True; }
  TriState AreNotificationsDisplayed() override { return TriState::False; }
  std::string CarrierName() override { return "carrier"; }
  std::string ConnectionType() override { return "wifi"; }
  TriState IsAdTrackingEnabled() override { return adTracking; }
  std::string LocaleCode() override { return "de_DE"; }
  std::string TimeZone() override { return "UTC"; }
  Qavix::Core::Platform::FormFactor FormFactor() override { return Qavix::Core::Platform::FormFactor::Phone; }
  Qavix::Core::Platform::ClientId ClientId() override { return Qavix::Core::Platform::ClientId::AndroidPhone; }
  std::string OperatingSystem() override { return "Android OS 14"; }
  Qavix::Core::Platform::Platform Platform() override { return Qavix::Core::Platform::Platform::Android; }
  std::string Manufacturer() override { return "maker"; }
  std::string DeviceModel() override { return "model-x"; }
  std::string DeviceUniqueIdentifier() override { return "uid"; }
  std::string DeviceName() override { return "my phone"; }
  double DeviceMemoryMB() override { return 4096; }
  double CurrentMemoryMB() override { return 300; }
  int ScreenHeight() override { return 2340; }
  int ScreenWidth() override { return 1080; }
  double ScreenDpi() override { return 440.5; }
  std::string AndroidId() override { return "android-id"; }
  std::string GoogleAdvertisingId() override { return "gaid"; }
};

class AuthenticationTest : public AnalyticsTestFixture {
 protected:
  void SetUp() override {
    DeviceInfo::InitializeWithCustomImplementation(device);
    Launch();
  }
  void TearDown() override { DeviceInfo::Reset(); }
  void Launch() {
    Build();
    ASSERT_TRUE(service->OnAppStarted());
    track->Clear();
  }
  std::shared_ptr<PhoneDevice> device = std::make_shared<PhoneDevice>();
};

TEST_F(AuthenticationTest, FirstLaunchSendsEveryLogInOrder) {
  const DateTime firstStart = now;
  ASSERT_TRUE(service->OnUserAuthenticated(Snid::QisGameAccount));
  EXPECT_EQ(track->Kinds(),
            (std::vector<std::string>{"install", "visit", "language", "demographic", "count:sku", "count:notification",
                                      "associate", "associate", "associate", "count:device_name"}));
  const auto& c = track->Calls;
  const std::string channel = Qavix::Core::Util::SnidName(Snid::QisGameAccount);
  EXPECT_EQ(c[0].Counter, channel);
  EXPECT_EQ(c[0].Time, firstStart);
  EXPECT_EQ(c[1].Counter, channel);
  EXPECT_FALSE(c[1].IsActive);
  EXPECT_EQ(c[2].Counter, "de_DE");
  EXPECT_EQ(c[2].Taxonomy, Tax("os_locale"));
  EXPECT_FALSE(c[2].IsActive);
  EXPECT_EQ(c[3].Counter, "de_DE");
  EXPECT_EQ(c[4].Taxonomy, Tax("1.2.3", "Android OS 14", "model-x", "carrier", "wifi"));
  EXPECT_EQ(c[5].Taxonomy, Tax("game", "push_notif", "all", "enabled", "hidden"));
  EXPECT_EQ(c[6].Counter, "unique_device_identifier");
  EXPECT_EQ(c[6].Texts[0], "android-id");
  EXPECT_EQ(c[6].Taxonomy, Tax("false", "0.10.1", "Production", "Android_id", "Client"));
  EXPECT_EQ(c[7].Texts[0], "gaid");
  EXPECT_EQ(c[7].Taxonomy->Family, "Google_aid");
  EXPECT_EQ(c[8].Counter, "screen_details");
  EXPECT_EQ(c[8].Taxonomy, Tax(std::nullopt, std::nullopt, "1080*2340", "440"));
  EXPECT_EQ(c[9].Taxonomy, Tax(std::nullopt, std::nullopt, std::nullopt, std::nullopt, "my phone"));
  EXPECT_EQ(prefs->GetInt(Key("installed")), 1);
  EXPECT_FALSE(service->OnUserAuthenticated(Snid::QisGameAccount));
}

TEST_F(AuthenticationTest, ALaunchThreeDaysLaterSendsOnlyTheUnlimitedLogs) {
  ASSERT_TRUE(service->OnUserAuthenticated(Snid::QisGameAccount));
  ASSERT_TRUE(service->OnAppShutdown());
  Advance(std::chrono::hours(72));
  Launch();
  ASSERT_TRUE(service->OnUserAuthenticated(Snid::QisGameAccount));
  EXPECT_EQ(track->Kinds(), (std::vector<std::string>{"visit", "count:sku", "associate", "associate", "associate",
                                                      "count:device_name"}));
  Advance(std::chrono::hours(24 * 5));
  Launch();
  ASSERT_TRUE(service->OnUserAuthenticated(Snid::QisGameAccount));
  EXPECT_EQ(track->Kinds(),
            (std::vector<std::string>{"visit", "language", "demographic", "count:sku", "count:notification",
                                      "associate", "associate", "associate", "count:device_name"}));
}

TEST_F(AuthenticationTest, RefusedRecordsAreSentAgainAtTheNextAuthentication) {
  track->Accept = false;
  ASSERT_TRUE(service->OnUserAuthenticated(Snid::QisGameAccount));
  EXPECT_EQ(prefs->GetInt(Key("installed")), 0);
  EXPECT_EQ(prefs->GetInt(Key("demographic")), 0);
  Advance(std::chrono::hours(1));
  Launch();
  ASSERT_TRUE(service->OnUserAuthenticated(Snid::QisGameAccount));
  EXPECT_EQ(track->Kinds().front(), "install");
  EXPECT_EQ(track->Kinds().at(3), "demographic");
}

TEST_F(AuthenticationTest, UnknownAdTrackingIsReportedAsUnknown) {
  device->adTracking = TriState::Unknown;
  ASSERT_TRUE(service->OnUserAuthenticated(Snid::QisGameAccount));
  for (const auto& call : track->Calls) {
    if (call.Counter == "unique_device_identifier") { EXPECT_EQ(call.Taxonomy->Kingdom, "unknown"); }
  }
}

TEST_F(AuthenticationTest, VisitsAreSentOncePerTwelveHours) {
  ASSERT_TRUE(service->OnStartInteractive());
  EXPECT_EQ(track->Kinds().back(), "visit");
  ASSERT_TRUE(service->OnAppPaused());
  Advance(std::chrono::hours(11));
  track->Clear();
  ASSERT_TRUE(service->OnAppResumed());
  for (const auto& kind : track->Kinds()) EXPECT_NE(kind, "visit");
  ASSERT_TRUE(service->OnAppPaused());
  Advance(std::chrono::hours(1));
  track->Clear();
  ASSERT_TRUE(service->OnAppResumed());
  EXPECT_EQ(track->Kinds().back(), "visit");
  EXPECT_TRUE(track->Calls.back().IsActive);
}

TEST_F(AuthenticationTest, ANewDemographicCarriesTheDeviceLocale) {
  const Demographic demographic;
  EXPECT_EQ(demographic.Locale, "de_DE");
  EXPECT_FALSE(demographic.Country.has_value());
  EXPECT_EQ(demographic.Age, 0);
}

}  // namespace
}  // namespace Qavix::Metrics::Analytics::Testing
