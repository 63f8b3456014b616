#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "sdk/foundation/net/TcpAsyncResult.h"
#include "sdk/foundation/net/TcpStreamBase.h"

namespace Qavix::Core::Net {

// The seam over the platform's TCP client, so tests can replace the socket.
class TcpWrapperBase {
 public:
  using AsyncCallback = TcpStreamBase::AsyncCallback;

  virtual ~TcpWrapperBase() = default;
  virtual bool Connected() const = 0;
  virtual std::shared_ptr<TcpAsyncResult> BeginConnect(const std::string& host, int port, AsyncCallback callback,
                                                       std::any state) = 0;
  // Throws std::system_error when the connect failed.
  virtual void EndConnect(const std::shared_ptr<TcpAsyncResult>& handle) = 0;
  virtual std::shared_ptr<TcpStreamBase> GetStream() = 0;
  virtual void Close() = 0;
};

}  // namespace Qavix::Core::Net
