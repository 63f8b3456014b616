#pragma once

#include "sdk/foundation/net/IWebClient.h"

#include <memory>
#include <optional>
#include <string>

// What the daily challenge takes from the operations layer: the web client for the server time,
// the remote configuration, the lists request and the analytics events it sends. The operations
// root installs its implementation once its packages exist; until then the coordinator holds its
// server time request back (it is not a failure) and reads every experiment variable as missing.
// Main thread only.
class IDailyChallengeOperations {
 public:
  virtual ~IDailyChallengeOperations() = default;

  // The operations root's single web client; null while there is none.
  virtual std::shared_ptr<Qavix::Core::Net::IWebClient> WebClient() = 0;
  // The whole seconds of the network settings' wait-for-internet time span: the pause between two
  // server time attempts.
  virtual int RetryIntervalSeconds() = 0;
  // A variable of an experiment of the last successful reply; none when either is missing.
  virtual std::optional<std::string> GetVariableValueForExperiment(const std::string& experiment,
                                                                   const std::string& variable) = 0;
  // The variant name of an experiment of the last successful reply; "" when it is missing.
  virtual std::string GetVariantForExperiment(const std::string& /*experiment*/) { return ""; }
  // Asks for the lists experiment; its arrival is posted as "DailyChallengeListsExperimentsAvailable".
  virtual void RequestDailyChallengeListsExperiments() = 0;

  // Analytics of a started daily-challenge game and of the day-unlock ads.
  virtual void SendDailyChallengeGameStartEvent(int seed, bool fromCalendar, bool solved, bool specialEventActive,
                                                int specialEventId) = 0;
  virtual void SendAdWatchClicked(const std::string& type, const std::string& gameType,
                                  const std::optional<std::string>& customizationProgress) = 0;
  virtual void SendAdStarted(const std::string& type, const std::string& gameType,
                             const std::optional<std::string>& customizationProgress) = 0;
  virtual void SendAdNotStarted(const std::string& type, const std::string& errorMessage,
                                const std::string& gameType) = 0;

  // The installed implementation, or null.
  static IDailyChallengeOperations* Installed();
  // Replaces the installed implementation (null removes it).
  static void Install(std::shared_ptr<IDailyChallengeOperations> operations);
};
