#pragma once

// The road of every analytics event. A typed call becomes a track call, is stamped with the app
// load id and the player id, passes the flood limit on queued calls, goes into its priority's
// batcher and queue file, and is accepted at once (the caller never learns about delivery).
//
// Priorities: only "install", "installSendKey", "milestone", "demographic",
// "socialNetworkTransition", "level", "payment", "economy", "uninstall", "session" and "language"
// go high (the package's predicate); count calls are always normal.
//
// Delivery policy of a formed batch:
// - offline, no logged-in session, or backing off: the batch is put back without counting a retry
//   and without counting toward the flood limits; nothing is written or deleted;
// - otherwise its calls get their batch uuid and indexes (calls sent before keep theirs), the
//   store writes them to disk under those ids, and only then is the batch posted. When the request
//   ends:
//   - delivered: the calls leave the store; the back-off is reset; the flush reports success;
//   - refused for good (another 4xx, a 200 that is not a batch reply, failed standard properties):
//     one error line in the log (status, batch uuid, call count, the first 200 characters of the
//     reply), every call reported through OnCallDropped as RefusedByServer, the calls leave the
//     store, the back-off is reset, the flush reports failure;
//   - not delivered (time-out, no response, 408, 429, 500 and above, a faulted or canceled
//     request): the calls stay on disk under their ids and are queued again, and the priority
//     backs off: no batch of it leaves for the flush interval, then twice that, and so on up to
//     MaxRetryDelay, each wait shortened by a random fifth at most; a success resets it. An outage
//     never counts a retry; only a faulted or canceled request counts one for high-priority calls
//     (given up after 5).
// - flood control: at most maxBatchesSentBeforeFlood batches and maxCallsSentBeforeFlood calls
//   leave, and maxCallsQueuedBeforeFlood calls are accepted, in any floodTime; only batches that
//   actually leave count, and a batch sent again counts once (its calls counted when they first
//   left). What does not fit is dropped and reported through OnCallDropped.
// Calls left in the queue files by an earlier run are queued again, unstamped, when the service is
// built. Everything runs on the main thread.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/tasks/IMonotonicClock.h"
#include "sdk/foundation/threading/Batcher.h"
#include "sdk/foundation/threading/IHeartBeat.h"
#include "sdk/services/common/ServiceClientBase.h"
#include "sdk/services/track/BatchedTrackServiceBase.h"
#include "sdk/services/track/BatchedTrackSettings.h"
#include "sdk/services/track/FloodWindow.h"
#include "sdk/services/track/IBatchedTrackStorage.h"
#include "sdk/services/track/TrackAppLoadIdProviderBase.h"
#include "sdk/services/track/TrackHooks.h"

namespace Qavix::Qdk::Services::Track {

class BatchedTrackService : public BatchedTrackServiceBase {
 public:
  using TrackBatcher = Qavix::Core::Threading::Batcher<TrackCallPtr>;
  using PriorityCheck = std::function<bool(const TrackCallBase&)>;
  using OnlineCheck = std::function<bool()>;

  BatchedTrackService(std::shared_ptr<TrackServiceBase> trackService,
                      std::shared_ptr<Common::IServiceClient> serviceClient, OnlineCheck isOnline,
                      std::shared_ptr<Qavix::Core::Threading::IHeartBeat> heartBeat,
                      std::shared_ptr<BatchedTrackSettings> batchedTrackSettings,
                      std::shared_ptr<IBatchedTrackStorage> normalPriorityStorage,
                      std::shared_ptr<IBatchedTrackStorage> highPriorityStorage, PriorityCheck checkHighPriority,
                      std::shared_ptr<TrackAppLoadIdProviderBase> appLoadIdProvider,
                      std::shared_ptr<TrackHooks> trackHooks, Engine::Tasks::IMonotonicClock* clock = nullptr);
  ~BatchedTrackService() override;
  BatchedTrackService(const BatchedTrackService&) = delete;
  BatchedTrackService& operator=(const BatchedTrackService&) = delete;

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

  // Passed to the JSON client after a disposal check.
  SendKeyTask BuildSendKey(const BuildSendKeyArgs& args) override;
  SendKeyTask RebuildSendKey(const RebuildSendKeyArgs& args) override;
  AnalyticsFlowTask GetAnalyticsFlow(const std::string& appId) override;
  AnalyticsFlowTask GetSandboxAndAnalyticsFlow(const std::string& appId) override;
  TrackMultiTask LogMulti(const std::vector<TrackCallPtr>& trackCalls) override;
  TrackMultiTask LogMultiCount(const std::vector<TrackCallPtr>& countCalls) override;

  LogBatchTask LogBatch(const std::vector<TrackCallPtr>& trackCalls) override;
  std::shared_ptr<const TrackCallFactoryBase> GetTrackCallFactory() const override;

  std::optional<std::int64_t> AppLoadId() override;
  std::optional<std::int64_t> InitializeAppLoadId() override;
  std::optional<std::int64_t> RefreshAppLoadId() override;

  void SendImmediately() override;
  void PauseBatchers() override;
  void ResumeBatchers() override;
  void Dispose() override;
  bool IsDisposed() const { return _disposed; }
  // The current back-off of a priority after failed sends; zero after a success.
  std::chrono::nanoseconds RetryDelay(bool highPriority) const;

  // Queued calls per priority (tests, diagnostics).
  int QueuedCalls(bool highPriority) const;
  // Batches of both priorities on their way: being written to their files, or posted and not yet
  // answered. With no call queued either, every call accepted so far was delivered or dropped.
  int BatchesInFlight() const;

  static const char* const ServiceDisposedMessage;
  static constexpr std::chrono::nanoseconds MaxRetryDelay = std::chrono::minutes(5);
  static constexpr std::size_t RefusalReplyChars = 200;

 private:
  TrackTask Accept(const TrackCallPtr& call, bool writePlayerId);
  void AddTrackCall(const TrackCallPtr& call, bool store, bool newCall, bool writePlayerId);
  void HandleOnBeforeBatch(std::vector<Qavix::Core::Threading::CancelableJob<TrackCallPtr>>& jobs, bool isHigh);
  void SendTrackBatch(const std::vector<TrackCallPtr>& calls,
                      const std::function<void(Qavix::Core::Threading::BatchRetryType)>& callback, bool isHigh);
  void Post(const std::vector<TrackCallPtr>& calls,
            const std::function<void(Qavix::Core::Threading::BatchRetryType)>& callback,
            const std::shared_ptr<IBatchedTrackStorage>& storage, int batchId, bool isHigh);
  void ReportRefused(const LogBatchOutcome& outcome, const std::vector<TrackCallPtr>& calls, bool isHigh);
  static void AssignBatchIds(const std::vector<TrackCallPtr>& calls);
  bool CanSend(bool isHigh) const;
  void BackOff(bool isHigh);
  void HandleJobDropped(const Qavix::Core::Threading::JobDroppedEventArgs<TrackCallPtr>& e, bool isHigh);
  void HandleCallLoaded(const TrackCallPtr& call);
  void RaiseOnBatchFlush(bool success, bool isHigh);
  int CheckFloodControl(int count, FloodWindow& window, int max);
  bool IsHigh(const TrackCallBase& call) const { return _checkHighPriority && _checkHighPriority(call); }

  std::shared_ptr<TrackServiceBase> _trackService;
  std::shared_ptr<Common::IServiceClient> _serviceClient;
  std::shared_ptr<TrackHooks> _trackHooks;
  std::shared_ptr<IBatchedTrackStorage> _normalPriorityStorage;
  std::shared_ptr<IBatchedTrackStorage> _highPriorityStorage;
  std::unique_ptr<TrackBatcher> _batcher;
  std::unique_ptr<TrackBatcher> _highPriorityBatcher;
  OnlineCheck _isOnline;
  PriorityCheck _checkHighPriority;
  std::shared_ptr<BatchedTrackSettings> _batchedTrackSettings;
  FloodWindow _batchFloodWindow;
  FloodWindow _callSentFloodWindow;
  FloodWindow _callQueuedFloodWindow;
  std::shared_ptr<TrackAppLoadIdProviderBase> _appLoadIdProvider;
  Engine::Tasks::IMonotonicClock& _clock;
  struct RetryState {
    std::chrono::nanoseconds delay{0};
    std::chrono::nanoseconds notBefore = std::chrono::nanoseconds::min();
  };
  RetryState _retry[2];  // normal, high
  std::minstd_rand _random;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  bool _configured = false;
  bool _disposed = false;
};

}  // namespace Qavix::Qdk::Services::Track
