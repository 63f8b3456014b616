#pragma once

// Holds references only: the caller that built the web client keeps owning it, and disposing the
// package disposes the status monitor alone.

#include <memory>

#include "sdk/foundation/net/INetPackage.h"
#include "sdk/foundation/threading/IThreadDispatcher.h"

namespace Qavix::Core::Net {

class NetPackage : public NetPackageBase {
 public:
  // With no status monitor given, a NetStatus on the web client and dispatcher is made.
  NetPackage(std::shared_ptr<WebClientBase> webClient, Threading::IThreadDispatcher* threadDispatcher,
             std::shared_ptr<NetSettings> settings, std::shared_ptr<NetStatusBase> netStatus);
  ~NetPackage() override;

  std::shared_ptr<WebClientBase> WebClient() const override { return _webClient; }
  std::shared_ptr<NetSettings> Settings() const override { return _settings; }
  std::shared_ptr<NetStatusBase> NetStatus() const override { return _netStatus; }
  std::shared_ptr<TransportFactoryBase> TransportFactory() const override { return _transportFactory; }

  void Dispose() override { Dispose(true); }

 protected:
  virtual void Dispose(bool disposing);

 private:
  std::shared_ptr<WebClientBase> _webClient;
  std::shared_ptr<NetSettings> _settings;
  std::shared_ptr<NetStatusBase> _netStatus;
  std::shared_ptr<TransportFactoryBase> _transportFactory;
  bool _disposed = false;
};

}  // namespace Qavix::Core::Net
