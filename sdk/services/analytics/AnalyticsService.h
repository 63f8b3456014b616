#pragma once

// The facade the game reports to: app start, pause, resume and shutdown, interactivity, frame times,
// counters, game actions, economy, notifications, purchases, crashes and recorded events. Every
// operation returns whether it was taken and never throws; a failed check or an exception inside
// gives false.
//
// Sessions: a new session starts at a cold start unless the previous run's session ended less than
// NewSessionAfterInactivityTimeSpan ago (it then continues under its id), at a resume after a pause
// at least that long, and at a renewal. The potential end of the running session is kept in four
// preference keys, refreshed about once a minute, so that a session of a killed app is closed at
// the next start with its last known end.
//
// Frame times fold into per-phase histograms of 1 ms buckets and are reported as percentiles on an
// interval that doubles after each report. The per-frame path allocates nothing once a phase's
// histogram exists.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/services/analytics/AnalyticsHooks.h"
#include "sdk/services/analytics/AnalyticsSampler.h"
#include "sdk/services/analytics/AnalyticsTelemetry.h"
#include "sdk/services/analytics/AutoTrack.h"
#include "sdk/services/analytics/SharedState.h"
#include "sdk/services/common/Snid.h"

namespace Qavix::Metrics::Analytics {

enum class GameState {
  StartedApp = 0,
  ShutDownApp = 1,
  PausedApp = 2,
  ResumedApp = 3,
  StartedInteractive = 4,
  StoppedInteractive = 5
};
enum class LoadType { None = 0, ColdBoot = 1, AfterResume = 2, AfterStopInteractive = 3 };
std::string_view LoadTypeName(LoadType type);

class AnalyticsService {
 public:
  static constexpr const char* ClientVersion = "0.10.1";
  static constexpr float FrameTime60 = 1000.0f / 60.0f;
  static constexpr float FrameTime30 = 1000.0f / 30.0f;
  static constexpr float FrameTime20 = 50.0f;
  static constexpr float FrameTime15 = 1000.0f / 15.0f;
  static constexpr float FrameTime10 = 100.0f;
  static constexpr int FrameTime60C = 17;
  static constexpr int FrameTime30C = 34;
  static constexpr int FrameTime15C = 67;

  struct FrameKey {
    GamePhase Phase{};
    std::string UserData;
  };
  struct FrameKeyView {
    GamePhase Phase{};
    std::string_view UserData;
  };
  // By phase number, then user data; a transparent order so the per-frame lookup needs no key text.
  struct FrameKeyLess {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
      if (a.Phase != b.Phase) return a.Phase < b.Phase;
      return std::string_view(a.UserData) < std::string_view(b.UserData);
    }
  };
  struct FrameData {
    std::vector<std::uint16_t> Buckets;
    float MaxFrameTime = 0;
  };

  AnalyticsService(std::shared_ptr<SharedState> sharedState, std::shared_ptr<AnalyticsHooks> hooks,
                   std::shared_ptr<AnalyticsSampler> sampler, std::shared_ptr<AnalyticsTelemetry> telemetry);
  virtual ~AnalyticsService();

  std::optional<std::string> SessionId() const;
  std::shared_ptr<Adapters::LogServiceBase> LogServiceWrapper() const;

  // Lifecycle.
  bool OnAppStarted();
  bool OnAppShutdown();
  bool OnAppPaused();
  bool OnAppResumed();
  bool OnHeartBeat();
  bool OnRenewSession(bool isOffline);
  bool OnStartInteractive() { return OnStartInteractive(std::nullopt); }
  bool OnStartInteractive(const std::optional<std::string>& userData);
  bool OnStopInteractive();
  bool OnUserAuthenticated(Qavix::Core::Util::Snid snid);

  // Frame times, every frame.
  bool DoTrackFrameTime(GamePhase phase, double frameTimeInMs) {
    return DoTrackFrameTime(phase, std::string_view(), frameTimeInMs);
  }
  bool DoTrackFrameTime(GamePhase phase, std::string_view userData, double frameTimeInMs);

  // Event operations.
  bool OnSetGameLanguage(const std::optional<std::string>& inGameLanguage);
  bool Count(const std::optional<std::string>& counter, const Parameters& parameters) {
    return Count(counter, 1, parameters);
  }
  bool Count(const std::optional<std::string>& counter, std::int32_t value, const Parameters& parameters);
  bool OnGameAction(const std::optional<std::string>& gameAction) { return OnGameAction(gameAction, 1, {}); }
  bool OnGameAction(const std::optional<std::string>& gameAction, const Parameters& parameters) {
    return OnGameAction(gameAction, 1, parameters);
  }
  bool OnGameAction(const std::optional<std::string>& gameAction, std::int32_t value, const Parameters& parameters);
  bool OnLevelUp(const std::optional<std::string>& level);
  bool OnFtueCompleted();
  bool OnTutorialCompleted(const std::optional<std::string>& tutorialName);
  bool OnUserRegistered(Qavix::Core::Util::Snid snid);
  bool OnLocalNotificationScheduled(const std::optional<std::string>& templateName,
                                    const std::optional<std::string>& notificationId, const DateTime& utcDeliveryTime);
  bool OnLocalNotificationCanceled(const std::optional<std::string>& templateName,
                                   const std::optional<std::string>& notificationId);
  bool OnLocalNotificationClicked(const std::optional<std::string>& templateName,
                                  const std::optional<std::string>& notificationId);
  bool OnPushNotificationClicked(const std::optional<std::string>& sendKey);
  bool OnGameEconomyAction(const std::optional<std::string>& currency,
                           const std::optional<std::string>& categoryAndFeaturePath, GameEconomy gameEconomy,
                           double amount, double balanceAfter) {
    return OnGameEconomyAction(currency, categoryAndFeaturePath, gameEconomy, amount, balanceAfter, std::nullopt);
  }
  bool OnGameEconomyAction(const std::optional<std::string>& currency,
                           const std::optional<std::string>& categoryAndFeaturePath, GameEconomy gameEconomy,
                           double amount, double balanceAfter, std::optional<double> paidAmountIfMixedSpend);
  bool OnSuccessfulPurchase(const std::optional<TransactionInfo>& transactionInfo,
                            const std::optional<std::string>& localCurrency, double priceInLocalCurrency,
                            const std::optional<std::string>& gameCurrency, double amountOfGameCurrencyPurchased) {
    return OnSuccessfulPurchase(transactionInfo, localCurrency, priceInLocalCurrency, gameCurrency,
                                amountOfGameCurrencyPurchased, priceInLocalCurrency);
  }
  bool OnSuccessfulPurchase(const std::optional<TransactionInfo>& transactionInfo,
                            const std::optional<std::string>& localCurrency, double priceInLocalCurrency,
                            const std::optional<std::string>& gameCurrency, double amountOfGameCurrencyPurchased,
                            double priceInUSD);
  bool OnCrash(const std::optional<std::string>& crashInfo);
  bool SetOfflineStatus(bool isOffline);

  bool BeginRecordedEvent(const std::string& eventName, RecordedEventId& eventId) {
    return BeginRecordedEvent(eventName, std::nullopt, eventId);
  }
  bool BeginRecordedEvent(const std::string& eventName, const std::optional<std::string>& eventUserData,
                          RecordedEventId& eventId);
  bool EndRecordedEvent(RecordedEventId eventId);
  bool OnRecordedEvent(const std::string& eventName, TimeSpan duration) {
    return OnRecordedEvent(eventName, std::nullopt, duration);
  }
  bool OnRecordedEvent(const std::string& eventName, const std::optional<std::string>& eventUserData,
                       TimeSpan duration);

  static bool CheckCurrency(const std::optional<std::string>& currency);
  static bool CheckLocale(std::string_view locale);
  static std::optional<std::string> GetSafeParameter(const Parameters& parameters, std::size_t index);

  void Dispose() { Dispose(true); }
  virtual void Dispose(bool disposing);

  // Read by tests and the benchmark.
  float CurrentFrameRateLimiter = 1.0f;
  const std::map<FrameKey, FrameData, FrameKeyLess>& TotalFrameTimes() const { return mTotalFrameTimes; }
  std::string PreferenceKey(std::string_view subKey) const;

 private:
  bool CheckCommon(const char* operation, bool needsStarted = true) const;
  template <typename F>
  bool Guard(F&& body);
  void SetState(GameState state, const DateTime& now);
  void InternalHeartBeat(bool raiseEvent);
  void TrackSessionStart(bool coldStart);
  void TrackSessionEnd(bool normalClose, const DateTime& start, const DateTime& active, const DateTime& end,
                       const std::optional<std::string>& sessionId);
  void RecordPotentialEndOfSession(bool save);
  void RemovePotentialEndOfSession(bool save);
  void RefreshAppLoadId();
  void InitializeAppLoadId();
  void ReportLoadTime(const std::optional<std::string>& userData);
  bool InternalDoTrackFrameTime(GamePhase phase, std::string_view userData, double frameTimeInMs);
  void ReportAllFrameTimes();
  void ReportFrameTimes(const FrameKey& key, FrameData& data);

  void LogInstall();
  void LogVisit(const DateTime& now);
  void LogDeviceLocale(std::int64_t now);
  void LogDemographic(std::int64_t now);
  void LogSku();
  void LogNotifications(std::int64_t now);
  void LogDeviceAssociations();
  void LogPackageVersions();

  std::int64_t GetStoredSeconds(const std::string& key) const;
  void SetStoredSeconds(const std::string& key, std::int64_t seconds);
  Adapters::TrackServiceBase& Track() const { return *mSharedState->TrackServiceFacade; }
  Qavix::Core::Util::PreferencesBase& Prefs() const { return *mSharedState->Preferences; }

  DateTime mSubSessionStart, mSubSessionEnd;
  double mLoadTimeAccumulatedInSeconds = -1.0;
  DateTime mLastStartLoadTimeUtc;
  LoadType mLoadType = LoadType::ColdBoot;
  GameState mLastState = GameState::StartedApp;
  DateTime mLastStateTimeUtc = ZeroUtcValue();
  bool mAppPaused = false, mAfterStartInteractive = false, mIsAppInteractive = false;
  std::int32_t mNumberOfPerfSamples = 0;
  double mAccumulatedFrameTime = 0;
  DateTime mLastTimeSentFpsUtc = ZeroUtcValue();
  std::map<FrameKey, FrameData, FrameKeyLess> mTotalFrameTimes;
  DateTime mStartSessionUtc = ZeroUtcValue(), mActiveSessionUtc = ZeroUtcValue(),
           mPotentialEndSessionUtc = ZeroUtcValue(), mLastDAUTimeUtc = ZeroUtcValue();
  std::unique_ptr<AutoTrack> mAutoTrack;
  std::optional<Qavix::Core::Util::Snid> mAuthenticatedSnid;
  bool mSkuLogged = false;
  bool mDisposed = false;
  // Per-frame failures are reported once, not every frame.
  bool mFrameFailureReported = false;
  // Mirror of the stored potential end, so the heartbeat reads no preference every frame.
  std::int64_t mStoredPreviousEnd = 0;

  std::string mKeyPreviousStart, mKeyPreviousActive, mKeyPreviousEnd, mKeyPreviousSessionId, mKeyInstalled,
      mKeyInstalledUtc, mKeyLanguageUtc, mKeyDemographic, mKeyNotification;
  std::shared_ptr<SharedState> mSharedState;
  std::shared_ptr<AnalyticsHooks> mHooks;
  std::shared_ptr<AnalyticsSampler> mSampler;
  std::shared_ptr<AnalyticsTelemetry> mTelemetry;
  std::shared_ptr<Adapters::UserAcquisitionAdapterBase> mUserAcquisitionAdapter;
};

}  // namespace Qavix::Metrics::Analytics
