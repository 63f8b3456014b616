#include "sdk/foundation/net/TcpWrapperFactory.h"

#include "engine/net/TcpClient.h"
#include "sdk/foundation/net/TcpWrapper.h"

std::shared_ptr<Qavix::Core::Net::TcpWrapperBase> TcpWrapperFactory::CreateNewTcpClient() {
  return std::make_shared<Qavix::Core::Net::TcpWrapper>(Engine::Net::TcpClient::Create());
}
