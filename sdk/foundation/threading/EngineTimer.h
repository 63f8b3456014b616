#pragma once

#include <chrono>
#include <memory>

#include "engine/runtime/Handle.h"
#include "engine/runtime/Routine.h"
#include "sdk/foundation/threading/IThreadDispatcher.h"
#include "sdk/foundation/threading/ITimer.h"

namespace Qavix::Core::Threading {

class EngineThreadDispatcherScript;
struct EngineDispatchQueue;

// A timer served by a frame routine on the dispatcher's component, in game time. Every change is
// posted through the dispatcher, so it takes effect at once on the main thread and at the next
// frame elsewhere.
class EngineTimer final : public ITimer {
 public:
  EngineTimer(std::chrono::nanoseconds delay, Action action, EngineThreadDispatcherScript* script);

  void Cancel() override;
  void RestartWithTime(float newTime) override;
  void RestartWithTime(std::chrono::nanoseconds newTime) override;

 private:
  struct State {
    Engine::Handle<EngineThreadDispatcherScript> script;  // main thread only
    std::shared_ptr<EngineDispatchQueue> queue;
    Engine::RoutineHandle routine;
    Action action;
  };
  std::shared_ptr<State> _state;
};

}  // namespace Qavix::Core::Threading
