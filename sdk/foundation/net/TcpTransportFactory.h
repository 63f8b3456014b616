/*
 * Declares a factory that hands out TCP transports as TransportBase, with an overload for choosing
 * where their client comes from.
 */
#pragma once

#include <memory>

#include "sdk/foundation/net/TcpWrapperFactoryBase.h"
#include "sdk/foundation/net/TransportFactoryBase.h"

namespace Qavix::Core::Net {

class TcpTransportFactory : public TransportFactoryBase {
 public:
  std::unique_ptr<TransportBase> CreateTransport() override;
  std::unique_ptr<TransportBase> CreateTransport(TcpWrapperFactoryBase& tcpWrapperFactory);
};

}  // namespace Qavix::Core::Net
