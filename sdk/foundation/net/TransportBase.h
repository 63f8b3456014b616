#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "sdk/foundation/net/TransportReadResult.h"
#include "sdk/foundation/results/Result.h"

namespace Qavix::Core::Net {

// A byte-stream transport whose every outcome is a Result. Buffers handed to Read and Write must
// stay valid until the returned task has finished.
class TransportBase {
 public:
  virtual ~TransportBase() = default;
  TransportBase() = default;
  TransportBase(const TransportBase&) = delete;
  TransportBase& operator=(const TransportBase&) = delete;

  virtual void Dispose() { Dispose(true); }
  virtual bool Connected() const = 0;
  virtual bool IsDisposed() const = 0;
  virtual Engine::Tasks::Task<Result<>> Connect(const std::string& host, int port) = 0;
  virtual Engine::Tasks::Task<TransportReadResult> Read(std::vector<std::uint8_t>& readBuffer, int offset,
                                                        int size) = 0;
  virtual Engine::Tasks::Task<Result<>> Write(const std::vector<std::uint8_t>& bytes, int offset, int size) = 0;
  // The UTF-8 bytes of the text, all of them.
  virtual Engine::Tasks::Task<Result<>> Write(const std::string& message);

 protected:
  virtual void Dispose(bool disposing) = 0;
};

}  // namespace Qavix::Core::Net
