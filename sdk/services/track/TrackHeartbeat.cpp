/*
 * Counts the generated track calls by API id and sends the counts as one count call on each
 * scheduled beat. The hooks feed the counts and the cold app load id, the scheduler drives Beat,
 * and the batch service's flush results stop and restart the scheduler. _statsLock guards the
 * counts, which are added to by the hook handler and emptied by Beat.
 */
#include "sdk/services/track/TrackHeartbeat.h"

#include "sdk/services/track/TrackApi.h"
#include "sdk/services/track/TrackAppLoadIdProvider.h"
#include "sdk/services/track/TrackPreconditions.h"

namespace Qavix::Qdk::Services::Track {

using Qavix::Core::Threading::PeriodicJobScheduler;
using Qavix::Core::Threading::PeriodicJobSchedulerSettings;
using Qavix::Core::Threading::PeriodicJobSchedulerState;

TrackHeartbeat::TrackHeartbeat(std::shared_ptr<BatchedTrackServiceBase> batchedTrackService,
                               std::shared_ptr<Qavix::Core::Threading::IHeartBeat> heartBeat,
                               std::shared_ptr<TrackHooks> trackHooks,
                               std::shared_ptr<Common::IServicesCommonPackage> servicesCommon,
                               std::optional<TrackHeartbeatSettings> settings, Engine::Tasks::IMonotonicClock* clock)
    : _settings(settings.value_or(TrackHeartbeatSettings{})) {
  _kingdom = _settings.InitializeForServer ? "ServerQDKHeartbeatV1.0" : "MobileQDKHeartbeatV1.0";
  _sampleRate = _settings.InitializeForServer ? SERVER_SAMPLE_RATE : CLIENT_SAMPLE_RATE;
  // Check stands left of && so that it runs for every argument and each missing one is reported,
  // not just the first.
  bool ok = TrackPreconditions::Check(batchedTrackService != nullptr, "batchedTrackService");
  ok = TrackPreconditions::Check(heartBeat != nullptr, "heartBeat") && ok;
  ok = TrackPreconditions::Check(trackHooks != nullptr, "trackHooks") && ok;
  ok = TrackPreconditions::Check(servicesCommon != nullptr, "servicesCommon") && ok;
  if (!ok) {
    // With _disposed set and no scheduler, Beat and Dispose both return at once, so an object
    // built from bad arguments stays inert.
    _disposed = true;
    return;
  }
  _batchedTrackService = std::move(batchedTrackService);
  _trackHooks = std::move(trackHooks);
  _servicesCommon = std::move(servicesCommon);
  _scheduler = std::make_unique<PeriodicJobScheduler>(
      heartBeat, std::make_shared<PeriodicJobSchedulerSettings>(_settings.Interval), clock);
  _scheduler->Start();
  // Each handler shares ownership of the flag, so the flag outlives this object. A handler that
  // starts after the destructor finds it false and does not touch the members.
  auto alive = _alive;
  _scheduler->AddOnUpdate([this, alive](const auto&, const auto&) {
    if (*alive) Beat();
  });
  _initializedToken =
      _trackHooks->AppLoadIdInitialized.Add([this, alive](const void*, const AppLoadIdInitializedEventArgs& e) {
        if (*alive) _coldAppLoadId = e.AppLoadId;
      });
  _generatedToken =
      _trackHooks->TrackCallsGenerated.Add([this, alive](const void*, const TrackCallsGeneratedEventArgs& e) {
        if (*alive) OnTrackCallsGenerated(e);
      });
  _flushToken = _batchedTrackService->OnBatchFlush.Add([this, alive](const void*, const OnBatchFlushEventArgs& e) {
    if (*alive) OnBatchFlush(e);
  });
}

TrackHeartbeat::~TrackHeartbeat() {
  Dispose();
  *_alive = false;
}

// The cast to an unsigned type turns a negative id into a huge one, so the single comparison with
// ApiCount covers both ends of the array.
void TrackHeartbeat::OnTrackCallsGenerated(const TrackCallsGeneratedEventArgs& e) {
  const auto id = static_cast<std::size_t>(TrackApi::TrackApiByType(e.TrackType).Id());
  std::lock_guard lock(_statsLock);
  if (id < ApiCount) _trackApiStats[id] += e.Count;
}

void TrackHeartbeat::ResetApiStats() {
  std::lock_guard lock(_statsLock);
  _trackApiStats.fill(0);
}

// Reading and zeroing happen under one lock, so a count added meanwhile lands either in this text
// or in the next. Counts of 3 for id 0 and none for id 1 begin the text with "0:3;1:0;".
std::string TrackHeartbeat::TakeStatsText() {
  std::lock_guard lock(_statsLock);
  std::string text;
  for (std::size_t id = 0; id < ApiCount; ++id) {
    if (id > 0) text.push_back(';');
    text += std::to_string(id);
    text.push_back(':');
    text += std::to_string(_trackApiStats[id]);
  }
  _trackApiStats.fill(0);
  return text;
}

void TrackHeartbeat::Beat() {
  if (_disposed) return;
  if (_sampleRate != 1) {
    auto client = _servicesCommon->Client();
    auto session = client ? client->Session() : nullptr;
    // At rate 1000, player 5000 sends and player 5001 does not. A skipped beat still drops its
    // counts, so if a sampled player logs in later, the first report does not carry calls from
    // earlier intervals.
    if (!session || !session->HasPlayerId() || session->PlayerId().Value() % _sampleRate != 0) {
      ResetApiStats();
      return;
    }
  }
  const std::string stats = TakeStatsText();
  auto settings = _servicesCommon->Settings();
  std::optional<std::string> appId = settings ? settings->QavixAppId() : std::nullopt;
  Taxonomy taxonomy(_kingdom, std::nullopt, appId, std::to_string(_sequenceId), stats);
  std::optional<std::string> attribute;
  // The attribute stays unset until the hooks have announced an app load id.
  if (_coldAppLoadId) attribute = std::to_string(*_coldAppLoadId);
  auto factory = _batchedTrackService->GetTrackCallFactory();
  auto call = factory ? factory->CreateCountTrack(TrackAppLoadIdProvider::QdkLanguage, _sampleRate, taxonomy, attribute,
                                                  std::nullopt, std::nullopt, std::nullopt, _settings.HeartbeatAppId)
                      : nullptr;
  if (!call) return;
  // The tag has to be on the call before it is handed to the service, because the batch request
  // looks for it.
  call->SetTag(TrackCallTag::HeartbeatStat);
  (void)_batchedTrackService->LogBatch({call});
  // Advanced only after a call was made and handed over: the first heartbeat carries 0, and a beat
  // that returns early uses up no number.
  ++_sequenceId;
}

// High-priority flushes neither count as failures nor clear the count. The tenth failure in a row
// satisfies 10 > 9 and stops a running scheduler; later failures find it stopped and only raise
// the count. One success sets the count to 0 and restarts it.
void TrackHeartbeat::OnBatchFlush(const OnBatchFlushEventArgs& e) {
  if (e.IsHighPriority || !_scheduler) return;
  if (!e.Success) {
    const int failures = ++_consecutiveBatchFlushFailureCount;
    if (failures > BATCH_FLUSH_FAILURE_HEARTBEAT_PAUSE_COUNT - 1 &&
        _scheduler->State() == PeriodicJobSchedulerState::Running)
      _scheduler->Stop();
    return;
  }
  _consecutiveBatchFlushFailureCount = 0;
  if (_scheduler->State() == PeriodicJobSchedulerState::Stopped) _scheduler->Start();
}

// Can be called repeatedly, and the destructor relies on that. The handlers are removed before the
// scheduler is released, since OnBatchFlush uses it.
void TrackHeartbeat::Dispose() {
  if (_disposed && !_scheduler) return;
  _disposed = true;
  if (_trackHooks) {
    _trackHooks->AppLoadIdInitialized.Remove(_initializedToken);
    _trackHooks->TrackCallsGenerated.Remove(_generatedToken);
  }
  if (_batchedTrackService) _batchedTrackService->OnBatchFlush.Remove(_flushToken);
  if (_scheduler) {
    _scheduler->Dispose();
    _scheduler.reset();
  }
}

}  // namespace Qavix::Qdk::Services::Track
