#include "sdk/foundation/tasks/EngineTaskRunnerProvider.h"

#include "sdk/foundation/tasks/EngineTaskRunnerComponent.h"

namespace Qavix::Core::Tasks {

EngineTaskRunner& EngineTaskRunnerProvider::GetOrCreateInstance() {
  return EngineTaskRunnerComponent::GetOrCreateInstance();
}

void EngineTaskRunnerProvider::Cleanup() {
  EngineTaskRunnerComponent::Cleanup();
}

}  // namespace Qavix::Core::Tasks
