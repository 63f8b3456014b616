#pragma once

#include "operations/IDailyChallengeOperations.h"

class OperationServices;

// The operations root's side of the daily challenge: its web client, the experiments of the last
// reply, the lists request and the catalogue events. Installed while the root's packages exist.
class DailyChallengeOperations : public IDailyChallengeOperations {
 public:
  explicit DailyChallengeOperations(OperationServices& root) : _root(root) {}

  std::shared_ptr<Qavix::Core::Net::IWebClient> WebClient() override;
  int RetryIntervalSeconds() override;
  std::optional<std::string> GetVariableValueForExperiment(const std::string& experiment,
                                                           const std::string& variable) override;
  std::string GetVariantForExperiment(const std::string& experiment) override;
  void RequestDailyChallengeListsExperiments() override;
  void SendDailyChallengeGameStartEvent(int seed, bool fromCalendar, bool solved, bool specialEventActive,
                                        int specialEventId) override;
  void SendAdWatchClicked(const std::string& type, const std::string& gameType,
                          const std::optional<std::string>& customizationProgress) override;
  void SendAdStarted(const std::string& type, const std::string& gameType,
                     const std::optional<std::string>& customizationProgress) override;
  void SendAdNotStarted(const std::string& type, const std::string& errorMessage, const std::string& gameType) override;

 private:
  OperationServices& _root;
};
