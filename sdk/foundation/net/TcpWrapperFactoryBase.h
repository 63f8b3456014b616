#pragma once

#include <memory>

#include "sdk/foundation/net/TcpWrapperBase.h"

// Makes the TCP clients of transports; tests hand transports a factory of fake sockets.
class TcpWrapperFactoryBase {
 public:
  virtual ~TcpWrapperFactoryBase() = default;
  void Dispose() { Dispose(true); }
  virtual void Dispose(bool disposing) = 0;
  virtual std::shared_ptr<Qavix::Core::Net::TcpWrapperBase> CreateNewTcpClient() = 0;
};
