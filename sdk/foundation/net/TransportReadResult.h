#pragma once

#include <cstdint>
#include <memory>

#include "sdk/foundation/results/Result.h"

namespace Qavix::Core::Net {

// The outcome of one read: the number of bytes read (0 when the peer closed the stream).
class TransportReadResult : public Result<> {
 public:
  explicit TransportReadResult(std::int32_t bytesRead) : Result<>(true, nullptr), BytesRead(bytesRead) {}
  explicit TransportReadResult(std::shared_ptr<Core::ErrorInfo<>> errorInfo) : Result<>(false, std::move(errorInfo)) {}

  std::int32_t BytesRead = 0;
};

}  // namespace Qavix::Core::Net
