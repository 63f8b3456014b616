#include "sdk/services/common/ServicesCommonPackage.h"

#include "sdk/foundation/results/Preconditions.h"
#include "sdk/services/common/ServiceClient.h"

namespace Qavix::Qdk::Services::Common {

using Qavix::Core::Preconditions;

ServicesCommonPackage::ServicesCommonPackage(const Qavix::Core::Net::INetPackage& netPackage, SettingsPtr settings)
    : ServicesCommonPackage(netPackage.WebClient(), std::move(settings)) {}

ServicesCommonPackage::ServicesCommonPackage(std::shared_ptr<Qavix::Core::Net::WebClientBase> webClient,
                                             SettingsPtr settings)
    : _settings(std::move(settings)), _client(std::make_shared<ServiceClient>(std::move(webClient), _settings)) {}

ServicesCommonPackage::~ServicesCommonPackage() = default;

SettingsPtr ServicesCommonPackage::Settings() const {
  if (!Preconditions::False(_disposed, "disposed")) return nullptr;
  return _settings;
}

std::shared_ptr<ServiceClientBase> ServicesCommonPackage::Client() const {
  if (!Preconditions::False(_disposed, "disposed")) return nullptr;
  return _client;
}

void ServicesCommonPackage::Dispose(bool disposing) {
  if (_disposed) return;
  _disposed = true;
  if (disposing && _client) _client->Dispose();
}

}  // namespace Qavix::Qdk::Services::Common
