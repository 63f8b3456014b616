#pragma once

#include <string>

// Facts of the build read once from the text resource "buildConfig": {BuildVersion, BuildNumber,
// MarketType}, MarketType 0 for Google Play and 1 for Amazon. The desktop build runs the Android
// branches as a production build.
class BuildInfo {
 public:
  static constexpr const char* ResourceName = "buildConfig";

  static const std::string& Version();
  static const std::string& BuildNumber();
  static bool isAndroid() { return true; }
  static bool isAmazonMarket();
  static bool isProductionBuild() { return true; }
};
