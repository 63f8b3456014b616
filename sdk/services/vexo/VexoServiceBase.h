#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"
#include "sdk/services/common/Qid.h"
#include "sdk/services/vexo/AssignmentsResult.h"
#include "sdk/services/vexo/LogEventsResult.h"
#include "sdk/services/vexo/VexoEnums.h"
#include "sdk/services/vexo/VexoEvent.h"

namespace Qavix::Qdk::Services::Vexo {

// Experiment names (an entry may be absent), absent as a whole when not given.
using ExperimentNames = std::optional<std::vector<std::optional<std::string>>>;
// Request attributes in the order they are written.
using Attributes = std::vector<std::pair<std::string, std::string>>;
using VexoEvents = std::optional<std::vector<std::optional<VexoEvent>>>;

class IVexoService {
 public:
  virtual ~IVexoService() = default;
  virtual Engine::Tasks::Task<AssignmentsResult> Assignments(const ExperimentNames& experiments,
                                                             const Attributes& attributes,
                                                             std::optional<Common::Qid> user) = 0;
  virtual Engine::Tasks::Task<AssignmentsResult> Assignments(const ExperimentNames& experiments,
                                                             const Attributes& attributes,
                                                             std::optional<Common::Qid> user,
                                                             VexoEnvironment environment,
                                                             bool includeGamewideExperiments) = 0;
  virtual Engine::Tasks::Task<LogEventsResult> LogEvents(const VexoEvents& events, std::optional<Common::Qid> user) = 0;
  virtual Engine::Tasks::Task<LogEventsResult> LogEvents(const VexoEvents& events, std::optional<Common::Qid> user,
                                                         VexoEnvironment environment) = 0;
};

class VexoServiceBase : public IVexoService {
 public:
  Engine::Tasks::Task<AssignmentsResult> Assignments(const ExperimentNames& experiments, const Attributes& attributes,
                                                     std::optional<Common::Qid> user) override {
    return Assignments(experiments, attributes, user, VexoEnvironment::Production, false);
  }
  Engine::Tasks::Task<LogEventsResult> LogEvents(const VexoEvents& events, std::optional<Common::Qid> user) override {
    return LogEvents(events, user, VexoEnvironment::Production);
  }
  using IVexoService::Assignments;
  using IVexoService::LogEvents;
};

}  // namespace Qavix::Qdk::Services::Vexo
