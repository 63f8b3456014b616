/*
 * Forwards each query to the static functions of DeviceInfo, so all detector objects answer from
 * one shared source.
 */
#include "sdk/services/common/EngineDeviceInfoDetector.h"

#include "sdk/foundation/platform/DeviceInfo.h"

namespace Qavix::Qdk::Services::Common {

using Qavix::Core::Platform::DeviceInfo;

// The return type is qualified because the method has the same name as the type.
Qavix::Core::Platform::ClientId EngineDeviceInfoDetector::ClientId() const {
  return DeviceInfo::ClientId();
}
std::string EngineDeviceInfoDetector::OperatingSystem() const {
  return DeviceInfo::OperatingSystem();
}
std::string EngineDeviceInfoDetector::DeviceModel() const {
  return DeviceInfo::DeviceModel();
}
std::string EngineDeviceInfoDetector::DeviceUniqueIdentifier() const {
  return DeviceInfo::DeviceUniqueIdentifier();
}
std::optional<bool> EngineDeviceInfoDetector::OverrideIsTablet() {
  return DeviceInfo::OverrideIsTablet();
}
// Static because the override goes to DeviceInfo and is not bound to one detector.
void EngineDeviceInfoDetector::SetOverrideIsTablet(std::optional<bool> value) {
  DeviceInfo::SetOverrideIsTablet(value);
}

}  // namespace Qavix::Qdk::Services::Common
