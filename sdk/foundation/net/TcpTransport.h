#pragma once

// A minimal asynchronous TCP transport. Connect, read and write complete on pool threads, and so do
// continuations chained on them unless the caller moves them. One operation of each kind at a time.

#include <memory>

#include "sdk/foundation/net/TcpWrapperBase.h"
#include "sdk/foundation/net/TcpWrapperFactoryBase.h"
#include "sdk/foundation/net/TransportBase.h"

namespace Qavix::Core::Net {

class TcpTransport : public TransportBase {
 public:
  TcpTransport();
  explicit TcpTransport(TcpWrapperFactoryBase& tcpWrapperFactory);
  ~TcpTransport() override;

  using TransportBase::Dispose;
  using TransportBase::Write;
  bool Connected() const override;
  bool IsDisposed() const override { return _disposed; }
  Engine::Tasks::Task<Result<>> Connect(const std::string& host, int port) override;
  Engine::Tasks::Task<TransportReadResult> Read(std::vector<std::uint8_t>& readBuffer, int offset, int size) override;
  Engine::Tasks::Task<Result<>> Write(const std::vector<std::uint8_t>& bytes, int offset, int size) override;

 protected:
  void Dispose(bool disposing) override;

 private:
  std::shared_ptr<TcpWrapperBase> _client;
  bool _disposed = false;
};

}  // namespace Qavix::Core::Net
