#pragma once

#include <memory>
#include <string_view>

#include "sdk/services/common/ServicesCommonPackageBase.h"
#include "sdk/services/identity/IdentityService.h"

namespace Qavix::Qdk::Services::Identity {

struct PackageInfo {
  static constexpr std::string_view PackageName = "Qavix.Qdk.Services.Identity";
  static constexpr std::string_view PackageVersion = "2.0.3";
};

class IdentityPackageBase {
 public:
  virtual ~IdentityPackageBase() = default;
  virtual std::shared_ptr<IdentityServiceBase> Service() const = 0;
};

// Made by the game at each login attempt, over the common package's client.
class IdentityPackage : public IdentityPackageBase {
 public:
  explicit IdentityPackage(const Common::ServicesCommonPackageBase& package)
      : _identityService(std::make_shared<IdentityService>(package.Client())) {}

  std::shared_ptr<IdentityServiceBase> Service() const override { return _identityService; }

 private:
  std::shared_ptr<IdentityServiceBase> _identityService;
};

}  // namespace Qavix::Qdk::Services::Identity
