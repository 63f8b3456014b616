#include "sdk/foundation/threading/TimerHeartBeat.h"

#include <algorithm>

#include "sdk/foundation/threading/ITimer.h"

namespace Qavix::Core::Threading {

TimerHeartBeat::TimerHeartBeat(IThreadDispatcher& threadDispatcher, std::chrono::nanoseconds period,
                               Engine::Tasks::IMonotonicClock* clock, std::weak_ptr<void> dispatcherLifetime)
    : _shared(std::make_shared<Shared>(threadDispatcher, clock ? *clock : Engine::Tasks::SystemClock(),
                                       std::max(period, std::chrono::nanoseconds(std::chrono::milliseconds(1))))) {
  _shared->watchLifetime = !dispatcherLifetime.expired();
  _shared->dispatcherLifetime = std::move(dispatcherLifetime);
  std::weak_ptr<Shared> weak = _shared;
  _shared->beat = [weak] {
    if (auto shared = weak.lock()) shared->handlers.Raise();
  };
  _shared->nextDue = _shared->clock.Now();
  Schedule(_shared);
}

TimerHeartBeat::TimerHeartBeat(IThreadDispatcher& threadDispatcher, float periodSeconds,
                               Engine::Tasks::IMonotonicClock* clock, std::weak_ptr<void> dispatcherLifetime)
    : TimerHeartBeat(threadDispatcher, SecondsToDuration(periodSeconds), clock, std::move(dispatcherLifetime)) {}

TimerHeartBeat::~TimerHeartBeat() {
  Dispose(true);
}

void TimerHeartBeat::Schedule(const std::shared_ptr<Shared>& shared) {
  Engine::Tasks::MutexLock lock(shared->mutex);
  if (shared->stopped) return;
  const auto dueIn = shared->nextDue - shared->clock.Now();
  std::weak_ptr<Shared> weak = shared;
  shared->timer = shared->clock.StartTimer(dueIn, [weak] {
    auto s = weak.lock();
    if (!s) return;
    {
      Engine::Tasks::MutexLock l(s->mutex);
      if (s->stopped) return;
      s->nextDue += s->period;
    }
    if (s->watchLifetime) {
      auto alive = s->dispatcherLifetime.lock();
      if (!alive) return;
      s->dispatcher.Invoke(s->beat);
    } else {
      s->dispatcher.Invoke(s->beat);
    }
    Schedule(s);
  });
}

void TimerHeartBeat::Dispose(bool disposing) {
  if (_disposed.exchange(true)) return;
  if (!disposing) return;
  Engine::Tasks::MutexLock lock(_shared->mutex);
  _shared->stopped = true;
  _shared->timer.Cancel();
}

}  // namespace Qavix::Core::Threading
