/*
 * Spells the name of an ad unit constant from platform, store, screen and orientation, then turns
 * it into an id through Id, where each getter ends. The platform is tested first and the store
 * only on Android. Two private helpers join the names from pieces, one for banner-sized units and
 * one for fullscreen units, so a changed piece must still spell the name of a setting.
 */
#include "ads/AdUnits.h"

#include "ads/DeviceMeasurements.h"
#include "engine/platform/Settings.h"

using Ruzaruvi::Ads::DeviceMeasurements;

// An empty setting also falls back to the constant's name, returned without the "ads." prefix.
std::string AdUnits::Id(std::string_view constantName) {
  const std::string key = "ads." + std::string(constantName);
  std::string value = Engine::Settings::Get(key);
  return value.empty() ? std::string(constantName) : value;
}

bool AdUnits::IsAmazonMarket() {
  // The comparison is exact: "amazon" in lower case counts as Google Play.
  return Engine::Settings::Get("market") == "Amazon";
}

namespace {
// Banner-sized units follow the shorter side in dp on Android and the diagonal elsewhere:
// "<store><Phone|Tablet><kind>".
std::string ByWidth(std::string_view kind, float androidXDpiThreshold) {
  // Off Android the threshold plays no part. On an Amazon build whose shorter side reaches it, the
  // kind "BannerAdUnit" gives "AmazonTabletBannerAdUnit"; below it the name is
  // "AmazonPhoneBannerAdUnit".
  if (!DeviceMeasurements::IsAndroid()) {
    return AdUnits::Id(std::string(DeviceMeasurements::IsTablet() ? "iOSTablet" : "iOSPhone") + std::string(kind));
  }
  const std::string store = AdUnits::IsAmazonMarket() ? "Amazon" : "Android";
  const bool wide = DeviceMeasurements::IsAndroidScreenDpiExceeds(androidXDpiThreshold);
  return AdUnits::Id(store + (wide ? "Tablet" : "Phone") + std::string(kind));
}
}  // namespace

std::string AdUnits::GetBannerAdUnit(float androidXDpiThreshold) {
  return ByWidth("BannerAdUnit", androidXDpiThreshold);
}

std::string AdUnits::GetMenuBannerAdUnit() {
  if (!DeviceMeasurements::IsAndroid()) { return Id("iOSMenuBannerAdUnit"); }
  return Id(IsAmazonMarket() ? "AmazonMenuBannerAdUnit" : "AndroidMenuBannerAdUnit");
}

// The id fits the orientation at the moment of the call; a caller that stores it keeps the old one
// after a rotation.
std::string AdUnits::GetInterstitialAdUnit() {
  if (!DeviceMeasurements::IsAndroid()) { return ReturnIOSInterstitialAdUnit(); }
  return IsAmazonMarket() ? ReturnAmazonInterstitialAdUnit() : ReturnGoogleInterstitialAdUnit();
}

namespace {
// The prefix "Android" on a tablet held upright gives "AndroidTabletPortraitFullscreen".
std::string ByScreen(std::string_view prefix) {
  const bool tablet = DeviceMeasurements::IsTablet();
  const bool landscape = DeviceMeasurements::IsLandscape();
  return AdUnits::Id(std::string(prefix) + (tablet ? "Tablet" : "Phone") + (landscape ? "Landscape" : "Portrait") +
                     "Fullscreen");
}
}  // namespace

std::string AdUnits::ReturnGoogleInterstitialAdUnit() {
  return ByScreen("Android");
}

// Amazon's phone and tablet constants hold the same id, so the phone one serves both.
std::string AdUnits::ReturnAmazonInterstitialAdUnit() {
  return Id(DeviceMeasurements::IsLandscape() ? "AmazonPhoneLandscapeFullscreen" : "AmazonPhonePortraitFullscreen");
}

std::string AdUnits::ReturnIOSInterstitialAdUnit() {
  return ByScreen("iOS");
}

std::string AdUnits::GetRewardedAdUnit() {
  const bool tablet = DeviceMeasurements::IsTablet();
  if (!DeviceMeasurements::IsAndroid()) { return Id(tablet ? "iOSTabletRewardedAdUnit" : "iOSPhoneRewardedAdUnit"); }
  // Tested before the tablet split, so Amazon tablets share the phone id.
  if (IsAmazonMarket()) { return Id("AmazonPhoneRewardedAdUnit"); }
  return Id(tablet ? "AndroidTabletRewardedAdUnit" : "AndroidPhoneRewardedAdUnit");
}

std::string AdUnits::GetBannerA9AdUnit(float androidXDpiThreshold) {
  return ByWidth("A9BannerAdUnit", androidXDpiThreshold);
}

std::string AdUnits::GetInterstitialA9AdUnit() {
  if (!DeviceMeasurements::IsAndroid()) { return Id("iOSA9Fullscreen"); }
  return Id(IsAmazonMarket() ? "AmazonA9Fullscreen" : "AndroidA9Fullscreen");
}

std::string AdUnits::GetInterstitialVideoA9AdUnit() {
  if (!DeviceMeasurements::IsAndroid()) { return Id("iOSA9FullscreenVideo"); }
  return Id(IsAmazonMarket() ? "AmazonA9FullscreenVideo" : "AndroidA9FullscreenVideo");
}
