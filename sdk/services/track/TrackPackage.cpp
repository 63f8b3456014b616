#include "sdk/services/track/TrackPackage.h"

#include <array>
#include <filesystem>
#include <string_view>

#include "sdk/foundation/net/INetStatus.h"
#include "sdk/foundation/platform/DeviceInfo.h"
#include "sdk/services/track/TrackPreconditions.h"

namespace Qavix::Qdk::Services::Track {

std::shared_ptr<TrackSettings> TrackPackage::CreateDefaultTrackSettings(
    std::optional<std::string> storagePath, std::shared_ptr<BatchedTrackSettings> batchedTrackSettings,
    const std::shared_ptr<Common::IServicesCommonPackage>& servicesCommon, std::optional<std::string> appVersion,
    bool initializeForServer, int trackHeartbeatIntervalSecs) {
  TrackSettings::Builder builder;
  builder.StoragePath = storagePath ? storagePath : Qavix::Core::Platform::DeviceInfo::PersistentDataPath();
  if (servicesCommon) {
    builder.StandardPropsStrategy = std::make_shared<Draft5StandardPropsStrategy>(servicesCommon->Client());
  }
  builder.AppVersion = std::move(appVersion);
  builder.InitializeForServer = initializeForServer;
  builder.TrackHeartbeatIntervalSecs = trackHeartbeatIntervalSecs;
  if (batchedTrackSettings) builder.BatchedSettings = std::move(batchedTrackSettings);
  return builder.Build();
}

bool TrackPackage::IsHighPriorityTrackCall(const TrackCallBase& call) {
  static constexpr std::array<std::string_view, 11> high = {
      "install", "installSendKey", "milestone", "demographic", "socialNetworkTransition", "level", "payment",
      "economy", "uninstall",      "session",   "language"};
  for (auto type : high) {
    if (call.TrackType() == type) return true;
  }
  return false;
}

TrackPackage::OnlineCheck TrackPackage::OnlineCheckOf(std::shared_ptr<Qavix::Core::Net::INetPackage> net) {
  return [net = std::move(net)] {
    auto status = net ? net->NetStatus() : nullptr;
    return !status || status->IsOnline();
  };
}

TrackPackage::TrackPackage(std::shared_ptr<Common::IServicesCommonPackage> servicesCommon,
                           std::shared_ptr<Qavix::Core::Threading::IHeartBeat> heartBeat,
                           std::shared_ptr<Qavix::Core::Net::INetPackage> net,
                           std::shared_ptr<Qavix::Core::Threading::IThreadDispatcher> threadDispatcher,
                           std::shared_ptr<Qavix::Core::Util::PreferencesBase> prefs,
                           std::optional<std::string> storagePath,
                           std::shared_ptr<BatchedTrackSettings> batchedTrackSettings,
                           std::optional<std::string> appVersion, bool initializeForServer,
                           int trackHeartbeatIntervalSecs, Engine::Tasks::IMonotonicClock* clock)
    : TrackPackage(std::move(servicesCommon), std::move(heartBeat), OnlineCheckOf(std::move(net)),
                   std::move(threadDispatcher), std::move(prefs), std::move(storagePath),
                   std::move(batchedTrackSettings), std::move(appVersion), initializeForServer,
                   trackHeartbeatIntervalSecs, clock) {}

TrackPackage::TrackPackage(std::shared_ptr<Common::IServicesCommonPackage> servicesCommon,
                           std::shared_ptr<Qavix::Core::Threading::IHeartBeat> heartBeat, OnlineCheck isOnline,
                           std::shared_ptr<Qavix::Core::Threading::IThreadDispatcher> threadDispatcher,
                           std::shared_ptr<Qavix::Core::Util::PreferencesBase> prefs,
                           std::optional<std::string> storagePath,
                           std::shared_ptr<BatchedTrackSettings> batchedTrackSettings,
                           std::optional<std::string> appVersion, bool initializeForServer,
                           int trackHeartbeatIntervalSecs, Engine::Tasks::IMonotonicClock* clock)
    : TrackPackage(servicesCommon, std::move(heartBeat), std::move(isOnline), std::move(threadDispatcher),
                   std::move(prefs),
                   CreateDefaultTrackSettings(std::move(storagePath), std::move(batchedTrackSettings), servicesCommon,
                                              std::move(appVersion), initializeForServer, trackHeartbeatIntervalSecs),
                   clock) {}

TrackPackage::TrackPackage(std::shared_ptr<Common::IServicesCommonPackage> servicesCommon,
                           std::shared_ptr<Qavix::Core::Threading::IHeartBeat> heartBeat, OnlineCheck isOnline,
                           std::shared_ptr<Qavix::Core::Threading::IThreadDispatcher> threadDispatcher,
                           std::shared_ptr<Qavix::Core::Util::PreferencesBase> prefs,
                           std::shared_ptr<TrackSettings> settings, Engine::Tasks::IMonotonicClock* clock) {
  bool ok = TrackPreconditions::Check(servicesCommon != nullptr, "servicesCommon");
  ok = TrackPreconditions::Check(heartBeat != nullptr, "heartBeat") && ok;
  ok = TrackPreconditions::Check(static_cast<bool>(isOnline), "net") && ok;
  ok = TrackPreconditions::Check(threadDispatcher != nullptr, "threadDispatcher") && ok;
  ok = TrackPreconditions::Check(prefs != nullptr, "prefs") && ok;
  ok = TrackPreconditions::Check(settings != nullptr, "settings") && ok;
  if (!ok) {
    _disposed = true;
    return;
  }
  _settings = std::move(settings);
  _hooks = std::make_shared<TrackHooks>();
  std::shared_ptr<Common::IServiceClient> client = servicesCommon->Client();
  _provider = std::make_shared<TrackAppLoadIdProvider>(prefs, client, _hooks, _settings->AppVersion(),
                                                       _settings->InitializeForServer());
  _rawService = std::make_shared<TrackServiceJson>(client, _settings->StandardPropsStrategy(), _provider, _hooks);
  std::string base = _settings->StoragePath();
  if (base.empty()) base = Qavix::Core::Platform::DeviceInfo::PersistentDataPath();
  auto batched = _settings->GetBatchedTrackSettings();
  const auto& normal = batched->NormalPrioritySettings();
  const auto& high = batched->HighPrioritySettings();
  _normalStorage = std::make_shared<FileTrackStorage>(threadDispatcher, _rawService->GetTrackCallFactory(),
                                                      (std::filesystem::path(base) / NormalPriorityFolder).string(),
                                                      normal->MaxConcurrentBatches(), normal->MaxQueuedJobs());
  _highStorage = std::make_shared<FileTrackStorage>(threadDispatcher, _rawService->GetTrackCallFactory(),
                                                    (std::filesystem::path(base) / HighPriorityFolder).string(),
                                                    high->MaxConcurrentBatches(), high->MaxQueuedJobs());
  _batchedService = std::make_shared<BatchedTrackService>(_rawService, client, std::move(isOnline), heartBeat, batched,
                                                          _normalStorage, _highStorage, &IsHighPriorityTrackCall,
                                                          _provider, _hooks, clock);
  _service = _batchedService;
  TrackHeartbeatSettings heartbeatSettings;
  heartbeatSettings.Interval = std::chrono::seconds(_settings->TrackHeartbeatIntervalSecs());
  heartbeatSettings.InitializeForServer = _settings->InitializeForServer();
  heartbeatSettings.HeartbeatAppId = _settings->HeartbeatAppId();
  _trackHeartbeat =
      std::make_unique<TrackHeartbeat>(_batchedService, heartBeat, _hooks, servicesCommon, heartbeatSettings, clock);
}

TrackPackage::~TrackPackage() {
  Dispose();
}

void TrackPackage::Dispose() {
  if (_disposed) return;
  _disposed = true;
  if (_batchedService) _batchedService->Dispose();
  if (_hooks) _hooks->Dispose();
  if (_trackHeartbeat) _trackHeartbeat->Dispose();
}

}  // namespace Qavix::Qdk::Services::Track
