/*
 * Cancels the shared state directly or through a timer; a new CancelAfter() replaces the earlier
 * deadline, and a zero or negative delay cancels at once.
 */
#include "engine/tasks/CancellationTokenSource.h"

#include "engine/tasks/IMonotonicClock.h"

namespace Engine::Tasks {

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<Detail::CancellationState>()) {}

void CancellationTokenSource::Cancel() {
  _timer.Cancel();
  _state->Cancel();
}

void CancellationTokenSource::CancelAfter(std::chrono::nanoseconds delay, IMonotonicClock* clock) {
  _timer.Cancel();
  if (delay <= std::chrono::nanoseconds::zero()) {
    _state->Cancel();
    return;
  }
  if (clock == nullptr) clock = &SystemClock();
  // The weak pointer keeps a waiting timer from prolonging the state's life.
  std::weak_ptr<Detail::CancellationState> weak = _state;
  _timer = clock->StartTimer(delay, [weak] {
    if (auto state = weak.lock()) state->Cancel();
  });
}

}  // namespace Engine::Tasks
