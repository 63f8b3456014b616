/*
 * Builds the result for one experiment, storing the fields only when all of them pass their checks
 * together.
 */
#include "sdk/services/vexo/VexoAssignmentResult.h"

#include "sdk/foundation/results/MultiPreconditions.h"

namespace Qavix::Qdk::Services::Vexo {

VexoAssignmentResult::VexoAssignmentResult(std::optional<std::string> experiment, std::optional<std::string> variant,
                                           std::shared_ptr<Variables> variables, std::optional<std::string> payload)
    : Result<AssignmentError>(true, nullptr) {
  Qavix::Core::MultiPreconditions checks;
  // An absent payload passes, but a present empty one fails. A null variables map fails too, while
  // an empty map passes.
  checks.True(experiment && !experiment->empty(), "!string.IsNullOrEmpty(experiment)");
  checks.True(variant && !variant->empty(), "!string.IsNullOrEmpty(variant)");
  checks.True(!(payload && payload->empty()), "payload != String.Empty");
  checks.True(variables != nullptr, "variables");
  // Leaves before any move, so the fields are set all together or not at all.
  if (!checks.IsSuccessful()) return;
  _experiment = std::move(experiment);
  _variant = std::move(variant);
  _variables = std::move(variables);
  _payload = std::move(payload);
}

VexoAssignmentResult::VexoAssignmentResult(std::shared_ptr<Qavix::Core::ErrorInfo<AssignmentError>> error)
    : Result<AssignmentError>(false, std::move(error)) {}

}  // namespace Qavix::Qdk::Services::Vexo
