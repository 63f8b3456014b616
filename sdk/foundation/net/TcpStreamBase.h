#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "sdk/foundation/net/TcpAsyncResult.h"

namespace Qavix::Core::Net {

// The byte stream of a connected TCP client. Begin* start an operation whose callback runs on a
// pool thread; End* give its outcome and throw std::system_error when it failed. Buffers must stay
// valid until the callback has run.
class TcpStreamBase {
 public:
  using AsyncCallback = std::function<void(std::shared_ptr<TcpAsyncResult>)>;

  virtual ~TcpStreamBase() = default;
  virtual std::shared_ptr<TcpAsyncResult> BeginRead(std::uint8_t* buffer, std::size_t size, AsyncCallback callback) = 0;
  virtual std::size_t EndRead(const std::shared_ptr<TcpAsyncResult>& handle) = 0;
  virtual std::shared_ptr<TcpAsyncResult> BeginWrite(const std::uint8_t* buffer, std::size_t size,
                                                     AsyncCallback callback) = 0;
  virtual void EndWrite(const std::shared_ptr<TcpAsyncResult>& handle) = 0;
  virtual void Flush() = 0;
};

}  // namespace Qavix::Core::Net
