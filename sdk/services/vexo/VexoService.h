#pragma once

// The experiment-assignment client. Assignments posts to "optimize/v3/assignments" and LogEvents
// to "optimize/v3/events" through the service client's JSON path (session headers included).
// Request failures map through the error table (first key, in ascending code order, contained in
// the reply's error key), with Unknown for no match and ImplementationError for connection
// problems, replies without error headers, and no response at all. Per-experiment errors are
// error entries in the result, not a failure of the whole request.
//
// Failures are results, never exceptions or faulted tasks: a reply of the wrong shape (no "data" list,
// an entry without its "experiment", "variant", "success" or error "code") is the failed result Unknown
// "Unexpected response." with the parser's FormatException as the error's exception. A service made
// without a client or settings, or with a client that is not a ServiceClientBase, reports the
// precondition and answers every call with InternalError without sending anything.
//
// Each assignments reply is written to the game's log unless it mentions the daily-challenge
// lists experiment; a reply byte-identical to the last one written gives a short line instead.

#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/services/common/ServiceClientBase.h"
#include "sdk/services/common/ServiceUtils.h"
#include "sdk/services/vexo/VexoServiceBase.h"

namespace Qavix::Qdk::Services::Vexo {

class VexoService : public VexoServiceBase {
 public:
  static constexpr const char* DailyChallengeListsExperiment = "Ruzaruvi_DailyChallenge_Lists";

  VexoService(std::shared_ptr<Common::ServiceClientBase> client, Common::SettingsPtr settings);
  // The interface form: a client that is not a ServiceClientBase counts as no client.
  VexoService(const std::shared_ptr<Common::IServiceClient>& client, Common::SettingsPtr settings);

  using VexoServiceBase::Assignments;
  using VexoServiceBase::LogEvents;
  Engine::Tasks::Task<AssignmentsResult> Assignments(const ExperimentNames& experiments, const Attributes& attributes,
                                                     std::optional<Common::Qid> user, VexoEnvironment environment,
                                                     bool includeGamewideExperiments) override;
  Engine::Tasks::Task<LogEventsResult> LogEvents(const VexoEvents& events, std::optional<Common::Qid> user,
                                                 VexoEnvironment environment) override;

  static std::optional<std::string> VexoEnvironmentToString(VexoEnvironment environment);
  const Common::ErrorTable<VexoServiceError>& ServiceErrors() const { return _serviceErrors; }

  // The code rule: "VARIANT_NOT_FOUND" names VariantNotFound; a code that names no value gives the
  // fallback with "Exception parsing error code.".
  template <typename TError>
  static std::shared_ptr<Qavix::Core::ErrorInfo<TError>> GetError(
      const std::vector<std::pair<std::string, TError>>& names, const std::string& code,
      const std::optional<std::string>& message, TError fallback) {
    if (auto value = FindByName(names, FromUpperSnakeCase(code)))
      return std::make_shared<Qavix::Core::ErrorInfo<TError>>(*value, message);
    return std::make_shared<Qavix::Core::ErrorInfo<TError>>(fallback, "Exception parsing error code.");
  }

  // The digest of the last assignments reply written to the log, shared by all instances.
  static void ResetPreviousHash();

  // The assignments of a reply, or its error. Static, as the service may be dropped before its reply arrives;
  // public, as the reply comes from outside and its fuzz target reads it the same way.
  static AssignmentsResult ParseAssignments(const Common::JsonResult& result,
                                            const Common::ErrorTable<VexoServiceError>& errors);

 private:
  std::shared_ptr<Common::JsonDictionary> BaseBody(std::optional<Common::Qid> user, VexoEnvironment environment) const;
  static void LogReply(const Common::JsonResult& result);

  std::shared_ptr<Common::ServiceClientBase> _serviceClient;
  Common::SettingsPtr _settings;
  Common::ErrorTable<VexoServiceError> _serviceErrors;
  static std::vector<std::uint8_t> _previousHash;
  static bool _hasPreviousHash;
};

}  // namespace Qavix::Qdk::Services::Vexo
