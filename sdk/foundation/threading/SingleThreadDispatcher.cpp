#include "sdk/foundation/threading/SingleThreadDispatcher.h"

#include <algorithm>

#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/ThreadPool.h"
#include "sdk/foundation/threading/ThreadedTimer.h"
#include "sdk/foundation/threading/TimerHeartBeat.h"

namespace Qavix::Core::Threading {

void SingleThreadDispatcher::Permits::Acquire() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return _free > 0; });
  --_free;
}

void SingleThreadDispatcher::Permits::Release() {
  {
    std::lock_guard lock(_mutex);
    ++_free;
  }
  _changed.notify_one();
}

SingleThreadDispatcher::SingleThreadDispatcher(int maxCapacity, Engine::Tasks::IMonotonicClock* clock)
    : _clock(clock), _inner(std::make_shared<Inner>(std::max(1, maxCapacity))) {}

SingleThreadDispatcher::~SingleThreadDispatcher() {
  try {
    Dispose(true);
  } catch (...) {}
}

int SingleThreadDispatcher::Count() const {
  std::lock_guard lock(_inner->lastTaskLock);
  return _inner->lastTask.IsCompleted() ? 0 : 1;
}

void SingleThreadDispatcher::Invoke(Action action) {
  if (!CheckNotDisposed()) return;
  Post(_inner, std::move(action));
}

void SingleThreadDispatcher::Post(const std::shared_ptr<Inner>& inner, Action action) {
  bool nested;
  {
    std::lock_guard lock(inner->threadRunningLock);
    nested = inner->threadRunning == std::this_thread::get_id();
  }
  if (nested) {
    if (action) action();
    return;
  }
  inner->permits.Acquire();

  Engine::Tasks::TaskCompletionSource<> step;
  Engine::Tasks::Task<> previous;
  {
    std::lock_guard lock(inner->lastTaskLock);
    previous = inner->lastTask;
    inner->lastTask = step.Task();
  }
  previous.OnCompleted([inner, step, action = std::move(action)]() mutable {
    Engine::Tasks::ThreadPool::Default().Post([inner, step, action = std::move(action)]() mutable {
      {
        std::lock_guard lock(inner->threadRunningLock);
        inner->threadRunning = std::this_thread::get_id();
      }
      std::exception_ptr failure;
      try {
        if (action) action();
      } catch (...) { failure = std::current_exception(); }
      {
        std::lock_guard lock(inner->threadRunningLock);
        inner->threadRunning.reset();
      }
      inner->permits.Release();
      // The fault is kept for WaitToFinish and reported to nobody else.
      if (failure) {
        step.TrySetException(failure);
        step.Task().Exception();
      } else {
        step.TrySetResult();
      }
    });
  });
}

std::shared_ptr<ITimer> SingleThreadDispatcher::StartTimer(float delaySeconds, Action action) {
  return StartTimer(SecondsToDuration(delaySeconds), std::move(action));
}

std::shared_ptr<ITimer> SingleThreadDispatcher::StartTimer(std::chrono::nanoseconds delay, Action action) {
  if (!CheckNotDisposed()) return nullptr;
  std::weak_ptr<Inner> weak = _inner;
  return std::make_shared<ThreadedTimer>(
      delay,
      [weak, action = std::move(action)] {
        if (auto inner = weak.lock(); inner && !inner->disposed.load()) Post(inner, action);
      },
      _clock);
}

std::shared_ptr<IHeartBeat> SingleThreadDispatcher::GenerateHeartBeat() {
  if (!CheckNotDisposed()) return nullptr;
  return std::make_shared<TimerHeartBeat>(*this, std::chrono::milliseconds(100), _clock, Lifetime());
}

void SingleThreadDispatcher::WaitToFinish() {
  Engine::Tasks::Task<> last;
  {
    std::lock_guard lock(_inner->lastTaskLock);
    last = _inner->lastTask;
  }
  last.Wait();
  if (last.IsFaulted()) std::rethrow_exception(last.FirstException());
}

void SingleThreadDispatcher::Dispose(bool disposing) {
  if (IsDisposed()) return;
  _inner->disposed.store(true);
  if (disposing) WaitToFinish();
  _disposed.store(true);
}

}  // namespace Qavix::Core::Threading
