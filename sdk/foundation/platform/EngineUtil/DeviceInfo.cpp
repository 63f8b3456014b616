/*
 * Answers the older facade's questions in two steps: a set override wins, otherwise the platform
 * facade is asked on every call. The overrides are process-wide statics without a lock, and they
 * change only what this facade reports, not what the platform facade says. The tablet override is
 * the exception, being stored in the platform facade itself. The form factor and the data path
 * have no override of their own here.
 */
#include "sdk/foundation/platform/EngineUtil/DeviceInfo.h"

#include "sdk/foundation/platform/DeviceInfo.h"

namespace Qavix::Core::EngineUtil {

namespace P = ::Qavix::Core::Platform;

// All overrides start empty, and resetting one to nullopt brings the platform facade's answer
// back.
std::optional<DeviceInfo::TriState> DeviceInfo::OverrideAreRemoteNotificationsEnabled;
std::optional<DeviceInfo::TriState> DeviceInfo::OverrideAreNotificationsDisplayed;
std::optional<std::string> DeviceInfo::OverrideCarrierName;
std::optional<std::string> DeviceInfo::OverrideConnectionType;
std::optional<DeviceInfo::TriState> DeviceInfo::OverrideIsAdTrackingEnabled;
std::optional<std::string> DeviceInfo::OverrideIDFA;
std::optional<std::string> DeviceInfo::OverrideIDFV;
std::optional<std::string> DeviceInfo::OverrideAndroidId;
std::optional<std::string> DeviceInfo::OverrideGoogleAdvertisingId;
std::optional<std::string> DeviceInfo::OverrideLocaleCode;
std::optional<std::string> DeviceInfo::OverrideTimeZone;
std::optional<Util::ClientId> DeviceInfo::OverrideClientId;
std::optional<std::string> DeviceInfo::OverrideOperatingSystem;
std::optional<EngineUtil::Platform> DeviceInfo::OverridePlatform;
std::optional<std::string> DeviceInfo::OverrideManufacturer;
std::optional<std::string> DeviceInfo::OverrideDeviceModel;
std::optional<std::string> DeviceInfo::OverrideDeviceUniqueIdentifier;
std::optional<std::string> DeviceInfo::OverrideDeviceName;
std::optional<double> DeviceInfo::OverrideDeviceMemoryMB;
std::optional<double> DeviceInfo::OverrideCurrentMemoryMB;

std::optional<bool> DeviceInfo::OverrideIsTablet() {
  return P::DeviceInfo::OverrideIsTablet();
}
// Passing nullopt hands over an empty value rather than false, so "no override" and "not a tablet"
// stay distinct.
void DeviceInfo::SetOverrideIsTablet(std::optional<bool> value) {
  P::DeviceInfo::SetOverrideIsTablet(value);
}

std::string DeviceInfo::CarrierName() {
  // The optional is tested, not the text, so an override of "" is returned as an empty name and
  // the platform facade isn't asked. The other text facts work alike.
  return OverrideCarrierName ? *OverrideCarrierName : P::DeviceInfo::CarrierName();
}
std::string DeviceInfo::ConnectionType() {
  return OverrideConnectionType ? *OverrideConnectionType : P::DeviceInfo::ConnectionType();
}
std::string DeviceInfo::AndroidId() {
  return OverrideAndroidId ? *OverrideAndroidId : P::DeviceInfo::AndroidId();
}
std::string DeviceInfo::GoogleAdvertisingId() {
  return OverrideGoogleAdvertisingId ? *OverrideGoogleAdvertisingId : P::DeviceInfo::GoogleAdvertisingId();
}
std::string DeviceInfo::LocaleCode() {
  return OverrideLocaleCode ? *OverrideLocaleCode : P::DeviceInfo::LocaleCode();
}
std::string DeviceInfo::TimeZone() {
  return OverrideTimeZone ? *OverrideTimeZone : P::DeviceInfo::TimeZone();
}
std::string DeviceInfo::OperatingSystem() {
  return OverrideOperatingSystem ? *OverrideOperatingSystem : P::DeviceInfo::OperatingSystem();
}
std::string DeviceInfo::Manufacturer() {
  return OverrideManufacturer ? *OverrideManufacturer : P::DeviceInfo::Manufacturer();
}
std::string DeviceInfo::DeviceModel() {
  return OverrideDeviceModel ? *OverrideDeviceModel : P::DeviceInfo::DeviceModel();
}
std::string DeviceInfo::DeviceUniqueIdentifier() {
  return OverrideDeviceUniqueIdentifier ? *OverrideDeviceUniqueIdentifier : P::DeviceInfo::DeviceUniqueIdentifier();
}
std::string DeviceInfo::DeviceName() {
  return OverrideDeviceName ? *OverrideDeviceName : P::DeviceInfo::DeviceName();
}

DeviceInfo::TriState DeviceInfo::AreRemoteNotificationsEnabled() {
  if (OverrideAreRemoteNotificationsEnabled) return *OverrideAreRemoteNotificationsEnabled;
  // Carrying over by number holds only while both enumerations number their states alike, so a
  // change on one side must be made on the other.
  return static_cast<TriState>(static_cast<int>(P::DeviceInfo::AreRemoteNotificationsEnabled()));
}
DeviceInfo::TriState DeviceInfo::AreNotificationsDisplayed() {
  if (OverrideAreNotificationsDisplayed) return *OverrideAreNotificationsDisplayed;
  return static_cast<TriState>(static_cast<int>(P::DeviceInfo::AreNotificationsDisplayed()));
}
DeviceInfo::TriState DeviceInfo::IsAdTrackingEnabled() {
  if (OverrideIsAdTrackingEnabled) return *OverrideIsAdTrackingEnabled;
  return static_cast<TriState>(static_cast<int>(P::DeviceInfo::IsAdTrackingEnabled()));
}

Util::ClientId DeviceInfo::ClientId() {
  if (OverrideClientId) return *OverrideClientId;
  // The number isn't checked against the names here; one without a name passes through as it is.
  return static_cast<Util::ClientId>(static_cast<int>(P::DeviceInfo::ClientId()));
}

EngineUtil::Platform DeviceInfo::Platform() {
  if (OverridePlatform) return *OverridePlatform;
  // Values 0 to 6 have the same names in both enumerations, so Amazon, 2, stays Amazon.
  return static_cast<EngineUtil::Platform>(static_cast<int>(P::DeviceInfo::Platform()));
}

double DeviceInfo::DeviceMemoryMB() {
  // An override of 0 counts as set, and a negative answer from the platform facade is passed on
  // unchanged.
  return OverrideDeviceMemoryMB ? *OverrideDeviceMemoryMB : P::DeviceInfo::DeviceMemoryMB();
}
double DeviceInfo::CurrentMemoryMB() {
  return OverrideCurrentMemoryMB ? *OverrideCurrentMemoryMB : P::DeviceInfo::CurrentMemoryMB();
}
std::string DeviceInfo::PersistentDataPath() {
  return P::DeviceInfo::PersistentDataPath();
}

EngineUtil::FormFactor DeviceInfo::FormFactor() {
  // Compared by name because the numbers differ: the platform's Tablet is 1, which is Phone in
  // this enumeration, so a cast would turn tablets into phones.
  return P::DeviceInfo::FormFactor() == P::FormFactor::Phone ? EngineUtil::FormFactor::Phone
                                                             : EngineUtil::FormFactor::Tablet;
}

}  // namespace Qavix::Core::EngineUtil
