#include "sdk/foundation/net/TransportBase.h"

#include <memory>

namespace Qavix::Core::Net {

Engine::Tasks::Task<Result<>> TransportBase::Write(const std::string& message) {
  auto bytes = std::make_shared<std::vector<std::uint8_t>>(message.begin(), message.end());
  auto task = Write(*bytes, 0, static_cast<int>(bytes->size()));
  // The bytes live until the write has finished.
  task.ContinueWith([bytes](const Engine::Tasks::Task<>&) {});
  return task;
}

}  // namespace Qavix::Core::Net
