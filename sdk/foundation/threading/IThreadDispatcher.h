#pragma once

#include <functional>
#include <memory>

#include "sdk/foundation/threading/IHeartBeat.h"
#include "sdk/foundation/threading/ITimer.h"

namespace Qavix::Core::Threading {

using Action = std::function<void()>;

// Moves work to "its" thread: posted actions, one-shot timers and heartbeats all run there.
class IThreadDispatcher {
 public:
  virtual ~IThreadDispatcher() = default;
  virtual void Invoke(Action action) = 0;
  // None when the dispatcher is disposed.
  virtual std::shared_ptr<ITimer> StartTimer(float delaySeconds, Action action) = 0;
  virtual std::shared_ptr<IHeartBeat> GenerateHeartBeat() = 0;
};

}  // namespace Qavix::Core::Threading
