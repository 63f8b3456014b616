#pragma once

// Owns the app's one service client together with the service settings; every service package
// takes both from here. Built once at start-up and kept for the life of the app.

#include <memory>
#include <string_view>

#include "sdk/foundation/net/INetPackage.h"
#include "sdk/foundation/net/WebClientBase.h"
#include "sdk/services/common/ServicesCommonPackageBase.h"

namespace Qavix::Qdk::Services::Common {

struct PackageInfo {
  static constexpr std::string_view PackageName = "Qavix.Qdk.Services.Common";
  static constexpr std::string_view PackageVersion = "1.1.45";
};

class ServicesCommonPackage : public ServicesCommonPackageBase {
 public:
  using ServicesCommonPackageBase::Dispose;
  // Creates the service client over the network package's web client.
  ServicesCommonPackage(const Qavix::Core::Net::INetPackage& netPackage, SettingsPtr settings);
  // The same over a web client directly, for hosts and tests without a network package.
  ServicesCommonPackage(std::shared_ptr<Qavix::Core::Net::WebClientBase> webClient, SettingsPtr settings);
  ~ServicesCommonPackage() override;

  SettingsPtr Settings() const override;
  std::shared_ptr<ServiceClientBase> Client() const override;

 protected:
  void Dispose(bool disposing) override;

 private:
  bool _disposed = false;
  SettingsPtr _settings;
  std::shared_ptr<ServiceClientBase> _client;
};

}  // namespace Qavix::Qdk::Services::Common
