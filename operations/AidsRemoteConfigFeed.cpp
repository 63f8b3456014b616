/*
 * Connects the aids' remote configuration to the experiment client of the operations root through
 * three lookups. Install captures only the root's address, and each lookup asks the root for its
 * client again, so no client pointer is held between calls.
 */
#include "operations/AidsRemoteConfigFeed.h"

#include "core/aids/AidsRemoteConfig.h"
#include "operations/OperationServices.h"
#include "operations/VexoManager.h"

namespace AidsRemoteConfigFeed {

void Install(OperationServices& root) {
  // The root outlives every lookup: Remove runs before its experiment client is released.
  OperationServices* services = &root;
  AidsRemoteConfig::SetSource({
      [services] {
        // Without a client the two yes-or-no lookups answer false and the variable lookup answers
        // nullopt.
        const VexoManager* vexo = services->VexoManager();
        return vexo != nullptr && vexo->IsExperimentsAvailable();
      },
      [services](std::string_view experiment) {
        const VexoManager* vexo = services->VexoManager();
        return vexo != nullptr && vexo->IsExperimentEnabled(std::string(experiment));
      },
      [services](std::string_view experiment, std::string_view variable) -> std::optional<std::string> {
        const VexoManager* vexo = services->VexoManager();
        if (vexo == nullptr) { return std::nullopt; }
        return vexo->GetVariableValueForExperiment(std::string(experiment), std::string(variable));
      },
  });
}

// Must run while the root still exists, because the installed lookups dereference it.
void Remove() {
  AidsRemoteConfig::ClearSource();
}

}  // namespace AidsRemoteConfigFeed
