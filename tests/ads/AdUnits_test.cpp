/*
 * Checks how screen size, density, orientation and store select the ad unit of each format, and
 * how a unit name turns into an id from the build settings. Each case creates an Application with
 * its own screen options, since the measurements are taken from the running application. The
 * settings are static and outlast it, so tests that write them set them back at the end.
 */
#include "ads/AdUnits.h"

#include "ads/AdSdkHelper.h"
#include "ads/DeviceMeasurements.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Application.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One simulated screen, in pixels and dots per inch, with the units expected for it. The name is
// used only to mark a failing row.
struct Device {
  const char* name;
  int width;
  int height;
  float dpi;
  bool amazon;
  const char* banner;
  const char* a9Banner;
  const char* interstitial;
  const char* rewarded;
};

// Banner units follow the shorter side in dp, full-screen units the diagonal.
TEST(AdUnitsTest, TheUnitOfEachFormatFollowsTheScreenTheStoreAndTheOrientation) {
  // The dp width is the shorter side × 160 / dpi, and the banner limit is 728. The 7-inch row has
  // 1200 × 160 / 320 = 600 dp, so it gets the phone banner, but its diagonal of about 2264 / 320 =
  // 7.1 inches makes it a tablet for full-screen units.
  const Device devices[] = {
      {"phone, 411 dp", 1080, 1920, 420.0f, false, "AndroidPhoneBannerAdUnit", "AndroidPhoneA9BannerAdUnit",
       "AndroidPhonePortraitFullscreen", "AndroidPhoneRewardedAdUnit"},
      {"7-inch, 600 dp: tablet but narrow", 1200, 1920, 320.0f, false, "AndroidPhoneBannerAdUnit",
       "AndroidPhoneA9BannerAdUnit", "AndroidTabletPortraitFullscreen", "AndroidTabletRewardedAdUnit"},
      {"10-inch, 800 dp", 1600, 2560, 320.0f, false, "AndroidTabletBannerAdUnit", "AndroidTabletA9BannerAdUnit",
       "AndroidTabletPortraitFullscreen", "AndroidTabletRewardedAdUnit"},
      {"10-inch in landscape", 2560, 1600, 320.0f, false, "AndroidTabletBannerAdUnit", "AndroidTabletA9BannerAdUnit",
       "AndroidTabletLandscapeFullscreen", "AndroidTabletRewardedAdUnit"},
      {"phone in landscape", 1920, 1080, 420.0f, false, "AndroidPhoneBannerAdUnit", "AndroidPhoneA9BannerAdUnit",
       "AndroidPhoneLandscapeFullscreen", "AndroidPhoneRewardedAdUnit"},
      {"Amazon phone", 1080, 1920, 420.0f, true, "AmazonPhoneBannerAdUnit", "AmazonPhoneA9BannerAdUnit",
       "AmazonPhonePortraitFullscreen", "AmazonPhoneRewardedAdUnit"},
      {"Amazon tablet: the phone's full-screen ids", 1600, 2560, 320.0f, true, "AmazonTabletBannerAdUnit",
       "AmazonTabletA9BannerAdUnit", "AmazonPhonePortraitFullscreen", "AmazonPhoneRewardedAdUnit"},
  };
  for (const Device& device : devices) {
    SCOPED_TRACE(device.name);
    Engine::ApplicationOptions options;
    options.screenWidth = device.width;
    options.screenHeight = device.height;
    options.dpi = device.dpi;
    // The application lives for one pass of the loop, so every row is measured on its own screen.
    // The market is set after it has been created.
    Engine::Application app(options);
    Engine::Settings::Set("market", device.amazon ? "Amazon" : "GooglePlay");
    EXPECT_EQ(AdUnits::GetBannerAdUnit(728.0f), device.banner);
    EXPECT_EQ(AdUnits::GetBannerA9AdUnit(728.0f), device.a9Banner);
    EXPECT_EQ(AdUnits::GetInterstitialAdUnit(), device.interstitial);
    EXPECT_EQ(AdUnits::GetRewardedAdUnit(), device.rewarded);
    // The menu banner and the two A9 full-screen units depend on the store alone, so they are
    // checked here and have no column in the table.
    EXPECT_EQ(AdUnits::GetMenuBannerAdUnit(), device.amazon ? "AmazonMenuBannerAdUnit" : "AndroidMenuBannerAdUnit");
    EXPECT_EQ(AdUnits::GetInterstitialA9AdUnit(), device.amazon ? "AmazonA9Fullscreen" : "AndroidA9Fullscreen");
    EXPECT_EQ(AdUnits::GetInterstitialVideoA9AdUnit(),
              device.amazon ? "AmazonA9FullscreenVideo" : "AndroidA9FullscreenVideo");
  }
  Engine::Settings::Set("market", "");
}

TEST(AdUnitsTest, ADiagonalOfExactlySixAndAHalfInchesIsNotATablet) {
  Engine::ApplicationOptions options;
  options.screenWidth = 390;  // 3.9 × 5.2 inches at 100 dpi: 6.5 across
  options.screenHeight = 520;
  options.dpi = 100.0f;
  Engine::Application app(options);
  // 3.9² + 5.2² = 42.25, whose root is exactly 6.5. This value separates "greater than" from "at
  // least": the limit itself still counts as a phone.
  EXPECT_FLOAT_EQ(Ruzaruvi::Ads::DeviceMeasurements::DeviceDiagonalSizeInInches(), 6.5f);
  EXPECT_FALSE(Ruzaruvi::Ads::DeviceMeasurements::IsTablet());
}

TEST(AdUnitsTest, AnIdComesFromTheBuildSettings) {
  Engine::Application app;
  Engine::Settings::Set("ads.AndroidPhoneRewardedAdUnit", "0123456789abcdef0123456789abcdef");
  Engine::Settings::Set("ads.AndroidTabletRewardedAdUnit", "fedcba9876543210fedcba9876543210");
  EXPECT_EQ(AdUnits::Id("AndroidPhoneRewardedAdUnit"), "0123456789abcdef0123456789abcdef");
  // A name without a setting comes back unchanged. The other tests rely on this when they compare
  // units with plain names.
  EXPECT_EQ(AdUnits::Id("AndroidMenuBannerAdUnit"), "AndroidMenuBannerAdUnit");
  Engine::Settings::Set("ads.AndroidPhoneRewardedAdUnit", "");
  Engine::Settings::Set("ads.AndroidTabletRewardedAdUnit", "");
}

TEST(AdUnitsTest, TheBannerSizeIsTheLeaderboardOnlyOnAWideScreenWithoutAPhoneRadio) {
  Engine::ApplicationOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 2560;
  options.dpi = 320.0f;
  Engine::Application app(options);
  // 1600 pixels at 320 dpi are 800 dp, above the 728 that the leaderboard needs. The size is
  // worked out statically, so no ad service has to be built.
  EXPECT_EQ(AdSdkHelper::BannerAdSize(), (Engine::AdBannerSize{728, 90}));
  EXPECT_TRUE(AdSdkHelper::IsLeaderboard(728.0f));
}

}  // namespace
