#pragma once

// The device facts of the Linux desktop host. The game runs its Android branches, so the platform is
// Android and the client id AndroidPhone or AndroidTablet by the screen (the window's device profile).
// Real facts come from where Linux keeps them: the locale from LANG, the time zone from TZ or the
// system's zone link, the operating system from uname, vendor and model from /sys/class/dmi/id, the
// host name, memory from /proc; carrier, connection type, Android id and advertising id are "Unknown",
// and ad tracking is off (there are no Play services). It never reads /etc/machine-id: the unique
// identifier is the app's own stored GUID.

#include <memory>
#include <string>

#include "sdk/foundation/platform/DeviceInfoEngineCommon.h"

namespace Qavix::Core::Platform {

class DeviceInfoDesktop : public DeviceInfoEngineCommon {
 public:
  // `root` prefixes every system file read ("" for the real system; tests point it at a fake tree).
  explicit DeviceInfoDesktop(std::shared_ptr<Util::PreferencesBase> preferences = nullptr, std::string root = "");

  TriState AreRemoteNotificationsEnabled() override { return TriState::Unknown; }
  TriState AreNotificationsDisplayed() override { return TriState::Unknown; }
  std::string CarrierName() override { return "Unknown"; }
  std::string ConnectionType() override { return "Unknown"; }
  TriState IsAdTrackingEnabled() override { return TriState::False; }
  std::string LocaleCode() override;
  std::string TimeZone() override;
  ::Qavix::Core::Platform::FormFactor FormFactor() override;
  ::Qavix::Core::Platform::ClientId ClientId() override;
  std::string OperatingSystem() override;
  ::Qavix::Core::Platform::Platform Platform() override { return ::Qavix::Core::Platform::Platform::Android; }
  std::string Manufacturer() override;
  std::string DeviceModel() override;
  std::string DeviceName() override;
  double DeviceMemoryMB() override;
  double CurrentMemoryMB() override;
  int ScreenHeight() override;
  int ScreenWidth() override;
  double ScreenDpi() override;
  std::string AndroidId() override { return "Unknown"; }
  std::string GoogleAdvertisingId() override { return "Unknown"; }

 private:
  std::string ReadSystemFile(const std::string& path) const;

  std::string _root;
};

}  // namespace Qavix::Core::Platform
