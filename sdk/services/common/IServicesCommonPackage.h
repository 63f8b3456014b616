/*
 * Gives callers one abstract place to get the service settings and the shared service client,
 * without naming a concrete package.
 */
#pragma once

#include <memory>

#include "sdk/services/common/ServiceClientBase.h"
#include "sdk/services/common/ServicesSettings.h"

namespace Qavix::Qdk::Services::Common {

class IServicesCommonPackage {
 public:
  virtual ~IServicesCommonPackage() = default;
  virtual SettingsPtr Settings() const = 0;
  virtual std::shared_ptr<ServiceClientBase> Client() const = 0;
};

}  // namespace Qavix::Qdk::Services::Common
