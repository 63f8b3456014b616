#pragma once

#include "engine/tasks/IMonotonicClock.h"
#include "sdk/foundation/threading/ThreadDispatcherBase.h"

namespace Qavix::Core::Threading {

// Runs every posted action at once on the posting thread; timers and heartbeats run on the
// clock's threads.
class ImmediateThreadDispatcher final : public ThreadDispatcherBase {
 public:
  explicit ImmediateThreadDispatcher(Engine::Tasks::IMonotonicClock* clock = nullptr) : _clock(clock) {}

  void Invoke(Action action) override;
  std::shared_ptr<ITimer> StartTimer(float delaySeconds, Action action) override;
  std::shared_ptr<ITimer> StartTimer(std::chrono::nanoseconds delay, Action action) override;
  std::shared_ptr<IHeartBeat> GenerateHeartBeat() override;
  void Dispose(bool) override { _disposed.store(true); }
  using ThreadDispatcherBase::Dispose;

 private:
  Engine::Tasks::IMonotonicClock* _clock;
};

}  // namespace Qavix::Core::Threading
