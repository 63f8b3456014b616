/*
 * Carries the outcome of a request for several experiments: either a shared map of per-experiment
 * results or one service-wide error.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "sdk/foundation/results/Result.h"
#include "sdk/services/vexo/VexoAssignmentResult.h"
#include "sdk/services/vexo/VexoEnums.h"

namespace Qavix::Qdk::Services::Vexo {

// The assignments by experiment name; absent on an error result.
class AssignmentsResult : public Qavix::Core::Result<VexoServiceError> {
 public:
  using Map = std::map<std::string, VexoAssignmentResult>;

  // The pointer is stored unchecked, so a null map still makes a successful result. A bare nullptr
  // would fit both constructors and not compile.
  explicit AssignmentsResult(std::shared_ptr<Map> assignments)
      : Result<VexoServiceError>(true, nullptr), _assignments(std::move(assignments)) {}
  explicit AssignmentsResult(std::shared_ptr<Qavix::Core::ErrorInfo<VexoServiceError>> error)
      : Result<VexoServiceError>(false, std::move(error)) {}

  const std::shared_ptr<Map>& Assignments() const { return _assignments; }

 private:
  std::shared_ptr<Map> _assignments;
};

}  // namespace Qavix::Qdk::Services::Vexo
