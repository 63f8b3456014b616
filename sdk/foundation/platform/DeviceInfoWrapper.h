/*
 * Passes each question on to one wrapped object and returns its answer unchanged, keeping no facts
 * of its own. A derived class replaces single answers by overriding them, and wrappers can be
 * stacked because a wrapper is itself a DeviceInfoBase.
 */
#pragma once

// Forwards every fact to another implementation; derive from it to override single facts.

#include <memory>
#include <string>

#include "sdk/foundation/platform/DeviceInfoBase.h"

namespace Qavix::Core::Platform {

// An override is seen only by callers of the wrapper. The wrapped object still uses its own
// methods: overriding Manufacturer() around a DeviceInfoDesktop changes the vendor text but not
// the client id or platform derived from it.
class DeviceInfoWrapper : public DeviceInfoBase {
 public:
  // The pointer must not be null, as the forwarding methods dereference it without a check.
  explicit DeviceInfoWrapper(std::shared_ptr<DeviceInfoBase> wrapped) : wrappedInstance(std::move(wrapped)) {}

  std::string PersistentDataPath() override { return wrappedInstance->PersistentDataPath(); }
  TriState AreRemoteNotificationsEnabled() override { return wrappedInstance->AreRemoteNotificationsEnabled(); }
  TriState AreNotificationsDisplayed() override { return wrappedInstance->AreNotificationsDisplayed(); }
  std::string CarrierName() override { return wrappedInstance->CarrierName(); }
  std::string ConnectionType() override { return wrappedInstance->ConnectionType(); }
  TriState IsAdTrackingEnabled() override { return wrappedInstance->IsAdTrackingEnabled(); }
  std::string LocaleCode() override { return wrappedInstance->LocaleCode(); }
  std::string TimeZone() override { return wrappedInstance->TimeZone(); }
  ::Qavix::Core::Platform::FormFactor FormFactor() override { return wrappedInstance->FormFactor(); }
  ::Qavix::Core::Platform::ClientId ClientId() override { return wrappedInstance->ClientId(); }
  std::string OperatingSystem() override { return wrappedInstance->OperatingSystem(); }
  ::Qavix::Core::Platform::Platform Platform() override { return wrappedInstance->Platform(); }
  std::string Manufacturer() override { return wrappedInstance->Manufacturer(); }
  std::string DeviceModel() override { return wrappedInstance->DeviceModel(); }
  std::string DeviceUniqueIdentifier() override { return wrappedInstance->DeviceUniqueIdentifier(); }
  std::string DeviceName() override { return wrappedInstance->DeviceName(); }
  double DeviceMemoryMB() override { return wrappedInstance->DeviceMemoryMB(); }
  double CurrentMemoryMB() override { return wrappedInstance->CurrentMemoryMB(); }
  int ScreenHeight() override { return wrappedInstance->ScreenHeight(); }
  int ScreenWidth() override { return wrappedInstance->ScreenWidth(); }
  double ScreenDpi() override { return wrappedInstance->ScreenDpi(); }
  std::string AndroidId() override { return wrappedInstance->AndroidId(); }
  std::string GoogleAdvertisingId() override { return wrappedInstance->GoogleAdvertisingId(); }

  // Shared ownership keeps the wrapped object alive as long as the wrapper. Assigning another
  // object redirects later calls.
  std::shared_ptr<DeviceInfoBase> wrappedInstance;
};

}  // namespace Qavix::Core::Platform
