#pragma once

#include "engine/tasks/IMonotonicClock.h"

namespace Engine::Tasks {

class ThreadPool;

// The real monotonic clock (std::chrono::steady_clock). Its timers fire on a pool thread.
class SteadyClock final : public IMonotonicClock {
 public:
  explicit SteadyClock(ThreadPool& pool);
  Duration Now() const override;
  TimerHandle StartTimer(Duration dueIn, std::function<void()> callback) override;

 private:
  ThreadPool& _pool;
};

}  // namespace Engine::Tasks
