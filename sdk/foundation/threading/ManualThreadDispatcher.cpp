/*
 * Collects actions in a mutex-guarded queue that its timers also reach. Post decides under the
 * lock whether an action is dropped, queued or left to the caller, who runs it after the lock is
 * released, so an action may itself post. Timers hold the queue weakly and do nothing once it is
 * gone.
 */
#include "sdk/foundation/threading/ManualThreadDispatcher.h"

#include "sdk/foundation/threading/ThreadedTimer.h"
#include "sdk/foundation/threading/TimerHeartBeat.h"

namespace Qavix::Core::Threading {

namespace {
void RunDiscarding(const Action& action) {
  try {
    if (action) action();
  } catch (...) {}
}
}  // namespace

bool ManualThreadDispatcher::Inner::Post(Action& action) {
  Engine::Tasks::MutexLock lock(mutex);
  if (disposed) return false;
  // The action is not moved from here, as the caller still has to run it.
  if (thread && *thread == std::this_thread::get_id()) return true;
  queuedActions.push_back(std::move(action));
  return false;
}

ManualThreadDispatcher::ManualThreadDispatcher(bool invokeOnThisThread, Engine::Tasks::IMonotonicClock* clock)
    : _clock(clock), _inner(std::make_shared<Inner>()) {
  if (invokeOnThisThread) _inner->thread = std::this_thread::get_id();
}

ManualThreadDispatcher::~ManualThreadDispatcher() {
  Dispose(true);
}

void ManualThreadDispatcher::Invoke(Action action) {
  if (!CheckNotDisposed()) return;
  if (_inner->Post(action)) RunDiscarding(action);
}

std::shared_ptr<ITimer> ManualThreadDispatcher::StartTimer(float delaySeconds, Action action) {
  return StartTimer(SecondsToDuration(delaySeconds), std::move(action));
}

std::shared_ptr<ITimer> ManualThreadDispatcher::StartTimer(std::chrono::nanoseconds delay, Action action) {
  if (!CheckNotDisposed()) return nullptr;
  std::weak_ptr<Inner> weak = _inner;
  return std::make_shared<ThreadedTimer>(
      delay,
      [weak, action = std::move(action)] {
        auto inner = weak.lock();
        if (!inner) return;
        // Post may move its argument away; the copy keeps the original for another firing after a
        // restart.
        Action copy = action;
        if (inner->Post(copy)) RunDiscarding(copy);
      },
      _clock);
}

std::shared_ptr<IHeartBeat> ManualThreadDispatcher::GenerateHeartBeat() {
  if (!CheckNotDisposed()) return nullptr;
  return std::make_shared<TimerHeartBeat>(*this, std::chrono::milliseconds(100), _clock, Lifetime());
}

void ManualThreadDispatcher::Dispose(bool) {
  // This flag turns away calls on the dispatcher; the one in Inner stops timers already handed
  // out, which see only Inner.
  _disposed.store(true);
  Engine::Tasks::MutexLock lock(_inner->mutex);
  _inner->disposed = true;
  _inner->queuedActions.clear();
}

void ManualThreadDispatcher::ProcessQueue() {
  if (!CheckNotDisposed()) return;
  for (;;) {
    Action action;
    {
      Engine::Tasks::MutexLock lock(_inner->mutex);
      if (_inner->queuedActions.empty()) return;
      action = std::move(_inner->queuedActions.front());
      _inner->queuedActions.pop_front();
    }
    // Runs unlocked so the action can queue more. An action that always queues itself again keeps
    // this loop from ending.
    RunDiscarding(action);
  }
}

bool ManualThreadDispatcher::HasQueuedActions() const {
  Engine::Tasks::MutexLock lock(_inner->mutex);
  return !_inner->queuedActions.empty();
}

}  // namespace Qavix::Core::Threading
