#pragma once

// The fallback with no host behind it: "Unknown" everywhere, no data path, zeros for memory and
// screen, and a unique identifier made once per instance.

#include <string>

#include "sdk/foundation/platform/DeviceInfoBase.h"
#include "sdk/foundation/platform/DeviceInfoEngineCommon.h"
#include "sdk/foundation/platform/DeviceInfoEngineEditor.h"

namespace Qavix::Core::Platform {

class DeviceInfoDefault : public DeviceInfoBase {
 public:
  std::string PersistentDataPath() override { return std::string(); }
  TriState AreRemoteNotificationsEnabled() override { return TriState::Unknown; }
  TriState AreNotificationsDisplayed() override { return TriState::Unknown; }
  std::string CarrierName() override { return "Unknown"; }
  std::string ConnectionType() override { return "Unknown"; }
  TriState IsAdTrackingEnabled() override { return TriState::Unknown; }
  std::string LocaleCode() override { return DeviceInfoEngineEditor::CultureLocale(); }
  std::string TimeZone() override { return DeviceInfoEngineEditor::LocalTimeZone(); }
  ::Qavix::Core::Platform::FormFactor FormFactor() override { return ::Qavix::Core::Platform::FormFactor::Unknown; }
  ::Qavix::Core::Platform::ClientId ClientId() override;
  std::string OperatingSystem() override { return "Unknown"; }
  ::Qavix::Core::Platform::Platform Platform() override { return ::Qavix::Core::Platform::Platform::Unknown; }
  std::string Manufacturer() override { return "Unknown"; }
  std::string DeviceModel() override { return "Unknown"; }
  std::string DeviceUniqueIdentifier() override {
    if (deviceUniqueIdentifier.empty()) deviceUniqueIdentifier = DeviceInfoEngineCommon::NewGuid();
    return deviceUniqueIdentifier;
  }
  std::string DeviceName() override { return "Unknown"; }
  double DeviceMemoryMB() override { return 0; }
  double CurrentMemoryMB() override { return 0; }
  int ScreenHeight() override { return 0; }
  int ScreenWidth() override { return 0; }
  double ScreenDpi() override { return 0; }
  std::string AndroidId() override { return "Unknown"; }
  std::string GoogleAdvertisingId() override { return "Unknown"; }

  std::string deviceUniqueIdentifier;
};

}  // namespace Qavix::Core::Platform
