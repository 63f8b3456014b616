#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/tasks/IMonotonicClock.h"
#include "engine/tasks/ThreadSafety.h"

namespace Engine::Tasks {

// A clock that moves only when told. Timers fire on the thread that advances the clock, in due
// order (ties in start order), each seeing Now() equal to its own due time.
class ManualClock final : public IMonotonicClock {
 public:
  explicit ManualClock(Duration start = Duration::zero());

  Duration Now() const override;
  TimerHandle StartTimer(Duration dueIn, std::function<void()> callback) override;

  void Advance(Duration by);
  void AdvanceSeconds(double seconds);
  void AdvanceTo(Duration to);
  // Fires the timers that are due at the present time without moving the clock.
  void RunDue() { Advance(Duration::zero()); }
  std::size_t PendingTimers() const;
  // When the earliest pending timer is due; none without timers.
  std::optional<Duration> NextDue() const;

 private:
  struct Entry {
    std::shared_ptr<Detail::TimerControl> control;
    std::function<void()> callback;
  };
  using Key = std::pair<Duration, std::uint64_t>;

  // Shared with the cancel hooks of handed-out timers, which may outlive the clock.
  struct Inner {
    Mutex mutex;
    Duration now GUARDED_BY(mutex){};
    std::uint64_t nextSeq GUARDED_BY(mutex) = 0;
    std::map<Key, Entry> timers GUARDED_BY(mutex);
  };
  std::shared_ptr<Inner> _inner;
};

}  // namespace Engine::Tasks
