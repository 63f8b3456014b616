#pragma once

#include <chrono>
#include <memory>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/TimerHandle.h"

namespace Engine::Tasks {

class IMonotonicClock;

class CancellationTokenSource {
 public:
  CancellationTokenSource();

  CancellationToken Token() const { return CancellationToken(_state); }
  bool IsCancellationRequested() const { return _state->IsCancellationRequested(); }
  // Runs the token callbacks on this thread, in registration order; a second call does nothing.
  // When callbacks throw, all of them still run and the first exception is rethrown.
  void Cancel();
  // Cancels once `delay` has passed on `clock` (the steady clock when none is given).
  void CancelAfter(std::chrono::nanoseconds delay, IMonotonicClock* clock = nullptr);

 private:
  std::shared_ptr<Detail::CancellationState> _state;
  TimerHandle _timer;
};

}  // namespace Engine::Tasks
