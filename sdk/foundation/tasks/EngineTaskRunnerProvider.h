#pragma once

#include "sdk/foundation/tasks/EngineTaskRunner.h"

namespace Qavix::Core::Tasks {

// The access point to the runner.
class EngineTaskRunnerProvider {
 public:
  static EngineTaskRunner& GetOrCreateInstance();
  static void Cleanup();
};

}  // namespace Qavix::Core::Tasks
