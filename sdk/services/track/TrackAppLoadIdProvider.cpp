/*
 * Makes the app load ids of one launch, keeps them in preferences and reports them as count calls.
 * The first reader or InitializeAppLoadId makes the cold id; RefreshAppLoadId later replaces only
 * the current one. The id operations hold one recursive lock from start to end, reports and hooks
 * included, because a report can read the id back on the same thread. A new id goes to the members
 * first, then to the service client, and only then are its reports made, so they already find it
 * in place.
 */
#include "sdk/services/track/TrackAppLoadIdProvider.h"

#include <algorithm>

#include "sdk/foundation/platform/DeviceInfo.h"
#include "sdk/services/track/TrackPreconditions.h"
#include "sdk/services/track/TrackServiceBase.h"
#include "sdk/services/track/TrackUtils.h"

namespace Qavix::Qdk::Services::Track {

namespace {

// Empty text and UnknownValue both mean that a fact is missing, so ReportColdMetadata sends no
// counter for it instead of counting a placeholder.
bool Known(const std::string& text) {
  return !text.empty() && text != Qavix::Core::Platform::DeviceInfo::UnknownValue;
}

}  // namespace

// Only prefs is checked here; the service client and the hooks may be null and are tested before
// use. A null deviceFacts falls back to ReadDeviceFacts, so a caller can pass another source to
// replace the platform's answers.
TrackAppLoadIdProvider::TrackAppLoadIdProvider(std::shared_ptr<Qavix::Core::Util::PreferencesBase> prefs,
                                               std::shared_ptr<Common::IServiceClient> serviceClient,
                                               std::shared_ptr<TrackHooks> trackHooks,
                                               std::optional<std::string> appVersion, bool initializeForServer,
                                               DeviceFactsSource deviceFacts)
    : _prefs(std::move(prefs)),
      _serviceClient(std::move(serviceClient)),
      _trackHooks(std::move(trackHooks)),
      _appVersion(std::move(appVersion)),
      _initializeForServer(initializeForServer),
      _deviceFacts(deviceFacts ? std::move(deviceFacts) : DeviceFactsSource(&ReadDeviceFacts)) {
  // The member is tested because the parameter has been moved from by now and is null.
  TrackPreconditions::Check(_prefs != nullptr, "prefs");
}

std::optional<std::int64_t> TrackAppLoadIdProvider::KnownAppLoadId() const {
  std::lock_guard lock(_appLoadIdLock);
  return _currentAppLoadId;
}

std::optional<std::int64_t> TrackAppLoadIdProvider::CurrentAppLoadId(TrackServiceBase* trackService) {
  std::lock_guard lock(_appLoadIdLock);
  // Testing the cold id is enough, since both ids are first set together. An id made on this path
  // raises no event and leaves _coldAppLoadIdAnnounced false, which InitializeAppLoadId relies on.
  if (!_coldAppLoadId) InternalInitializeAppLoadId(trackService, true, false);
  return _currentAppLoadId;
}

// After a refresh this differs from CurrentAppLoadId: with a cold id of 100 and a refresh that
// made 200, this still returns 100 while the other returns 200.
std::optional<std::int64_t> TrackAppLoadIdProvider::ColdAppLoadId(TrackServiceBase* trackService) {
  std::lock_guard lock(_appLoadIdLock);
  if (!_coldAppLoadId) InternalInitializeAppLoadId(trackService, true, false);
  return _coldAppLoadId;
}

// Three cases: with no id yet, one is made and announced; a quietly made id is only announced; an
// id already announced is replaced by a new cold id, with the metadata reported again.
std::optional<std::int64_t> TrackAppLoadIdProvider::InitializeAppLoadId(TrackServiceBase* trackService) {
  std::lock_guard lock(_appLoadIdLock);
  // A call stamped before the launch was announced made the launch's cold id quietly, and its
  // metadata is reported: that id is announced rather than a second one, so the launch is counted
  // once and every call of it carries one cold id.
  const bool madeQuietly = _coldAppLoadId && !_coldAppLoadIdAnnounced;
  _coldAppLoadIdAnnounced = true;
  if (madeQuietly) {
    if (_trackHooks) _trackHooks->RaiseAppLoadIdInitialized(*_coldAppLoadId);
    return _coldAppLoadId;
  }
  return InternalInitializeAppLoadId(trackService, false, true);
}

std::int64_t TrackAppLoadIdProvider::InternalInitializeAppLoadId(TrackServiceBase* trackService, bool skipIfExist,
                                                                 bool raiseEvent) {
  if (skipIfExist && _coldAppLoadId) return *_coldAppLoadId;
  const std::int64_t id = TrackUtils::GenerateAppLoadId(_initializeForServer);
  // Both are set before anything is reported, so the reports (which read the id) find it.
  _coldAppLoadId = id;
  _currentAppLoadId = id;
  // On a first launch no key exists, so the launch reports its own id as the last cold one. If 100
  // was stored and this launch makes 200, then 100 is reported and 200 stored, which is why the
  // read comes before SetLong.
  std::int64_t lastCold = id;
  if (_prefs) {
    if (_prefs->HasKey(ColdAppLoadIdKey)) lastCold = _prefs->GetLong(ColdAppLoadIdKey, 0);
    _prefs->SetLong(ColdAppLoadIdKey, id);
  }
  const std::int64_t serverLoadId = TrackUtils::ComputeServerLoadId(id);
  if (_serviceClient) _serviceClient->SetQxAppLoadId(serverLoadId);
  ReportColdMetadata(trackService, lastCold, serverLoadId);
  if (_prefs) {
    // A warm key left by an earlier launch is dropped here; otherwise this launch's first refresh
    // would take it for its own and report twice.
    if (_prefs->HasKey(WarmAppLoadIdKey)) _prefs->DeleteKey(WarmAppLoadIdKey);
    _prefs->Save();
  }
  if (raiseEvent && _trackHooks) _trackHooks->RaiseAppLoadIdInitialized(id);
  return id;
}

void TrackAppLoadIdProvider::ReportColdMetadata(TrackServiceBase* trackService, std::int64_t lastCold,
                                                std::int64_t serverLoadId) {
  if (trackService == nullptr) return;
  auto count = [&](const std::string& counter, std::optional<std::int64_t> value, std::optional<Taxonomy> taxonomy) {
    (void)(trackService->LogCount(counter, value, taxonomy, std::nullopt));
  };
  auto fact = [&](const std::string& counter, const std::string& text) {
    if (Known(text)) count(counter, 1, Taxonomy(text, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
  };
  count("cold_app_load_id", lastCold, std::nullopt);
  count("server_load_id", serverLoadId, std::nullopt);
  count("qdk_version", 1, Taxonomy("track", std::string(QdkVersion), std::nullopt, std::nullopt, std::nullopt));
  count("qdk_language", 1, Taxonomy("track", std::string(QdkLanguage), std::nullopt, std::nullopt, std::nullopt));
  const DeviceFacts facts = _deviceFacts ? _deviceFacts() : DeviceFacts{};
  fact("client_build_version", _appVersion.value_or(std::string()));
  fact("client_os_version", facts.operatingSystem);
  fact("client_make", facts.deviceName);
  fact("client_model_version", facts.deviceModel);
  fact("client_network_carrier", facts.carrier);
  fact("client_network_connection", facts.connectionType);
  fact("time_zone", facts.timeZone);
  std::string locale = facts.locale;
  // All hyphens are replaced, so "zh-Hant-TW" is reported as "zh_Hant_TW".
  std::replace(locale.begin(), locale.end(), '-', '_');
  fact("locale", locale);
  fact("android_id", facts.androidId);
  fact("google_aid", facts.googleAdvertisingId);
}

std::optional<std::int64_t> TrackAppLoadIdProvider::RefreshAppLoadId(TrackServiceBase* trackService) {
  std::lock_guard lock(_appLoadIdLock);
  if (!_coldAppLoadId) InternalInitializeAppLoadId(trackService, true, false);
  const std::int64_t cold = *_coldAppLoadId;
  // This test has to come before the key is set again further down, or it would find the key on
  // each refresh.
  if (trackService != nullptr && _prefs && _prefs->HasKey(WarmAppLoadIdKey)) {
    // An earlier refresh of this launch was not reported yet.
    (void)(trackService->LogCount("warm_app_load_id", cold, std::nullopt, std::nullopt));
  }
  const std::int64_t id = TrackUtils::GenerateAppLoadId(_initializeForServer);
  _currentAppLoadId = id;
  const std::int64_t serverLoadId = TrackUtils::ComputeServerLoadId(id);
  if (_serviceClient) _serviceClient->SetQxAppLoadId(serverLoadId);
  // Stored before the report goes out, so that a failed post or a null track service leaves the
  // key for the next refresh.
  if (_prefs) _prefs->SetLong(WarmAppLoadIdKey, id);
  if (trackService != nullptr) {
    // Worked through with cold id 100 and new id 200: the warm counter carries 100, the server
    // counter the form computed from 200. Both go out in one batch, whose result decides whether
    // the key is deleted.
    if (_serviceClient && _serviceClient->HasUserAuth()) {
      auto factory = trackService->GetTrackCallFactory();
      std::vector<TrackCallPtr> calls;
      if (factory) {
        if (auto c = factory->CreateCountTrack("warm_app_load_id", cold, std::nullopt, std::nullopt))
          calls.push_back(c);
        if (auto c = factory->CreateCountTrack("server_load_id", serverLoadId, std::nullopt, std::nullopt))
          calls.push_back(c);
      }
      // The continuation may run after this provider is gone, so it captures neither this nor a
      // strong reference; if the preferences no longer exist, it does nothing.
      std::weak_ptr<Qavix::Core::Util::PreferencesBase> weakPrefs = _prefs;
      (void)trackService->LogBatch(calls).ContinueWith([weakPrefs](const LogBatchTask& t) {
        if (!t.IsCompletedSuccessfully() || !t.Result().IsSuccessful()) return;  // the key stays for the next refresh
        if (auto prefs = weakPrefs.lock()) {
          prefs->DeleteKey(WarmAppLoadIdKey);
          prefs->Save();
        }
      });
    } else {
      // Before login the report waits in the queue files with every other call; it is kept, so the
      // key has done its work.
      (void)(trackService->LogCount("warm_app_load_id", cold, std::nullopt, std::nullopt));
      (void)(trackService->LogCount("server_load_id", serverLoadId, std::nullopt, std::nullopt));
      if (_prefs) _prefs->DeleteKey(WarmAppLoadIdKey);
    }
  }
  if (_prefs) _prefs->Save();
  if (_trackHooks) _trackHooks->RaiseAppLoadIdRefreshed(id);
  return id;
}

TrackAppLoadIdProvider::DeviceFacts TrackAppLoadIdProvider::ReadDeviceFacts() {
  using Qavix::Core::Platform::DeviceInfo;
  DeviceFacts facts;
  facts.operatingSystem = DeviceInfo::OperatingSystem();
  facts.deviceName = DeviceInfo::DeviceName();
  facts.deviceModel = DeviceInfo::DeviceModel();
  facts.carrier = DeviceInfo::CarrierName();
  facts.connectionType = DeviceInfo::ConnectionType();
  facts.timeZone = DeviceInfo::TimeZone();
  facts.locale = DeviceInfo::LocaleCode();
  facts.androidId = DeviceInfo::AndroidId();
  facts.googleAdvertisingId = DeviceInfo::GoogleAdvertisingId();
  return facts;
}

}  // namespace Qavix::Qdk::Services::Track
