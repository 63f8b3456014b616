#pragma once

#include <atomic>
#include <chrono>
#include <mutex>

#include "engine/tasks/IMonotonicClock.h"
#include "engine/tasks/ThreadSafety.h"
#include "engine/tasks/TimerHandle.h"
#include "sdk/foundation/threading/IThreadDispatcher.h"
#include "sdk/foundation/threading/ITimer.h"

namespace Qavix::Core::Threading {

// A one-shot timer on a monotonic clock whose action runs where the clock fires (a pool thread
// for the system clock). After Dispose(), Cancel and RestartWithTime are precondition failures.
// Dropping the last handle does not stop a pending timer: fire-and-forget timers still fire.
class ThreadedTimer final : public ITimer {
 public:
  ThreadedTimer(std::chrono::nanoseconds delay, Action action, Engine::Tasks::IMonotonicClock* clock = nullptr);
  ThreadedTimer(float delaySeconds, Action action, Engine::Tasks::IMonotonicClock* clock = nullptr);

  void Cancel() override;
  void RestartWithTime(float newTime) override;
  void RestartWithTime(std::chrono::nanoseconds newTime) override;
  void Dispose() override { Dispose(true); }
  void Dispose(bool disposing);

 private:
  void Start(std::chrono::nanoseconds delay);
  bool CheckNotDisposed() const;

  Engine::Tasks::IMonotonicClock& _clock;
  Action _action;
  Engine::Tasks::Mutex _mutex;
  Engine::Tasks::TimerHandle _timer GUARDED_BY(_mutex);
  std::atomic<bool> _disposed{false};
};

}  // namespace Qavix::Core::Threading
