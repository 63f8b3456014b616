#pragma once

// The static facade through which the SDK and the game read device facts. It never throws: every
// fact has a fallback ("Unknown", Unknown, 0 or the empty path), stable facts are cached after the
// first usable read, and the work goes to a replaceable implementation (the desktop one by default).
// Only the tablet override is locked; the cache is meant for the main thread, and concurrent first
// reads at worst ask the implementation twice.

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "sdk/foundation/platform/DeviceInfoBase.h"

namespace Qavix::Core::Platform {

class DeviceInfo {
 public:
  static constexpr const char* UnknownValue = "Unknown";

  struct DeviceInfoCache {
    std::optional<std::string> PersistentDataPath;
    std::optional<std::string> CarrierName;
    std::optional<std::string> AndroidId;
    ::Qavix::Core::Platform::FormFactor FormFactor = ::Qavix::Core::Platform::FormFactor::NoValue;
    ::Qavix::Core::Platform::ClientId ClientId = ::Qavix::Core::Platform::ClientId::NoValue;
    std::optional<std::string> OperatingSystem;
    ::Qavix::Core::Platform::Platform Platform = ::Qavix::Core::Platform::Platform::NoValue;
    std::optional<std::string> Manufacturer;
    std::optional<std::string> DeviceModel;
    std::optional<std::string> DeviceUniqueIdentifier;
    float DeviceMemoryMB = -1;
  };

  static void InitializeWithCustomImplementation(std::shared_ptr<DeviceInfoBase> newValue);
  static void Reset();
  static void ClearCache();
  static std::shared_ptr<DeviceInfoBase> BaseInstance();
  static std::optional<bool> OverrideIsTablet();
  static void SetOverrideIsTablet(std::optional<bool> value);

  static std::string PersistentDataPath();
  static TriState AreRemoteNotificationsEnabled();
  static TriState AreNotificationsDisplayed();
  static std::string CarrierName();
  static std::string ConnectionType();
  static TriState IsAdTrackingEnabled();
  static std::string AndroidId();
  static std::string GoogleAdvertisingId();
  static std::string LocaleCode();
  static std::string TimeZone();
  static ::Qavix::Core::Platform::FormFactor FormFactor();
  static ::Qavix::Core::Platform::ClientId ClientId();
  static std::string OperatingSystem();
  static ::Qavix::Core::Platform::Platform Platform();
  static std::string Manufacturer();
  static std::string DeviceModel();
  static std::string DeviceUniqueIdentifier();
  static std::string DeviceName();
  static double DeviceMemoryMB();
  static double CurrentMemoryMB();
  static int ScreenHeight();
  static int ScreenWidth();
  static double ScreenDpi();
};

}  // namespace Qavix::Core::Platform
