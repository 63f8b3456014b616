#pragma once

// The tracking heartbeat: every Interval (60 s), a count call that tells the maker's services how
// many calls of each type this client generated since the last one.
//
// Sampling: in client mode only one player in 1000 sends (player id modulo 1000 is 0); without a
// logged-in player nothing is sent. Server mode sends every time.
// Record: counter "cpp" (the SDK's language), value the sample rate, kingdom
// "MobileQDKHeartbeatV1.0" (server: "ServerQDKHeartbeatV1.0"), class the maker's app id, family
// the sequence number, genus "0:n0;1:n1;...;32:n32", attribute the cold app load id, override
// app id HeartbeatAppId; tagged HeartbeatStat so the batch request stamps "phylum" with the send
// time. It is posted alone and its outcome ignored.
// Pause: ten failed normal-priority flushes in a row (offline, not logged in, faulted or
// retryable requests) stop the heartbeat; the next successful flush starts it again.

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/tasks/IMonotonicClock.h"
#include "sdk/foundation/threading/IHeartBeat.h"
#include "sdk/foundation/threading/PeriodicJobScheduler.h"
#include "sdk/services/common/IServicesCommonPackage.h"
#include "sdk/services/track/BatchedTrackServiceBase.h"
#include "sdk/services/track/TrackHooks.h"

namespace Qavix::Qdk::Services::Track {

struct TrackHeartbeatSettings {
  std::chrono::nanoseconds Interval = std::chrono::seconds(60);
  bool InitializeForServer = false;
  // The maker's seven-digit app id under which heartbeats are counted (a setting).
  std::string HeartbeatAppId = "1000000";
};

class TrackHeartbeatBase {
 public:
  virtual ~TrackHeartbeatBase() = default;
  virtual void Dispose() = 0;
};

class TrackHeartbeat : public TrackHeartbeatBase {
 public:
  static constexpr int CLIENT_SAMPLE_RATE = 1000;
  static constexpr int SERVER_SAMPLE_RATE = 1;
  static constexpr int BATCH_FLUSH_FAILURE_HEARTBEAT_PAUSE_COUNT = 10;
  static constexpr std::size_t ApiCount = 33;

  TrackHeartbeat(std::shared_ptr<BatchedTrackServiceBase> batchedTrackService,
                 std::shared_ptr<Qavix::Core::Threading::IHeartBeat> heartBeat, std::shared_ptr<TrackHooks> trackHooks,
                 std::shared_ptr<Common::IServicesCommonPackage> servicesCommon,
                 std::optional<TrackHeartbeatSettings> settings = std::nullopt,
                 Engine::Tasks::IMonotonicClock* clock = nullptr);
  ~TrackHeartbeat() override;
  TrackHeartbeat(const TrackHeartbeat&) = delete;
  TrackHeartbeat& operator=(const TrackHeartbeat&) = delete;

  Qavix::Core::Threading::PeriodicJobScheduler* JobScheduler() const { return _scheduler.get(); }
  const TrackHeartbeatSettings& Settings() const { return _settings; }
  int SampleRate() const { return _sampleRate; }
  std::int64_t SequenceId() const { return _sequenceId; }
  int ConsecutiveBatchFlushFailureCount() const { return _consecutiveBatchFlushFailureCount.load(); }

  // "id:count;" for all 33 call types, without the last ";"; resets the counts.
  std::string TakeStatsText();
  void ResetApiStats();
  // One heartbeat, as the scheduler runs it every interval.
  void Beat();

  void Dispose() override;

 private:
  void OnTrackCallsGenerated(const TrackCallsGeneratedEventArgs& e);
  void OnBatchFlush(const OnBatchFlushEventArgs& e);

  std::mutex _statsLock;
  std::string _kingdom;
  int _sampleRate;
  TrackHeartbeatSettings _settings;
  std::unique_ptr<Qavix::Core::Threading::PeriodicJobScheduler> _scheduler;
  std::shared_ptr<BatchedTrackServiceBase> _batchedTrackService;
  std::shared_ptr<TrackHooks> _trackHooks;
  std::array<int, ApiCount> _trackApiStats{};
  std::shared_ptr<Common::IServicesCommonPackage> _servicesCommon;
  std::optional<std::int64_t> _coldAppLoadId;
  std::int64_t _sequenceId = 0;
  std::atomic<int> _consecutiveBatchFlushFailureCount{0};
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  TrackEvent<AppLoadIdInitializedEventArgs>::Token _initializedToken = 0;
  TrackEvent<TrackCallsGeneratedEventArgs>::Token _generatedToken = 0;
  TrackEvent<OnBatchFlushEventArgs>::Token _flushToken = 0;
  bool _disposed = false;
};

}  // namespace Qavix::Qdk::Services::Track
