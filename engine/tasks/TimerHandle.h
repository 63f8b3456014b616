#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace Engine::Tasks {

namespace Detail {

// One armed timer. Firing and cancelling race through one atomic: whichever wins decides.
struct TimerControl {
  enum State : int { Pending = 0, Fired = 1, Canceled = 2 };
  std::atomic<int> state{Pending};
  std::function<void()> onCancel;  // set by the clock, frees its resources; runs at most once

  bool TryFire() {
    int expected = Pending;
    return state.compare_exchange_strong(expected, Fired, std::memory_order_acq_rel);
  }
  bool TryCancel() {
    int expected = Pending;
    return state.compare_exchange_strong(expected, Canceled, std::memory_order_acq_rel);
  }
};

}  // namespace Detail

// Handle to a one-shot timer of a monotonic clock. Copies share the timer.
class TimerHandle {
 public:
  TimerHandle() = default;
  explicit TimerHandle(std::shared_ptr<Detail::TimerControl> control) : _control(std::move(control)) {}

  // True when this call stopped the timer before it fired.
  bool Cancel() {
    if (!_control || !_control->TryCancel()) return false;
    if (_control->onCancel) _control->onCancel();
    return true;
  }
  bool IsPending() const {
    return _control && _control->state.load(std::memory_order_acquire) == Detail::TimerControl::Pending;
  }

 private:
  std::shared_ptr<Detail::TimerControl> _control;
};

}  // namespace Engine::Tasks
