#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/tasks/IMonotonicClock.h"
#include "engine/tasks/Task.h"
#include "sdk/foundation/threading/ThreadDispatcherBase.h"

namespace Qavix::Core::Threading {

// Runs posted actions one at a time, in posting order, on pool threads. At most `maxCapacity`
// posted actions wait or run; a poster beyond that blocks until a step finishes (work is never
// dropped). An action that posts to its own dispatcher runs nested, at once. An exception ends
// only its own step. Disposing waits until every posted action has run.
class SingleThreadDispatcher final : public ThreadDispatcherBase {
 public:
  explicit SingleThreadDispatcher(int maxCapacity, Engine::Tasks::IMonotonicClock* clock = nullptr);
  ~SingleThreadDispatcher() override;

  // 1 while work is pending, 0 otherwise.
  int Count() const;

  void Invoke(Action action) override;
  std::shared_ptr<ITimer> StartTimer(float delaySeconds, Action action) override;
  std::shared_ptr<ITimer> StartTimer(std::chrono::nanoseconds delay, Action action) override;
  std::shared_ptr<IHeartBeat> GenerateHeartBeat() override;
  void Dispose(bool disposing) override;
  using ThreadDispatcherBase::Dispose;

  // Blocks until the last posted step has finished; rethrows the exception it ended with.
  void WaitToFinish();

 private:
  // A counting semaphore on a mutex, which the thread sanitizer understands.
  class Permits {
   public:
    explicit Permits(int count) : _free(count) {}
    void Acquire();
    void Release();

   private:
    std::mutex _mutex;
    std::condition_variable _changed;
    int _free;
  };

  struct Inner {
    explicit Inner(int capacity) : permits(capacity) {}
    std::mutex threadRunningLock;
    std::optional<std::thread::id> threadRunning;
    std::mutex lastTaskLock;
    Engine::Tasks::Task<> lastTask = Engine::Tasks::Task<>::CompletedTask();
    Permits permits;
    std::atomic<bool> disposed{false};  // read by timers that may outlive the dispatcher
  };

  static void Post(const std::shared_ptr<Inner>& inner, Action action);

  Engine::Tasks::IMonotonicClock* _clock;
  std::shared_ptr<Inner> _inner;
};

}  // namespace Qavix::Core::Threading
