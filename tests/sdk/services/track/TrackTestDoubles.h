/*
 * Lets a test play both sides around a track service: it reads what was sent from public fields
 * and counters, and decides the answers itself. The client needs LogIn before it reports user
 * authentication, and a NextReply before a text request can succeed. Batches given to the scripted
 * service wait in a queue until the test answers them by position. The memory store needs Init
 * before it keeps calls, then switches between two slots as batches begin and end.
 */
#pragma once

// Stand-ins for the neighbours of the batched track service: a service client that only knows its
// session, a track client whose batch requests the test completes by hand, and a store in memory.

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/TaskCompletionSource.h"
#include "sdk/foundation/log/IAppender.h"
#include "sdk/services/common/ServiceClientBase.h"
#include "sdk/services/track/IBatchedTrackStorage.h"
#include "sdk/services/track/JsonTrackCallFactory.h"
#include "sdk/services/track/TrackServiceBase.h"

namespace Qavix::Qdk::Services::Track {

class SessionOnlyServiceClient : public Common::IServiceClient {
 public:
  // A session with token and player id, so the client has user authentication.
  void LogIn(std::int64_t playerId);
  // Drops only the client's own reference; a session held elsewhere lives on.
  void LogOut() { _session.reset(); }

  // A session alone isn't enough: one passed to SetSession without a token leaves this false.
  bool HasUserAuth() const override { return _session && _session->HasToken(); }
  bool HasInternalAuth() const override { return false; }
  Common::SessionPtr Session() const override { return _session; }
  Common::JsonTask RequestJson(const Common::OptionalText&, Common::WebMethod) override;
  Common::JsonTask RequestJson(const Common::OptionalText&, Common::WebMethod,
                               const Common::JsonDictionaryPtr&) override;
  Common::JsonTask RequestJsonWithString(const Common::OptionalText&, Common::WebMethod,
                                         const Common::OptionalText&) override;
  Common::JsonTask RequestJson(const Common::OptionalText&, Common::WebMethod, const Common::JsonDictionaryPtr&,
                               const Common::SessionPtr&) override;
  Common::StringTask RequestString(const Common::OptionalText&, Common::WebMethod,
                                   const Common::JsonDictionaryPtr&) override;
  Common::StringTask RequestString(const Common::OptionalText&, Common::WebMethod) override;
  Common::StringTask RequestString(const Common::OptionalText&, Common::WebMethod,
                                   const Common::OptionalText&) override;
  Common::StringTask RequestString(const Common::OptionalText&, Common::WebMethod, const Common::JsonDictionaryPtr&,
                                   const Common::SessionPtr&) override;
  // Already complete, so code that waits for the client goes on without delay.
  Engine::Tasks::Task<> WaitForReady() override { return Engine::Tasks::Task<>::CompletedTask(); }
  void SetInternalAuth() override {}
  void SetInternalAuth(const Common::OptionalText&) override {}
  // Takes the session as it is, and a null one has the effect of LogOut. Observers of SessionIsSet
  // are not told.
  void SetSession(Common::SessionPtr session) override { _session = std::move(session); }
  void SetAdditionnalHeaders(std::optional<Common::OrderedHeaders>) override {}
  void SetQxAppLoadId(std::optional<std::int64_t> id) override { LastAppLoadIdHeader = id; }
  // Code under test can subscribe to this and to Ready, but nothing in the class raises either of
  // them.
  Qavix::Core::Util::Notification<>& SessionIsSet() override { return _sessionIsSet; }
  Qavix::Core::Util::Notification<>& Ready() override { return _ready; }

  // Holds the latest value only. Empty can mean that no id was set or that the id was cleared.
  std::optional<std::int64_t> LastAppLoadIdHeader;
  // Text requests: recorded, answered with NextReply when set (else a failure without response).
  std::vector<std::pair<std::string, std::string>> Posted;
  std::optional<Common::StringTask> NextReply;

 private:
  Common::SessionPtr _session;
  Qavix::Core::Util::Notification<> _sessionIsSet;
  Qavix::Core::Util::Notification<> _ready;
};

// Keeps the lines written to the SDK logger's appenders.
class RecordingAppender : public Qavix::Core::QLogger::IAppender {
 public:
  void WriteMessage(Qavix::Core::QLogger::LogLevel, const std::string&, const std::string& message,
                    const std::exception_ptr&) override {
    // Messages may come from several threads, so adding a line takes the lock. Reading Lines
    // doesn't, so read it once logging has stopped. Level, exception and the other text are
    // dropped.
    std::lock_guard lock(_mutex);
    Lines.push_back(message);
  }
  std::vector<std::string> Lines;

 private:
  std::mutex _mutex;
};

// Batch requests stay pending until the test answers them.
class ScriptedTrackService : public TrackServiceBase {
 public:
  // Keeps the calls next to the promise for their outcome. It is held by shared pointer so that it
  // can leave the queue before the promise is completed.
  struct Request {
    std::vector<TrackCallPtr> calls;
    Engine::Tasks::TaskCompletionSource<LogBatchOutcome> reply;
  };

  // The index is the position among the batches still waiting, so the default answers the oldest
  // one. Calling Deliver() twice answers the first two batches in the order they were sent.
  void Deliver(std::size_t i = 0);
  void FailRetryable(std::size_t i = 0);
  void FailForGood(std::size_t i = 0);
  void Fault(std::size_t i = 0);
  std::size_t Pending() const { return _requests.size(); }
  // The list is a copy, but its entries point to the same call objects the sender holds, so tags
  // or batch ids changed later are visible through it.
  std::vector<TrackCallPtr> PendingCalls(std::size_t i = 0) const { return _requests.at(i)->calls; }
  // Includes calls whose batch was already answered, while Pending counts just the open batches.
  std::size_t SentCalls() const { return _sentCalls; }

  // The methods for single calls all report success at once and leave no trace, so only LogBatch
  // affects Pending and SentCalls.
  TrackTask LogCount(const std::string&, std::optional<std::int64_t>, const std::optional<Taxonomy>&, const OptText&,
                     std::optional<bool> = std::nullopt, std::optional<double> = std::nullopt, OptTime = std::nullopt,
                     const OptText& = std::nullopt) override {
    return Unused();
  }
  TrackTask LogCountDetail(const CountDetailArgs&) override { return Unused(); }
  TrackTask LogPerf(const PerfArgs&) override { return Unused(); }
  TrackTask LogLanguage(const LanguageArgs&) override { return Unused(); }
  TrackTask LogDemographic(const DemographicArgs&) override { return Unused(); }
  TrackTask LogVisit(const VisitArgs&) override { return Unused(); }
  TrackTask LogSession(const SessionArgs&) override { return Unused(); }
  TrackTask LogInstall(const InstallArgs&) override { return Unused(); }
  TrackTask LogUninstall(const UninstallArgs&) override { return Unused(); }
  TrackTask LogAssociate(const AssociateArgs&) override { return Unused(); }
  TrackTask LogMilestone(const MilestoneArgs&) override { return Unused(); }
  TrackTask LogLevel(const LevelArgs&) override { return Unused(); }
  TrackTask LogMessage(const MessageArgs&) override { return Unused(); }
  TrackTask LogMessageClickSendKey(const MessageClickSendKeyArgs&) override { return Unused(); }
  TrackTask LogMessageClick(const MessageClickArgs&) override { return Unused(); }
  TrackTask LogEconomy(const EconomyArgs&) override { return Unused(); }
  TrackTask LogPayment(const PaymentArgs&) override { return Unused(); }
  TrackTask LogNumFriends(const NumFriendsArgs&) override { return Unused(); }
  TrackTask LogEncryptAssociate(const EncryptAssociateArgs&) override { return Unused(); }
  TrackTask LogSocialNetworkTransition(const SocialNetworkTransitionArgs&) override { return Unused(); }
  TrackTask LogVisitSendKey(const VisitSendKeyArgs&) override { return Unused(); }
  TrackTask LogPreInstall(const PreInstallArgs&) override { return Unused(); }
  TrackTask LogInstallSendKey(const SendKeyInstallArgs&) override { return Unused(); }
  TrackTask LogPreinstallSendkey(const SendKeyInstallArgs&) override { return Unused(); }
  TrackTask LogUserAgent(const UserAgentArgs&) override { return Unused(); }
  TrackTask LogAppFriend(const AppFriendArgs&) override { return Unused(); }
  TrackTask LogAuth(const AuthArgs&) override { return Unused(); }
  TrackTask LogMessageSendKey(const MessageSendKeyArgs&) override { return Unused(); }
  TrackTask LogSocial(const SocialArgs&) override { return Unused(); }
  TrackTask LogGoodsPurchase(const GoodsArgs&) override { return Unused(); }
  TrackTask LogGoodsUse(const GoodsArgs&) override { return Unused(); }
  LogBatchTask LogBatch(const std::vector<TrackCallPtr>& trackCalls) override;
  // This is the real JSON factory, so calls made through this double have the same form as those
  // of the JSON service.
  std::shared_ptr<const TrackCallFactoryBase> GetTrackCallFactory() const override { return _factory; }
  std::optional<std::int64_t> AppLoadId() override { return std::nullopt; }
  std::optional<std::int64_t> InitializeAppLoadId() override { return std::nullopt; }
  std::optional<std::int64_t> RefreshAppLoadId() override { return std::nullopt; }
  void Dispose() override {}

 private:
  // Success is the answer here, unlike the client's unused requests, which fail.
  static TrackTask Unused() { return TrackTask::FromResult(TrackResult::Success()); }
  void Finish(std::size_t i, const std::function<void(Engine::Tasks::TaskCompletionSource<LogBatchOutcome>&)>& f);

  std::shared_ptr<JsonTrackCallFactory> _factory = std::make_shared<JsonTrackCallFactory>();
  // In the order of sending, with answered batches taken out.
  std::deque<std::shared_ptr<Request>> _requests;
  std::size_t _sentCalls = 0;
};

// Keeps the current batch's calls by batch id, as the file store keeps its files.
class MemoryTrackStorage : public IBatchedTrackStorage {
 public:
  bool IsDisposed() const override { return _disposed; }
  void Init() override { _initialized = true; }
  // Calls stored before Init or after Dispose are dropped without an error, so Kept stays as it
  // was.
  void Store(const TrackCallPtr& job) override {
    if (_initialized && !_disposed) Batches[_current].push_back(job);
  }
  // Switches to the other slot and returns the one just closed, which the caller later passes to
  // EndBatch. Say a is stored in slot 0: BeginBatch returns 0, b then goes to slot 1, EndBatch(0)
  // removes a, and Kept is 1.
  int BeginBatch() override {
    const int old = _current;
    _current = old == 0 ? 1 : 0;
    // With only two slots, beginning again before the older batch has ended drops that batch's
    // calls.
    Batches[_current].clear();
    return old;
  }
  // The id is used directly as an array index, so it must be 0 or 1, as returned by BeginBatch.
  // Ended goes up even if the slot was already empty.
  void EndBatch(int batchId) override {
    Batches[batchId].clear();
    ++Ended;
  }
  // Stops further storing but leaves the slots alone, so a test can still look at what was kept.
  void Dispose() override { _disposed = true; }
  // Raises the event for a call as if it had been left over from an earlier run. The call isn't
  // put into a slot, so Kept doesn't change unless a listener stores it.
  void Load(const TrackCallPtr& call) {
    TrackCallEventArgs args{call};
    OnTrackCallsLoaded.Raise(this, args);
  }
  // Covers the open slot and the closed one, that is, calls whose batch has not ended yet.
  std::size_t Kept() const { return Batches[0].size() + Batches[1].size(); }

  std::vector<TrackCallPtr> Batches[2];
  int Ended = 0;

 private:
  // The slot that Store writes to, either 0 or 1.
  int _current = 0;
  bool _initialized = false;
  bool _disposed = false;
};

}  // namespace Qavix::Qdk::Services::Track
