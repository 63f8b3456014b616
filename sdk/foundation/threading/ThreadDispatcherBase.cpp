#include "sdk/foundation/threading/ThreadDispatcherBase.h"

#include "sdk/foundation/results/Preconditions.h"

namespace Qavix::Core::Threading {

bool ThreadDispatcherBase::CheckNotDisposed() const {
  return static_cast<bool>(Preconditions::False(_disposed.load(), "disposed"));
}

}  // namespace Qavix::Core::Threading
