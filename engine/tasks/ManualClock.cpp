/*
 * Keeps pending timers in a map sorted by due time and start number, and fires them from one loop
 * in AdvanceTo, which the other advancing calls end in. A single mutex guards the time, the
 * counter and the map. It is released before a callback runs, so a callback may itself start
 * timers or read the time.
 */
#include "engine/tasks/ManualClock.h"

#include "engine/tasks/TaskState.h"

namespace Engine::Tasks {

ManualClock::ManualClock(Duration start) : _inner(std::make_shared<Inner>()) {
  _inner->now = start;
}

IMonotonicClock::Duration ManualClock::Now() const {
  MutexLock lock(_inner->mutex);
  return _inner->now;
}

TimerHandle ManualClock::StartTimer(Duration dueIn, std::function<void()> callback) {
  auto control = std::make_shared<Detail::TimerControl>();
  MutexLock lock(_inner->mutex);
  // A negative delay counts as zero: at 5 s, delays of 2 s and -1 s fall due at 7 s and 5 s. The
  // sequence number keeps timers with equal due times apart in the map.
  const Key key{_inner->now + (dueIn < Duration::zero() ? Duration::zero() : dueIn), _inner->nextSeq++};
  _inner->timers.emplace(key, Entry{control, std::move(callback)});
  // Cancelling drops the entry so PendingTimers() tells the truth.
  std::weak_ptr<Inner> weak = _inner;
  // The map entry owns the control, so a strong pointer in this hook would make a cycle.
  control->onCancel = [weak, key] {
    if (auto inner = weak.lock()) {
      MutexLock l(inner->mutex);
      inner->timers.erase(key);
    }
  };
  return TimerHandle(control);
}

void ManualClock::Advance(Duration by) {
  Duration target;
  {
    MutexLock lock(_inner->mutex);
    target = _inner->now + (by < Duration::zero() ? Duration::zero() : by);
  }
  AdvanceTo(target);
}

void ManualClock::AdvanceSeconds(double seconds) {
  Advance(std::chrono::duration_cast<Duration>(std::chrono::duration<double>(seconds)));
}

void ManualClock::AdvanceTo(Duration to) {
  // Looks up the earliest timer afresh each round, so one that a callback starts still fires here
  // if due by `to`.
  for (;;) {
    Entry entry;
    {
      MutexLock lock(_inner->mutex);
      auto first = _inner->timers.begin();
      if (first == _inner->timers.end() || first->first.first > to) {
        if (to > _inner->now) _inner->now = to;
        return;
      }
      if (first->first.first > _inner->now) _inner->now = first->first.first;
      entry = std::move(first->second);
      _inner->timers.erase(first);
    }
    if (entry.control->TryFire()) {
      try {
        entry.callback();
      } catch (...) { ReportUnobservedFault({std::current_exception()}); }
    }
  }
}

std::optional<ManualClock::Duration> ManualClock::NextDue() const {
  MutexLock lock(_inner->mutex);
  if (_inner->timers.empty()) return std::nullopt;
  return _inner->timers.begin()->first.first;
}

std::size_t ManualClock::PendingTimers() const {
  MutexLock lock(_inner->mutex);
  return _inner->timers.size();
}

}  // namespace Engine::Tasks
