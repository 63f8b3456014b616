#include "sdk/services/track/TrackSettings.h"

#include "sdk/services/track/TrackPreconditions.h"

namespace Qavix::Qdk::Services::Track {

TrackSettings::Builder::Builder(const TrackSettings& from)
    : BatchedSettings(from._batchedTrackSettings),
      StoragePath(from._storagePath),
      StandardPropsStrategy(from._standardPropsStrategy),
      AppVersion(from._appVersion),
      InitializeForServer(from._initializeForServer),
      TrackHeartbeatIntervalSecs(from._trackHeartbeatIntervalSecs),
      HeartbeatAppId(from._heartbeatAppId) {}

std::shared_ptr<TrackSettings> TrackSettings::Builder::Build() const {
  if (!TrackPreconditions::Check(StoragePath.has_value(), "StoragePath")) return nullptr;
  auto batched = BatchedSettings ? BatchedSettings : BatchedTrackSettingsBuilder.Build();
  if (!TrackPreconditions::Check(batched != nullptr, "TrackSettings")) return nullptr;
  auto settings = std::make_shared<TrackSettings>();
  settings->_batchedTrackSettings = std::move(batched);
  settings->_storagePath = *StoragePath;
  settings->_standardPropsStrategy = StandardPropsStrategy;
  settings->_appVersion = AppVersion;
  settings->_initializeForServer = InitializeForServer;
  settings->_trackHeartbeatIntervalSecs = TrackHeartbeatIntervalSecs;
  settings->_heartbeatAppId = HeartbeatAppId;
  return settings;
}

}  // namespace Qavix::Qdk::Services::Track
