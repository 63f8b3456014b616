/*
 * Turns the game's calls into analytics records and keeps track of sessions, load times and frame
 * times. A public operation checks its state and input, then runs its body inside Guard: it
 * updates the state, asks the sampler where the record is optional, logs through Track() or the
 * log service facade, raises the matching hook and ends with an internal heart beat. OnAppStarted
 * must come first for nearly all of them. Session times are also kept in the preferences, so that
 * the next launch can continue or close a session that never reached OnAppShutdown.
 */
#include "sdk/services/analytics/AnalyticsService.h"

#include <cfenv>
#include <cmath>
#include <random>
#include <string>
#include <unordered_set>

#include "sdk/foundation/platform/DeviceInfo.h"
#include "sdk/foundation/results/Preconditions.h"
#include "sdk/foundation/util/StringUtil.h"
#include "sdk/services/analytics/PackageInfoRegistry.h"
#include "sdk/services/analytics/adapters/LogServiceBase.h"
#include "sdk/services/analytics/adapters/UserAcquisitionAdapterBase.h"

namespace Qavix::Metrics::Analytics {

using Adapters::ParamEnforcer;
using Adapters::Taxonomy;
using Qavix::Core::Preconditions;
using Qavix::Core::Platform::DeviceInfo;
using Qavix::Core::Platform::TriState;

namespace {

constexpr ParamEnforcer kNamed = ParamEnforcer::UseNamedParameters;

// Fills 16 bytes from two 64-bit draws, highest byte first, and writes them in UUID form. The
// generator is static, so it is seeded once and later ids continue its sequence.
std::string NewSessionId() {
  static std::mt19937_64 generator{std::random_device{}()};
  const std::uint64_t hi = generator();
  const std::uint64_t lo = generator();
  std::uint8_t bytes[16];
  for (int i = 0; i < 8; ++i) {
    bytes[i] = static_cast<std::uint8_t>(hi >> (56 - 8 * i));
    bytes[8 + i] = static_cast<std::uint8_t>(lo >> (56 - 8 * i));
  }
  // These two steps overwrite six of the random bits. A byte 6 of 0xAB becomes 0x4B, and a byte 8
  // of 0xFF becomes 0xBF.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant 1
  static constexpr char hex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (int i = 0; i < 16; ++i) {
    // Dashes go in before bytes 4, 6, 8 and 10, which gives groups of 8, 4, 4, 4 and 12 digits: 32
    // digits and 4 dashes, the 36 characters reserved above.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += hex[bytes[i] >> 4];
    text += hex[bytes[i] & 0x0F];
  }
  return text;
}

// Keeps empty pieces: "a//b" gives "a", "" and "b", and an empty text gives one empty piece. The
// result therefore has at least one element, which lets OnGameEconomyAction read pieces[0] without
// a test.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const auto at = text.find(separator, start);
    pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return pieces;
}

bool Empty(const std::optional<std::string>& text) {
  return !text || text->empty();
}

std::string TriStateText(TriState value, const char* yes, const char* no) {
  switch (value) {
    case TriState::True:
      return yes;
    case TriState::False:
      return no;
    // Leaves the switch for the shared "unknown" below, so a state the device cannot tell is not
    // logged as a no.
    case TriState::Unknown:
      break;
  }
  return "unknown";
}

}  // namespace

// These texts end up in the load time records, so changing one splits the recorded series. None
// has no name and gives an empty view.
std::string_view LoadTypeName(LoadType type) {
  switch (type) {
    case LoadType::ColdBoot:
      return "cold_boot";
    case LoadType::AfterResume:
      return "after_resume";
    case LoadType::AfterStopInteractive:
      return "phase_transition";
    case LoadType::None:
      break;
  }
  return {};
}

AnalyticsService::AnalyticsService(std::shared_ptr<SharedState> sharedState, std::shared_ptr<AnalyticsHooks> hooks,
                                   std::shared_ptr<AnalyticsSampler> sampler,
                                   std::shared_ptr<AnalyticsTelemetry> telemetry) {
  // Checks the four arguments without stopping at the first failure. IsValid is called after that,
  // when sharedState is known to be set.
  bool ok = Preconditions::NotNull(sharedState, "sharedState");
  ok &= static_cast<bool>(Preconditions::NotNull(hooks, "hooks"));
  ok &= static_cast<bool>(Preconditions::NotNull(sampler, "sampler"));
  ok &= static_cast<bool>(Preconditions::NotNull(telemetry, "telemetry"));
  if (!ok || !sharedState->IsValid()) {
    mDisposed = true;  // nothing to work with: every operation refuses
    return;
  }
  mSharedState = std::move(sharedState);
  mHooks = std::move(hooks);
  mSampler = std::move(sampler);
  mTelemetry = std::move(telemetry);
  // The keys are built once here and need mSharedState to be in place, because PreferenceKey reads
  // the app id from its settings.
  mKeyPreviousStart = PreferenceKey("previous_start_utc_timestamp");
  mKeyPreviousActive = PreferenceKey("previous_active_utc_timestamp");
  mKeyPreviousEnd = PreferenceKey("previous_end_utc_timestamp");
  mKeyPreviousSessionId = PreferenceKey("previous_session_id");
  mKeyInstalled = PreferenceKey("installed");
  mKeyInstalledUtc = PreferenceKey("installed_utc_timestamp");
  mKeyLanguageUtc = PreferenceKey("language_utc_timestamp");
  mKeyDemographic = PreferenceKey("demographic");
  mKeyNotification = PreferenceKey("notification");
  const auto& settings = *mSharedState->Settings;
  if (settings.UserAcquisitionAdapter) {
    mUserAcquisitionAdapter = settings.UserAcquisitionAdapter;
    // The adapter is bound to the hooks before the app is started, so it is in place for the first
    // event. Dispose unbinds it again.
    mUserAcquisitionAdapter->Bind(*mHooks, *mTelemetry);
  }
  // Marks the install as done, so that LogInstall leaves early and a player who already had the
  // game is not counted as new.
  if (settings.WasAlreadyInstalled) Prefs().SetInt(mKeyInstalled, 1);
}

AnalyticsService::~AnalyticsService() = default;

// Gives keys of the form "Qavix_Metrics_Analytics_installed_" followed by the app id, so two apps
// that share a preference store do not mix their values. Changing the form would orphan what
// earlier launches stored.
std::string AnalyticsService::PreferenceKey(std::string_view subKey) const {
  std::string key = "Qavix_Metrics_Analytics_";
  key += subKey;
  key += '_';
  if (mSharedState && mSharedState->Settings) key += mSharedState->Settings->AppIdText();
  return key;
}

// Asking is not treated as misuse: a disposed or unusable service just gives no id, without a
// report.
std::optional<std::string> AnalyticsService::SessionId() const {
  if (mDisposed || !mSharedState) return std::nullopt;
  return mSharedState->SessionId;
}

std::shared_ptr<Adapters::LogServiceBase> AnalyticsService::LogServiceWrapper() const {
  if (!Preconditions::False(mDisposed, "AnalyticsService was already disposed when getting LogServiceWrapper")) {
    return nullptr;
  }
  return mSharedState->LogServiceFacade();
}

// Runs both checks even if the first fails. mSharedState is tested for null because a service
// whose constructor refused its arguments has none. OnAppStarted and OnCrash pass false for
// needsStarted, as they may come before a start.
bool AnalyticsService::CheckCommon(const char* operation, bool needsStarted) const {
  bool ok = Preconditions::False(mDisposed,
                                 std::string("AnalyticsService was already disposed when calling ") + operation + "()");
  if (needsStarted) {
    ok &= static_cast<bool>(
        Preconditions::True(mSharedState && mSharedState->CheckStarted(operation), "mSharedState.HasStarted"));
  }
  return ok;
}

// Keeps exceptions from reaching the game: the operation returns false instead. Nothing is rolled
// back, so state changed before the throw stays changed, which makes the order of steps in the
// bodies matter. A standard exception is logged with its text, others are swallowed without a log.
template <typename F>
bool AnalyticsService::Guard(F&& body) {
  try {
    return body();
  } catch (const std::exception& e) {
    if (mSharedState) mSharedState->LogError(e.what());
    return false;
  } catch (...) { return false; }
}

// Keeps the time with the state, because OnAppResumed measures the absence from the last state
// change.
void AnalyticsService::SetState(GameState state, const DateTime& now) {
  mLastState = state;
  mLastStateTimeUtc = now;
}

// A missing key reads as 0, and the callers take 0 to mean that no time was stored.
std::int64_t AnalyticsService::GetStoredSeconds(const std::string& key) const {
  return Prefs().GetInt(key, 0);
}

void AnalyticsService::SetStoredSeconds(const std::string& key, std::int64_t seconds) {
  Prefs().SetInt(key, SaturateToInt32(seconds));
}

// Lifecycle ------------------------------------------------------------------------------------

bool AnalyticsService::OnAppStarted() {
  // The started check is left out because this call is what starts the service. A second call
  // without a shutdown in between is refused by the check that follows.
  bool ok = CheckCommon("OnAppStarted", false);
  ok &= static_cast<bool>(
      Preconditions::False(mSharedState && mSharedState->HasStarted, "OnAppStarted() has been called twice."));
  if (!ok) return false;
  return Guard([&] {
    const auto& settings = *mSharedState->Settings;
    const DateTime now = mSharedState->UtcNow();
    SetState(GameState::StartedApp, now);
    // Set this early because InitializeAppLoadId requires HasStarted.
    mSharedState->HasStarted = true;
    mSubSessionStart = now;
    // The launch's cold id is made before the first record of the launch is stamped with it.
    InitializeAppLoadId();

    // Holds the time of the first launch. Later launches find a value and leave it alone;
    // LogInstall sends it with the install record. It is saved at once so that an early kill does
    // not lose it.
    if (GetStoredSeconds(mKeyInstalledUtc) == 0) {
      SetStoredSeconds(mKeyInstalledUtc, ToUnixSeconds(now));
      Prefs().Save();
    }

    bool continues = false;
    const std::int64_t prevEnd = GetStoredSeconds(mKeyPreviousEnd);
    // A stored end means that the last run wrote a possible end and did not remove it, as
    // OnAppShutdown would have done. Its session is either taken up again or closed now.
    if (prevEnd != 0) {
      const std::int64_t prevStart = GetStoredSeconds(mKeyPreviousStart);
      const std::int64_t prevActive = GetStoredSeconds(mKeyPreviousActive);
      const std::string prevSessionId = Prefs().GetString(mKeyPreviousSessionId, "");
      if (!prevSessionId.empty()) {
        // The session goes on if the gap is shorter than the inactivity limit. With a limit of 30
        // minutes and an end stored at 10:00, a launch at 10:20 keeps the old id and start time,
        // while one at 10:30 or later closes the old session and opens a new one.
        if (prevStart != 0 && prevStart < prevEnd &&
            now < Plus(FromUnixSeconds(prevEnd), settings.NewSessionAfterInactivityTimeSpan)) {
          continues = true;
          mStartSessionUtc = FromUnixSeconds(prevStart);
          mActiveSessionUtc = FromUnixSeconds(prevActive);
          mSharedState->SessionId = prevSessionId;
        } else {
          // Closes the old session with its own stored times and id, not with those of this
          // launch, so its length does not include the time the app was not running.
          TrackSessionEnd(false, FromUnixSeconds(prevStart), FromUnixSeconds(prevActive), FromUnixSeconds(prevEnd),
                          prevSessionId);
        }
      }
      // Not saved here, since the RecordPotentialEndOfSession below writes new values and saves.
      RemovePotentialEndOfSession(false);
    }
    if (!continues) {
      // The start time is set by hand because TrackSessionStart makes the id and the record but
      // does not touch the time.
      mStartSessionUtc = mSharedState->UtcNow();
      TrackSessionStart(true);
      LogPackageVersions();
    }
    // From here on the preferences describe the running session, so a kill right after launch can
    // still be handled by the next one.
    RecordPotentialEndOfSession(true);

    // Opens the cold boot measurement. It begins with the time the settings give for what passed
    // before this call, and OnStartInteractive adds the rest.
    mLoadTimeAccumulatedInSeconds = settings.ColdStartLoadTime;
    mLastStartLoadTimeUtc = now;
    mLoadType = LoadType::ColdBoot;
    // Each launch starts with the unscaled reporting interval for frame times; the factor changes
    // after each report.
    CurrentFrameRateLimiter = 1.0f;
    mLastTimeSentFpsUtc = now;
    mNumberOfPerfSamples = 0;
    mAccumulatedFrameTime = 0;
    mTelemetry->BeginProcessing();

    mAutoTrack = AutoTrack::Create(*this);
    // Raised last, with HasStarted already set, so a handler may call other operations and pass
    // their started check.
    mHooks->RaiseAppStarted();
    return true;
  });
}

void AnalyticsService::InternalHeartBeat(bool raiseEvent) {
  if (!mSharedState->HasStarted) return;
  const DateTime now = mSharedState->UtcNow();
  // Refreshes the stored session end once the interval has passed. With 10 seconds and a last
  // value of 100, a beat at 109 does nothing and one at 110 writes. After a removal the stored
  // value is 0, so the next beat writes again.
  if (WholeSeconds(mSharedState->Settings->AutoSaveEndSessionAfterTimeSpan) + mStoredPreviousEnd <=
      ToUnixSeconds(now)) {
    // Written without an explicit save, to keep the frequent beats cheap.
    RecordPotentialEndOfSession(false);
  }
  // Nearly all operations end here, so the telemetry gets its tick even if the game seldom calls
  // OnHeartBeat.
  mTelemetry->OnHeartBeat();
  if (raiseEvent) mHooks->RaiseHeartBeat();
}

bool AnalyticsService::OnHeartBeat() {
  if (!CheckCommon("OnHeartBeat")) return false;
  return Guard([&] {
    InternalHeartBeat(true);
    return true;
  });
}

bool AnalyticsService::OnAppPaused() {
  if (!CheckCommon("OnAppPaused")) return false;
  // A second pause is turned down quietly. Counting it would add the load time twice and move the
  // time from which the absence is measured.
  if (mAppPaused) return false;
  return Guard([&] {
    const DateTime now = mSharedState->UtcNow();
    // Puts the part of a running load before the pause aside. With 3 seconds before it, 60 in the
    // background and 2 after it, the load is reported as 5, because OnAppResumed restarts the
    // clock without clearing the sum.
    if (mLoadType != LoadType::None) mLoadTimeAccumulatedInSeconds += now.SecondsSince(mLastStartLoadTimeUtc);
    mTelemetry->OnAppPaused();
    SetState(GameState::PausedApp, now);
    mAppPaused = true;
    // Saved to the store now, because the system may end an app in the background without a
    // further call.
    RecordPotentialEndOfSession(true);
    mSubSessionEnd = now;
    // The value is the length of the stretch in the foreground, in whole seconds, counted from the
    // launch or the last resume.
    Track().LogCount("session", WholeSeconds(Between(mSubSessionStart, now)),
                     Taxonomy(kNamed, "backgrounded", "background"), mSharedState->SessionId);
    RefreshAppLoadId();
    // Comes before the send request, so records a handler makes here are already made when it is
    // issued.
    mHooks->RaiseAppPaused();
    Track().SendImmediately();
    InternalHeartBeat(false);
    return true;
  });
}

bool AnalyticsService::OnAppResumed() {
  if (!CheckCommon("OnAppResumed")) return false;
  if (!mAppPaused) return false;
  return Guard([&] {
    const auto& settings = *mSharedState->Settings;
    RemovePotentialEndOfSession(false);
    const DateTime now = mSharedState->UtcNow();
    mSubSessionStart = now;
    // Here the value is the time spent in the background, from the pause to now.
    Track().LogCount("session", WholeSeconds(Between(mSubSessionEnd, now)),
                     Taxonomy(kNamed, "foregrounded", "warm_start"), mSharedState->SessionId);
    // A load that was already running when the app paused goes on under its own type; a new one is
    // opened just when there was none.
    if (mLoadType == LoadType::None) {
      mLoadTimeAccumulatedInSeconds = 0;
      mLoadType = LoadType::AfterResume;
    }
    mLastStartLoadTimeUtc = now;
    mTelemetry->OnAppResumed();
    // The last state change is normally the pause. If it is at least the inactivity limit ago, the
    // old session is closed as of that time and a new one starts now. This must come before
    // SetState below, which overwrites that time.
    if (Plus(mLastStateTimeUtc, settings.NewSessionAfterInactivityTimeSpan) <= now) {
      TrackSessionEnd(false, mStartSessionUtc, mActiveSessionUtc, mLastStateTimeUtc, mSharedState->SessionId);
      mStartSessionUtc = now;
      TrackSessionStart(false);
    }
    // Replaces the entries removed at the top, now with the id and start of whichever session is
    // current.
    RecordPotentialEndOfSession(true);
    SetState(GameState::ResumedApp, now);
    mAppPaused = false;
    LogVisit(now);
    mHooks->RaiseAppResumed();
    RefreshAppLoadId();
    InternalHeartBeat(false);
    return true;
  });
}

bool AnalyticsService::OnAppShutdown() {
  if (!CheckCommon("OnAppShutdown")) return false;
  return Guard([&] {
    // Has to run while HasStarted is still true; afterwards the internal beat returns at once.
    InternalHeartBeat(false);
    const DateTime now = mSharedState->UtcNow();
    SetState(GameState::ShutDownApp, now);
    mPotentialEndSessionUtc = now;
    TrackSessionEnd(true, mStartSessionUtc, mActiveSessionUtc, now, mSharedState->SessionId);
    // Wipes the stored session and saves, so the next launch does not close it a second time.
    RemovePotentialEndOfSession(true);
    // Needs HasStarted too, so it stands before the flag is cleared.
    RefreshAppLoadId();
    mSharedState->HasStarted = false;
    // Cleared after the end of the session has been recorded under this id.
    mSharedState->SessionId.reset();
    if (mAutoTrack) mAutoTrack->Dispose();
    mAutoTrack.reset();
    mHooks->RaiseAppShutdown();
    return true;
  });
}

bool AnalyticsService::OnRenewSession(bool isOffline) {
  bool ok = CheckCommon("OnRenewSession");
  // Demands an earlier authentication, not just a start. This is checked even when the common
  // check has failed.
  ok &= static_cast<bool>(Preconditions::True(
      mAuthenticatedSnid.has_value(), "OnRenewSession() has been called without calling OnUserAuthenticated() first."));
  if (!ok) return false;
  return Guard([&] {
    const DateTime now = mSharedState->UtcNow();
    // Logged before IsOffline changes, because TrackSessionEnd labels the session online or
    // offline by that flag: the old session keeps its old label and the new one gets the new
    // value.
    TrackSessionEnd(true, mStartSessionUtc, mActiveSessionUtc, now, mSharedState->SessionId);
    mStartSessionUtc = now;
    mSharedState->IsOffline = isOffline;
    TrackSessionStart(false);
    // A renewed session counts as active from its first moment, as the game is already running.
    mActiveSessionUtc = mStartSessionUtc;
    RecordPotentialEndOfSession(true);
    mHooks->RaiseRenewSession(isOffline);
    RefreshAppLoadId();
    InternalHeartBeat(false);
    return true;
  });
}

bool AnalyticsService::OnStartInteractive(const std::optional<std::string>& userData) {
  if (!CheckCommon("OnStartInteractive")) return false;
  // A repeated call is turned down while the game is interactive, with one exception: right after
  // a resume it is accepted, so that the load opened by the resume can be closed and reported.
  if (mIsAppInteractive && mLastState != GameState::ResumedApp) return false;
  return Guard([&] {
    mSharedState->SetCurrentUserData(userData);
    const DateTime now = mSharedState->UtcNow();
    if (mLoadType != LoadType::None) {
      // Closes the open measurement by adding the time since the load began or the app last
      // resumed. Then -1 and None mark that no load is running.
      mLoadTimeAccumulatedInSeconds += now.SecondsSince(mLastStartLoadTimeUtc);
      ReportLoadTime(userData);
      mLoadTimeAccumulatedInSeconds = -1.0;
      mLoadType = LoadType::None;
    }
    SetState(GameState::StartedInteractive, now);
    // Sets the active time on the first interactive start of this service. Later ones leave it
    // alone, since mAfterStartInteractive is not cleared in these methods.
    if (!mAfterStartInteractive) mActiveSessionUtc = now;
    mAfterStartInteractive = true;
    mIsAppInteractive = true;
    // Comes after the flag above, which LogVisit passes on with the visit.
    LogVisit(now);
    mHooks->RaiseStartInteractive(mSharedState->CurrentUserData());
    RefreshAppLoadId();
    InternalHeartBeat(false);
    return true;
  });
}

// Uses the log service if the shared state offers one and returns; otherwise the same time goes
// out as a count. The log service gets the time with its fraction, the count in whole seconds.
void AnalyticsService::ReportLoadTime(const std::optional<std::string>& userData) {
  const std::string loadTypeName(LoadTypeName(mLoadType));
  if (const auto& facade = mSharedState->LogServiceFacade()) {
    Adapters::LogLoadTimeBuilder builder;
    mSharedState->FillBuilder(builder);
    builder.Category = loadTypeName;
    builder.LoadTime = mLoadTimeAccumulatedInSeconds;
    facade->LogLoadTime(builder);
    return;
  }
  // Nearest whole second, ties to even.
  const auto seconds = static_cast<std::int64_t>(std::nearbyint(mLoadTimeAccumulatedInSeconds));
  Track().LogCount(
      "performance", seconds,
      Taxonomy(kNamed, "load_time", "load_screen", "total_time", loadTypeName, mSharedState->Settings->AppVersion),
      userData);
}

bool AnalyticsService::OnStopInteractive() {
  bool ok = CheckCommon("OnStopInteractive");
  ok &= static_cast<bool>(Preconditions::True(
      mIsAppInteractive, "OnStopInteractive() has been called, but OnStartInteractive() was not called."));
  if (!ok) return false;
  return Guard([&] {
    const DateTime now = mSharedState->UtcNow();
    // A load that is still open keeps its type and start, so leaving the interactive part in the
    // middle of one does not cut it short.
    if (mLoadType == LoadType::None) {
      mLoadTimeAccumulatedInSeconds = 0;
      mLastStartLoadTimeUtc = now;
      mLoadType = LoadType::AfterStopInteractive;
    }
    SetState(GameState::StoppedInteractive, now);
    mIsAppInteractive = false;
    mHooks->RaiseStopInteractive();
    RefreshAppLoadId();
    InternalHeartBeat(false);
    return true;
  });
}

// Sessions -------------------------------------------------------------------------------------

void AnalyticsService::TrackSessionStart(bool coldStart) {
  // The new id is stored first, because the record on the next lines is made with it.
  mSharedState->SessionId = NewSessionId();
  Track().LogCount("session", 1, Taxonomy(kNamed, "started", coldStart ? "cold_start" : "warm_start"),
                   mSharedState->SessionId);
}

// Checks the times and then makes two records, a count with the length and a session record with
// the times. Sessions starting at 100 and ending at 160 seconds give 60. The id is a parameter
// because on launch the session being closed may belong to the run before. If a check fails,
// neither record is made.
void AnalyticsService::TrackSessionEnd(bool normalClose, const DateTime& start, const DateTime& active,
                                       const DateTime& end, const std::optional<std::string>& sessionId) {
  bool ok = Preconditions::True(start != ZeroUtcValue(), "startSessionUtc != ZeroUtcValue");
  ok &= static_cast<bool>(Preconditions::True(end != ZeroUtcValue(), "endSessionUtc != ZeroUtcValue"));
  ok &= static_cast<bool>(Preconditions::True(start <= end, "startSessionUtc <= endSessionUtc"));
  ok &= static_cast<bool>(Preconditions::True(active <= end, "activeSessionUtc <= endSessionUtc"));
  if (!ok) return;
  Track().LogCount("session", WholeSeconds(Between(start, end)),
                   Taxonomy(kNamed, "ended", normalClose ? "cold_close" : "background"), std::optional<DateTime>(end),
                   sessionId);
  // A zero active time means the player never got to the interactive part, so it is sent as absent
  // and not as a date.
  const std::optional<DateTime> activeTime = active == ZeroUtcValue() ? std::nullopt : std::optional<DateTime>(active);
  Track().LogSession(start, end, activeTime, Taxonomy(kNamed, mSharedState->IsOffline ? "offline" : "online"),
                     sessionId);
}

// Stores the session as if it ended now. Start, active time, end and id belong together:
// OnAppStarted reads the four to decide whether to continue or close the session, so they are
// written and removed as a set.
void AnalyticsService::RecordPotentialEndOfSession(bool save) {
  mPotentialEndSessionUtc = mSharedState->UtcNow();
  mStoredPreviousEnd = ToUnixSeconds(mPotentialEndSessionUtc);
  SetStoredSeconds(mKeyPreviousStart, ToUnixSeconds(mStartSessionUtc));
  SetStoredSeconds(mKeyPreviousActive, ToUnixSeconds(mActiveSessionUtc));
  SetStoredSeconds(mKeyPreviousEnd, mStoredPreviousEnd);
  Prefs().SetString(mKeyPreviousSessionId, mSharedState->SessionId.value_or(std::string()));
  if (save) Prefs().Save();
}

void AnalyticsService::RemovePotentialEndOfSession(bool save) {
  // Reset along with the keys, so the next internal beat sees the interval as passed and writes a
  // new set.
  mStoredPreviousEnd = 0;
  Prefs().DeleteKey(mKeyPreviousStart);
  Prefs().DeleteKey(mKeyPreviousActive);
  Prefs().DeleteKey(mKeyPreviousEnd);
  Prefs().DeleteKey(mKeyPreviousSessionId);
  if (save) Prefs().Save();
}

// Used once per start, while RefreshAppLoadId below is called as the app changes state. Both
// refuse unless the app is started and a track service is present.
void AnalyticsService::InitializeAppLoadId() {
  bool ok = Preconditions::True(mSharedState->HasStarted, "mSharedState.HasStarted");
  ok &= static_cast<bool>(Preconditions::NotNull(mSharedState->TrackServiceFacade, "mSharedState.TrackServiceFacade"));
  if (ok) Track().InitializeAppLoadId();
}

void AnalyticsService::RefreshAppLoadId() {
  bool ok = Preconditions::True(mSharedState->HasStarted, "mSharedState.HasStarted");
  ok &= static_cast<bool>(Preconditions::NotNull(mSharedState->TrackServiceFacade, "mSharedState.TrackServiceFacade"));
  if (ok) Track().RefreshAppLoadId();
}

// Frame times ----------------------------------------------------------------------------------

bool AnalyticsService::DoTrackFrameTime(GamePhase phase, std::string_view userData, double frameTimeInMs) {
  // This is called for each frame, so it does without the common check while things are in order
  // and reports a failure once, not sixty times a second. mFrameFailureReported is shared with the
  // checks in the inner method.
  const bool usable = !mDisposed && mSharedState && mSharedState->HasStarted;
  if (!usable) {
    if (!mFrameFailureReported) {
      mFrameFailureReported = true;
      CheckCommon("DoTrackFrameTime");
    }
    return false;
  }
  try {
    return InternalDoTrackFrameTime(phase, userData, frameTimeInMs);
  } catch (...) { return false; }
}

bool AnalyticsService::InternalDoTrackFrameTime(GamePhase phase, std::string_view userData, double frameTimeInMs) {
  const auto& settings = *mSharedState->Settings;
  const std::int32_t bucketCount = settings.MaxFrameTimeStored;
  // Written as a negated >= so that a NaN frame time is refused along with negative ones, which a
  // plain < 0 would let through.
  if (bucketCount < 0 || !(frameTimeInMs >= 0)) {
    if (!mFrameFailureReported) {
      mFrameFailureReported = true;
      Preconditions::True(mSharedState->HasStarted, "mSharedState.HasStarted");
      Preconditions::True(bucketCount >= 0, "mSharedState.Settings.MaxFrameTimeStored");
      Preconditions::True(frameTimeInMs >= 0, "Passed frame time is negative.");
    }
    return false;
  }
  // No buckets means frame times are switched off. That counts as success, but nothing is stored
  // and no hook is raised.
  if (bucketCount == 0) return true;

  mSharedState->SetCurrentUserData(userData);
  if (mSampler->ShouldTrackFrameTime(phase, mSharedState->CurrentUserData())) {
    // Looks up with a view and builds the owned key just when the phase and user data pair is new,
    // which saves a string copy on the usual frame.
    auto it = mTotalFrameTimes.find(FrameKeyView{phase, userData});
    if (it == mTotalFrameTimes.end()) {
      FrameData data;
      // One bucket per millisecond, numbered from 0. The size is fixed when the entry is made, so
      // the index below is limited by the entry's own size and not by the current setting.
      data.Buckets.assign(static_cast<std::size_t>(bucketCount), 0);
      it = mTotalFrameTimes.emplace(FrameKey{phase, std::string(userData)}, std::move(data)).first;
    }
    FrameData& data = it->second;
    const auto n = static_cast<std::int64_t>(data.Buckets.size());
    std::int64_t i = static_cast<std::int64_t>(std::ceil(frameTimeInMs));
    // Rounding up would put a time just below one of these three limits into the limit's own
    // bucket. It is moved down by one so that a frame that kept within the limit is not counted
    // with those that missed it.
    if ((frameTimeInMs < FrameTime60 && i == FrameTime60C) || (frameTimeInMs < FrameTime30 && i == FrameTime30C) ||
        (frameTimeInMs < FrameTime15 && i == FrameTime15C)) {
      i -= 1;
    }
    // The last bucket also takes everything slower. With 60 buckets a frame of 75.2 ms rounds up
    // to 76 and lands in bucket 59; its real time survives in MaxFrameTime.
    if (i >= n) i = n - 1;
    auto& bucket = data.Buckets[static_cast<std::size_t>(i)];
    // The counters have 16 bits, and one more would wrap this one to 0. Halving the whole row
    // keeps its shape: 65535 becomes 32767 and then 32768, while a neighbour of 101 becomes 50.
    // The sample count reported later shrinks with it.
    if (bucket == 65535) {
      for (auto& b : data.Buckets) b = static_cast<std::uint16_t>(b >> 1);
    }
    bucket = static_cast<std::uint16_t>(bucket + 1);
    if (data.MaxFrameTime < frameTimeInMs) data.MaxFrameTime = static_cast<float>(frameTimeInMs);
    mAccumulatedFrameTime += frameTimeInMs;
    mNumberOfPerfSamples += 1;

    // A high average frame time means a low frame rate, which has its own reporting interval. The
    // average covers the frames of all phases since the last report.
    const TimeSpan base = mAccumulatedFrameTime / mNumberOfPerfSamples >= settings.LowFrameRateInMs
                              ? settings.SendFpsToBackendForLowFrameRatesTimeSpan
                              : settings.SendFpsToBackendForHighFrameRatesTimeSpan;
    const TimeSpan interval(static_cast<std::int64_t>(static_cast<float>(base.count()) * CurrentFrameRateLimiter));
    const DateTime now = mSharedState->UtcNow();
    if (Plus(mLastTimeSentFpsUtc, interval) <= now) {
      ReportAllFrameTimes();
      // Scales the next intervals. With a base of 60 seconds and a multiplier of 2, the reports
      // come after 60, then 120, then 240 seconds.
      CurrentFrameRateLimiter *= settings.FrameRateLimiterMultiplier;
      mLastTimeSentFpsUtc = now;
    }
  }
  // Outside the sampler's branch, so handlers hear of refused frames too.
  mHooks->RaiseTrackFrameTime(phase, mSharedState->CurrentUserData(), frameTimeInMs);
  InternalHeartBeat(false);
  return true;
}

// Goes through the stored phase and user data pairs and then restarts the running average. The
// entries stay in the map with empty buckets and are reused.
void AnalyticsService::ReportAllFrameTimes() {
  for (auto& [key, data] : mTotalFrameTimes) ReportFrameTimes(key, data);
  mNumberOfPerfSamples = 0;
  mAccumulatedFrameTime = 0;
}

void AnalyticsService::ReportFrameTimes(const FrameKey& key, FrameData& data) {
  std::int64_t count = 0;
  std::int64_t weighted = 0;
  for (std::size_t i = 0; i < data.Buckets.size(); ++i) {
    count += data.Buckets[i];
    weighted += static_cast<std::int64_t>(i) * data.Buckets[i];
  }
  // An entry without frames since the last report is skipped, which also keeps the average below
  // from dividing by zero.
  if (count == 0) return;
  std::int64_t p[4] = {0, 0, 0, 0};
  // With a single sample the thresholds below would come out as 0, and bucket 0 would meet them at
  // once, so its bucket is looked up directly.
  if (count == 1) {
    for (std::size_t i = 0; i < data.Buckets.size(); ++i) {
      if (data.Buckets[i] != 0) {
        p[0] = p[1] = p[2] = p[3] = static_cast<std::int64_t>(i);
        break;
      }
    }
  } else {
    // A percentile is the first bucket at which the running sum reaches its threshold. Take 10
    // frames, eight in bucket 16, one in 17 and one in 40: the thresholds are 5, 9, 9 and 9, so
    // p50 is 16 and the other three are 17.
    const std::int64_t thresholds[4] = {count / 2, count * 9 / 10, count * 95 / 100, count * 99 / 100};
    for (int k = 0; k < 4; ++k) {
      std::int64_t sum = 0;
      for (std::size_t i = 0; i < data.Buckets.size(); ++i) {
        sum += data.Buckets[i];
        if (sum >= thresholds[k]) {
          p[k] = static_cast<std::int64_t>(i);
          break;
        }
      }
    }
  }
  // Integer division drops the fraction: the ten frames above sum to 185, which gives 18.
  const std::int64_t average = weighted / count;
  // Rounds the slowest measured time to the nearest millisecond, so 39.6 gives 40. It is not read
  // from the buckets, whose last one hides how slow a frame was.
  const auto maximum = static_cast<std::int64_t>(data.MaxFrameTime + 0.5f);
  // The order must match the three name tables below, which are read with the same index.
  const std::int64_t values[6] = {average, p[0], p[1], p[2], p[3], maximum};
  static const char* const kingdoms[6] = {"fps", "fps_p50", "fps_p90", "fps_p95", "fps_p99", "fps_p100"};
  static const char* const classes[6] = {"average", "p50", "p90", "p95", "p99", "p100"};
  static const char* const categories[6] = {"fps_average", "fps_p50", "fps_p90", "fps_p95", "fps_p99", "fps_p100"};
  if (const auto& facade = mSharedState->LogServiceFacade()) {
    Adapters::LogPerformanceBuilder builder;
    mSharedState->FillBuilder(builder, key.Phase, key.UserData);
    builder.NumberOfSamples = static_cast<std::int32_t>(count);
    // The six values go out as one batch from a single builder; just the category and the time
    // change between them.
    facade->StartBatch();
    for (int k = 0; k < 6; ++k) {
      builder.Category = categories[k];
      builder.FrameTime = static_cast<double>(values[k]);
      facade->LogPerformance(builder);
    }
    facade->EndBatch();
  } else {
    const std::string phaseText = SharedState::GetCurrentGamePhase(key.Phase, key.UserData);
    const std::string countText = std::to_string(count);
    for (int k = 0; k < 6; ++k) {
      Track().LogCount("performance", values[k], Taxonomy(kNamed, kingdoms[k], phaseText, classes[k], countText),
                       mSharedState->SessionId);
    }
  }
  // Empties the counters but keeps the row's size, so the next frame of this pair needs no new
  // memory.
  std::fill(data.Buckets.begin(), data.Buckets.end(), std::uint16_t{0});
  data.MaxFrameTime = 0;
}

// Authentication logs --------------------------------------------------------------------------

bool AnalyticsService::OnUserAuthenticated(Qavix::Core::Util::Snid snid) {
  bool ok = CheckCommon("OnUserAuthenticated");
  // A second call is refused, since the records below are meant to go out once per authentication.
  ok &= static_cast<bool>(
      Preconditions::False(mAuthenticatedSnid.has_value(), "OnUserAuthenticated() has been called twice."));
  if (!ok) return false;
  return Guard([&] {
    // Set first because LogInstall reads the stored id without a test, and LogVisit names its
    // channel from it.
    mAuthenticatedSnid = snid;
    const DateTime nowTime = mSharedState->UtcNow();
    const std::int64_t now = ToUnixSeconds(nowTime);
    LogInstall();
    LogVisit(nowTime);
    LogDeviceLocale(now);
    LogDemographic(now);
    LogSku();
    LogNotifications(now);
    LogDeviceAssociations();
    mHooks->RaiseUserAuthenticated(snid);
    InternalHeartBeat(false);
    return true;
  });
}

void AnalyticsService::LogInstall() {
  // The flag is written by the success callback, so an install whose record did not get through is
  // tried again at the next authentication.
  if (Prefs().GetInt(mKeyInstalled, 0) != 0) return;
  const std::string channel = Qavix::Core::Util::SnidName(*mAuthenticatedSnid);
  auto prefs = mSharedState->Preferences;
  // Captures its own copies of the preferences handle and the key, not this, so it does not touch
  // the service if it runs later. The callbacks below do the same.
  auto onSuccess = [prefs, key = mKeyInstalled] { prefs->SetInt(key, 1); };
  const std::int64_t installed = GetStoredSeconds(mKeyInstalledUtc);
  Track().LogInstall(channel, installed == 0 ? std::nullopt : std::optional<DateTime>(FromUnixSeconds(installed)),
                     onSuccess);
}

void AnalyticsService::LogVisit(const DateTime& now) {
  // Limits visits to one per interval, however often start, resume and authentication ask for one.
  // Before authentication the channel is empty.
  if (Plus(mLastDAUTimeUtc, mSharedState->Settings->BetweenVisitLogTimeSpan) > now) return;
  const std::string channel = mAuthenticatedSnid ? Qavix::Core::Util::SnidName(*mAuthenticatedSnid) : std::string();
  Track().LogVisit(channel, mAfterStartInteractive);
  mLastDAUTimeUtc = now;
}

void AnalyticsService::LogDeviceLocale(std::int64_t now) {
  // A stored time of 0 makes the record due at once. The new time is written on success alone, so
  // a failed send does not use up the interval.
  if (GetStoredSeconds(mKeyLanguageUtc) + WholeSeconds(mSharedState->Settings->BetweenLanguageLogTimeSpan) > now) {
    return;
  }
  std::string locale = DeviceInfo::LocaleCode();
  if (locale.empty()) locale = DeviceInfo::UnknownValue;
  auto prefs = mSharedState->Preferences;
  Track().LogLanguage(locale, false, Taxonomy(kNamed, "os_locale"),
                      [prefs, key = mKeyLanguageUtc, now] { prefs->SetInt(key, SaturateToInt32(now)); });
}

void AnalyticsService::LogDemographic(std::int64_t now) {
  const auto& settings = *mSharedState->Settings;
  if (GetStoredSeconds(mKeyDemographic) + WholeSeconds(settings.BetweenDemographicLogTimeSpan) > now) return;
  // Without demographic data nothing is sent and no time is stored, so data set later is logged at
  // the next authentication.
  if (!settings.Demographic) return;
  auto prefs = mSharedState->Preferences;
  Track().LogDemographic(*settings.Demographic,
                         [prefs, key = mKeyDemographic, now] { prefs->SetInt(key, SaturateToInt32(now)); });
}

void AnalyticsService::LogSku() {
  // Once per service object; the mark is kept in memory and not in the preferences, so a new
  // launch logs again.
  if (mSkuLogged) return;
  mSkuLogged = true;
  Track().LogCount(
      "sku", 1,
      Taxonomy(kNamed, mSharedState->Settings->AppVersion, DeviceInfo::OperatingSystem(),
               mSharedState->CachedDeviceModel, mSharedState->CachedCarrierName, DeviceInfo::ConnectionType()),
      mSharedState->SessionId);
}

void AnalyticsService::LogNotifications(std::int64_t now) {
  // The same rule as for the locale, written the other way round: the record is due as soon as the
  // interval has fully passed.
  if (now < GetStoredSeconds(mKeyNotification) + WholeSeconds(mSharedState->Settings->BetweenNotificationLogTimeSpan)) {
    return;
  }
  auto prefs = mSharedState->Preferences;
  Track().LogCount("notification", 1,
                   Taxonomy(kNamed, "game", "push_notif", "all",
                            TriStateText(DeviceInfo::AreRemoteNotificationsEnabled(), "enabled", "disabled"),
                            TriStateText(DeviceInfo::AreNotificationsDisplayed(), "displayed", "hidden")),
                   mSharedState->SessionId,
                   [prefs, key = mKeyNotification, now] { prefs->SetInt(key, SaturateToInt32(now)); });
}

void AnalyticsService::LogDeviceAssociations() {
  // The device reports whether ad tracking is enabled; the record says whether it is limited.
  const std::string limit = TriStateText(DeviceInfo::IsAdTrackingEnabled(), "false", "true");
  const std::string environment(EnvironmentName(mSharedState->Settings->Environment));
  Track().LogAssociate("unique_device_identifier", DeviceInfo::AndroidId(),
                       Taxonomy(kNamed, limit, ClientVersion, environment, "Android_id", "Client"));
  Track().LogAssociate("unique_device_identifier", DeviceInfo::GoogleAdvertisingId(),
                       Taxonomy(kNamed, limit, ClientVersion, environment, "Google_aid", "Client"));
  // Joined as width*height, so a screen of 1080 by 2400 is sent as "1080*2400". The dpi value
  // loses its fraction.
  const std::string screen =
      std::to_string(DeviceInfo::ScreenWidth()) + "*" + std::to_string(DeviceInfo::ScreenHeight());
  const std::string dpi = std::to_string(static_cast<std::int64_t>(DeviceInfo::ScreenDpi()));
  Track().LogAssociate("screen_details", "", Taxonomy(kNamed, std::nullopt, std::nullopt, screen, dpi));
  Track().LogCount("device_name", 1,
                   Taxonomy(kNamed, std::nullopt, std::nullopt, std::nullopt, std::nullopt, DeviceInfo::DeviceName()),
                   mSharedState->SessionId);
}

// Called when a launch opens a new session, not when it continues one. Records without a name or
// version are skipped.
void AnalyticsService::LogPackageVersions() {
  for (const auto& record : PackageInfoRegistry::Records()) {
    if (record.PackageName.empty() || record.PackageVersion.empty()) continue;
    // rfind with position 0 tests for a prefix. Packages under "Qavix." also get the language tag
    // and are marked as own; the rest count as third party.
    const bool own = record.Namespace.rfind("Qavix.", 0) == 0;
    Track().LogCount("package_version", 1,
                     Taxonomy(kNamed, record.PackageName, record.PackageVersion,
                              own ? std::optional<std::string>(PackageInfoRegistry::LanguageTag) : std::nullopt,
                              own ? "qdk" : "3p_sdk"),
                     mSharedState->SessionId);
  }
  // The engine is not taken from the registry's records, so it gets a line of its own.
  Track().LogCount(
      "package_version", 1,
      Taxonomy(kNamed, PackageInfoRegistry::EngineTag, PackageInfoRegistry::EngineVersion(), std::nullopt, "3p_sdk"),
      mSharedState->SessionId);
}

// Event operations -----------------------------------------------------------------------------

std::optional<std::string> AnalyticsService::GetSafeParameter(const Parameters& parameters, std::size_t index) {
  // Makes the parameter list safe to read by index: a missing, null or blank entry gives no value.
  // For {"shop", " "} index 0 gives "shop", and 1 and 2 give none.
  if (index >= parameters.size() || !parameters[index]) return std::nullopt;
  std::string trimmed = Qavix::Core::Util::StringUtil::Trim(*parameters[index]);
  if (trimmed.empty()) return std::nullopt;
  return trimmed;
}

bool AnalyticsService::OnSetGameLanguage(const std::optional<std::string>& inGameLanguage) {
  bool ok = CheckCommon("OnSetGameLanguage");
  ok &= static_cast<bool>(Preconditions::NotNullOrEmpty(
      inGameLanguage, "OnSetGameLanguage() has been called with an empty or null inGameLocale."));
  if (!ok) return false;
  return Guard([&] {
    // The sampler decides about the record alone. The hook and the beat follow in either case, and
    // the operation still returns true; the other sampled operations work the same way.
    if (mSampler->ShouldTrackGameLanguage()) {
      Track().LogLanguage(*inGameLanguage, true, Taxonomy(kNamed, "game_locale"));
    }
    mHooks->RaiseSetGameLanguage(*inGameLanguage);
    InternalHeartBeat(false);
    return true;
  });
}

bool AnalyticsService::Count(const std::optional<std::string>& counter, std::int32_t value,
                             const Parameters& parameters) {
  bool ok = CheckCommon("Count");
  ok &= static_cast<bool>(
      Preconditions::NotNullOrEmpty(counter, "Count() has been called with an empty or null counter."));
  if (!ok) return false;
  return Guard([&] {
    if (mSampler->ShouldTrackCount(*counter, parameters)) {
      // The record has five slots after the counter's name. Further parameters are left out of it
      // but still reach the hook.
      Track().LogCount(
          *counter, value,
          Taxonomy(kNamed, GetSafeParameter(parameters, 0), GetSafeParameter(parameters, 1),
                   GetSafeParameter(parameters, 2), GetSafeParameter(parameters, 3), GetSafeParameter(parameters, 4)),
          mSharedState->SessionId);
    }
    mHooks->RaiseCountPerformed(*counter, value, parameters);
    InternalHeartBeat(false);
    return true;
  });
}

bool AnalyticsService::OnGameAction(const std::optional<std::string>& gameAction, std::int32_t value,
                                    const Parameters& parameters) {
  bool ok = CheckCommon("OnGameAction");
  ok &= static_cast<bool>(
      Preconditions::NotNullOrEmpty(gameAction, "OnGameAction() has been called with an empty or null gameAction."));
  if (!ok) return false;
  return Guard([&] {
    if (mSampler->ShouldTrackGameAction(*gameAction, parameters)) {
      // The action's name takes the first slot here, so four parameters fit, one fewer than in
      // Count.
      Track().LogCount("game_actions", value,
                       Taxonomy(kNamed, *gameAction, GetSafeParameter(parameters, 0), GetSafeParameter(parameters, 1),
                                GetSafeParameter(parameters, 2), GetSafeParameter(parameters, 3)),
                       mSharedState->SessionId);
    }
    mHooks->RaiseGameAction(*gameAction, value, parameters);
    InternalHeartBeat(false);
    return true;
  });
}

bool AnalyticsService::OnLevelUp(const std::optional<std::string>& level) {
  bool ok = CheckCommon("OnLevelUp");
  ok &= static_cast<bool>(
      Preconditions::NotNullOrEmpty(level, "OnLevelUp() has been called with an empty or null level."));
  if (!ok) return false;
  return Guard([&] {
    if (mSampler->ShouldTrackLevelUp()) Track().LogLevel(*level);
    mHooks->RaiseLevelUp(*level);
    InternalHeartBeat(false);
    return true;
  });
}

bool AnalyticsService::OnFtueCompleted() {
  if (!CheckCommon("OnFtueCompleted")) return false;
  return Guard([&] {
    if (mSampler->ShouldTrackFtueCompleted()) {
      Track().LogCount("game_actions", 1, std::nullopt, std::optional<std::string>("FTUEComplete"));
    }
    mHooks->RaiseFtueCompleted();
    InternalHeartBeat(false);
    return true;
  });
}

bool AnalyticsService::OnTutorialCompleted(const std::optional<std::string>& tutorialName) {
  if (!CheckCommon("OnTutorialCompleted")) return false;
  return Guard([&] {
    // The name may be absent; unlike a level or a counter it is not checked.
    if (mSampler->ShouldTrackTutorialCompleted(tutorialName)) {
      Track().LogCount("game_actions", 1, Taxonomy(kNamed, tutorialName),
                       std::optional<std::string>("TutorialComplete"));
    }
    mHooks->RaiseTutorialCompleted(tutorialName);
    InternalHeartBeat(false);
    return true;
  });
}

bool AnalyticsService::OnUserRegistered(Qavix::Core::Util::Snid snid) {
  if (!CheckCommon("OnUserRegistered")) return false;
  return Guard([&] {
    // Registration is logged without asking the sampler.
    Track().LogCount("game_actions", 1, Taxonomy(kNamed, Qavix::Core::Util::SnidName(snid)),
                     std::optional<std::string>("Registration"));
    mHooks->RaiseUserRegistered(snid);
    InternalHeartBeat(false);
    return true;
  });
}

namespace {
// Puts both texts into one slot: template "daily" with id "42" gives "daily|42". The three local
// notification records use it, so they can be matched by this text.
Taxonomy NotificationTaxonomy(const std::string& templateName, const std::string& notificationId) {
  return Taxonomy(kNamed, "game_client", std::nullopt, std::nullopt, templateName + "|" + notificationId);
}
}  // namespace

bool AnalyticsService::OnLocalNotificationScheduled(const std::optional<std::string>& templateName,
                                                    const std::optional<std::string>& notificationId,
                                                    const DateTime& utcDeliveryTime) {
  bool ok = CheckCommon("OnLocalNotificationScheduled");
  ok &= static_cast<bool>(Preconditions::True(
      !Empty(templateName) && !Empty(notificationId),
      "OnLocalNotificationScheduled() has been called with an empty or null templateName or notificationId."));
  // Tests mSharedState because this line runs even when the common check has failed. The time must
  // be marked as UTC and lie strictly after now.
  const bool future =
      mSharedState && utcDeliveryTime.GetKind() == DateTime::Kind::Utc && utcDeliveryTime > mSharedState->UtcNow();
  ok &= static_cast<bool>(Preconditions::True(
      future, "OnLocalNotificationScheduled() has been called with a deliveryTime not in the future or not UTC."));
  if (!ok) return false;
  return Guard([&] {
    if (mSampler->ShouldTrackLocalNotification(*templateName)) {
      Track().LogMessage("local_notif", "c:scheduled", utcDeliveryTime,
                         NotificationTaxonomy(*templateName, *notificationId));
    }
    mHooks->RaiseLocalNotificationScheduled(*templateName, *notificationId, utcDeliveryTime);
    InternalHeartBeat(false);
    return true;
  });
}

bool AnalyticsService::OnLocalNotificationCanceled(const std::optional<std::string>& templateName,
                                                   const std::optional<std::string>& notificationId) {
  bool ok = CheckCommon("OnLocalNotificationCanceled");
  ok &= static_cast<bool>(Preconditions::True(
      !Empty(templateName) && !Empty(notificationId),
      "OnLocalNotificationCanceled() has been called with an empty or null templateName or notificationId."));
  if (!ok) return false;
  return Guard([&] {
    if (mSampler->ShouldTrackLocalNotification(*templateName)) {
      // Passes no delivery time, as a canceled notification has none.
      Track().LogMessage("local_notif", "d:canceled", std::nullopt,
                         NotificationTaxonomy(*templateName, *notificationId));
    }
    mHooks->RaiseLocalNotificationCanceled(*templateName, *notificationId);
    InternalHeartBeat(false);
    return true;
  });
}

bool AnalyticsService::OnLocalNotificationClicked(const std::optional<std::string>& templateName,
                                                  const std::optional<std::string>& notificationId) {
  bool ok = CheckCommon("OnLocalNotificationClicked");
  ok &= static_cast<bool>(Preconditions::True(
      !Empty(templateName) && !Empty(notificationId),
      "OnLocalNotificationClicked() has been called with an empty or null templateName or notificationId."));
  if (!ok) return false;
  return Guard([&] {
    if (mSampler->ShouldTrackLocalNotification(*templateName)) {
      Track().LogMessageClick("local_notif", "click", NotificationTaxonomy(*templateName, *notificationId));
    }
    mHooks->RaiseLocalNotificationClicked(*templateName, *notificationId);
    InternalHeartBeat(false);
    return true;
  });
}

bool AnalyticsService::OnPushNotificationClicked(const std::optional<std::string>& sendKey) {
  bool ok = CheckCommon("OnPushNotificationClicked");
  ok &= static_cast<bool>(Preconditions::NotNullOrEmpty(
      sendKey, "OnPushNotificationClicked() has been called with an empty or null sendKey."));
  if (!ok) return false;
  return Guard([&] {
    // Logged by the send key through a call of its own, not by template and id.
    if (mSampler->ShouldTrackPushNotification()) Track().LogMessageClickSendKey(*sendKey, "click");
    mHooks->RaisePushNotificationClicked(*sendKey);
    InternalHeartBeat(false);
    return true;
  });
}

bool AnalyticsService::OnGameEconomyAction(const std::optional<std::string>& currency,
                                           const std::optional<std::string>& categoryAndFeaturePath,
                                           GameEconomy gameEconomy, double amount, double balanceAfter,
                                           std::optional<double> paidAmountIfMixedSpend) {
  bool ok = Preconditions::True(balanceAfter >= 0, "balanceAfter >= 0");
  ok &= CheckCommon("OnGameEconomyAction");
  ok &= static_cast<bool>(Preconditions::NotNullOrEmpty(currency, "Currency can't be null or empty."));
  ok &= static_cast<bool>(Preconditions::NotNullOrEmpty(categoryAndFeaturePath, "Category can't be null or empty."));
  if (!ok) return false;
  return Guard([&] {
    // Takes the path apart before anything is logged, so a refused path leaves no record and
    // raises no hook. For "shop/boosters@sale" the levels are "shop" and "boosters" and the
    // feature is "@sale".
    const std::string path = Qavix::Core::Util::StringUtil::Trim(*categoryAndFeaturePath);
    if (!Preconditions::False(path.rfind('@', 0) == 0, "Category should be set, even if there is an @feature name.")) {
      return false;
    }
    const auto pieces = Split(path, '@');
    if (!Preconditions::True(pieces.size() <= 2, "Category can contain only at most one '@featureName'.")) {
      return false;
    }
    // Split drops the separator, so the @ is put back in front of the name.
    const std::optional<std::string> feature =
        pieces.size() == 2 ? std::optional<std::string>("@" + pieces[1]) : std::nullopt;
    const std::string& categories = pieces[0];
    bool categoriesOk = Preconditions::True(!categories.empty(), "Non empty category should be provided.");
    categoriesOk &= static_cast<bool>(
        Preconditions::True(categories.find('\\') == std::string::npos, "Category should be using '/' and not '\\'."));
    if (!categoriesOk) return false;
    Parameters levels;
    for (auto& piece : Split(categories, '/')) levels.emplace_back(std::move(piece));
    // The top level may not be blank, so "/boosters" is refused here although the path as a whole
    // is not empty.
    const auto kingdom = GetSafeParameter(levels, 0);
    if (!Preconditions::True(kingdom.has_value(), "Non empty top category should be provided.")) return false;

    std::string flow;
    double paid = 0;
    double free = 0;
    switch (gameEconomy) {
      case GameEconomy::MixedSpend:
        if (!Preconditions::True(paidAmountIfMixedSpend.has_value(),
                                 "paidAmountIfMixed should be set for GameEconomy.MixedSpend.")) {
          return false;
        }
        flow = "mixed_spend";
        paid = *paidAmountIfMixedSpend;
        // The free part is what is left of the total: an amount of -10 with -4 paid gives -6 free.
        free = amount - *paidAmountIfMixedSpend;
        break;
      case GameEconomy::Paid:
        if (!Preconditions::False(paidAmountIfMixedSpend.has_value(),
                                  "paidAmountIfMixed can only be set for GameEconomy.MixedSpend.")) {
          return false;
        }
        // The sign gives the direction. Zero counts as a credit, here and for free currency.
        flow = amount < 0 ? "paid_spend" : "paid_credit";
        paid = amount;
        break;
      case GameEconomy::Free:
        if (!Preconditions::False(paidAmountIfMixedSpend.has_value(),
                                  "paidAmountIfMixed can only be set for GameEconomy.MixedSpend.")) {
          return false;
        }
        flow = amount < 0 ? "free_spend" : "free_credit";
        free = amount;
        break;
    }
    if (mSampler->ShouldTrackGameEconomyAction(*currency, path)) {
      // The record takes four levels and the feature. Deeper levels are dropped here but remain in
      // the path given to the hook.
      Track().LogEconomy(amount, *currency, flow, balanceAfter, paid, free,
                         Taxonomy(kNamed, kingdom, GetSafeParameter(levels, 1), GetSafeParameter(levels, 2),
                                  GetSafeParameter(levels, 3), feature));
    }
    mHooks->RaiseGameEconomyAction(*currency, path, gameEconomy, amount, balanceAfter, paidAmountIfMixedSpend);
    InternalHeartBeat(false);
    return true;
  });
}

// Exact match against a fixed list, so "usd" is refused where "USD" passes. The set is built at
// the first call and kept.
bool AnalyticsService::CheckCurrency(const std::optional<std::string>& currency) {
  if (Empty(currency)) return false;
  static const std::unordered_set<std::string> codes = [] {
    static constexpr std::string_view all =
        "AED AFN ALL AMD ANG AOA ARS AUD AWG AZN BAM BBD BDT BGN BHD BIF BMD BND BOB BOV BRL BSD BTN BWP BYR BZD CAD "
        "CDF CHE CHF CHW CLF CLP CNY COP COU CRC CUC CUP CVE CZK DJF DKK DOP DZD EGP ERN ETB EUR FJD FKP GBP GEL GHS "
        "GIP GMD GNF GTQ GYD HKD HNL HRK HTG HUF IDR ILS INR IQD IRR ISK JMD JOD JPY KES KGS KHR KMF KPW KRW KWD KYD "
        "KZT LAK LBP LKR LRD LSL LYD MAD MDL MGA MKD MMK MNT MOP MRO MUR MVR MWK MXN MXV MYR MZN NAD NGN NIO NOK NPR "
        "NZD OMR PAB PEN PGK PHP PKR PLN PYG QAR RON RSD RUB RWF SAR SBD SCR SDG SEK SGD SHP SLL SOS SRD SSP STD SYP "
        "SZL THB TJS TMT TND TOP TRY TTD TWD TZS UAH UGX USD USN USS UYI UYU UZS VEF VND VUV WST XAF XAG XAU XBA XBB "
        "XBC XBD XCD XDR XFU XOF XPD XPF XPT XSU XTS XUA XXX YER ZAR ZMW CNH CNT GGP JEP IMP KID SLS PRB TVD BTC XBT";
    std::unordered_set<std::string> set;
    // Steps by four characters, three for the code and one for the space. Each line of the text
    // but the last must therefore end with a space, or the codes after it would be cut in the
    // wrong places.
    for (std::size_t i = 0; i + 3 <= all.size(); i += 4) set.emplace(all.substr(i, 3));
    return set;
  }();
  return codes.contains(*currency);
}

// Looks at length and hyphens alone, not at the letters. "en-US" passes with its hyphen at 2 and
// length 5; a longer form needs a second hyphen right after the region and 3 to 8 characters
// behind it.
bool AnalyticsService::CheckLocale(std::string_view locale) {
  const auto i = locale.find('-');
  if (i != 2 && i != 3) return false;
  const auto n = locale.size();
  if (n == i + 3) return true;
  return n >= i + 7 && n <= i + 12 && locale[i + 3] == '-';
}

bool AnalyticsService::OnSuccessfulPurchase(const std::optional<TransactionInfo>& transactionInfo,
                                            const std::optional<std::string>& localCurrency,
                                            double priceInLocalCurrency, const std::optional<std::string>& gameCurrency,
                                            double amountOfGameCurrencyPurchased, double priceInUSD) {
  bool ok = CheckCommon("OnSuccessfulPurchase");
  // The checks run to the end even after a failure, so one bad call reports its faulty values
  // together.
  ok &= static_cast<bool>(
      Preconditions::True(transactionInfo && !Empty(transactionInfo->TransactionId),
                          "Transaction info or transaction Id has not been set during OnSuccessfulPurchase() call."));
  ok &= static_cast<bool>(Preconditions::True(CheckCurrency(localCurrency),
                                              "Currency '{0}' is not correct during OnSuccessfulPurchase() call.",
                                              localCurrency.value_or(std::string())));
  // Written as > 0, which turns down NaN as well as zero and negative prices.
  ok &= static_cast<bool>(Preconditions::True(
      priceInLocalCurrency > 0, "Local currency price '{0}' must be strictly positive.", priceInLocalCurrency));
  ok &= static_cast<bool>(Preconditions::NotNullOrEmpty(
      gameCurrency, "Game currency has not been set during OnSuccessfulPurchase() call."));
  ok &= static_cast<bool>(Preconditions::True(amountOfGameCurrencyPurchased > 0,
                                              "Amount of game currency '{0}' must be strictly positive.",
                                              amountOfGameCurrencyPurchased));
  ok &= static_cast<bool>(
      Preconditions::True(priceInUSD > 0, "Product price '{0}' must be strictly positive.", priceInUSD));
  if (!ok) return false;
  return Guard([&] {
    // The USD price is checked and handed to the hook but is not part of this record. The sampler
    // is not asked about purchases.
    Track().LogPayment(*transactionInfo->TransactionId, *gameCurrency, amountOfGameCurrencyPurchased, *localCurrency,
                       priceInLocalCurrency);
    mHooks->RaiseSuccessfulPurchase(*transactionInfo, *localCurrency, priceInLocalCurrency, *gameCurrency,
                                    amountOfGameCurrencyPurchased, priceInUSD);
    InternalHeartBeat(false);
    return true;
  });
}

bool AnalyticsService::OnCrash(const std::optional<std::string>& crashInfo) {
  // Allowed before the app is started, so that a crash during start-up can be logged as well.
  if (!CheckCommon("OnCrash", false) || !mSharedState) return false;
  return Guard([&] {
    const std::string info = Empty(crashInfo) ? std::string("None") : *crashInfo;
    const DateTime now = mSharedState->UtcNow();
    // Without a session start there is no length to measure, so 0 is sent instead of the distance
    // from the zero date.
    const double seconds = mStartSessionUtc != ZeroUtcValue() ? now.SecondsSince(mStartSessionUtc) : 0.0;
    if (const auto& facade = mSharedState->LogServiceFacade()) {
      Adapters::LogCrashBuilder builder;
      mSharedState->FillBuilder(builder);
      builder.Category = "crash";
      builder.CrashInfo = info;
      builder.SessionDuration = seconds;
      facade->LogCrash(builder);
    } else {
      Track().LogCount(
          "crash", static_cast<std::int64_t>(seconds),
          Taxonomy(kNamed, "error", std::nullopt, std::nullopt, std::nullopt, mSharedState->Settings->AppVersion),
          info);
    }
    // Saves the session as ending now, since the process may not live on. If it does, later beats
    // move the end forward.
    RecordPotentialEndOfSession(true);
    const bool started = mSharedState->HasStarted;
    // The load id can be refreshed in a started app alone; asking earlier would fail its
    // precondition.
    if (started) RefreshAppLoadId();
    mHooks->RaiseCrash(info);
    if (started) InternalHeartBeat(false);
    return true;
  });
}

bool AnalyticsService::SetOfflineStatus(bool isOffline) {
  if (!CheckCommon("SetOfflineStatus")) return false;
  // Takes effect with the next session end, which reads the flag for its label. No record is made
  // here.
  mSharedState->IsOffline = isOffline;
  return true;
}

bool AnalyticsService::BeginRecordedEvent(const std::string& eventName, const std::optional<std::string>& eventUserData,
                                          RecordedEventId& eventId) {
  // Cleared before the checks, so that after a failure the caller holds an invalid id and not one
  // from an earlier event.
  eventId = RecordedEventId{};
  if (!CheckCommon("BeginRecordedEvent")) return false;
  return Guard([&] { return mTelemetry->BeginRecordedEvent(eventName, eventUserData, eventId); });
}

bool AnalyticsService::EndRecordedEvent(RecordedEventId eventId) {
  if (!CheckCommon("EndRecordedEvent")) return false;
  return Guard([&] { return mTelemetry->EndRecordedEvent(eventId); });
}

bool AnalyticsService::OnRecordedEvent(const std::string& eventName, const std::optional<std::string>& eventUserData,
                                       TimeSpan duration) {
  if (!CheckCommon("OnRecordedEvent")) return false;
  // For events whose duration the caller already knows: no id is opened, and the telemetry gets
  // the finished values.
  return Guard([&] { return mTelemetry->OnRecordedEvent(eventName, eventUserData, duration); });
}

void AnalyticsService::Dispose(bool disposing) {
  if (mDisposed) return;
  // Set before the clean-up, so operations called from it are refused. The session is not closed
  // here; that is the task of OnAppShutdown.
  mDisposed = true;
  if (!disposing) return;
  // mHooks is tested as well, because a service that refused its constructor arguments holds
  // neither.
  if (mUserAcquisitionAdapter && mHooks) mUserAcquisitionAdapter->Unbind(*mHooks);
  if (mAutoTrack) mAutoTrack->Dispose();
  mAutoTrack.reset();
}

}  // namespace Qavix::Metrics::Analytics
