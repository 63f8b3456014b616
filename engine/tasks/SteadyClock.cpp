#include "engine/tasks/SteadyClock.h"

#include <mutex>

// Asio's handler recycling uses atomic_thread_fence, which GCC warns the thread sanitizer cannot
// see; our own data is ordered by the task states' locks and atomics, never by those fences.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wtsan"
#endif
#include <asio/steady_timer.hpp>
#include <asio/thread_pool.hpp>

#include "engine/tasks/TaskState.h"
#include "engine/tasks/ThreadPool.h"

namespace Engine::Tasks {

namespace {

struct SteadyTimerEntry {
  explicit SteadyTimerEntry(asio::thread_pool& pool) : timer(pool) {}
  std::mutex mutex;  // an asio timer object must not be used from two threads at once
  asio::steady_timer timer;
  std::shared_ptr<Detail::TimerControl> control = std::make_shared<Detail::TimerControl>();
  std::function<void()> callback;
};

}  // namespace

SteadyClock::SteadyClock(ThreadPool& pool) : _pool(pool) {}

IMonotonicClock::Duration SteadyClock::Now() const {
  return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

TimerHandle SteadyClock::StartTimer(Duration dueIn, std::function<void()> callback) {
  auto entry = std::make_shared<SteadyTimerEntry>(_pool.Context());
  entry->callback = std::move(callback);
  std::weak_ptr<SteadyTimerEntry> weak = entry;
  entry->control->onCancel = [weak] {
    if (auto e = weak.lock()) {
      std::lock_guard lock(e->mutex);
      e->timer.cancel();
    }
  };
  TimerHandle handle(entry->control);
  std::lock_guard lock(entry->mutex);
  entry->timer.expires_after(dueIn < Duration::zero() ? Duration::zero() : dueIn);
  entry->timer.async_wait([entry](const std::error_code& error) {
    if (error) return;
    if (!entry->control->TryFire()) return;
    try {
      entry->callback();
    } catch (...) { ReportUnobservedFault({std::current_exception()}); }
    entry->callback = nullptr;
  });
  return handle;
}

IMonotonicClock& SystemClock() {
  static SteadyClock* clock = new SteadyClock(ThreadPool::Default());
  return *clock;
}

}  // namespace Engine::Tasks
