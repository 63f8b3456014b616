#pragma once

// Builds and owns the whole track service: settings, hooks, the app-load-id provider, the JSON
// client, the two queue-file stores, the batched service and the tracking heartbeat.
//
// Queue files: <storage path>/trackCallsNormal/trackCalls/TrackCalls<id>.txt and
// <storage path>/trackCallsHigh/trackCalls/TrackCalls<id>.txt: the current file (0 on a fresh
// folder) and one file per batch in flight or waiting to be sent again (see FileTrackStorage).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/IMonotonicClock.h"
#include "sdk/foundation/net/INetPackage.h"
#include "sdk/foundation/threading/IHeartBeat.h"
#include "sdk/foundation/threading/IThreadDispatcher.h"
#include "sdk/foundation/util/PreferencesBase.h"
#include "sdk/services/common/IServicesCommonPackage.h"
#include "sdk/services/track/BatchedTrackService.h"
#include "sdk/services/track/FileTrackStorage.h"
#include "sdk/services/track/TrackAppLoadIdProvider.h"
#include "sdk/services/track/TrackHeartbeat.h"
#include "sdk/services/track/TrackHooks.h"
#include "sdk/services/track/TrackServiceJson.h"
#include "sdk/services/track/TrackSettings.h"

namespace Qavix::Qdk::Services::Track {

class TrackPackageBase {
 public:
  virtual ~TrackPackageBase() = default;
  virtual void Dispose() = 0;
  virtual std::shared_ptr<TrackServiceBase> Service() const = 0;
  virtual std::shared_ptr<BatchedTrackServiceBase> BatchedService() const = 0;
  virtual std::shared_ptr<TrackHooks> GetTrackHooks() const = 0;
};

class TrackPackage : public TrackPackageBase {
 public:
  static constexpr const char* NormalPriorityFolder = "trackCallsNormal";
  static constexpr const char* HighPriorityFolder = "trackCallsHigh";

  // Whether the device is online (the network package's status).
  using OnlineCheck = BatchedTrackService::OnlineCheck;

  // The game's form: the network package's status, settings made with CreateDefaultTrackSettings.
  TrackPackage(std::shared_ptr<Common::IServicesCommonPackage> servicesCommon,
               std::shared_ptr<Qavix::Core::Threading::IHeartBeat> heartBeat,
               std::shared_ptr<Qavix::Core::Net::INetPackage> net,
               std::shared_ptr<Qavix::Core::Threading::IThreadDispatcher> threadDispatcher,
               std::shared_ptr<Qavix::Core::Util::PreferencesBase> prefs, std::optional<std::string> storagePath,
               std::shared_ptr<BatchedTrackSettings> batchedTrackSettings, std::optional<std::string> appVersion,
               bool initializeForServer, int trackHeartbeatIntervalSecs,
               Engine::Tasks::IMonotonicClock* clock = nullptr);
  // The same with any source of the online state (tests switch it by hand).
  TrackPackage(std::shared_ptr<Common::IServicesCommonPackage> servicesCommon,
               std::shared_ptr<Qavix::Core::Threading::IHeartBeat> heartBeat, OnlineCheck isOnline,
               std::shared_ptr<Qavix::Core::Threading::IThreadDispatcher> threadDispatcher,
               std::shared_ptr<Qavix::Core::Util::PreferencesBase> prefs, std::optional<std::string> storagePath,
               std::shared_ptr<BatchedTrackSettings> batchedTrackSettings, std::optional<std::string> appVersion,
               bool initializeForServer, int trackHeartbeatIntervalSecs,
               Engine::Tasks::IMonotonicClock* clock = nullptr);
  TrackPackage(std::shared_ptr<Common::IServicesCommonPackage> servicesCommon,
               std::shared_ptr<Qavix::Core::Threading::IHeartBeat> heartBeat, OnlineCheck isOnline,
               std::shared_ptr<Qavix::Core::Threading::IThreadDispatcher> threadDispatcher,
               std::shared_ptr<Qavix::Core::Util::PreferencesBase> prefs, std::shared_ptr<TrackSettings> settings,
               Engine::Tasks::IMonotonicClock* clock = nullptr);
  ~TrackPackage() override;
  TrackPackage(const TrackPackage&) = delete;
  TrackPackage& operator=(const TrackPackage&) = delete;

  static std::shared_ptr<TrackSettings> CreateDefaultTrackSettings(
      std::optional<std::string> storagePath, std::shared_ptr<BatchedTrackSettings> batchedTrackSettings,
      const std::shared_ptr<Common::IServicesCommonPackage>& servicesCommon, std::optional<std::string> appVersion,
      bool initializeForServer, int trackHeartbeatIntervalSecs);

  static bool IsHighPriorityTrackCall(const TrackCallBase& call);
  // The online state of a network package's status monitor; online when it has none.
  static OnlineCheck OnlineCheckOf(std::shared_ptr<Qavix::Core::Net::INetPackage> net);

  std::shared_ptr<TrackServiceBase> Service() const override { return _service; }
  std::shared_ptr<BatchedTrackServiceBase> BatchedService() const override { return _batchedService; }
  const std::shared_ptr<BatchedTrackService>& Batched() const { return _batchedService; }
  std::shared_ptr<TrackHooks> GetTrackHooks() const override { return _hooks; }
  std::shared_ptr<TrackServiceJson> RawService() const { return _rawService; }
  std::shared_ptr<BatchedTrackSettings> GetBatchedTrackSettings() const {
    return _settings ? _settings->GetBatchedTrackSettings() : nullptr;
  }
  std::shared_ptr<TrackSettings> GetTrackSettings() const { return _settings; }
  std::shared_ptr<TrackAppLoadIdProvider> AppLoadIdProvider() const { return _provider; }
  TrackHeartbeat* GetTrackHeartbeat() const { return _trackHeartbeat.get(); }
  std::shared_ptr<FileTrackStorage> NormalPriorityStorage() const { return _normalStorage; }
  std::shared_ptr<FileTrackStorage> HighPriorityStorage() const { return _highStorage; }

  void Dispose() override;

 private:
  std::shared_ptr<TrackSettings> _settings;
  std::shared_ptr<TrackHooks> _hooks;
  std::shared_ptr<TrackAppLoadIdProvider> _provider;
  std::shared_ptr<TrackServiceJson> _rawService;
  std::shared_ptr<FileTrackStorage> _normalStorage;
  std::shared_ptr<FileTrackStorage> _highStorage;
  std::shared_ptr<BatchedTrackService> _batchedService;
  std::shared_ptr<TrackServiceBase> _service;
  std::unique_ptr<TrackHeartbeat> _trackHeartbeat;
  bool _disposed = false;
};

}  // namespace Qavix::Qdk::Services::Track
