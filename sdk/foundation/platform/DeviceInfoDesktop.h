#pragma once

// The device facts of the Linux desktop host. The game runs its Android branches, so the platform is
// Android and the client id AndroidPhone or AndroidTablet by the screen (the window's device profile).
// Real facts come from where Linux keeps them: the locale from LC_ALL or LANG, the time zone from TZ
// or the system's zone link, the operating system from uname, vendor and model from
// /sys/class/dmi/id, the host name, memory from /proc; carrier, connection type and Android id are
// "Unknown". It never reads /etc/machine-id: the unique identifier is the app's own stored GUID.
//
// Facts take Android's forms, because the code that reads them parses them as it would on Android:
// the locale is language_COUNTRY ("en_US" from LANG=en_US.UTF-8, "en_US" when unset or C), the time
// zone an IANA name. Android's rules hold too: a manufacturer containing "amazon" (any case) makes the
// client id Kindle and the platform Amazon; ad tracking and the advertising id are asked only when
// Google Play services are available and the client is not a Kindle, else they are off and
// "Unknown". The desktop has no Play services; a derived class can report other raw facts.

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
  TriState IsAdTrackingEnabled() override;
  std::string LocaleCode() override;
  std::string TimeZone() override;
  ::Qavix::Core::Platform::FormFactor FormFactor() override;
  ::Qavix::Core::Platform::ClientId ClientId() override;
  std::string OperatingSystem() override;
  ::Qavix::Core::Platform::Platform Platform() override;
  std::string Manufacturer() override;
  std::string DeviceModel() override;
  std::string DeviceName() override;
  double DeviceMemoryMB() override;
  double CurrentMemoryMB() override;
  int ScreenHeight() override;
  int ScreenWidth() override;
  double ScreenDpi() override;
  std::string AndroidId() override { return "Unknown"; }
  std::string GoogleAdvertisingId() override;

  // The locale code in Android's form for a POSIX locale name ("de_DE.UTF-8@euro" gives "de_DE").
  static std::string AndroidLocaleCode(const std::string& posixLocale);

 protected:
  // Raw facts of the host behind the Android rules above.
  virtual bool IsGooglePlayServicesAvailable() { return false; }
  virtual TriState ReadIsAdTrackingEnabled() { return TriState::False; }
  virtual std::string ReadGoogleAdvertisingId() { return "Unknown"; }

 private:
  bool IsAmazonDevice();
  bool MayAskAdvertisingFacts();

  std::string ReadSystemFile(const std::string& path) const;

  std::string _root;
};

}  // namespace Qavix::Core::Platform
