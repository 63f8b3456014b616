#include "sdk/foundation/platform/DeviceInfo.h"

#include "sdk/foundation/platform/DeviceInfoDesktop.h"
#include "sdk/foundation/results/Preconditions.h"

namespace Qavix::Core::Platform {
namespace {

std::shared_ptr<DeviceInfoBase>& Instance() {
  static std::shared_ptr<DeviceInfoBase> instance;
  return instance;
}

DeviceInfo::DeviceInfoCache& Cache() {
  static DeviceInfo::DeviceInfoCache cache;
  return cache;
}

std::mutex& LockObject() {
  static std::mutex lock;
  return lock;
}

std::optional<bool>& OverrideTablet() {
  static std::optional<bool> value;
  return value;
}

template <typename F, typename T>
T Guard(F&& read, T fallback) {
  try {
    return read();
  } catch (...) { return fallback; }
}

// A text fact: an empty answer (the host has none) or an exception gives "Unknown".
template <typename F>
std::string Text(F&& read, bool emptyIsUnknown) {
  try {
    std::string value = read();
    if (emptyIsUnknown && value.empty()) return DeviceInfo::UnknownValue;
    return value;
  } catch (...) { return DeviceInfo::UnknownValue; }
}

// A cached text fact; an exception is not cached.
template <typename F>
std::string CachedText(std::optional<std::string>& slot, F&& read, bool emptyIsUnknown, const char* fallback) {
  if (slot) return *slot;
  try {
    std::string value = read();
    if (emptyIsUnknown && value.empty()) return fallback;
    slot = value;
    return value;
  } catch (...) { return fallback; }
}

}  // namespace

void DeviceInfo::InitializeWithCustomImplementation(std::shared_ptr<DeviceInfoBase> newValue) {
  if (!Preconditions::NotNull(newValue, "newValue")) return;
  Instance() = std::move(newValue);
  ClearCache();
}

void DeviceInfo::Reset() {
  Instance().reset();
  ClearCache();
}

void DeviceInfo::ClearCache() {
  Cache() = DeviceInfoCache();
}

std::shared_ptr<DeviceInfoBase> DeviceInfo::BaseInstance() {
  if (!Instance()) Instance() = std::make_shared<DeviceInfoDesktop>();
  return Instance();
}

std::optional<bool> DeviceInfo::OverrideIsTablet() {
  std::lock_guard lock(LockObject());
  return OverrideTablet();
}

void DeviceInfo::SetOverrideIsTablet(std::optional<bool> value) {
  std::lock_guard lock(LockObject());
  OverrideTablet() = value;
  Cache().FormFactor = ::Qavix::Core::Platform::FormFactor::NoValue;
}

std::string DeviceInfo::PersistentDataPath() {
  return CachedText(
      Cache().PersistentDataPath, [] { return BaseInstance()->PersistentDataPath(); }, false, "");
}

TriState DeviceInfo::AreRemoteNotificationsEnabled() {
  return Guard([] { return BaseInstance()->AreRemoteNotificationsEnabled(); }, TriState::Unknown);
}

TriState DeviceInfo::AreNotificationsDisplayed() {
  return Guard([] { return BaseInstance()->AreNotificationsDisplayed(); }, TriState::Unknown);
}

std::string DeviceInfo::CarrierName() {
  return CachedText(
      Cache().CarrierName, [] { return BaseInstance()->CarrierName(); }, true, UnknownValue);
}

std::string DeviceInfo::ConnectionType() {
  return Text([] { return BaseInstance()->ConnectionType(); }, true);
}

TriState DeviceInfo::IsAdTrackingEnabled() {
  return Guard([] { return BaseInstance()->IsAdTrackingEnabled(); }, TriState::Unknown);
}

std::string DeviceInfo::AndroidId() {
  return CachedText(
      Cache().AndroidId, [] { return BaseInstance()->AndroidId(); }, true, UnknownValue);
}

std::string DeviceInfo::GoogleAdvertisingId() {
  return Text([] { return BaseInstance()->GoogleAdvertisingId(); }, true);
}

std::string DeviceInfo::LocaleCode() {
  return Text([] { return BaseInstance()->LocaleCode(); }, true);
}

std::string DeviceInfo::TimeZone() {
  return Text([] { return BaseInstance()->TimeZone(); }, true);
}

::Qavix::Core::Platform::FormFactor DeviceInfo::FormFactor() {
  using FF = ::Qavix::Core::Platform::FormFactor;
  if (Cache().FormFactor != FF::NoValue) return Cache().FormFactor;
  auto overrideValue = OverrideIsTablet();
  if (overrideValue) {
    Cache().FormFactor = *overrideValue ? FF::Tablet : FF::Phone;
    return Cache().FormFactor;
  }
  try {
    FF value = BaseInstance()->FormFactor();
    if (value == FF::NoValue) return FF::Unknown;
    Cache().FormFactor = value;
    return value;
  } catch (...) { return FF::Unknown; }
}

::Qavix::Core::Platform::ClientId DeviceInfo::ClientId() {
  using CI = ::Qavix::Core::Platform::ClientId;
  if (Cache().ClientId != CI::NoValue) return Cache().ClientId;
  try {
    CI value = BaseInstance()->ClientId();
    Cache().ClientId = value;
    return value == CI::NoValue ? CI::Unknown : value;
  } catch (...) { return CI::Unknown; }
}

std::string DeviceInfo::OperatingSystem() {
  return CachedText(
      Cache().OperatingSystem, [] { return BaseInstance()->OperatingSystem(); }, true, UnknownValue);
}

::Qavix::Core::Platform::Platform DeviceInfo::Platform() {
  using P = ::Qavix::Core::Platform::Platform;
  if (Cache().Platform != P::NoValue) return Cache().Platform;
  try {
    P value = BaseInstance()->Platform();
    Cache().Platform = value;
    return value == P::NoValue ? P::Unknown : value;
  } catch (...) { return P::Unknown; }
}

std::string DeviceInfo::Manufacturer() {
  return CachedText(
      Cache().Manufacturer, [] { return BaseInstance()->Manufacturer(); }, true, UnknownValue);
}

std::string DeviceInfo::DeviceModel() {
  return CachedText(
      Cache().DeviceModel, [] { return BaseInstance()->DeviceModel(); }, true, UnknownValue);
}

std::string DeviceInfo::DeviceUniqueIdentifier() {
  return CachedText(
      Cache().DeviceUniqueIdentifier, [] { return BaseInstance()->DeviceUniqueIdentifier(); }, true, UnknownValue);
}

std::string DeviceInfo::DeviceName() {
  return Text([] { return BaseInstance()->DeviceName(); }, true);
}

double DeviceInfo::DeviceMemoryMB() {
  if (Cache().DeviceMemoryMB >= 0) return Cache().DeviceMemoryMB;
  try {
    double value = BaseInstance()->DeviceMemoryMB();
    if (value < 0) return 0;
    // Kept in single precision, so later reads give the value rounded to it.
    Cache().DeviceMemoryMB = static_cast<float>(value);
    return value;
  } catch (...) { return 0; }
}

double DeviceInfo::CurrentMemoryMB() {
  double value = Guard([] { return BaseInstance()->CurrentMemoryMB(); }, 0.0);
  return value < 0 ? 0 : value;
}

int DeviceInfo::ScreenHeight() {
  int value = Guard([] { return BaseInstance()->ScreenHeight(); }, 0);
  return value <= 0 ? 0 : value;
}

int DeviceInfo::ScreenWidth() {
  int value = Guard([] { return BaseInstance()->ScreenWidth(); }, 0);
  return value <= 0 ? 0 : value;
}

double DeviceInfo::ScreenDpi() {
  double value = Guard([] { return BaseInstance()->ScreenDpi(); }, 0.0);
  return value < 0 ? 0 : value;
}

}  // namespace Qavix::Core::Platform
