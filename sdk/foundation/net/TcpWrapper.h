#pragma once

#include <memory>

#include "sdk/foundation/net/TcpWrapperBase.h"

namespace Engine::Net {
class TcpClient;
}

namespace Qavix::Core::Net {

// Forwards every operation to the host's TCP client.
class TcpWrapper : public TcpWrapperBase {
 public:
  explicit TcpWrapper(std::shared_ptr<Engine::Net::TcpClient> tcpClient);
  ~TcpWrapper() override;

  bool Connected() const override;
  std::shared_ptr<TcpAsyncResult> BeginConnect(const std::string& host, int port, AsyncCallback callback,
                                               std::any state) override;
  void EndConnect(const std::shared_ptr<TcpAsyncResult>& handle) override;
  std::shared_ptr<TcpStreamBase> GetStream() override;
  void Close() override;

 private:
  std::shared_ptr<Engine::Net::TcpClient> _tcpClient;
  std::shared_ptr<TcpStreamBase> _stream;
};

}  // namespace Qavix::Core::Net
