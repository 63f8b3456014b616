/*
 * Declares the device facts for editor runs, most of them answered inline without asking the
 * system. The identifier and data path come from the common base, so the identifier is still a
 * real stored one and not "Unknown".
 */
#pragma once

// Fixed facts for running inside an editor: "Unknown" texts and tri-states, the culture's locale, the
// local time zone, platform Android and the engine's memory and screen.

#include <memory>
#include <string>

#include "sdk/foundation/platform/DeviceInfoEngineCommon.h"

namespace Qavix::Core::Platform {

// The inherited constructors let a caller pass its own preferences for the identifier or leave the
// engine's in place.
class DeviceInfoEngineEditor : public DeviceInfoEngineCommon {
 public:
  using DeviceInfoEngineCommon::DeviceInfoEngineCommon;

  TriState AreRemoteNotificationsEnabled() override { return TriState::Unknown; }
  TriState AreNotificationsDisplayed() override { return TriState::Unknown; }
  std::string CarrierName() override { return "Unknown"; }
  std::string ConnectionType() override { return "Unknown"; }
  // Unknown rather than False: no claim is made either way, whereas DeviceInfoDesktop answers
  // False when it may not ask.
  TriState IsAdTrackingEnabled() override { return TriState::Unknown; }
  std::string LocaleCode() override;
  std::string TimeZone() override;
  ::Qavix::Core::Platform::FormFactor FormFactor() override { return ::Qavix::Core::Platform::FormFactor::Unknown; }
  ::Qavix::Core::Platform::ClientId ClientId() override;
  std::string OperatingSystem() override { return "Unknown"; }
  ::Qavix::Core::Platform::Platform Platform() override { return ::Qavix::Core::Platform::Platform::Android; }
  std::string Manufacturer() override { return "Unknown"; }
  std::string DeviceModel() override { return "Unknown"; }
  std::string DeviceName() override { return "Unknown"; }
  double DeviceMemoryMB() override;
  double CurrentMemoryMB() override;
  int ScreenHeight() override;
  int ScreenWidth() override;
  double ScreenDpi() override;
  std::string AndroidId() override { return "Unknown"; }
  std::string GoogleAdvertisingId() override { return "Unknown"; }

  // Shared with DeviceInfoDefault.
  static std::string CultureLocale();
  // Gives "Unknown" when neither TZ nor the zone link names a zone.
  static std::string LocalTimeZone();
};

}  // namespace Qavix::Core::Platform
