#pragma once

#include <string>

// The maker's ids of the game and the services address. They are settings of the build
// ("services.appId", "services.appIdDev", "attribution.appToken", "services.base"), so a
// deployment changes them without a rebuild; the defaults are the game's published ids. An empty
// services address keeps the game offline: nothing is requested and analytics wait in their files.
class AppSettings {
 public:
  static constexpr const char* NoPlayerId = "0";

  static constexpr const char* AppIdKey = "services.appId";
  static constexpr const char* AppIdDevKey = "services.appIdDev";
  static constexpr const char* AttributionAppTokenKey = "attribution.appToken";
  static constexpr const char* ServiceBaseKey = "services.base";

  static std::string AppId();
  static std::string AppIdDev();
  static std::string AttributionAppToken();
  // The production id in production builds, else the development id.
  static std::string GetAppId();
  // The maker's service base address, ending in "/"; empty when none is set.
  static std::string ServiceBaseAddress();
};
