#pragma once

#include <chrono>
#include <functional>

#include "engine/tasks/TimerHandle.h"

namespace Engine::Tasks {

// Every interval and time-out is measured on a monotonic clock behind this interface, so that
// setting the device clock back never stalls a timer and tests can drive time by hand. Wall-clock
// time is for display only.
class IMonotonicClock {
 public:
  using Duration = std::chrono::nanoseconds;

  virtual ~IMonotonicClock() = default;

  // Time since the clock's own start; only differences mean anything.
  virtual Duration Now() const = 0;

  // Calls `callback` once, `dueIn` from now, unless the returned handle cancels it first. Where the
  // callback runs is the clock's business: the steady clock uses a pool thread, the manual clock
  // the thread that advances it.
  virtual TimerHandle StartTimer(Duration dueIn, std::function<void()> callback) = 0;

  double NowSeconds() const { return std::chrono::duration<double>(Now()).count(); }
};

// The process-wide steady clock whose timers fire on the default thread pool.
IMonotonicClock& SystemClock();

}  // namespace Engine::Tasks
