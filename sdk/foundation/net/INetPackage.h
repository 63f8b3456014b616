#pragma once

#include <memory>

#include "sdk/foundation/net/INetStatus.h"
#include "sdk/foundation/net/NetSettings.h"
#include "sdk/foundation/net/TransportFactoryBase.h"
#include "sdk/foundation/net/WebClientBase.h"

namespace Qavix::Core::Net {

// The network pieces the online services take: one web client, the settings, the status monitor
// and a transport factory.
class INetPackage {
 public:
  virtual ~INetPackage() = default;
  virtual std::shared_ptr<WebClientBase> WebClient() const = 0;
  virtual std::shared_ptr<NetSettings> Settings() const = 0;
  virtual std::shared_ptr<NetStatusBase> NetStatus() const = 0;
  virtual std::shared_ptr<TransportFactoryBase> TransportFactory() const = 0;
};

class NetPackageBase : public INetPackage {
 public:
  virtual void Dispose() = 0;
};

}  // namespace Qavix::Core::Net
