/*
 * Builds the track and analytics packages on the operations root's services and turns each
 * completed login into associations sent through the batched track service. The constructor
 * gathers the two device identifiers once, and the login handler and SendAttributionDeviceTracking
 * both walk that list. Without services neither package exists, and both of those methods return
 * at once. Teardown has an order: listeners go first, then analytics, then tracking, because the
 * analytics adapter was built on the batched service.
 */
#include "operations/QTrackManager.h"

#include "core/build/BuildInfo.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/runtime/Application.h"
#include "engine/tasks/ManualClock.h"
#include "operations/AnalyticsPersistentStore.h"
#include "operations/AppSettings.h"
#include "operations/AttributionHelper.h"
#include "operations/IdentityManager.h"
#include "operations/OperationServices.h"
#include "sdk/foundation/platform/DeviceInfo.h"
#include "sdk/foundation/threading/EngineThreadDispatcher.h"
#include "sdk/foundation/util/EnginePreferences.h"
#include "sdk/services/analytics/AnalyticsService.h"
#include "sdk/services/analytics/adapters/QdkTrackServiceAdapter.h"
#include "sdk/services/common/Qid.h"
#include "sdk/services/common/ServicesCommonPackage.h"
#include "sdk/services/common/Snid.h"

#include <unistd.h>

#include <filesystem>

namespace {

namespace Track = Qavix::Qdk::Services::Track;
namespace Analytics = Qavix::Metrics::Analytics;
using Qavix::Core::Platform::DeviceInfo;

// The queue files live beside the preferences; an app that keeps its preferences in memory keeps
// its queue in a scratch folder that goes with the manager.
std::filesystem::path ScratchFolder() {
  // An empty path means no scratch folder is needed. Otherwise the process id in the name keeps
  // two processes running at once out of each other's queue.
  if (!Engine::Application::Current().Options().preferencesFolder.empty()) { return {}; }
  return std::filesystem::temp_directory_path() / ("ruzaruvi-scratch-queue-" + std::to_string(::getpid()));
}

std::string StorageFolder(const std::filesystem::path& scratch) {
  std::filesystem::path folder = scratch.empty() ? Engine::Application::Current().Options().preferencesFolder : scratch;
  // Appending an empty component adds the trailing separator: "/data/prefs" becomes
  // "/data/prefs/".
  return (folder / "").string();
}

bool AdTrackingEnabled() {
  // Only a definite True counts; an answer that is not known is treated as tracking off.
  return DeviceInfo::IsAdTrackingEnabled() == Qavix::Core::Platform::TriState::True;
}

const char* PlatformName(Qavix::Core::Platform::Platform platform) {
  using Qavix::Core::Platform::Platform;
  switch (platform) {
    case Platform::iOS:
      return "iOS";
    case Platform::Android:
      return "Android";
    case Platform::Amazon:
      return "Amazon";
    case Platform::Windows:
      return "Windows";
    case Platform::Web:
      return "Web";
    case Platform::Editor:
      return "Editor";
    case Platform::NoValue:
      return "NoValue";
    // Shares the return below the switch with values outside the enumeration, so a text comes back
    // in every case.
    case Platform::Unknown:
      break;
  }
  return "Unknown";
}

}  // namespace

// Hands out a reference to a static pointer, so a test sets the clock by assignment. The
// constructor reads it once, so it must be set before the manager is built; the pointer does not
// own the clock.
Engine::Tasks::IMonotonicClock*& QTrackManager::BatchClock() {
  static Engine::Tasks::IMonotonicClock* clock = nullptr;
  return clock;
}

QTrackManager::QTrackManager() {
  OperationServices* services = OperationServices::MainOperationServices();
  _scratchFolder = ScratchFolder();
  auto preferences = std::make_shared<Qavix::Core::Util::EnginePreferences>();
  if (services && services->ServicesCommon()) {
    _trackPackage = std::make_shared<Track::TrackPackage>(
        services->ServicesCommon(), services->ThreadDispatcher()->GenerateHeartBeat(), services->NetPackage(),
        services->ThreadDispatcher(), preferences, StorageFolder(_scratchFolder), nullptr, std::nullopt, false, 60,
        BatchClock() ? BatchClock() : static_cast<Engine::Tasks::IMonotonicClock*>(services->FrameClock()));
    auto adapter = std::make_shared<Analytics::Adapters::QdkTrackServiceAdapter>(services->ServicesCommon()->Client(),
                                                                                 _trackPackage->BatchedService());
    Analytics::AnalyticsSettings::Builder builder(AppSettings::GetAppId(), BuildInfo::Version());
    builder.Environment =
        BuildInfo::isProductionBuild() ? Analytics::Environment::Production : Analytics::Environment::Development;
    _analyticsSettings = builder.Build();
    _analyticsPackage = std::make_shared<Analytics::AnalyticsPackage>(_analyticsSettings, adapter, preferences);
    if (auto analytics = _analyticsPackage->AnalyticsService()) { analytics->OnAppStarted(); }
  }
  _identifiers.emplace_back("android_id", DeviceInfo::AndroidId());
  _identifiers.emplace_back("google_aid", DeviceInfo::GoogleAdvertisingId());
  if (services) { services->AttributionHelper().StartAttribution(); }
  _listeners.Add(SolitaireMessengerEvents::LoginCompleted, Callback<>(this, &QTrackManager::OnLoginCompleted));
}

QTrackManager::~QTrackManager() {
  // Goes first so that a login arriving during teardown cannot reach a package already disposed
  // of.
  _listeners.RemoveAll();
  if (_analyticsPackage) { _analyticsPackage->Dispose(); }
  if (_trackPackage) {
    _trackPackage->Dispose();
    if (!_scratchFolder.empty()) {
      // Waits for pending file work, which could otherwise write into the folder while it is being
      // removed. The error_code form below keeps a failed removal from throwing out of the
      // destructor.
      _trackPackage->NormalPriorityStorage()->WaitForFileWork();
      _trackPackage->HighPriorityStorage()->WaitForFileWork();
      std::error_code ignored;
      std::filesystem::remove_all(_scratchFolder, ignored);
    }
  }
}

std::string QTrackManager::GetCountry() {
  std::string locale = DeviceInfo::LocaleCode();
  char separator = BuildInfo::isAndroid() ? '_' : '-';
  std::size_t at = locale.find(separator);
  if (at == std::string::npos) { return {}; }
  std::size_t next = locale.find(separator, at + 1);
  // Takes the text between the first and second separator, or up to the end if there is only one.
  // For "en_US_POSIX" on Android the separators are at 2 and 5, so two characters from position 3
  // give "US".
  return locale.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
}

std::string QTrackManager::GetLocale() {
  return DeviceInfo::LocaleCode();
}

std::string QTrackManager::Identifier(const std::string& name) const {
  for (const auto& [key, value] : _identifiers) {
    if (key == name) { return value; }
  }
  return {};
}

std::string QTrackManager::GetSafeDeviceId() const {
  // The advertising id is used only while ad tracking is allowed; an identifier missing from the
  // list gives the empty text.
  return Identifier(AdTrackingEnabled() ? "google_aid" : "android_id");
}

std::string QTrackManager::GetDeviceId() {
  return DeviceInfo::AndroidId();
}

void QTrackManager::OnLoginCompleted() {
  // Also covers the analytics package used below, which the constructor creates in the same
  // branch.
  if (!_trackPackage) { return; }
  if (_analyticsSettings && _analyticsSettings->Demographic) {
    _analyticsSettings->Demographic->Locale = GetLocale();
    _analyticsSettings->Demographic->Country = GetCountry();
  }
  if (auto analytics = _analyticsPackage->AnalyticsService()) {
    analytics->OnUserAuthenticated(Qavix::Core::Util::Snid::QisGameAccount);
  }
  auto service = _trackPackage->BatchedService();
  // The flag is inverted: tracking allowed gives "false", tracking off or unknown gives "true".
  const char* kingdom = AdTrackingEnabled() ? "false" : "true";
  for (const auto& [name, value] : _identifiers) {
    Track::AssociateArgs args;
    args.attribute = "unique_device_identifier";
    args.value1 = value;
    args.taxonomy = Track::Taxonomy(kingdom, "0.10.1", "prod", name, "SDK");
    (void)service->LogAssociate(args);
  }
  if (!AnalyticsPersistentStore::IsDeviceMappingCompleted()) {
    OperationServices* services = OperationServices::MainOperationServices();
    std::string playerId = services ? services->IdentityManager().PlayerId() : std::string("0");
    // A player id that does not parse as a number becomes 0, the same as when there are no
    // services.
    std::int64_t pid = Qavix::Qdk::Services::Common::ParseInt64(std::optional<std::string>(playerId)).value_or(0);
    Track::AssociateArgs args;
    args.attribute = "snuid_device_mapping";
    args.value1 = GetSafeDeviceId();
    args.value2 = static_cast<std::int64_t>(Qavix::Core::Util::Snid::QisGameAccount);
    args.value3 = pid;
    args.value4 = GetDeviceId();
    args.qid = pid;
    (void)service->LogAssociate(args);
    // Set as soon as the call is made, without looking at its result, so later logins skip the
    // mapping.
    AnalyticsPersistentStore::SetDeviceMappingCompleted();
  }
  if (OperationServices* services = OperationServices::MainOperationServices()) {
    services->AttributionHelper().AttributionDeviceTrack();
    services->AttributionHelper().TrackAttribution();
  }
}

void QTrackManager::SendAttributionDeviceTracking(const std::string& attributionDeviceId) {
  if (!_trackPackage) { return; }
  auto service = _trackPackage->BatchedService();
  // Sends one association per identifier, all with the same attribution id in value4; the fourth
  // taxonomy level names the identifier, as in the login handler.
  for (const auto& [name, value] : _identifiers) {
    Track::AssociateArgs args;
    args.attribute = "attribution_device_tracking";
    args.value1 = value;
    args.value4 = attributionDeviceId;
    args.taxonomy = Track::Taxonomy(DeviceInfo::OperatingSystem(), PlatformName(DeviceInfo::Platform()),
                                    DeviceInfo::DeviceModel(), name, BuildInfo::Version());
    (void)service->LogAssociate(args);
  }
}
