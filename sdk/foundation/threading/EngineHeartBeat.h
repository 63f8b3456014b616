#pragma once

#include <atomic>
#include <memory>

#include "engine/runtime/Handle.h"
#include "engine/runtime/Routine.h"
#include "sdk/foundation/threading/HeartBeatHandlers.h"
#include "sdk/foundation/threading/IHeartBeat.h"

namespace Qavix::Core::Threading {

class EngineThreadDispatcherScript;
struct EngineDispatchQueue;

// Beats from an endless frame routine: once when it starts, then at the end of every frame. A
// handler that throws ends the routine, and with it the beats.
class EngineHeartBeat final : public IHeartBeat {
 public:
  explicit EngineHeartBeat(EngineThreadDispatcherScript* script);
  ~EngineHeartBeat() override;

  Token AddHeartBeat(Handler handler) override { return _state->handlers.Add(std::move(handler)); }
  void RemoveHeartBeat(Token token) override { _state->handlers.Remove(token); }
  void Dispose() override { Dispose(true); }
  void Dispose(bool disposing);

 private:
  struct State {
    Engine::Handle<EngineThreadDispatcherScript> script;
    std::shared_ptr<EngineDispatchQueue> queue;
    Engine::RoutineHandle routine;
    HeartBeatHandlers handlers;
  };
  static Engine::Routine Beat(std::shared_ptr<State> state);

  std::shared_ptr<State> _state;
  std::atomic<bool> _disposed{false};
};

}  // namespace Qavix::Core::Threading
