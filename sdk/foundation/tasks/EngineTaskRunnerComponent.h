#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "sdk/foundation/tasks/EngineTaskRunner.h"

namespace Qavix::Core::Tasks {

// The component on a hidden engine object that survives scene loads, on which the bridge starts
// its routines. Main thread only.
class EngineTaskRunnerComponent final : public Engine::Component, public EngineTaskRunner {
 public:
  static constexpr const char* ObjectName = "Engine Task Runner";

  // The one runner; made again when its object has been destroyed.
  static EngineTaskRunnerComponent& GetOrCreateInstance();
  // Destroys the runner's object at once; routines on it stop without finishing.
  static void Cleanup();

  Engine::RoutineHandle RunFrameRoutine(Engine::Routine routine) override { return StartRoutine(std::move(routine)); }
};

}  // namespace Qavix::Core::Tasks
