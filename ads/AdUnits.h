#pragma once

#include <string>
#include <string_view>

// The ad unit id of every format, chosen by platform, store, screen and orientation.
//
// Every id is a build setting named "ads." + the constant's name (for example
// "ads.AndroidPhoneBannerAdUnit"); assets/settings.json carries placeholders, deployments pass the
// maker's ids. A setting that is missing reads as the constant's name, so two formats never share
// an id by accident. Banner units and A9 banner slots follow the shorter screen side in dp (wide
// from the threshold on); interstitial and rewarded units follow the diagonal (tablet). The choice
// is made anew on every call.
class AdUnits {
 public:
  static std::string GetBannerAdUnit(float androidXDpiThreshold);
  static std::string GetMenuBannerAdUnit();
  static std::string GetInterstitialAdUnit();
  static std::string ReturnGoogleInterstitialAdUnit();
  static std::string ReturnAmazonInterstitialAdUnit();
  static std::string ReturnIOSInterstitialAdUnit();
  static std::string GetRewardedAdUnit();
  static std::string GetBannerA9AdUnit(float androidXDpiThreshold);
  static std::string GetInterstitialA9AdUnit();
  static std::string GetInterstitialVideoA9AdUnit();

  // The id of one constant, e.g. Id("AmazonA9Fullscreen").
  static std::string Id(std::string_view constantName);
  // Google Play unless the build's market setting says "Amazon".
  static bool IsAmazonMarket();
};
