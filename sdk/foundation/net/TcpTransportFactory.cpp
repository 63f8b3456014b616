/*
 * Each call builds a new transport owned by the caller; a supplied wrapper factory is used only
 * during construction, to create the client.
 */
#include "sdk/foundation/net/TcpTransportFactory.h"

#include "sdk/foundation/net/TcpTransport.h"

namespace Qavix::Core::Net {

std::unique_ptr<TransportBase> TcpTransportFactory::CreateTransport() {
  return std::make_unique<TcpTransport>();
}

std::unique_ptr<TransportBase> TcpTransportFactory::CreateTransport(TcpWrapperFactoryBase& tcpWrapperFactory) {
  return std::make_unique<TcpTransport>(tcpWrapperFactory);
}

}  // namespace Qavix::Core::Net
