#pragma once

#include <memory>
#include <string_view>

#include "sdk/services/common/IServicesCommonPackage.h"
#include "sdk/services/common/ServicesCommonPackageBase.h"
#include "sdk/services/vexo/VexoService.h"

namespace Qavix::Qdk::Services::Vexo {

struct PackageInfo {
  static constexpr std::string_view PackageName = "Qavix.Qdk.Services.Vexo";
  static constexpr std::string_view PackageVersion = "1.1.13";
};

class IVexoPackage {
 public:
  virtual ~IVexoPackage() = default;
  virtual std::shared_ptr<VexoServiceBase> Service() const = 0;
};

class VexoPackageBase : public IVexoPackage {
 public:
  void Dispose() { Dispose(true); }

 protected:
  virtual void Dispose(bool disposing) = 0;
};

// Made per request by the game; disposing it does not dispose the service.
class VexoPackage : public VexoPackageBase {
 public:
  explicit VexoPackage(const Common::IServicesCommonPackage& package)
      : _service(std::make_shared<VexoService>(package.Client(), package.Settings())) {}

  std::shared_ptr<VexoServiceBase> Service() const override;

 protected:
  void Dispose(bool) override { _disposed = true; }

 private:
  std::shared_ptr<VexoServiceBase> _service;
  bool _disposed = false;
};

}  // namespace Qavix::Qdk::Services::Vexo
