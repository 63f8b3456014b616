/*
 * Hands finished analytics operations on to the application as events. The methods share one path:
 * refuse if the object is disposed, otherwise call Raise on the matching event with this object as
 * sender and a small callable that builds the event's arguments. The state they share is
 * mDisposed, which Dispose sets and nothing here clears. Values are passed on unchanged and are
 * not checked again, so a caller such as AnalyticsService has to validate its input before it
 * calls in.
 */
#include "sdk/services/analytics/AnalyticsHooks.h"

#include <string>

#include "sdk/foundation/results/Preconditions.h"

namespace Qavix::Metrics::Analytics {

// Leaves at once while the object is live, so the message text is built on the failing path alone.
// The condition given to Preconditions::False is a constant true, which makes that check fail on
// purpose: it reports the misuse under the operation's name. The false returned here is what stops
// the caller before it touches its event.
bool AnalyticsHooks::CheckNotDisposed(const char* operation) const {
  if (!mDisposed) return true;
  Qavix::Core::Preconditions::False(
      true, std::string("AnalyticsHooks was already disposed when calling ") + operation + "()");
  return false;
}

// The parameter is unnamed and ignored, so both values just mark the object as disposed. A second
// call changes nothing.
void AnalyticsHooks::Dispose(bool) {
  mDisposed = true;
}

void AnalyticsHooks::RaiseAppStarted() {
  if (!CheckNotDisposed("RaiseAppStarted")) return;
  // The arguments come from a callable instead of a ready object, which leaves it to Raise when
  // they are built. This one captures nothing because the event has no data to fill in.
  AppStarted.Raise(*this, [] {
    AppStartedEventArgs e;
    return e;
  });
}

void AnalyticsHooks::RaiseAppShutdown() {
  // The service has already cleared HasStarted and the session id when it raises this, so a
  // handler that calls back into an operation needing a started service is refused.
  if (!CheckNotDisposed("RaiseAppShutdown")) return;
  AppShutdown.Raise(*this, [] {
    AppShutdownEventArgs e;
    return e;
  });
}

void AnalyticsHooks::RaiseAppPaused() {
  // The service raises this after the possible end of the session has been saved and before it
  // asks for an immediate send.
  if (!CheckNotDisposed("RaiseAppPaused")) return;
  AppPaused.Raise(*this, [] {
    AppPausedEventArgs e;
    return e;
  });
}

void AnalyticsHooks::RaiseAppResumed() {
  // By now the service has left the paused state and, after a long absence, has already switched
  // to a new session.
  if (!CheckNotDisposed("RaiseAppResumed")) return;
  AppResumed.Raise(*this, [] {
    AppResumedEventArgs e;
    return e;
  });
}

void AnalyticsHooks::RaiseUserAuthenticated(Qavix::Core::Util::Snid snid) {
  if (!CheckNotDisposed("RaiseUserAuthenticated")) return;
  // Captures by reference, so the callable must run before this method returns, while the
  // parameter is still alive. The same holds for the other [&] callables below.
  UserAuthenticated.Raise(*this, [&] {
    UserAuthenticatedEventArgs e;
    e.Snid = snid;
    return e;
  });
}

void AnalyticsHooks::RaiseSetGameLanguage(const std::string& inGameLanguage) {
  if (!CheckNotDisposed("RaiseSetGameLanguage")) return;
  SetGameLanguage.Raise(*this, [&] {
    SetGameLanguageEventArgs e;
    e.InGameLanguage = inGameLanguage;
    return e;
  });
}

// The service passes the user data as SharedState holds it after SetCurrentUserData, not the
// caller's optional, so a plain string is enough here.
void AnalyticsHooks::RaiseStartInteractive(const std::string& userData) {
  if (!CheckNotDisposed("RaiseStartInteractive")) return;
  StartInteractive.Raise(*this, [&] {
    StartInteractiveEventArgs e;
    e.UserData = userData;
    return e;
  });
}

void AnalyticsHooks::RaiseStopInteractive() {
  if (!CheckNotDisposed("RaiseStopInteractive")) return;
  StopInteractive.Raise(*this, [] {
    StopInteractiveEventArgs e;
    return e;
  });
}

// The service raises this for an explicit OnHeartBeat call, not for the internal ticks that end
// its other operations.
void AnalyticsHooks::RaiseHeartBeat() {
  if (!CheckNotDisposed("RaiseHeartBeat")) return;
  HeartBeat.Raise(*this, [] {
    HeartBeatEventArgs e;
    return e;
  });
}

void AnalyticsHooks::RaiseTrackFrameTime(Analytics::GamePhase gamePhase, const std::string& userData,
                                         double frameTimeInMs) {
  if (!CheckNotDisposed("RaiseTrackFrameTime")) return;
  // A frame that the sampler turned down still gets here, so handlers see frames that are missing
  // from the reported buckets.
  TrackFrameTime.Raise(*this, [&] {
    TrackFrameTimeEventArgs e;
    e.GamePhase = gamePhase;
    e.UserData = userData;
    e.FrameTimeInMs = frameTimeInMs;
    return e;
  });
}

void AnalyticsHooks::RaiseRecordedEvent(Analytics::GamePhase gamePhase, const std::string& userData,
                                        const std::string& eventName, const std::string& eventUserData,
                                        TimeSpan duration) {
  if (!CheckNotDisposed("RaiseRecordedEvent")) return;
  RecordedEvent.Raise(*this, [&] {
    // Duration is the one value that sets this event apart from the discarded one below, which has
    // the same texts and game phase but no duration.
    RecordedEventArgs e;
    e.GamePhase = gamePhase;
    e.UserData = userData;
    e.EventName = eventName;
    e.EventUserData = eventUserData;
    e.Duration = duration;
    return e;
  });
}

void AnalyticsHooks::RaiseDiscardedRecordedEvent(Analytics::GamePhase gamePhase, const std::string& userData,
                                                 const std::string& eventName, const std::string& eventUserData) {
  if (!CheckNotDisposed("RaiseDiscardedRecordedEvent")) return;
  DiscardedRecordedEvent.Raise(*this, [&] {
    DiscardedRecordedEventArgs e;
    // Discarded is fixed here and is no parameter, so a caller cannot raise this event without the
    // mark. No duration is filled in.
    e.Discarded = true;
    e.GamePhase = gamePhase;
    e.UserData = userData;
    e.EventName = eventName;
    e.EventUserData = eventUserData;
    return e;
  });
}

void AnalyticsHooks::RaiseCodeFlow(Analytics::GamePhase gamePhase, const std::string& userData,
                                   const std::string& codeFlowName, const std::string& codeFlowUserData,
                                   CodeFlowState state, const OptText& codeFlowInfo) {
  if (!CheckNotDisposed("RaiseCodeFlow")) return;
  CodeFlow.Raise(*this, [&] {
    CodeFlowEventArgs e;
    e.GamePhase = gamePhase;
    e.UserData = userData;
    e.CodeFlowName = codeFlowName;
    e.CodeFlowUserData = codeFlowUserData;
    // The caller chooses the state here, while RaiseMissingCodeFlow sets it itself. codeFlowInfo
    // is an optional text and is passed on as it comes, set or not.
    e.State = state;
    e.CodeFlowInfo = codeFlowInfo;
    return e;
  });
}

void AnalyticsHooks::RaiseMissingCodeFlow(Analytics::GamePhase gamePhase, const std::string& userData,
                                          const std::string& codeFlowName, const std::string& codeFlowUserData) {
  if (!CheckNotDisposed("RaiseMissingCodeFlow")) return;
  MissingCodeFlow.Raise(*this, [&] {
    MissingCodeFlowEventArgs e;
    // Missing is set here so that callers need not pass a state. CodeFlowInfo is not filled in and
    // keeps the value its type gives it.
    e.State = CodeFlowState::Missing;
    e.GamePhase = gamePhase;
    e.UserData = userData;
    e.CodeFlowName = codeFlowName;
    e.CodeFlowUserData = codeFlowUserData;
    return e;
  });
}

void AnalyticsHooks::RaiseSuccessfulPurchase(const Analytics::TransactionInfo& transactionInfo,
                                             const std::string& localCurrency, double priceInLocalCurrency,
                                             const std::string& gameCurrency, double amountOfGameCurrencyPurchased,
                                             double priceInUSD) {
  if (!CheckNotDisposed("RaiseSuccessfulPurchase")) return;
  SuccessfulPurchase.Raise(*this, [&] {
    SuccessfulPurchaseEventArgs e;
    e.TransactionInfo = transactionInfo;
    e.LocalCurrency = localCurrency;
    e.PriceInLocalCurrency = priceInLocalCurrency;
    e.GameCurrency = gameCurrency;
    e.AmountOfGameCurrencyPurchased = amountOfGameCurrencyPurchased;
    // The price in USD reaches handlers through this event; the service's own payment record is
    // made from the local price and currency.
    e.PriceInUSD = priceInUSD;
    return e;
  });
}

// Raised once the old session is closed and the new one has begun, so a handler that reads the
// session id sees the new one.
void AnalyticsHooks::RaiseRenewSession(bool isOffline) {
  if (!CheckNotDisposed("RaiseRenewSession")) return;
  RenewSession.Raise(*this, [&] {
    RenewSessionEventArgs e;
    e.IsOffline = isOffline;
    return e;
  });
}

// The service replaces an absent or empty crash text with "None" before it calls this, so handlers
// get a text from it in that case too.
void AnalyticsHooks::RaiseCrash(const std::string& crashInfo) {
  if (!CheckNotDisposed("RaiseCrash")) return;
  Crash.Raise(*this, [&] {
    CrashEventArgs e;
    e.CrashInfo = crashInfo;
    return e;
  });
}

void AnalyticsHooks::RaiseLevelUp(const std::string& level) {
  if (!CheckNotDisposed("RaiseLevelUp")) return;
  LevelUp.Raise(*this, [&] {
    LevelUpEventArgs e;
    e.Level = level;
    return e;
  });
}

void AnalyticsHooks::RaiseFtueCompleted() {
  if (!CheckNotDisposed("RaiseFtueCompleted")) return;
  FtueCompleted.Raise(*this, [] {
    FtueCompletedEventArgs e;
    return e;
  });
}

// The tutorial name is optional, and the service does not insist on one, so handlers must be ready
// for an event without a name.
void AnalyticsHooks::RaiseTutorialCompleted(const OptText& tutorialName) {
  if (!CheckNotDisposed("RaiseTutorialCompleted")) return;
  TutorialCompleted.Raise(*this, [&] {
    TutorialCompletedEventArgs e;
    e.TutorialName = tutorialName;
    return e;
  });
}

void AnalyticsHooks::RaiseUserRegistered(Qavix::Core::Util::Snid snid) {
  if (!CheckNotDisposed("RaiseUserRegistered")) return;
  UserRegistered.Raise(*this, [&] {
    UserRegisteredEventArgs e;
    e.Snid = snid;
    return e;
  });
}

void AnalyticsHooks::RaiseCountPerformed(const std::string& counter, std::int32_t value,
                                         const Analytics::Parameters& parameters) {
  if (!CheckNotDisposed("RaiseCountPerformed")) return;
  // The event is named Count while the method says CountPerformed. The parameters are the caller's
  // full list, including entries the service's own record has no slot for.
  Count.Raise(*this, [&] {
    CountEventArgs e;
    e.Counter = counter;
    e.Value = value;
    e.Parameters = parameters;
    return e;
  });
}

void AnalyticsHooks::RaiseGameAction(const std::string& gameAction, std::int32_t value,
                                     const Analytics::Parameters& parameters) {
  if (!CheckNotDisposed("RaiseGameAction")) return;
  GameAction.Raise(*this, [&] {
    GameActionEventArgs e;
    e.GameAction = gameAction;
    e.Value = value;
    // As with counts, the list is passed on whole and untrimmed; trimming and dropping of blank
    // entries happen for the service's record alone.
    e.Parameters = parameters;
    return e;
  });
}

void AnalyticsHooks::RaiseLocalNotificationScheduled(const std::string& templateName, const std::string& notificationId,
                                                     const Qavix::Core::Util::DateTime& utcDeliveryTime) {
  if (!CheckNotDisposed("RaiseLocalNotificationScheduled")) return;
  LocalNotificationScheduled.Raise(*this, [&] {
    LocalNotificationScheduledEventArgs e;
    e.TemplateName = templateName;
    e.NotificationId = notificationId;
    // That the delivery time is UTC and lies in the future is checked by the service, not here.
    e.UtcDeliveryTime = utcDeliveryTime;
    return e;
  });
}

void AnalyticsHooks::RaiseLocalNotificationCanceled(const std::string& templateName,
                                                    const std::string& notificationId) {
  if (!CheckNotDisposed("RaiseLocalNotificationCanceled")) return;
  // Scheduled, canceled and clicked are separate events with the same template name and id, so a
  // handler can follow one notification by that pair.
  LocalNotificationCanceled.Raise(*this, [&] {
    LocalNotificationCanceledEventArgs e;
    e.TemplateName = templateName;
    e.NotificationId = notificationId;
    return e;
  });
}

void AnalyticsHooks::RaiseLocalNotificationClicked(const std::string& templateName, const std::string& notificationId) {
  if (!CheckNotDisposed("RaiseLocalNotificationClicked")) return;
  LocalNotificationClicked.Raise(*this, [&] {
    LocalNotificationClickedEventArgs e;
    e.TemplateName = templateName;
    e.NotificationId = notificationId;
    return e;
  });
}

// A push notification is known by its send key alone; there is no template name or id as there is
// for local ones.
void AnalyticsHooks::RaisePushNotificationClicked(const std::string& sendKey) {
  if (!CheckNotDisposed("RaisePushNotificationClicked")) return;
  PushNotificationClicked.Raise(*this, [&] {
    PushNotificationClickedEventArgs e;
    e.SendKey = sendKey;
    return e;
  });
}

void AnalyticsHooks::RaiseGameEconomyAction(const std::string& currency, const std::string& categoryAndFeaturePath,
                                            Analytics::GameEconomy gameEconomy, double amount, double balanceAfter,
                                            std::optional<double> paidAmountIfMixedSpend) {
  if (!CheckNotDisposed("RaiseGameEconomyAction")) return;
  GameEconomyAction.Raise(*this, [&] {
    GameEconomyActionEventArgs e;
    e.Currency = currency;
    e.CategoryAndFeaturePath = categoryAndFeaturePath;
    e.GameEconomy = gameEconomy;
    e.Amount = amount;
    e.BalanceAfter = balanceAfter;
    // The service lets this optional be set for a mixed spend alone and passes it empty for purely
    // paid or free actions. The path it passes is trimmed and still holds the @feature part.
    e.PaidAmountIfMixedSpend = paidAmountIfMixedSpend;
    return e;
  });
}

}  // namespace Qavix::Metrics::Analytics
