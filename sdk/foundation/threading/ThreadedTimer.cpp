#include "sdk/foundation/threading/ThreadedTimer.h"

#include "sdk/foundation/results/Preconditions.h"

namespace Qavix::Core::Threading {

ThreadedTimer::ThreadedTimer(std::chrono::nanoseconds delay, Action action, Engine::Tasks::IMonotonicClock* clock)
    : _clock(clock ? *clock : Engine::Tasks::SystemClock()), _action(std::move(action)) {
  Start(delay);
}

ThreadedTimer::ThreadedTimer(float delaySeconds, Action action, Engine::Tasks::IMonotonicClock* clock)
    : ThreadedTimer(SecondsToDuration(delaySeconds), std::move(action), clock) {}

bool ThreadedTimer::CheckNotDisposed() const {
  return static_cast<bool>(Preconditions::False(_disposed.load(), "disposed"));
}

void ThreadedTimer::Start(std::chrono::nanoseconds delay) {
  // The action is copied into the tick so a restart can never run a half-replaced action.
  Action action = _action;
  auto handle = _clock.StartTimer(delay, [action] {
    if (action) action();
  });
  Engine::Tasks::MutexLock lock(_mutex);
  _timer = handle;
}

void ThreadedTimer::Cancel() {
  if (!CheckNotDisposed()) return;
  Engine::Tasks::MutexLock lock(_mutex);
  _timer.Cancel();
}

void ThreadedTimer::RestartWithTime(float newTime) {
  RestartWithTime(SecondsToDuration(newTime));
}

void ThreadedTimer::RestartWithTime(std::chrono::nanoseconds newTime) {
  if (!CheckNotDisposed()) return;
  Cancel();
  Start(newTime);
}

void ThreadedTimer::Dispose(bool disposing) {
  if (_disposed.load()) return;
  if (disposing) Cancel();
  _disposed.store(true);
}

}  // namespace Qavix::Core::Threading
