#pragma once

#include <string>

#include "sdk/foundation/platform/ClientId.h"

namespace Qavix::Qdk::Services::Common {

// The device facts a service could send, behind an interface so a service can be tested with a
// substitute source.
class IDeviceInfoDetector {
 public:
  virtual ~IDeviceInfoDetector() = default;
  virtual Qavix::Core::Platform::ClientId ClientId() const = 0;
  virtual std::string OperatingSystem() const = 0;
  virtual std::string DeviceModel() const = 0;
  virtual std::string DeviceUniqueIdentifier() const = 0;
};

}  // namespace Qavix::Qdk::Services::Common
