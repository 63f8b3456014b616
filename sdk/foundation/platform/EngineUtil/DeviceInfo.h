#pragma once

// The older device facade, kept for callers written against it. Every fact can be overridden by a
// settable value (tests, debug menus, integrations that know better); without an override it asks
// Qavix::Core::Platform::DeviceInfo and carries the answer over by number into its own enumerations.

#include <optional>
#include <string>

#include "sdk/foundation/platform/EngineUtil/ClientId.h"
#include "sdk/foundation/platform/EngineUtil/FormFactor.h"
#include "sdk/foundation/platform/EngineUtil/Platform.h"

namespace Qavix::Core::EngineUtil {

class DeviceInfo {
 public:
  enum class TriState : int { False = 0, True = 1, Unknown = 2 };
  static constexpr const char* UnknownValue = "Unknown";

  static std::optional<TriState> OverrideAreRemoteNotificationsEnabled;
  static std::optional<TriState> OverrideAreNotificationsDisplayed;
  static std::optional<std::string> OverrideCarrierName;
  static std::optional<std::string> OverrideConnectionType;
  static std::optional<TriState> OverrideIsAdTrackingEnabled;
  static std::optional<std::string> OverrideIDFA;
  static std::optional<std::string> OverrideIDFV;
  static std::optional<std::string> OverrideAndroidId;
  static std::optional<std::string> OverrideGoogleAdvertisingId;
  static std::optional<std::string> OverrideLocaleCode;
  static std::optional<std::string> OverrideTimeZone;
  static std::optional<Util::ClientId> OverrideClientId;
  static std::optional<std::string> OverrideOperatingSystem;
  static std::optional<EngineUtil::Platform> OverridePlatform;
  static std::optional<std::string> OverrideManufacturer;
  static std::optional<std::string> OverrideDeviceModel;
  static std::optional<std::string> OverrideDeviceUniqueIdentifier;
  static std::optional<std::string> OverrideDeviceName;
  static std::optional<double> OverrideDeviceMemoryMB;
  static std::optional<double> OverrideCurrentMemoryMB;

  // Stored by the platform facade.
  static std::optional<bool> OverrideIsTablet();
  static void SetOverrideIsTablet(std::optional<bool> value);

  static std::string CarrierName();
  static std::string ConnectionType();
  static std::string AndroidId();
  static std::string GoogleAdvertisingId();
  static std::string LocaleCode();
  static std::string TimeZone();
  static std::string OperatingSystem();
  static std::string Manufacturer();
  static std::string DeviceModel();
  static std::string DeviceUniqueIdentifier();
  static std::string DeviceName();
  static TriState AreRemoteNotificationsEnabled();
  static TriState AreNotificationsDisplayed();
  static TriState IsAdTrackingEnabled();
  static Util::ClientId ClientId();
  static EngineUtil::Platform Platform();
  static double DeviceMemoryMB();
  static double CurrentMemoryMB();
  static std::string PersistentDataPath();
  // Phone only when the platform facade says Phone; everything else (Unknown, Desktop) reads as Tablet.
  static EngineUtil::FormFactor FormFactor();
};

}  // namespace Qavix::Core::EngineUtil
