#pragma once

// The game's experiment assignments. After every login and on every resume the 24 experiments are
// requested; each successful reply replaces the stored assignments, hands the variant of
// "ccpa_all_games" to the CCPA helper ("CCPAStatusChanged") and broadcasts "ExperimentsAvailable".
// The daily-challenge lists are requested on their own and added to the stored assignments.
//
// Failed requests are retried after the whole seconds of the service time-out while online
// ("requestExperiments", "requestDailyChallengeListExperiments"); each failure sends one error
// event. Lookups before the first reply give no variant, no text, 0 and false.

#include "core/board/BusListeners.h"
#include "operations/CCPAHelper.h"
#include "sdk/services/vexo/AssignmentsResult.h"

#include <memory>
#include <optional>
#include <string>

class VexoManager {
 public:
  using Variables = Qavix::Qdk::Services::Vexo::VexoAssignmentResult::Variables;
  using AssignmentMap = Qavix::Qdk::Services::Vexo::AssignmentsResult::Map;

  static constexpr const char* RetryIdentifier = "requestExperiments";
  static constexpr const char* ListsRetryIdentifier = "requestDailyChallengeListExperiments";

  VexoManager();
  ~VexoManager();
  VexoManager(const VexoManager&) = delete;
  VexoManager& operator=(const VexoManager&) = delete;

  void RequestExperiments();
  void RequestDailyChallengeListsExperiments();

  bool IsExperimentsAvailable() const { return _assignments != nullptr; }
  std::string GetVariantForExperiment(const std::string& name) const;
  bool HasVariableValueForExperiment(const std::string& name, const std::string& variable) const;
  std::optional<std::string> GetVariableValueForExperiment(const std::string& name, const std::string& variable) const;
  std::shared_ptr<Variables> GetVariablesForExperiment(const std::string& name) const;
  int GetIntVariableValueForExperiment(const std::string& name, const std::string& variable) const;
  float GetFloatVariableValueForExperiment(const std::string& name, const std::string& variable) const;
  bool GetBoolVariableValueForExperiment(const std::string& name, const std::string& variable) const;
  bool IsExperimentEnabled(const std::string& name) const;

  const std::shared_ptr<AssignmentMap>& Assignments() const { return _assignments; }
  CCPAHelper& CcpaHelper() { return *_ccpaHelper; }

  // The readings of variable texts, shared by the lookups above.
  static int ParseInt(const std::string& text);
  static float ParseFloat(const std::string& text);
  static std::optional<bool> ParseFlag(const std::string& text);

 private:
  void Send(bool lists);
  const Qavix::Qdk::Services::Vexo::VexoAssignmentResult* Find(const std::string& name) const;

  std::shared_ptr<AssignmentMap> _assignments;
  std::unique_ptr<CCPAHelper> _ccpaHelper;
  BusListeners _listeners;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
