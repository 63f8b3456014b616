/*
 * Declares one public event for each kind of analytics operation and, beside it, a Raise method
 * that fills the event's arguments and fires it. Application code subscribes to the events;
 * AnalyticsService and the classes around it call the Raise methods. Both sides share a single
 * instance, which AnalyticsPackage creates and hands to the telemetry and the service, so a
 * handler added through the package sees what either of them raises. Disposal is one way: once
 * marked, the object refuses further raises.
 */
#pragma once

// Lets the application observe everything the metrics pipeline does. After each operation has done
// its work, the service or the telemetry raises the matching event here. A disposed hooks object
// keeps its handlers but never calls them again.

#include <string>

#include "sdk/services/analytics/AnalyticsEvent.h"
#include "sdk/services/analytics/HooksEventArgs.h"

namespace Qavix::Metrics::Analytics {

// The events are public members, so handlers are attached to them directly, with no registration
// method in between. The object has no start state of its own: whether the app has started is
// checked by the service before it raises.
class AnalyticsHooks {
 public:
  // Fixes the sender type, so that each event below needs to name its argument type alone and
  // handlers get the hooks object as sender.
  template <typename TArgs>
  using Event = AnalyticsEvent<AnalyticsHooks, TArgs>;

  virtual ~AnalyticsHooks() = default;

  Event<AppStartedEventArgs> AppStarted;
  Event<AppShutdownEventArgs> AppShutdown;
  Event<AppPausedEventArgs> AppPaused;
  Event<AppResumedEventArgs> AppResumed;
  Event<UserAuthenticatedEventArgs> UserAuthenticated;
  Event<SetGameLanguageEventArgs> SetGameLanguage;
  Event<StartInteractiveEventArgs> StartInteractive;
  Event<StopInteractiveEventArgs> StopInteractive;
  // Raised for explicit heart beats from the game, not for the internal ticks of other operations.
  Event<HeartBeatEventArgs> HeartBeat;
  // Raised for frames the sampler refused as well. When the settings store no frame times, the
  // service returns earlier and this stays silent.
  Event<TrackFrameTimeEventArgs> TrackFrameTime;
  Event<RecordedEventArgs> RecordedEvent;
  // Has its own argument type, in which the Raise method sets the Discarded mark.
  Event<DiscardedRecordedEventArgs> DiscardedRecordedEvent;
  Event<CodeFlowEventArgs> CodeFlow;
  // Also has its own argument type; its state is set to Missing by the Raise method, not by the
  // caller.
  Event<MissingCodeFlowEventArgs> MissingCodeFlow;
  Event<SuccessfulPurchaseEventArgs> SuccessfulPurchase;
  Event<RenewSessionEventArgs> RenewSession;
  Event<CrashEventArgs> Crash;
  Event<LevelUpEventArgs> LevelUp;
  Event<FtueCompletedEventArgs> FtueCompleted;
  Event<TutorialCompletedEventArgs> TutorialCompleted;
  Event<UserRegisteredEventArgs> UserRegistered;
  // Raised by RaiseCountPerformed, the one method here whose name does not simply repeat its
  // event's name.
  Event<CountEventArgs> Count;
  Event<GameActionEventArgs> GameAction;
  Event<LocalNotificationScheduledEventArgs> LocalNotificationScheduled;
  Event<LocalNotificationCanceledEventArgs> LocalNotificationCanceled;
  Event<LocalNotificationClickedEventArgs> LocalNotificationClicked;
  Event<PushNotificationClickedEventArgs> PushNotificationClicked;
  Event<GameEconomyActionEventArgs> GameEconomyAction;

  // The Raise methods return nothing: on a disposed object they report the misuse through
  // Preconditions and leave without firing.
  void RaiseAppStarted();
  void RaiseAppShutdown();
  void RaiseAppPaused();
  void RaiseAppResumed();
  void RaiseUserAuthenticated(Qavix::Core::Util::Snid snid);
  void RaiseSetGameLanguage(const std::string& inGameLanguage);
  void RaiseStartInteractive(const std::string& userData);
  void RaiseStopInteractive();
  void RaiseHeartBeat();
  void RaiseTrackFrameTime(Analytics::GamePhase gamePhase, const std::string& userData, double frameTimeInMs);
  void RaiseRecordedEvent(Analytics::GamePhase gamePhase, const std::string& userData, const std::string& eventName,
                          const std::string& eventUserData, TimeSpan duration);
  void RaiseDiscardedRecordedEvent(Analytics::GamePhase gamePhase, const std::string& userData,
                                   const std::string& eventName, const std::string& eventUserData);
  // Unlike the missing variant below, this one takes the state from the caller, together with an
  // optional text.
  void RaiseCodeFlow(Analytics::GamePhase gamePhase, const std::string& userData, const std::string& codeFlowName,
                     const std::string& codeFlowUserData, CodeFlowState state, const OptText& codeFlowInfo);
  void RaiseMissingCodeFlow(Analytics::GamePhase gamePhase, const std::string& userData,
                            const std::string& codeFlowName, const std::string& codeFlowUserData);
  void RaiseSuccessfulPurchase(const Analytics::TransactionInfo& transactionInfo, const std::string& localCurrency,
                               double priceInLocalCurrency, const std::string& gameCurrency,
                               double amountOfGameCurrencyPurchased, double priceInUSD);
  void RaiseRenewSession(bool isOffline);
  void RaiseCrash(const std::string& crashInfo);
  void RaiseLevelUp(const std::string& level);
  void RaiseFtueCompleted();
  void RaiseTutorialCompleted(const OptText& tutorialName);
  void RaiseUserRegistered(Qavix::Core::Util::Snid snid);
  void RaiseCountPerformed(const std::string& counter, std::int32_t value, const Analytics::Parameters& parameters);
  void RaiseGameAction(const std::string& gameAction, std::int32_t value, const Analytics::Parameters& parameters);
  void RaiseLocalNotificationScheduled(const std::string& templateName, const std::string& notificationId,
                                       const Qavix::Core::Util::DateTime& utcDeliveryTime);
  void RaiseLocalNotificationCanceled(const std::string& templateName, const std::string& notificationId);
  void RaiseLocalNotificationClicked(const std::string& templateName, const std::string& notificationId);
  void RaisePushNotificationClicked(const std::string& sendKey);
  // paidAmountIfMixedSpend holds the paid share of a mixed spend; the service refuses a call that
  // sets it for another kind of action.
  void RaiseGameEconomyAction(const std::string& currency, const std::string& categoryAndFeaturePath,
                              Analytics::GameEconomy gameEconomy, double amount, double balanceAfter,
                              std::optional<double> paidAmountIfMixedSpend);

  bool IsDisposed() const { return mDisposed; }
  // Forwards to the virtual overload, so a derived class overrides that one and is reached from
  // both calls.
  void Dispose() { Dispose(true); }
  virtual void Dispose(bool disposing);

 private:
  // Returns true when the object may be used. The name passed in goes into the report, so it
  // should be that of the public method.
  bool CheckNotDisposed(const char* operation) const;

  // Goes from false to true once. Nothing in this class sets it back, so a disposed object has to
  // be replaced by a new one.
  bool mDisposed = false;
};

}  // namespace Qavix::Metrics::Analytics
