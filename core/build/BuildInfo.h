#pragma once

#include "core/build/BuildModel.h"

#include <string>

// How the app was built: version, build number and store from the resource "buildConfig", read on
// first use and kept for the run; configuration and platform are constants of this build (a
// production Android build). A missing resource gives the empty model: no version, Google Play.
class BuildInfo {
 public:
  static const std::string& Version();
  static const std::string& BuildNumber();
  static bool isAmazonMarket();
  static ::DeviceType DeviceType();
  static BuildType getConfiguration() { return BuildType::PRODUCTION; }
  static bool isProductionBuild() { return getConfiguration() == BuildType::PRODUCTION; }
  static bool isAdhocBuild() { return getConfiguration() == BuildType::ADHOC; }
  static bool isDebugBuild() { return getConfiguration() == BuildType::DEBUG; }
  static bool isEngineEditor() { return false; }
  static bool isAndroid() { return true; }
  static bool isIOS() { return false; }

  static const BuildModel& model();
  // The store answers of a model: Amazon exactly for MarketType 1.
  static bool IsAmazon(const BuildModel& model) { return model.MarketType == static_cast<int>(MarketType::Amazon); }
  static ::DeviceType DeviceTypeOf(const BuildModel& model) {
    return IsAmazon(model) ? ::DeviceType::Amazon : ::DeviceType::Android;
  }
};
