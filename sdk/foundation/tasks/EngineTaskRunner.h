#pragma once

#include "engine/runtime/Routine.h"

namespace Qavix::Core::Tasks {

// Starts frame routines on the engine.
class EngineTaskRunner {
 public:
  virtual ~EngineTaskRunner() = default;
  // The engine's handle of the running routine; an empty handle when the engine refused it.
  virtual Engine::RoutineHandle RunFrameRoutine(Engine::Routine routine) = 0;
};

}  // namespace Qavix::Core::Tasks
