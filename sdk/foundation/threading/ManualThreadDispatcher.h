#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/tasks/IMonotonicClock.h"
#include "engine/tasks/ThreadSafety.h"
#include "sdk/foundation/threading/ThreadDispatcherBase.h"

namespace Qavix::Core::Threading {

// Queues posted actions until ProcessQueue() runs them; with `invokeOnThisThread`, actions posted
// from the constructing thread run at once. Tests use it as "the main thread" they drive by hand.
class ManualThreadDispatcher final : public ThreadDispatcherBase {
 public:
  explicit ManualThreadDispatcher(bool invokeOnThisThread, Engine::Tasks::IMonotonicClock* clock = nullptr);
  ~ManualThreadDispatcher() override;

  void Invoke(Action action) override;
  std::shared_ptr<ITimer> StartTimer(float delaySeconds, Action action) override;
  std::shared_ptr<ITimer> StartTimer(std::chrono::nanoseconds delay, Action action) override;
  std::shared_ptr<IHeartBeat> GenerateHeartBeat() override;
  void Dispose(bool disposing) override;
  using ThreadDispatcherBase::Dispose;

  // Runs queued actions, also those queued while it runs, until the queue is empty; exceptions
  // are discarded per action.
  void ProcessQueue();
  bool HasQueuedActions() const;

 private:
  // Shared with timers handed out, which may fire after the dispatcher has gone.
  struct Inner {
    Engine::Tasks::Mutex mutex;
    std::deque<Action> queuedActions GUARDED_BY(mutex);
    std::optional<std::thread::id> thread GUARDED_BY(mutex);
    bool disposed GUARDED_BY(mutex) = false;
    // Runs at once on the owner thread (true), else queues (false, also when disposed).
    bool Post(Action& action);
  };

  Engine::Tasks::IMonotonicClock* _clock;
  std::shared_ptr<Inner> _inner;
};

}  // namespace Qavix::Core::Threading
