#pragma once

// A minimal asynchronous TCP transport. Connect, read and write complete on pool threads, and so do
// continuations chained on them unless the caller moves them. One operation of each kind at a time.
//
// Write sends a copy of the bytes: the caller's vector may go as soon as Write returns. Read fills
// the caller's buffer when its data arrives, so that buffer must stay valid until the read task
// finishes or the transport is disposed; a read completing after Dispose fails and writes nothing.

#include <memory>

#include "engine/tasks/ThreadSafety.h"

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
  struct Life {
    Engine::Tasks::Mutex mutex;
    bool disposed GUARDED_BY(mutex) = false;
  };

  std::shared_ptr<TcpWrapperBase> _client;
  std::shared_ptr<Life> _life = std::make_shared<Life>();
  bool _disposed = false;
};

}  // namespace Qavix::Core::Net
