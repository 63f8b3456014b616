#pragma once

// The app load id of this launch and its reports.
//
// Cold start (once per launch, at the first read or at app start, whichever comes first; app start
// announces an id the first read made rather than making another): a new client id becomes the
// cold and the current id, is stored under "Qavix_QDK_Services_Track_cold_app_load_id", the
// service client sends its server form in every request, and the launch metadata (the previous
// launch's cold id, the server load id, SDK and device facts) is reported.
// Warm start (each refresh, on pause): a new current id; "warm_app_load_id" and "server_load_id"
// are reported, and "Qavix_QDK_Services_Track_warm_app_load_id" holds the id until the report
// is known to be kept: a refresh that finds the key still set reports "warm_app_load_id" again
// first.
//
// Reports go through the given track service. On the batched service they are queued and stored
// with every other call, so reports made before login wait in the queue files for a session
// instead of being posted to certain failure. Only a warm report made while the client is logged
// in is posted at once, and its key is cleared when the post succeeds.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "sdk/foundation/util/PreferencesBase.h"
#include "sdk/services/common/ServiceClientBase.h"
#include "sdk/services/track/TrackAppLoadIdProviderBase.h"
#include "sdk/services/track/TrackHooks.h"

namespace Qavix::Qdk::Services::Track {

class TrackAppLoadIdProvider : public TrackAppLoadIdProviderBase {
 public:
  static constexpr const char* ColdAppLoadIdKey = "Qavix_QDK_Services_Track_cold_app_load_id";
  static constexpr const char* WarmAppLoadIdKey = "Qavix_QDK_Services_Track_warm_app_load_id";
  static constexpr const char* QdkVersion = "1.4.2";
  // Names the SDK's implementation language in reports and heartbeats.
  static constexpr const char* QdkLanguage = "cpp";

  // Device facts of the launch metadata; the device information supplies them.
  struct DeviceFacts {
    std::string operatingSystem, deviceName, deviceModel, carrier, connectionType, timeZone, locale, androidId,
        googleAdvertisingId;
  };
  using DeviceFactsSource = std::function<DeviceFacts()>;

  TrackAppLoadIdProvider(std::shared_ptr<Qavix::Core::Util::PreferencesBase> prefs,
                         std::shared_ptr<Common::IServiceClient> serviceClient, std::shared_ptr<TrackHooks> trackHooks,
                         std::optional<std::string> appVersion, bool initializeForServer,
                         DeviceFactsSource deviceFacts = nullptr);

  std::optional<std::int64_t> CurrentAppLoadId(TrackServiceBase* trackService) override;
  std::optional<std::int64_t> ColdAppLoadId(TrackServiceBase* trackService) override;
  std::optional<std::int64_t> InitializeAppLoadId(TrackServiceBase* trackService) override;
  std::optional<std::int64_t> RefreshAppLoadId(TrackServiceBase* trackService) override;
  std::optional<std::int64_t> KnownAppLoadId() const override;

  static DeviceFacts ReadDeviceFacts();

 private:
  std::int64_t InternalInitializeAppLoadId(TrackServiceBase* trackService, bool skipIfExist, bool raiseEvent);
  void ReportColdMetadata(TrackServiceBase* trackService, std::int64_t lastCold, std::int64_t serverLoadId);

  mutable std::recursive_mutex _appLoadIdLock;
  std::shared_ptr<Qavix::Core::Util::PreferencesBase> _prefs;
  std::shared_ptr<Common::IServiceClient> _serviceClient;
  std::shared_ptr<TrackHooks> _trackHooks;
  std::optional<std::string> _appVersion;
  bool _initializeForServer;
  DeviceFactsSource _deviceFacts;
  std::optional<std::int64_t> _currentAppLoadId;
  std::optional<std::int64_t> _coldAppLoadId;
  bool _coldAppLoadIdAnnounced = false;
};

}  // namespace Qavix::Qdk::Services::Track
