/*
 * Builds the user data service from the client and settings of a common package and offers it
 * through abstract bases, so users need not name the concrete classes.
 */
#pragma once

#include <memory>
#include <string_view>

#include "sdk/services/common/IServicesCommonPackage.h"
#include "sdk/services/userdata/UserDataService.h"

namespace Qavix::Qdk::Services::UserData {

struct PackageInfo {
  static constexpr std::string_view PackageName = "Qavix.Qdk.Services.UserData";
  static constexpr std::string_view PackageVersion = "1.0.0";
};

class UserDataPackageBase {
 public:
  virtual ~UserDataPackageBase() = default;
  virtual std::shared_ptr<UserDataServiceBase> Service() const = 0;
  virtual void Dispose() = 0;
};

class UserDataPackage : public UserDataPackageBase {
 public:
  explicit UserDataPackage(const Common::IServicesCommonPackage& package)
      : _service(std::make_shared<UserDataService>(package.Client(), package.Settings())) {}

  // Callers share ownership, so a returned pointer stays valid after the package is gone.
  std::shared_ptr<UserDataServiceBase> Service() const override { return _service; }
  // Forwards to the shared service and keeps the pointer, so Service still returns the same, now
  // disposed, object.
  void Dispose() override { _service->Dispose(); }

 private:
  std::shared_ptr<UserDataServiceBase> _service;
};

}  // namespace Qavix::Qdk::Services::UserData
