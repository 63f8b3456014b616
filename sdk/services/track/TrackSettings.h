#pragma once

// The settings of the track service, immutable once built. StoragePath is the base folder of the
// queue files ("trackCallsNormal" and "trackCallsHigh" are made inside it).

#include <memory>
#include <optional>
#include <string>

#include "sdk/services/track/BatchedTrackSettings.h"
#include "sdk/services/track/StandardPropsStrategyBase.h"

namespace Qavix::Qdk::Services::Track {

class TrackSettings {
 public:
  static constexpr int TrackHeartbeatDefaultIntervalSecs = 60;
  static constexpr const char* DefaultHeartbeatAppId = "1000000";

  const std::shared_ptr<BatchedTrackSettings>& GetBatchedTrackSettings() const { return _batchedTrackSettings; }
  const std::string& StoragePath() const { return _storagePath; }
  const std::shared_ptr<const StandardPropsStrategyBase>& StandardPropsStrategy() const {
    return _standardPropsStrategy;
  }
  const std::optional<std::string>& AppVersion() const { return _appVersion; }
  bool InitializeForServer() const { return _initializeForServer; }
  int TrackHeartbeatIntervalSecs() const { return _trackHeartbeatIntervalSecs; }
  // The maker's seven-digit app id under which tracking heartbeats are counted.
  const std::string& HeartbeatAppId() const { return _heartbeatAppId; }

  class Builder {
   public:
    Builder() = default;
    explicit Builder(const TrackSettings& from);

    BatchedTrackSettings::Builder BatchedTrackSettingsBuilder;
    std::shared_ptr<BatchedTrackSettings> BatchedSettings;  // replaces the builder's when set
    std::optional<std::string> StoragePath;
    std::shared_ptr<const StandardPropsStrategyBase> StandardPropsStrategy;
    std::optional<std::string> AppVersion;
    bool InitializeForServer = false;
    int TrackHeartbeatIntervalSecs = TrackHeartbeatDefaultIntervalSecs;
    std::string HeartbeatAppId = DefaultHeartbeatAppId;

    // None when the storage path is missing or the batched settings fail their checks.
    std::shared_ptr<TrackSettings> Build() const;
  };

 private:
  std::shared_ptr<BatchedTrackSettings> _batchedTrackSettings;
  std::string _storagePath;
  std::shared_ptr<const StandardPropsStrategyBase> _standardPropsStrategy;
  std::optional<std::string> _appVersion;
  bool _initializeForServer = false;
  int _trackHeartbeatIntervalSecs = TrackHeartbeatDefaultIntervalSecs;
  std::string _heartbeatAppId = DefaultHeartbeatAppId;
};

}  // namespace Qavix::Qdk::Services::Track
