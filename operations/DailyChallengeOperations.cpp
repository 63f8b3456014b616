/*
 * Forwards the daily challenge's needs to the operations root and the analytics events to
 * QTrackEvents. Nothing is cached: the web client, net settings and experiment client are fetched
 * from the root on each call, so a replaced or absent one is noticed at once. The root is held by
 * reference and must outlive this object.
 */
#include "operations/DailyChallengeOperations.h"

#include <cmath>

#include "operations/OperationServices.h"
#include "operations/QTrackEvents.h"
#include "operations/VexoManager.h"
#include "sdk/foundation/net/EngineWebClient.h"
#include "sdk/foundation/net/NetSettings.h"

std::shared_ptr<Qavix::Core::Net::IWebClient> DailyChallengeOperations::WebClient() {
  return _root.WebClient();
}

// Whole seconds, at least 1: a timeout of 7.9 gives 7 and one of 0.4 gives 1, so a caller never
// gets a zero wait. Without net settings it is 5.
int DailyChallengeOperations::RetryIntervalSeconds() {
  const auto& settings = _root.NetSettings();
  if (!settings) { return 5; }
  return std::max(1, static_cast<int>(std::floor(settings->WebQueueWaitForInternetTimeout())));
}

std::optional<std::string> DailyChallengeOperations::GetVariableValueForExperiment(const std::string& experiment,
                                                                                   const std::string& variable) {
  VexoManager* vexo = _root.VexoManager();
  return vexo ? vexo->GetVariableValueForExperiment(experiment, variable) : std::nullopt;
}

std::string DailyChallengeOperations::GetVariantForExperiment(const std::string& experiment) {
  VexoManager* vexo = _root.VexoManager();
  // An empty text is the answer without an experiment client, as the return type has no separate
  // "none".
  return vexo ? vexo->GetVariantForExperiment(experiment) : std::string();
}

void DailyChallengeOperations::RequestDailyChallengeListsExperiments() {
  // Without a client the request is dropped silently and not kept for later.
  if (VexoManager* vexo = _root.VexoManager()) { vexo->RequestDailyChallengeListsExperiments(); }
}

void DailyChallengeOperations::SendDailyChallengeGameStartEvent(int seed, bool fromCalendar, bool solved,
                                                                bool specialEventActive, int specialEventId) {
  QTrackEvents::SendDailyChallengeGameStartEvent(seed, fromCalendar, solved, specialEventActive, specialEventId);
}

void DailyChallengeOperations::SendAdWatchClicked(const std::string& type, const std::string& gameType,
                                                  const std::optional<std::string>& customizationProgress) {
  QTrackEvents::SendAdWatchClicked(type, gameType, customizationProgress);
}

void DailyChallengeOperations::SendAdStarted(const std::string& type, const std::string& gameType,
                                             const std::optional<std::string>& customizationProgress) {
  QTrackEvents::SendAdStarted(type, gameType, customizationProgress);
}

void DailyChallengeOperations::SendAdNotStarted(const std::string& type, const std::string& errorMessage,
                                                const std::string& gameType) {
  QTrackEvents::SendAdNotStarted(type, errorMessage, gameType);
}
