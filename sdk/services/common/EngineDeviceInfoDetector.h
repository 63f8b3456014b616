#pragma once

#include <optional>
#include <string>

#include "sdk/services/common/IDeviceInfoDetector.h"

namespace Qavix::Qdk::Services::Common {

// Reads the SDK's device information as it is at the moment, with its fallbacks and cache; keeps
// nothing of its own.
class EngineDeviceInfoDetector : public IDeviceInfoDetector {
 public:
  Qavix::Core::Platform::ClientId ClientId() const override;
  std::string OperatingSystem() const override;
  std::string DeviceModel() const override;
  std::string DeviceUniqueIdentifier() const override;

  static std::optional<bool> OverrideIsTablet();
  static void SetOverrideIsTablet(std::optional<bool> value);
};

}  // namespace Qavix::Qdk::Services::Common
