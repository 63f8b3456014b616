#pragma once

#include <string>

enum class MarketType : int { GooglePlay = 0, Amazon = 1 };
enum class BuildType : int { DEBUG = 0, ADHOC = 1, PRODUCTION = 2 };
enum class DeviceType : int { Android = 0, Amazon = 1, Ipad = 2, Iphone = 3 };

// The content of the packaged text resource "buildConfig": {"BuildVersion", "BuildNumber", "MarketType"}.
struct BuildModel {
  static constexpr const char* ResourceName = "buildConfig";

  std::string BuildVersion;
  std::string BuildNumber;
  int MarketType = 0;

  // Members are matched by exact name; others are ignored, a missing or mistyped one keeps its
  // field's initial value, and text that is no JSON object gives the empty model.
  static BuildModel FromJson(const std::string& text);
};
