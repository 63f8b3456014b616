#pragma once

#include "sdk/services/common/IServicesCommonPackage.h"

namespace Qavix::Qdk::Services::Common {

class ServicesCommonPackageBase : public IServicesCommonPackage {
 public:
  ~ServicesCommonPackageBase() override = default;
  void Dispose() { Dispose(true); }

 protected:
  virtual void Dispose(bool disposing) = 0;
};

}  // namespace Qavix::Qdk::Services::Common
