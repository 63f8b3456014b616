#include "sdk/services/vexo/VexoEvent.h"

#include "sdk/foundation/results/MultiPreconditions.h"

namespace Qavix::Qdk::Services::Vexo {

VexoEvent::VexoEvent(std::optional<std::string> experiment, VexoEventType type, std::optional<std::string> payload,
                     std::map<std::string, std::string> attributes) {
  Qavix::Core::MultiPreconditions checks;
  checks.True(experiment && !experiment->empty(), "!string.IsNullOrEmpty(experiment)");
  checks.True(payload && !payload->empty(), "!string.IsNullOrEmpty(payload)");
  if (!checks.IsSuccessful()) return;
  Experiment = std::move(experiment);
  Type = type;
  Payload = std::move(payload);
  Attributes = std::move(attributes);
}

}  // namespace Qavix::Qdk::Services::Vexo
