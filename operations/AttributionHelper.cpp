/*
 * Turns launches, games, wins, shuffles and ad requests into attribution events. Most methods
 * raise a persistent counter, send a general event and add a milestone event when the count
 * matches a table entry. Every event passes through TrackEvent, which applies the CCPA choice and
 * adds the common parameters. StartAttribution comes first: it starts the SDK, reports a version
 * change and counts the launch that AppOpen later reads. SDK callbacks come back through the
 * current operations root to store the attribution and pass results on to the analytics.
 */
#include "operations/AttributionHelper.h"

#include "operations/AnalyticsPersistentStore.h"

#include "core/build/BuildInfo.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/Preferences.h"
#include "operations/AppSettings.h"
#include "operations/AttributionEvents.h"
#include "operations/CCPAHelper.h"
#include "operations/IdentityManager.h"
#include "operations/OperationServices.h"
#include "operations/QTrackEvents.h"
#include "operations/QTrackManager.h"
#include "operations/VexoManager.h"

#include <chrono>
#include <ctime>

namespace {

using E = AttributionEvents;

// The milestone sent at a count, or none.
template <std::size_t N>
const char* Milestone(int count, const std::pair<int, const char*> (&table)[N]) {
  // Only an exact match counts, so a count that skips an entry never sends it later. The null
  // result means that nothing is due.
  for (const auto& [at, name] : table) {
    if (at == count) { return name; }
  }
  return nullptr;
}

}  // namespace

bool AttributionHelper::isCcpaAllowed() {
  OperationServices* services = OperationServices::MainOperationServices();
  // Before the root or its experiment client exists, a fresh CCPAHelper answers. Once they exist,
  // the client's current status decides, and only an explicit opt-out refuses.
  if (!services || !services->VexoManager()) { return CCPAHelper().AllowsSdkInit(); }
  return services->VexoManager()->CcpaHelper().CurrentStatus() != CCPAStatus::CCPAOptedOut;
}

void AttributionHelper::StartAttribution() {
  if (_attributionStarted) { return; }
  // Set before the CCPA check, so a repeated call neither starts the SDK again nor counts the
  // launch twice, even if the first call was refused.
  _attributionStarted = true;
  // The SDK is started before the update check, which may already send an event.
  StartAttributionManually();
  CheckForUpdate();
  AnalyticsPersistentStore::AppOpened();
}

void AttributionHelper::StartAttributionManually() {
  if (!isCcpaAllowed()) { return; }
  Engine::AttributionConfig config;
  config.appToken = AppSettings::AttributionAppToken();
  config.environment = "production";
  config.logLevel = "info";
  config.sendInBackground = false;
  config.eventBufferingEnabled = false;
  config.launchDeferredDeeplink = true;
  // The SDK outlives a run's helper in tests; the callbacks find the current one.
  config.eventSuccess = [](const Engine::AttributionEventSuccess& success) {
    if (OperationServices* services = OperationServices::MainOperationServices()) {
      services->AttributionHelper().EventSuccessDelegate(success);
    }
  };
  config.attributionChanged = [](const Engine::AttributionRecord& attribution) {
    if (OperationServices* services = OperationServices::MainOperationServices()) {
      services->AttributionHelper().AttributionChangedDelegate(attribution);
    }
  };
  Engine::AttributionSdk::Start(std::move(config));
}

void AttributionHelper::CheckForUpdate() {
  const std::string& version = BuildInfo::Version();
  std::string recorded = AnalyticsPersistentStore::GetRecordedAppVersion();
  if (recorded == version) { return; }
  // An empty record means that no version was stored before, so a first installation stores its
  // version without reporting an update.
  if (!recorded.empty()) { Send(E::GameUpdatedName); }
  AnalyticsPersistentStore::RecordAppVersion(version);
}

void AttributionHelper::TrackEvent(const std::string& eventName, const std::string& eventToken,
                                   const CallbackParameters* callbackParameters) {
  // Asked for every event, so an opt-out during the run stops later events while the persistent
  // counters keep rising.
  if (!isCcpaAllowed()) { return; }
  Engine::AttributionEvent event;
  event.token = eventToken;
  if (callbackParameters) {
    for (const auto& [key, value] : *callbackParameters) { event.AddCallbackParameter(key, value); }
  }
  OperationServices* services = OperationServices::MainOperationServices();
  event.AddCallbackParameter("event_name", eventName);
  // Without a root the player id is sent as "0".
  event.AddCallbackParameter("QID", services ? services->IdentityManager().PlayerId() : AppSettings::NoPlayerId);
  event.AddCallbackParameter("game_id", AppSettings::GetAppId());
  Engine::AttributionSdk::TrackEvent(event);
}

void AttributionHelper::Send(const char* eventName) {
  TrackEvent(eventName, E::Token(eventName));
}

// Expects StartAttribution to have counted this launch already. The third open on day 1 sends
// AppOpen and both third-open events, on day 4 only AppOpen and the D7 one, and from day 7 on just
// AppOpen.
void AttributionHelper::AppOpen() {
  Send(E::AppOpenName);
  static constexpr std::pair<int, const char*> D2[] = {
      {3, E::AppOpen3rdD2Name}, {4, E::AppOpen4thD2Name}, {5, E::AppOpen5thD2Name}, {6, E::AppOpen6thD2Name}};
  static constexpr std::pair<int, const char*> D7[] = {
      {3, E::AppOpen3rdD7Name}, {4, E::AppOpen4thD7Name}, {5, E::AppOpen5thD7Name}, {6, E::AppOpen6thD7Name}};
  int opens = AnalyticsPersistentStore::GetAppOpenCount();
  std::int64_t days = AnalyticsPersistentStore::GetDaysSinceInstall();
  if (days <= 2) {
    if (const char* name = Milestone(opens, D2)) { Send(name); }
  }
  if (days <= 6) {
    if (const char* name = Milestone(opens, D7)) { Send(name); }
  }
}

void AttributionHelper::AttributionDeviceTrack() {
  // The local wall clock read as if it were UTC: the attribution partner compares it with the
  // device's own time of day.
  std::time_t utc = static_cast<std::time_t>(AnalyticsPersistentStore::UnixNow()());
  std::tm local{};
  localtime_r(&utc, &local);
  // The offset includes daylight saving. Two hours ahead of UTC, 1000000 becomes 1007200.
  std::int64_t localSeconds = static_cast<std::int64_t>(utc) + static_cast<std::int64_t>(local.tm_gmtoff);
  CallbackParameters parameters{{"client_device_ts", std::to_string(localSeconds)}};
  TrackEvent(E::AttributionDeviceTrackingName, E::AttributionDeviceTrackingToken(), &parameters);
}

void AttributionHelper::TrackAttribution() {
  Engine::AttributionRecord attribution = AnalyticsPersistentStore::GetAttribution();
  // An empty tracker name means that no attribution has been stored yet.
  if (attribution.trackerName.empty()) { return; }
  QTrackEvents::SendAttribution(Qavix::Qdk::Services::Track::Taxonomy(attribution.trackerName, attribution.network,
                                                                      attribution.campaign, QTrackManager::GetCountry(),
                                                                      attribution.adid));
}

// The device event goes out first, and its success reply arrives later in EventSuccessDelegate.
// The stored attribution is sent again at each login.
void AttributionHelper::LoginCompleted() {
  AttributionDeviceTrack();
  TrackAttribution();
}

void AttributionHelper::EventSuccessDelegate(const Engine::AttributionEventSuccess& success) {
  // Success replies arrive for other events too, and only the device tracking token leads to the
  // analytics event.
  if (success.eventToken != E::AttributionDeviceTrackingToken()) { return; }
  OperationServices* services = OperationServices::MainOperationServices();
  if (services && services->QTrackManager()) {
    services->QTrackManager()->SendAttributionDeviceTracking(Engine::AttributionSdk::Adid());
  }
}

void AttributionHelper::AttributionChangedDelegate(const Engine::AttributionRecord& attribution) {
  // Saved first because TrackAttribution reads the record back from the preferences.
  AnalyticsPersistentStore::SaveAttribution(attribution);
  TrackAttribution();
}

void AttributionHelper::AttributionGameStarted() {
  // Raised before the milestone lookup, so the first game finds 1 and not 0.
  AnalyticsPersistentStore::GameStarted();
  Send(E::GameStartedName);
  static constexpr std::pair<int, const char*> Starts[] = {
      {1, E::GameStarted1stName}, {2, E::GameStarted2ndName}, {3, E::GameStarted3rdName}};
  if (const char* name = Milestone(AnalyticsPersistentStore::GetGameCount(), Starts)) { Send(name); }
}

// Each call counts one game. The number of moves is not checked here, so the caller must call it
// once per game.
void AttributionHelper::DidReach40MobeCount() {
  static constexpr std::pair<int, const char*> Completions[] = {
      {1, E::GameCompleted1stName}, {2, E::GameCompleted2ndName}, {3, E::GameCompleted3rdName}};
  if (const char* name = Milestone(AnalyticsPersistentStore::DidReachCompletionMove(), Completions)) { Send(name); }
}

void AttributionHelper::AttributionGameWon() {
  // The flag comes from the preferences, so it still holds if the app was restarted during the
  // game.
  if (AnalyticsPersistentStore::IsCurrentGameEasyToWin()) { AttributionEasyToWin(); }
  Send(E::GameCompletedName);
  Send(E::GameWonName);
  GameWonDaily();
  static constexpr std::pair<int, const char*> Wins[] = {
      {1, E::GameWon1stName},   {2, E::GameWon2ndName},   {3, E::GameWon3rdName},   {5, E::GameWon5thName},
      {10, E::GameWon10thName}, {15, E::GameWon15thName}, {20, E::GameWon20thName}, {50, E::GameWon50thName}};
  // The win is counted here, after the general events. The tenth win sends Game_Won_10, while the
  // fourth matches no entry and sends no milestone.
  if (const char* name = Milestone(AnalyticsPersistentStore::GameWon(), Wins)) { Send(name); }
}

void AttributionHelper::GameWonDaily() {
  if (!AnalyticsPersistentStore::IsGameWonDailyNotSent()) { return; }
  Send(E::GameWonDailyName);
  // Starts the one-day pause, so further wins within 86400 seconds send no second daily event.
  AnalyticsPersistentStore::GameWonDailySent();
}

void AttributionHelper::AttributionEasyToWin() {
  static constexpr std::pair<int, const char*> EasyWins[] = {{6, E::EasyToWin6thName},
                                                             {9, E::EasyToWin9thName},
                                                             {12, E::EasyToWin12thName},
                                                             {15, E::EasyToWin15thName},
                                                             {30, E::EasyToWin30thName}};
  if (const char* name = Milestone(AnalyticsPersistentStore::EasyToWin(), EasyWins)) { Send(name); }
}

// Keeps two counts, the total and the daily window. If the first five shuffles fall within one
// day, the fifth sends Shuffle_Daily_Use_5 and then Shuffle_Use_5.
void AttributionHelper::AttributionShuffle() {
  int shuffles = AnalyticsPersistentStore::Shuffle();
  Shuffle5Daily();
  static constexpr std::pair<int, const char*> Shuffles[] = {
      {3, E::ShuffleUse3rdName}, {5, E::ShuffleUse5thName}, {10, E::ShuffleUse10thName}, {20, E::ShuffleUse20thName}};
  if (const char* name = Milestone(shuffles, Shuffles)) { Send(name); }
}

void AttributionHelper::Shuffle5Daily() {
  // The order matters: the left side stops the count for a day after sending. When that day is
  // over the counting window has also expired, so the next shuffle starts again at one.
  if (AnalyticsPersistentStore::IsShuffle5DailyNotSent() && AnalyticsPersistentStore::CountShuffleDaily()) {
    Send(E::ShuffleUseDailyName);
    AnalyticsPersistentStore::Shuffle5DailySent();
  }
}

void AttributionHelper::AttributionGameEnded() {
  // Kept in the helper rather than in the preferences, unlike the other game counters.
  ++_gamesEnded;
  Send(E::GameEndedName);
}

void AttributionHelper::BannerRequested() {
  Send(E::BannerAdRequestedName);
}

void AttributionHelper::BannerViewed() {
  Send(E::BannerAdViewedName);
}

void AttributionHelper::InterstitialRequested() {
  Send(E::IntAdRequestedName);
}

// Reads the preference directly, because the store's method for this counter would raise it.
int AttributionHelper::GamesThatReached40Moves() {
  return Engine::Preferences::GetInt(SolitairePlayerPrefsKeys::AttributionDidReachCompletionMove, 0);
}

int AttributionHelper::GamesStarted() {
  return AnalyticsPersistentStore::GetGameCount();
}

// Also a plain read, since GameWon in the store would count another win.
int AttributionHelper::GamesWon() {
  return Engine::Preferences::GetInt(SolitairePlayerPrefsKeys::AttributionWinCount, 0);
}
