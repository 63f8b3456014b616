#pragma once

// The JSON client of the track service: what it writes to the network.
//
// Batch request, POST "/track/logBatch":
//   {"batches":[{"batchUuid":U,"records":[{<call pairs>,"qtrackEvent":T,"index":I[,"phylum":NOW]},..]},..],
//    <standard properties>[,"playerId":"P"][,"appLoadId":"A"]}
// Calls that already carry a batch uuid (they were sent before and are retried) keep it and their
// index; new calls get a fresh uuid and indexes from 0. Groups appear in the order they were opened.
// Reply (no envelope): {"batches":N,"batchResults":[{"batchUuid":U,"httpCode":H,"errorCode":E,
// "errorMsg":M,"records":[{"index":I,"errorCode":E,"errorMsg":M}]}]}; per-call errors are reported,
// never retried.
//
// Retry policy of a failed request (the batched service acts on it):
// - retryable: the service client's time-out, no response at all, HTTP 408, 429 and 500 or above;
// - not retryable: any other HTTP error status, a 200 reply that is not a batch reply, failed
//   standard properties, a missing call list.
// A faulted or canceled request task is passed on as such (the batched service retries it).
//
// Further requests: "/track/buildSendKey" and "/track/rebuildSendKey" (the send-key fields, then
// "qid" and "clientId"), "/track/getAnalyticsFlow" and "/track/getSandboxAndAnalyticsFlow"
// ({"appId":A}), "/track/logMulti" ({"data":[records]}) and "/track/logMultiCount"
// ({"logs":[count records]}); the last two carry the standard properties, "playerId" and
// "appLoadId" as the single-call requests do.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/services/common/ServiceClientBase.h"
#include "sdk/services/track/JsonTrackCallFactory.h"
#include "sdk/services/track/StandardPropsStrategyBase.h"
#include "sdk/services/track/TrackAppLoadIdProviderBase.h"
#include "sdk/services/track/TrackHooks.h"
#include "sdk/services/track/TrackServiceBase.h"

namespace Qavix::Qdk::Services::Track {

class TrackServiceJson : public TrackServiceBase {
 public:
  static constexpr const char* LogBatchPath = "/track/logBatch";

  TrackServiceJson(std::shared_ptr<Common::IServiceClient> serviceClient,
                   std::shared_ptr<const StandardPropsStrategyBase> standardPropsStrategy,
                   std::shared_ptr<TrackAppLoadIdProviderBase> appLoadIdProvider,
                   std::shared_ptr<TrackHooks> trackHooks);

  TrackTask LogCount(const std::string& counter, std::optional<std::int64_t> value,
                     const std::optional<Taxonomy>& taxonomy, const OptText& attribute,
                     std::optional<bool> sampleByUser = std::nullopt, std::optional<double> sampleRate = std::nullopt,
                     OptTime overrideFromTime = std::nullopt, const OptText& overrideAppId = std::nullopt) override;
  TrackTask LogCountDetail(const CountDetailArgs& args) override;
  TrackTask LogPerf(const PerfArgs& args) override;
  TrackTask LogLanguage(const LanguageArgs& args) override;
  TrackTask LogDemographic(const DemographicArgs& args) override;
  TrackTask LogVisit(const VisitArgs& args) override;
  TrackTask LogSession(const SessionArgs& args) override;
  TrackTask LogInstall(const InstallArgs& args) override;
  TrackTask LogUninstall(const UninstallArgs& args) override;
  TrackTask LogAssociate(const AssociateArgs& args) override;
  TrackTask LogMilestone(const MilestoneArgs& args) override;
  TrackTask LogLevel(const LevelArgs& args) override;
  TrackTask LogMessage(const MessageArgs& args) override;
  TrackTask LogMessageClickSendKey(const MessageClickSendKeyArgs& args) override;
  TrackTask LogMessageClick(const MessageClickArgs& args) override;
  TrackTask LogEconomy(const EconomyArgs& args) override;
  TrackTask LogPayment(const PaymentArgs& args) override;
  TrackTask LogNumFriends(const NumFriendsArgs& args) override;
  TrackTask LogEncryptAssociate(const EncryptAssociateArgs& args) override;
  TrackTask LogSocialNetworkTransition(const SocialNetworkTransitionArgs& args) override;
  TrackTask LogVisitSendKey(const VisitSendKeyArgs& args) override;
  TrackTask LogPreInstall(const PreInstallArgs& args) override;
  TrackTask LogInstallSendKey(const SendKeyInstallArgs& args) override;
  TrackTask LogPreinstallSendkey(const SendKeyInstallArgs& args) override;
  TrackTask LogUserAgent(const UserAgentArgs& args) override;
  TrackTask LogAppFriend(const AppFriendArgs& args) override;
  TrackTask LogAuth(const AuthArgs& args) override;
  TrackTask LogMessageSendKey(const MessageSendKeyArgs& args) override;
  TrackTask LogSocial(const SocialArgs& args) override;
  TrackTask LogGoodsPurchase(const GoodsArgs& args) override;
  TrackTask LogGoodsUse(const GoodsArgs& args) override;

  SendKeyTask BuildSendKey(const BuildSendKeyArgs& args) override;
  SendKeyTask RebuildSendKey(const RebuildSendKeyArgs& args) override;
  AnalyticsFlowTask GetAnalyticsFlow(const std::string& appId) override;
  AnalyticsFlowTask GetSandboxAndAnalyticsFlow(const std::string& appId) override;
  TrackMultiTask LogMulti(const std::vector<TrackCallPtr>& trackCalls) override;
  TrackMultiTask LogMultiCount(const std::vector<TrackCallPtr>& countCalls) override;

  LogBatchTask LogBatch(const std::vector<TrackCallPtr>& trackCalls) override;
  std::shared_ptr<const TrackCallFactoryBase> GetTrackCallFactory() const override { return _factory; }

  std::optional<std::int64_t> AppLoadId() override;
  std::optional<std::int64_t> InitializeAppLoadId() override;
  std::optional<std::int64_t> RefreshAppLoadId() override;
  void Dispose() override {}

  // The request body of a batch, or none when the standard properties cannot be written. Gives
  // new calls their batch uuid and index (the calls are changed).
  std::optional<std::string> BuildBatchBody(const std::vector<TrackCallPtr>& trackCalls);
  // The per-call results of a reply body; throws on a reply that is not a batch reply.
  static LogBatchResult ParseBatchReply(const std::string& body, const std::vector<TrackCallPtr>& trackCalls);
  // Whether a failed request may be sent again (see the policy above).
  static bool IsRetryableFailure(const Common::StringResult& result);

  // Replies of the requests that are not batches. No format is fixed for them beyond the members
  // they carry, so each is read as the service envelope allows: the member "data" of an object that
  // has one, else the body itself. Each throws on a reply it cannot read.
  // A send key: a JSON string, or an object with the string member "sendKey".
  static std::string ParseSendKeyReply(const std::string& body);
  // An object with the string "analyticsFlow" and the flag "isSandbox" (false when absent).
  static AnalyticsFlowResponse ParseAnalyticsFlowReply(const std::string& body);
  // One flag per call in an array of that length, or a single true for all of them.
  static std::vector<bool> ParseMultiReply(const std::string& body, std::size_t calls);

 private:
  void WriteSessionAndLoadId(TrackJsonFragment& body);
  TrackTask SendSingle(const TrackCallPtr& call);
  AnalyticsFlowTask RequestAnalyticsFlow(const char* path, const std::string& appId);
  TrackMultiTask SendMulti(const char* path, const char* member, const std::vector<TrackCallPtr>& calls);
  // Writes the send-key fields (`write`), then "qid" and "clientId", and posts them.
  SendKeyTask RequestSendKey(const char* path, const char* failedCheck,
                             const std::function<bool(TrackJsonFragment&)>& write);

  std::shared_ptr<Common::IServiceClient> _serviceClient;
  std::shared_ptr<const JsonTrackCallFactory> _factory;
  std::shared_ptr<const StandardPropsStrategyBase> _standardPropsStrategy;
  std::shared_ptr<TrackAppLoadIdProviderBase> _appLoadIdProvider;
  std::shared_ptr<TrackHooks> _trackHooks;
};

}  // namespace Qavix::Qdk::Services::Track
