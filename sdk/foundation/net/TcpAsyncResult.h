#pragma once

#include <any>
#include <cstddef>
#include <system_error>

namespace Qavix::Core::Net {

// The handle of one asynchronous socket operation: what it ended with, and the caller's state.
struct TcpAsyncResult {
  std::error_code error;
  std::size_t bytesTransferred = 0;
  std::any asyncState;
  bool completed = false;
};

}  // namespace Qavix::Core::Net
