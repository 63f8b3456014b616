/*
 * Runs a one-shot delay as a routine on the dispatcher's component. Construction, cancel and
 * restart each post a closure, and only those closures touch the routine handle, so it needs no
 * lock.
 */
#include "sdk/foundation/threading/EngineTimer.h"

#include "sdk/foundation/threading/EngineThreadDispatcherScript.h"

namespace Qavix::Core::Threading {

EngineTimer::EngineTimer(std::chrono::nanoseconds delay, Action action, EngineThreadDispatcherScript* script)
    : _state(std::make_shared<State>()) {
  _state->script = script;
  _state->queue = script->Queue();
  _state->action = std::move(action);
  std::weak_ptr<State> weak = _state;
  // The timer keeps its state; a dropped timer still fires, as its routine owns the action.
  auto state = _state;
  _state->queue->Invoke([state, delay] {
    if (auto* s = state->script.Get()) {
      state->routine = s->StartRoutine(EngineThreadDispatcherScript::TimerFrameRoutine(delay, state->action));
    }
  });
}

void EngineTimer::Cancel() {
  // After destruction nothing drains the queue, so a post from another thread would only pile up.
  if (_state->queue->destroyed.load()) return;
  auto state = _state;
  _state->queue->Invoke([state] {
    if (auto* s = state->script.Get()) s->StopRoutine(state->routine);
  });
}

void EngineTimer::RestartWithTime(float newTime) {
  RestartWithTime(SecondsToDuration(newTime));
}

void EngineTimer::RestartWithTime(std::chrono::nanoseconds newTime) {
  if (_state->queue->destroyed.load()) return;
  auto state = _state;
  _state->queue->Invoke([state, newTime] {
    auto* s = state->script.Get();
    if (!s) return;
    // Stopping the old routine first prevents a double run: with 5 s pending, a restart with 2 s
    // fires once, after 2 s.
    s->StopRoutine(state->routine);
    state->routine = s->StartRoutine(EngineThreadDispatcherScript::TimerFrameRoutine(newTime, state->action));
  });
}

}  // namespace Qavix::Core::Threading
