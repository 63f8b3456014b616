#pragma once

// The operations every track service offers. Each typed operation makes one track call and
// returns a task of its Result; on the batched service the task is complete at once and says
// only whether the call was accepted.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "sdk/foundation/results/Result.h"
#include "sdk/services/track/LogBatchResult.h"
#include "sdk/services/track/TrackCallArgs.h"
#include "sdk/services/track/TrackCallBase.h"
#include "sdk/services/track/TrackCallFactoryBase.h"
#include "sdk/services/track/TrackResults.h"

namespace Qavix::Qdk::Services::Track {

using TrackResult = Qavix::Core::Result<>;
using TrackTask = Engine::Tasks::Task<TrackResult>;
using LogBatchTask = Engine::Tasks::Task<LogBatchOutcome>;
using SendKeyTask = Engine::Tasks::Task<SendKeyResult>;
using AnalyticsFlowTask = Engine::Tasks::Task<AnalyticsFlowResult>;
using TrackMultiTask = Engine::Tasks::Task<TrackMultiResult>;

class TrackServiceBase {
 public:
  virtual ~TrackServiceBase() = default;

  virtual TrackTask LogCount(const std::string& counter, std::optional<std::int64_t> value,
                             const std::optional<Taxonomy>& taxonomy, const OptText& attribute,
                             std::optional<bool> sampleByUser = std::nullopt,
                             std::optional<double> sampleRate = std::nullopt, OptTime overrideFromTime = std::nullopt,
                             const OptText& overrideAppId = std::nullopt) = 0;
  virtual TrackTask LogCountDetail(const CountDetailArgs& args) = 0;
  virtual TrackTask LogPerf(const PerfArgs& args) = 0;
  virtual TrackTask LogLanguage(const LanguageArgs& args) = 0;
  virtual TrackTask LogDemographic(const DemographicArgs& args) = 0;
  virtual TrackTask LogVisit(const VisitArgs& args) = 0;
  virtual TrackTask LogSession(const SessionArgs& args) = 0;
  virtual TrackTask LogInstall(const InstallArgs& args) = 0;
  virtual TrackTask LogUninstall(const UninstallArgs& args) = 0;
  virtual TrackTask LogAssociate(const AssociateArgs& args) = 0;
  virtual TrackTask LogMilestone(const MilestoneArgs& args) = 0;
  virtual TrackTask LogLevel(const LevelArgs& args) = 0;
  virtual TrackTask LogMessage(const MessageArgs& args) = 0;
  virtual TrackTask LogMessageClickSendKey(const MessageClickSendKeyArgs& args) = 0;
  virtual TrackTask LogMessageClick(const MessageClickArgs& args) = 0;
  virtual TrackTask LogEconomy(const EconomyArgs& args) = 0;
  virtual TrackTask LogPayment(const PaymentArgs& args) = 0;
  virtual TrackTask LogNumFriends(const NumFriendsArgs& args) = 0;
  virtual TrackTask LogEncryptAssociate(const EncryptAssociateArgs& args) = 0;
  virtual TrackTask LogSocialNetworkTransition(const SocialNetworkTransitionArgs& args) = 0;
  virtual TrackTask LogVisitSendKey(const VisitSendKeyArgs& args) = 0;
  virtual TrackTask LogPreInstall(const PreInstallArgs& args) = 0;
  virtual TrackTask LogInstallSendKey(const SendKeyInstallArgs& args) = 0;
  virtual TrackTask LogPreinstallSendkey(const SendKeyInstallArgs& args) = 0;
  virtual TrackTask LogUserAgent(const UserAgentArgs& args) = 0;
  virtual TrackTask LogAppFriend(const AppFriendArgs& args) = 0;
  virtual TrackTask LogAuth(const AuthArgs& args) = 0;
  virtual TrackTask LogMessageSendKey(const MessageSendKeyArgs& args) = 0;
  virtual TrackTask LogSocial(const SocialArgs& args) = 0;
  virtual TrackTask LogGoodsPurchase(const GoodsArgs& args) = 0;
  virtual TrackTask LogGoodsUse(const GoodsArgs& args) = 0;

  // Requests answered by the service itself. A track service that does not offer one answers with
  // an error result.
  virtual SendKeyTask BuildSendKey(const BuildSendKeyArgs& args);
  virtual SendKeyTask RebuildSendKey(const RebuildSendKeyArgs& args);
  virtual AnalyticsFlowTask GetAnalyticsFlow(const std::string& appId);
  virtual AnalyticsFlowTask GetSandboxAndAnalyticsFlow(const std::string& appId);
  // Several calls in one "/track/logMulti" request; count calls in one "/track/logMultiCount".
  virtual TrackMultiTask LogMulti(const std::vector<TrackCallPtr>& trackCalls);
  virtual TrackMultiTask LogMultiCount(const std::vector<TrackCallPtr>& countCalls);

  static constexpr const char* NotOfferedMessage = "This track service does not offer the request.";

  // Sends the calls as one "/track/logBatch" request.
  virtual LogBatchTask LogBatch(const std::vector<TrackCallPtr>& trackCalls) = 0;
  virtual std::shared_ptr<const TrackCallFactoryBase> GetTrackCallFactory() const = 0;

  virtual std::optional<std::int64_t> AppLoadId() = 0;
  virtual std::optional<std::int64_t> InitializeAppLoadId() = 0;
  virtual std::optional<std::int64_t> RefreshAppLoadId() = 0;

  virtual void Dispose() = 0;
};

inline SendKeyTask TrackServiceBase::BuildSendKey(const BuildSendKeyArgs&) {
  return SendKeyTask::FromResult(SendKeyResult::Failure(TrackResult::Error({}, std::string(NotOfferedMessage))));
}
inline SendKeyTask TrackServiceBase::RebuildSendKey(const RebuildSendKeyArgs&) {
  return SendKeyTask::FromResult(SendKeyResult::Failure(TrackResult::Error({}, std::string(NotOfferedMessage))));
}
inline AnalyticsFlowTask TrackServiceBase::GetAnalyticsFlow(const std::string&) {
  return AnalyticsFlowTask::FromResult(
      AnalyticsFlowResult::Failure(TrackResult::Error({}, std::string(NotOfferedMessage))));
}
inline AnalyticsFlowTask TrackServiceBase::GetSandboxAndAnalyticsFlow(const std::string&) {
  return AnalyticsFlowTask::FromResult(
      AnalyticsFlowResult::Failure(TrackResult::Error({}, std::string(NotOfferedMessage))));
}
inline TrackMultiTask TrackServiceBase::LogMulti(const std::vector<TrackCallPtr>&) {
  return TrackMultiTask::FromResult(
      TrackMultiResult::Failure(TrackResult::Error({}, std::string(NotOfferedMessage)), false));
}
inline TrackMultiTask TrackServiceBase::LogMultiCount(const std::vector<TrackCallPtr>&) {
  return TrackMultiTask::FromResult(
      TrackMultiResult::Failure(TrackResult::Error({}, std::string(NotOfferedMessage)), false));
}

}  // namespace Qavix::Qdk::Services::Track
