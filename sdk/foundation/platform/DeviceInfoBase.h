#pragma once

#include <string>

#include "sdk/foundation/platform/ClientId.h"
#include "sdk/foundation/platform/FormFactor.h"
#include "sdk/foundation/platform/Platform.h"
#include "sdk/foundation/platform/TriState.h"

namespace Qavix::Core::Platform {

// Where device facts come from; the DeviceInfo facade guards every call and supplies fallbacks, so an
// implementation may throw or answer empty texts.
class DeviceInfoBase {
 public:
  virtual ~DeviceInfoBase() = default;
  virtual std::string PersistentDataPath() = 0;
  virtual TriState AreRemoteNotificationsEnabled() = 0;
  virtual TriState AreNotificationsDisplayed() = 0;
  virtual std::string CarrierName() = 0;
  virtual std::string ConnectionType() = 0;
  virtual TriState IsAdTrackingEnabled() = 0;
  virtual std::string LocaleCode() = 0;
  virtual std::string TimeZone() = 0;
  virtual ::Qavix::Core::Platform::FormFactor FormFactor() = 0;
  virtual ::Qavix::Core::Platform::ClientId ClientId() = 0;
  virtual std::string OperatingSystem() = 0;
  virtual ::Qavix::Core::Platform::Platform Platform() = 0;
  virtual std::string Manufacturer() = 0;
  virtual std::string DeviceModel() = 0;
  virtual std::string DeviceUniqueIdentifier() = 0;
  virtual std::string DeviceName() = 0;
  virtual double DeviceMemoryMB() = 0;
  virtual double CurrentMemoryMB() = 0;
  virtual int ScreenHeight() = 0;
  virtual int ScreenWidth() = 0;
  virtual double ScreenDpi() = 0;
  virtual std::string AndroidId() = 0;
  virtual std::string GoogleAdvertisingId() = 0;
};

}  // namespace Qavix::Core::Platform
