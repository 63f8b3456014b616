#include "sdk/services/track/BatchedTrackService.h"

#include <algorithm>

#include "sdk/services/track/TrackLog.h"
#include "sdk/services/track/TrackPreconditions.h"
#include "sdk/services/track/TrackUtils.h"

namespace Qavix::Qdk::Services::Track {

using Qavix::Core::Threading::BatchRetryType;
using Qavix::Core::Threading::CancelableJob;
using Qavix::Core::Threading::JobBatchEventArgs;
using Qavix::Core::Threading::JobDroppedCause;
using Qavix::Core::Threading::JobDroppedEventArgs;

const char* const BatchedTrackService::ServiceDisposedMessage = "BatchedTrackService is disposed";

namespace {

const TrackTask& SuccessTask() {
  static const TrackTask task = TrackTask::FromResult(TrackResult::Success());
  return task;
}

const TrackTask& ServiceDisposedTask() {
  static const TrackTask task = TrackTask::FromResult(TrackResult::Error(
      TrackCallDroppedCause::ServiceDisposed, std::string(BatchedTrackService::ServiceDisposedMessage)));
  return task;
}

const TrackTask& PreconditionFailedTask() {
  static const TrackTask task = TrackTask::FromResult(
      TrackResult::Error(TrackCallDroppedCause::PreconditionFailed, std::string("Precondition failed")));
  return task;
}

bool ValidType(const TrackCallPtr& call) {
  return call && !call->TrackType().empty() && call->TrackType().find('\0') == std::string::npos;
}

}  // namespace

BatchedTrackService::BatchedTrackService(std::shared_ptr<TrackServiceBase> trackService,
                                         std::shared_ptr<Common::IServiceClient> serviceClient, OnlineCheck isOnline,
                                         std::shared_ptr<Qavix::Core::Threading::IHeartBeat> heartBeat,
                                         std::shared_ptr<BatchedTrackSettings> batchedTrackSettings,
                                         std::shared_ptr<IBatchedTrackStorage> normalPriorityStorage,
                                         std::shared_ptr<IBatchedTrackStorage> highPriorityStorage,
                                         PriorityCheck checkHighPriority,
                                         std::shared_ptr<TrackAppLoadIdProviderBase> appLoadIdProvider,
                                         std::shared_ptr<TrackHooks> trackHooks, Engine::Tasks::IMonotonicClock* clock)
    : _clock(clock ? *clock : Engine::Tasks::SystemClock()), _random(std::random_device{}()) {
  bool ok = TrackPreconditions::Check(trackService != nullptr, "trackService");
  ok = TrackPreconditions::Check(heartBeat != nullptr, "heartBeat") && ok;
  ok = TrackPreconditions::Check(batchedTrackSettings != nullptr, "batchedTrackSettings") && ok;
  ok = TrackPreconditions::Check(normalPriorityStorage != nullptr, "normalPriorityStorage") && ok;
  ok = TrackPreconditions::Check(highPriorityStorage != nullptr, "highPriorityStorage") && ok;
  ok = TrackPreconditions::Check(appLoadIdProvider != nullptr, "appLoadIdProvider") && ok;
  ok = TrackPreconditions::Check(trackHooks != nullptr, "trackHooks") && ok;
  if (!ok) {
    _disposed = true;
    return;
  }
  _trackService = std::move(trackService);
  _serviceClient = std::move(serviceClient);
  _isOnline = isOnline ? std::move(isOnline) : OnlineCheck([] { return true; });
  _batchedTrackSettings = std::move(batchedTrackSettings);
  _normalPriorityStorage = std::move(normalPriorityStorage);
  _highPriorityStorage = std::move(highPriorityStorage);
  _checkHighPriority = std::move(checkHighPriority);
  _appLoadIdProvider = std::move(appLoadIdProvider);
  _trackHooks = std::move(trackHooks);

  _batcher = std::make_unique<TrackBatcher>(
      heartBeat,
      [this](const std::vector<TrackCallPtr>& calls, std::function<void(BatchRetryType)> callback) {
        SendTrackBatch(calls, callback, false);
      },
      _batchedTrackSettings->NormalPrioritySettings(), &_clock);
  _highPriorityBatcher = std::make_unique<TrackBatcher>(
      heartBeat,
      [this](const std::vector<TrackCallPtr>& calls, std::function<void(BatchRetryType)> callback) {
        SendTrackBatch(calls, callback, true);
      },
      _batchedTrackSettings->HighPrioritySettings(), &_clock);
  _configured = true;

  _batcher->OnBeforeBatch().Subscribe(
      [this](const TrackBatcher&, const JobBatchEventArgs<TrackCallPtr>& e) { HandleOnBeforeBatch(e.Jobs, false); });
  _highPriorityBatcher->OnBeforeBatch().Subscribe(
      [this](const TrackBatcher&, const JobBatchEventArgs<TrackCallPtr>& e) { HandleOnBeforeBatch(e.Jobs, true); });
  _batcher->OnJobDropped().Subscribe(
      [this](const TrackBatcher&, const JobDroppedEventArgs<TrackCallPtr>& e) { HandleJobDropped(e, false); });
  _highPriorityBatcher->OnJobDropped().Subscribe(
      [this](const TrackBatcher&, const JobDroppedEventArgs<TrackCallPtr>& e) { HandleJobDropped(e, true); });
  auto alive = _alive;
  auto onLoaded = [this, alive](const void*, const TrackCallEventArgs& e) {
    if (*alive) HandleCallLoaded(e.TrackCall);
  };
  _normalPriorityStorage->OnTrackCallsLoaded.Add(onLoaded);
  _highPriorityStorage->OnTrackCallsLoaded.Add(onLoaded);

  _normalPriorityStorage->Init();
  _highPriorityStorage->Init();
}

BatchedTrackService::~BatchedTrackService() {
  *_alive = false;
  Dispose();
}

TrackTask BatchedTrackService::Accept(const TrackCallPtr& call, bool writePlayerId) {
  if (_disposed) return ServiceDisposedTask();
  if (!call) return PreconditionFailedTask();
  AddTrackCall(call, true, true, writePlayerId);
  return SuccessTask();
}

void BatchedTrackService::AddTrackCall(const TrackCallPtr& call, bool store, bool newCall, bool writePlayerId) {
  if (!call) return;
  if (newCall) {
    if (auto id = _appLoadIdProvider->CurrentAppLoadId(this)) call->PutString("appLoadId", std::to_string(*id));
    _trackHooks->RaiseTrackCallsGenerated(call->TrackType(), 1);
  }
  if (writePlayerId && _serviceClient) {
    auto session = _serviceClient->Session();
    if (session && session->HasPlayerId()) call->PutString("playerId", session->PlayerId().ToString());
  }
  const bool isHigh = IsHigh(*call);
  auto& storage = isHigh ? _highPriorityStorage : _normalPriorityStorage;
  if (CheckFloodControl(1, _callQueuedFloodWindow, _batchedTrackSettings->MaxCallsQueuedBeforeFlood()) != 0) {
    storage->Forget(call);  // a call read back from disk is kept there until now
    TrackCallDroppedEventArgs dropped{call, TrackCallDroppedCause::CallsQueuedMaxFloodControl, std::nullopt, isHigh};
    OnCallDropped.Raise(this, dropped);
    return;
  }
  if (!ValidType(call)) {
    storage->Forget(call);
    return;
  }
  if (isHigh) {
    _highPriorityBatcher->Add(call);
    if (store) _highPriorityStorage->Store(call);
  } else {
    _batcher->Add(call);
    if (store) _normalPriorityStorage->Store(call);
  }
}

int BatchedTrackService::CheckFloodControl(int count, FloodWindow& window, int max) {
  return window.Check(count, max, _batchedTrackSettings->FloodTime(), _clock.Now());
}

bool BatchedTrackService::CanSend(bool isHigh) const {
  if (_disposed || !_serviceClient || !_serviceClient->HasUserAuth() || !_isOnline()) return false;
  return _clock.Now() >= _retry[isHigh ? 1 : 0].notBefore;
}

std::chrono::nanoseconds BatchedTrackService::RetryDelay(bool isHigh) const {
  return _retry[isHigh ? 1 : 0].delay;
}

void BatchedTrackService::BackOff(bool isHigh) {
  RetryState& state = _retry[isHigh ? 1 : 0];
  const auto& settings =
      isHigh ? _batchedTrackSettings->HighPrioritySettings() : _batchedTrackSettings->NormalPrioritySettings();
  std::chrono::nanoseconds first = settings ? settings->IntervalTimeSpan() : std::chrono::seconds(5);
  if (first <= std::chrono::nanoseconds::zero()) first = std::chrono::seconds(1);
  state.delay = state.delay <= std::chrono::nanoseconds::zero() ? first : std::min(state.delay * 2, MaxRetryDelay);
  // Up to a fifth less, so that many clients cut off by one outage do not come back in step.
  std::uniform_real_distribution<double> jitter(0.8, 1.0);
  const auto wait =
      std::chrono::nanoseconds(static_cast<std::int64_t>(static_cast<double>(state.delay.count()) * jitter(_random)));
  state.notBefore = _clock.Now() + wait;
}

void BatchedTrackService::HandleOnBeforeBatch(std::vector<CancelableJob<TrackCallPtr>>& jobs, bool isHigh) {
  if (OnBeforeSend.HasListeners()) {
    CancelableTrackBatchEventArgs args{&jobs, isHigh};
    OnBeforeSend.Raise(this, args);
  }
  // A batch that will not leave now (offline, before login, backing off) counts toward nothing,
  // and calls that already left once (they carry a batch uuid) were counted then.
  if (!CanSend(isHigh)) return;
  auto fresh = [](const CancelableJob<TrackCallPtr>& job) {
    return !job.IsCanceled && job.Job && !job.Job->BatchUuid();
  };
  const int k = static_cast<int>(std::count_if(jobs.begin(), jobs.end(), fresh));
  if (k == 0) return;
  if (CheckFloodControl(1, _batchFloodWindow, _batchedTrackSettings->MaxBatchesSentBeforeFlood()) >= 1) {
    for (auto& job : jobs) {
      if (!fresh(job)) continue;
      job.IsCanceled = true;
      job.CancelReason = "BatchesSentMaxFloodControl";
    }
    return;
  }
  const int over = CheckFloodControl(k, _callSentFloodWindow, _batchedTrackSettings->MaxCallsSentBeforeFlood());
  if (over < 1) return;
  int kept = 0;
  for (auto& job : jobs) {
    if (!fresh(job)) continue;
    if (kept < k - over) {
      ++kept;
      continue;
    }
    job.IsCanceled = true;
    job.CancelReason = "CallsSentMaxFloodControl";
  }
}

void BatchedTrackService::AssignBatchIds(const std::vector<TrackCallPtr>& calls) {
  std::optional<std::string> uuid;
  int nextIndex = 0;
  for (const auto& call : calls) {
    if (!call || call->BatchUuid()) continue;
    if (!uuid) uuid = TrackUtils::NewGuidText();
    call->SetBatch(*uuid, nextIndex++);
  }
}

void BatchedTrackService::SendTrackBatch(const std::vector<TrackCallPtr>& calls,
                                         const std::function<void(BatchRetryType)>& callback, bool isHigh) {
  if (!CanSend(isHigh)) {
    callback(BatchRetryType::UncountedRetry);
    RaiseOnBatchFlush(false, isHigh);
    return;
  }
  for (const auto& call : calls) call->AddTag(TrackCallTag::ProcessedThroughBatchedTrackService);
  // The ids are fixed, and kept on disk, before the request leaves: a batch sent again after a kill
  // carries the same uuid and indexes, so the server can tell it from a new one.
  AssignBatchIds(calls);
  auto storage = isHigh ? _highPriorityStorage : _normalPriorityStorage;
  auto alive = _alive;
  storage->BeginSend(calls, [this, alive, calls, callback, storage, isHigh](int batchId) {
    if (!*alive) return;
    if (_disposed) {
      callback(BatchRetryType::UncountedRetry);
      return;
    }
    Post(calls, callback, storage, batchId, isHigh);
  });
}

void BatchedTrackService::Post(const std::vector<TrackCallPtr>& calls,
                               const std::function<void(BatchRetryType)>& callback,
                               const std::shared_ptr<IBatchedTrackStorage>& storage, int batchId, bool isHigh) {
  auto alive = _alive;
  LogBatchTask request;
  try {
    request = _trackService->LogBatch(calls);
  } catch (...) { request = LogBatchTask::FromException(std::current_exception()); }
  (void)request.ContinueWith([this, alive, calls, callback, storage, batchId, isHigh](const LogBatchTask& task) {
    if (!*alive) return;
    if (task.IsCompletedSuccessfully() && task.Result().IsSuccessful()) {
      _retry[isHigh ? 1 : 0] = RetryState{};
      storage->Finished(batchId, calls);
      callback(BatchRetryType::None);
      if (OnAfterSent.HasListeners()) {
        TrackBatchEventArgs sent{calls, isHigh};
        OnAfterSent.Raise(this, sent);
      }
      RaiseOnBatchFlush(true, isHigh);
      return;
    }
    if (task.IsCompletedSuccessfully() && !task.Result().ErrorValue().IsRetryable) {
      // The server answered and will answer the same again: the batch is given up, said so once
      // in the log, and each call is reported dropped.
      _retry[isHigh ? 1 : 0] = RetryState{};
      ReportRefused(task.Result(), calls, isHigh);
      storage->Finished(batchId, calls);
      callback(BatchRetryType::None);
      RaiseOnBatchFlush(false, isHigh);
      return;
    }
    // The server was not reached or failed: the batch waits in its file under its ids and goes
    // again after the back-off. A faulted or canceled request (a fault of the client itself)
    // counts a retry for high-priority calls; an outage never counts, so it loses nothing.
    const bool faulted = !task.IsCompletedSuccessfully();
    if (task.IsFaulted()) (void)task.Exception();
    BackOff(isHigh);
    storage->Retried(batchId, calls);
    callback(faulted && isHigh ? BatchRetryType::CountedRetry : BatchRetryType::UncountedRetry);
    RaiseOnBatchFlush(false, isHigh);
  });
}

void BatchedTrackService::ReportRefused(const LogBatchOutcome& outcome, const std::vector<TrackCallPtr>& calls,
                                        bool isHigh) {
  const LogBatchError& error = outcome.ErrorValue();
  std::string uuids;
  for (const auto& call : calls) {
    if (!call || !call->BatchUuid() || uuids.find(*call->BatchUuid()) != std::string::npos) continue;
    if (!uuids.empty()) uuids += ",";
    uuids += *call->BatchUuid();
  }
  std::string line = "Track batch refused: status " + std::to_string(error.HttpStatus) + ", batch " +
                     (uuids.empty() ? std::string("none") : uuids) + ", " + std::to_string(calls.size()) +
                     " calls dropped, reply: " + TrackUtils::Utf8Prefix(error.Reply, RefusalReplyChars);
  TrackLog::Error(line);
  if (!OnCallDropped.HasListeners()) return;
  for (const auto& call : calls) {
    TrackCallDroppedEventArgs args{call, TrackCallDroppedCause::RefusedByServer, line, isHigh};
    OnCallDropped.Raise(this, args);
  }
}

void BatchedTrackService::HandleJobDropped(const JobDroppedEventArgs<TrackCallPtr>& e, bool isHigh) {
  (isHigh ? _highPriorityStorage : _normalPriorityStorage)->Forget(e.Job);
  if (!OnCallDropped.HasListeners()) return;
  TrackCallDroppedEventArgs args{e.Job, TrackCallDroppedCause::Canceled, std::nullopt, isHigh};
  switch (e.Cause) {
    case JobDroppedCause::QueueSizeExceeded:
      args.Cause = TrackCallDroppedCause::QueueSizeExceeded;
      break;
    case JobDroppedCause::MaxRetriesReached:
      args.Cause = TrackCallDroppedCause::MaxRetriesReached;
      break;
    case JobDroppedCause::Canceled:
      if (e.CancelReason == "CallsSentMaxFloodControl") {
        args.Cause = TrackCallDroppedCause::CallsSentMaxFloodControl;
      } else if (e.CancelReason == "BatchesSentMaxFloodControl") {
        args.Cause = TrackCallDroppedCause::BatchesSentMaxFloodControl;
      } else {
        args.CancelReason = e.CancelReason;
      }
      break;
    default:
      args.CancelReason = "unknown";
  }
  OnCallDropped.Raise(this, args);
}

void BatchedTrackService::HandleCallLoaded(const TrackCallPtr& call) {
  if (!call) return;
  const bool isHigh = IsHigh(*call);
  auto storage = isHigh ? _highPriorityStorage : _normalPriorityStorage;
  if (!_disposed && storage && !storage->IsDisposed()) {
    // Loaded calls already carry the app load id and player id of the run that made them.
    AddTrackCall(call, true, false, false);
    TrackCallEventArgs args{call};
    OnTrackCallLoaded.Raise(this, args);
    return;
  }
  if (OnCallDropped.HasListeners()) {
    TrackCallDroppedEventArgs args{
        call, TrackCallDroppedCause::ServiceDisposed,
        std::string("Loaded a track call from disk, but when dispatched, service was disposed."), isHigh};
    OnCallDropped.Raise(this, args);
  }
}

void BatchedTrackService::RaiseOnBatchFlush(bool success, bool isHigh) {
  if (!TrackPreconditions::Check(!_disposed,
                                 "BatchedTrackService was already disposed when calling RaiseOnBatchFlush()"))
    return;
  OnBatchFlushEventArgs args{success, isHigh};
  OnBatchFlush.Raise(this, args);
}

TrackTask BatchedTrackService::LogCount(const std::string& counter, std::optional<std::int64_t> value,
                                        const std::optional<Taxonomy>& taxonomy, const OptText& attribute,
                                        std::optional<bool> sampleByUser, std::optional<double> sampleRate,
                                        OptTime overrideFromTime, const OptText& overrideAppId) {
  if (_disposed) return ServiceDisposedTask();
  return Accept(GetTrackCallFactory()->CreateCountTrack(counter, value, taxonomy, attribute, sampleByUser, sampleRate,
                                                        overrideFromTime, overrideAppId),
                true);
}

#define QAVIX_TRACK_TYPED_CALL(Operation, Create, Args, WritePlayerId) \
  TrackTask BatchedTrackService::Operation(const Args& args) {         \
    if (_disposed) return ServiceDisposedTask();                       \
    return Accept(GetTrackCallFactory()->Create(args), WritePlayerId); \
  }

QAVIX_TRACK_TYPED_CALL(LogCountDetail, CreateCountDetailTrack, CountDetailArgs, true)
QAVIX_TRACK_TYPED_CALL(LogPerf, CreatePerfTrack, PerfArgs, true)
QAVIX_TRACK_TYPED_CALL(LogLanguage, CreateLanguageTrack, LanguageArgs, true)
QAVIX_TRACK_TYPED_CALL(LogDemographic, CreateDemographicTrack, DemographicArgs, true)
QAVIX_TRACK_TYPED_CALL(LogVisit, CreateVisitTrack, VisitArgs, true)
QAVIX_TRACK_TYPED_CALL(LogSession, CreateSessionTrack, SessionArgs, true)
QAVIX_TRACK_TYPED_CALL(LogInstall, CreateInstallTrack, InstallArgs, true)
QAVIX_TRACK_TYPED_CALL(LogUninstall, CreateUninstallTrack, UninstallArgs, true)
QAVIX_TRACK_TYPED_CALL(LogAssociate, CreateAssociateTrack, AssociateArgs, true)
QAVIX_TRACK_TYPED_CALL(LogMilestone, CreateMilestoneTrack, MilestoneArgs, true)
QAVIX_TRACK_TYPED_CALL(LogLevel, CreateLevelTrack, LevelArgs, true)
QAVIX_TRACK_TYPED_CALL(LogEconomy, CreateEconomyTrack, EconomyArgs, true)
QAVIX_TRACK_TYPED_CALL(LogPayment, CreatePaymentTrack, PaymentArgs, true)
QAVIX_TRACK_TYPED_CALL(LogNumFriends, CreateNumFriendsTrack, NumFriendsArgs, true)
QAVIX_TRACK_TYPED_CALL(LogEncryptAssociate, CreateEncryptAssociateTrack, EncryptAssociateArgs, true)
QAVIX_TRACK_TYPED_CALL(LogSocialNetworkTransition, CreateSocialNetworkTransitionTrack, SocialNetworkTransitionArgs,
                       true)
QAVIX_TRACK_TYPED_CALL(LogVisitSendKey, CreateVisitSendKeyTrack, VisitSendKeyArgs, true)
QAVIX_TRACK_TYPED_CALL(LogPreInstall, CreatePreInstallTrack, PreInstallArgs, true)
QAVIX_TRACK_TYPED_CALL(LogInstallSendKey, CreateInstallSendKeyTrack, SendKeyInstallArgs, true)
QAVIX_TRACK_TYPED_CALL(LogPreinstallSendkey, CreatePreinstallSendkeyTrack, SendKeyInstallArgs, true)
QAVIX_TRACK_TYPED_CALL(LogUserAgent, CreateUserAgentTrack, UserAgentArgs, true)
// Message and social calls carry their own player ids.
QAVIX_TRACK_TYPED_CALL(LogMessage, CreateMessageTrack, MessageArgs, false)
QAVIX_TRACK_TYPED_CALL(LogMessageClickSendKey, CreateMessageClickSendKeyTrack, MessageClickSendKeyArgs, false)
QAVIX_TRACK_TYPED_CALL(LogMessageClick, CreateMessageClickTrack, MessageClickArgs, false)

QAVIX_TRACK_TYPED_CALL(LogAppFriend, CreateAppFriendTrack, AppFriendArgs, true)
QAVIX_TRACK_TYPED_CALL(LogAuth, CreateAuthTrack, AuthArgs, true)
QAVIX_TRACK_TYPED_CALL(LogMessageSendKey, CreateMessageSendKeyTrack, MessageSendKeyArgs, false)
QAVIX_TRACK_TYPED_CALL(LogSocial, CreateSocialTrack, SocialArgs, false)
QAVIX_TRACK_TYPED_CALL(LogGoodsPurchase, CreateGoodsPurchaseTrack, GoodsArgs, true)
QAVIX_TRACK_TYPED_CALL(LogGoodsUse, CreateGoodsUseTrack, GoodsArgs, true)

#undef QAVIX_TRACK_TYPED_CALL

namespace {

// Passes a request to the JSON client unless the service is disposed; a throw becomes an error.
template <typename TResult, typename F, typename MakeError>
Engine::Tasks::Task<TResult> Forward(bool disposed, F&& send, MakeError&& error) {
  if (disposed) {
    return Engine::Tasks::Task<TResult>::FromResult(error(TrackResult::Error(
        TrackCallDroppedCause::ServiceDisposed, std::string(BatchedTrackService::ServiceDisposedMessage))));
  }
  try {
    return send();
  } catch (...) {
    return Engine::Tasks::Task<TResult>::FromResult(error(TrackResult::Error(
        {}, std::string("Exception has been thrown in BatchedTrackService."), nullptr, std::current_exception())));
  }
}

SendKeyResult SendKeyError(TrackResult error) {
  return SendKeyResult::Failure(std::move(error));
}
AnalyticsFlowResult FlowError(TrackResult error) {
  return AnalyticsFlowResult::Failure(std::move(error));
}
TrackMultiResult MultiError(TrackResult error) {
  return TrackMultiResult::Failure(std::move(error), false);
}

}  // namespace

SendKeyTask BatchedTrackService::BuildSendKey(const BuildSendKeyArgs& args) {
  return Forward<SendKeyResult>(
      _disposed, [&] { return _trackService->BuildSendKey(args); }, SendKeyError);
}
SendKeyTask BatchedTrackService::RebuildSendKey(const RebuildSendKeyArgs& args) {
  return Forward<SendKeyResult>(
      _disposed, [&] { return _trackService->RebuildSendKey(args); }, SendKeyError);
}
AnalyticsFlowTask BatchedTrackService::GetAnalyticsFlow(const std::string& appId) {
  return Forward<AnalyticsFlowResult>(
      _disposed, [&] { return _trackService->GetAnalyticsFlow(appId); }, FlowError);
}
AnalyticsFlowTask BatchedTrackService::GetSandboxAndAnalyticsFlow(const std::string& appId) {
  return Forward<AnalyticsFlowResult>(
      _disposed, [&] { return _trackService->GetSandboxAndAnalyticsFlow(appId); }, FlowError);
}
TrackMultiTask BatchedTrackService::LogMulti(const std::vector<TrackCallPtr>& trackCalls) {
  return Forward<TrackMultiResult>(
      _disposed, [&] { return _trackService->LogMulti(trackCalls); }, MultiError);
}
TrackMultiTask BatchedTrackService::LogMultiCount(const std::vector<TrackCallPtr>& countCalls) {
  return Forward<TrackMultiResult>(
      _disposed, [&] { return _trackService->LogMultiCount(countCalls); }, MultiError);
}

LogBatchTask BatchedTrackService::LogBatch(const std::vector<TrackCallPtr>& trackCalls) {
  if (_disposed) {
    return LogBatchTask::FromResult(
        LogBatchOutcome::Error(LogBatchError{false, 0, {}}, std::string(ServiceDisposedMessage)));
  }
  try {
    return _trackService->LogBatch(trackCalls);
  } catch (...) {
    return LogBatchTask::FromResult(LogBatchOutcome::Error(
        LogBatchError{false, 0, {}}, std::string("Exception has been thrown in BatchedTrackService."), nullptr,
        std::current_exception()));
  }
}

std::shared_ptr<const TrackCallFactoryBase> BatchedTrackService::GetTrackCallFactory() const {
  return _trackService ? _trackService->GetTrackCallFactory() : nullptr;
}

std::optional<std::int64_t> BatchedTrackService::AppLoadId() {
  if (_disposed) return std::nullopt;
  return _appLoadIdProvider->CurrentAppLoadId(this);
}
std::optional<std::int64_t> BatchedTrackService::InitializeAppLoadId() {
  if (_disposed) return std::nullopt;
  return _appLoadIdProvider->InitializeAppLoadId(this);
}
std::optional<std::int64_t> BatchedTrackService::RefreshAppLoadId() {
  if (_disposed) return std::nullopt;
  return _appLoadIdProvider->RefreshAppLoadId(this);
}

void BatchedTrackService::SendImmediately() {
  if (_disposed) return;
  _highPriorityBatcher->SendBatchImmediately();
  _batcher->SendBatchImmediately();
}

void BatchedTrackService::PauseBatchers() {
  if (!_configured) return;
  _batcher->Pause();
  _highPriorityBatcher->Pause();
}

void BatchedTrackService::ResumeBatchers() {
  if (!_configured) return;
  _batcher->Resume();
  _highPriorityBatcher->Resume();
}

int BatchedTrackService::QueuedCalls(bool highPriority) const {
  if (!_configured) return 0;
  return highPriority ? _highPriorityBatcher->QueuedJobs() : _batcher->QueuedJobs();
}

int BatchedTrackService::BatchesInFlight() const {
  if (!_configured) return 0;
  return _batcher->RunningBatches() + _highPriorityBatcher->RunningBatches();
}

void BatchedTrackService::Dispose() {
  if (_disposed && !_configured) return;
  const bool wasConfigured = _configured;
  _disposed = true;
  _configured = false;
  if (!wasConfigured) return;
  _batcher->Dispose();
  _highPriorityBatcher->Dispose();
  _normalPriorityStorage->Dispose();
  _highPriorityStorage->Dispose();
}

}  // namespace Qavix::Qdk::Services::Track
