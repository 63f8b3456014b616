/*
 * Feeds a handler list from an endless engine routine. Start and stop are both posted through the
 * component's dispatch queue, and the posts and the routine co-own the state, so it can outlive
 * this object.
 */
#include "sdk/foundation/threading/EngineHeartBeat.h"

#include "sdk/foundation/threading/EngineThreadDispatcherScript.h"

namespace Qavix::Core::Threading {

EngineHeartBeat::EngineHeartBeat(EngineThreadDispatcherScript* script) : _state(std::make_shared<State>()) {
  _state->script = script;
  _state->queue = script->Queue();
  auto state = _state;
  _state->queue->Invoke([state] {
    if (auto* s = state->script.Get()) state->routine = s->StartRoutine(Beat(state));
  });
}

EngineHeartBeat::~EngineHeartBeat() {
  Dispose(true);
}

Engine::Routine EngineHeartBeat::Beat(std::shared_ptr<State> state) {
  for (;;) {
    state->handlers.Raise();
    co_yield Engine::EndOfFrame{};
  }
}

void EngineHeartBeat::Dispose(bool disposing) {
  // Only the first call passes, so the destructor posts no second stop.
  if (_disposed.exchange(true)) return;
  if (!disposing || _state->queue->destroyed.load()) return;
  auto state = _state;
  _state->queue->Invoke([state] {
    if (auto* s = state->script.Get()) s->StopRoutine(state->routine);
    state->routine = {};
  });
}

}  // namespace Qavix::Core::Threading
