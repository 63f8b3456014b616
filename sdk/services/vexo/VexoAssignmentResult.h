#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "sdk/foundation/results/Result.h"
#include "sdk/services/vexo/VexoEnums.h"

namespace Qavix::Qdk::Services::Vexo {

// One experiment's assignment: a variant with its variables and event payload, or an error.
// A success whose experiment or variant is empty, or whose payload is the empty text, keeps no
// fields at all, so the caller sees no variant and no variables.
class VexoAssignmentResult : public Qavix::Core::Result<AssignmentError> {
 public:
  using Variables = std::map<std::string, std::string>;

  VexoAssignmentResult(std::optional<std::string> experiment, std::optional<std::string> variant,
                       std::shared_ptr<Variables> variables, std::optional<std::string> payload);
  explicit VexoAssignmentResult(std::shared_ptr<Qavix::Core::ErrorInfo<AssignmentError>> error);

  const std::optional<std::string>& Experiment() const { return _experiment; }
  const std::optional<std::string>& Variant() const { return _variant; }
  const std::shared_ptr<Variables>& VariablesMap() const { return _variables; }
  const std::optional<std::string>& Payload() const { return _payload; }

 private:
  std::optional<std::string> _experiment;
  std::optional<std::string> _variant;
  std::shared_ptr<Variables> _variables;
  std::optional<std::string> _payload;
};

}  // namespace Qavix::Qdk::Services::Vexo
