#pragma once

#include <memory>

#include "sdk/foundation/net/TcpWrapperFactoryBase.h"

// Makes TcpWrappers over new host TCP clients.
class TcpWrapperFactory : public TcpWrapperFactoryBase {
 public:
  void Dispose(bool) override {}
  std::shared_ptr<Qavix::Core::Net::TcpWrapperBase> CreateNewTcpClient() override;
};
