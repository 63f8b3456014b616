#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

#include "engine/tasks/IMonotonicClock.h"
#include "engine/tasks/ThreadSafety.h"
#include "engine/tasks/TimerHandle.h"
#include "sdk/foundation/threading/HeartBeatHandlers.h"
#include "sdk/foundation/threading/IHeartBeat.h"
#include "sdk/foundation/threading/IThreadDispatcher.h"

namespace Qavix::Core::Threading {

// Beats through a dispatcher on a periodic clock timer: the first tick at once, then one every
// `period`, each posting the one beat action through the dispatcher's Invoke. Ticks never wait
// for earlier beats; the schedule keeps to whole periods from the start, so a late tick does not
// shift the later ones.
class TimerHeartBeat final : public IHeartBeat {
 public:
  // With `dispatcherLifetime`, ticks stop once it expires (the dispatcher has gone).
  TimerHeartBeat(IThreadDispatcher& threadDispatcher, std::chrono::nanoseconds period,
                 Engine::Tasks::IMonotonicClock* clock = nullptr, std::weak_ptr<void> dispatcherLifetime = {});
  TimerHeartBeat(IThreadDispatcher& threadDispatcher, float periodSeconds,
                 Engine::Tasks::IMonotonicClock* clock = nullptr, std::weak_ptr<void> dispatcherLifetime = {});
  ~TimerHeartBeat() override;

  Token AddHeartBeat(Handler handler) override { return _shared->handlers.Add(std::move(handler)); }
  void RemoveHeartBeat(Token token) override { _shared->handlers.Remove(token); }
  void Dispose() override { Dispose(true); }
  void Dispose(bool disposing);

 private:
  // Shared with the ticks, which may still be in flight when the heartbeat goes away.
  struct Shared {
    Shared(IThreadDispatcher& d, Engine::Tasks::IMonotonicClock& c, std::chrono::nanoseconds p)
        : dispatcher(d), clock(c), period(p) {}
    IThreadDispatcher& dispatcher;
    std::weak_ptr<void> dispatcherLifetime;
    bool watchLifetime = false;
    Engine::Tasks::IMonotonicClock& clock;
    std::chrono::nanoseconds period;
    HeartBeatHandlers handlers;
    Action beat;
    Engine::Tasks::Mutex mutex;
    Engine::Tasks::TimerHandle timer GUARDED_BY(mutex);
    std::chrono::nanoseconds nextDue GUARDED_BY(mutex){};
    bool stopped GUARDED_BY(mutex) = false;
  };
  static void Schedule(const std::shared_ptr<Shared>& shared);

  std::shared_ptr<Shared> _shared;
  std::atomic<bool> _disposed{false};
};

}  // namespace Qavix::Core::Threading
