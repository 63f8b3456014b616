/*
 * Answers, for each kind of non-critical record, whether it should be sent. The question methods
 * share one path: note whether the sampler is disposed, take the default, and return it if there
 * is nobody to ask; otherwise put the default and the details of the record into event arguments,
 * invoke the handlers and return what they left in Tracked. The arguments are local to the call,
 * so one answer has no effect on the next.
 */
#include "sdk/services/analytics/AnalyticsSampler.h"

#include <string>

#include "sdk/foundation/results/Preconditions.h"

namespace Qavix::Metrics::Analytics {

// Reports through a check that fails on purpose and returns false. Unlike in the hooks class, that
// false does not silence the caller: the questions still return the default.
bool AnalyticsSampler::CheckNotDisposed(const char* question) const {
  if (!mDisposed) return true;
  Qavix::Core::Preconditions::False(
      true, std::string("AnalyticsSampler was already disposed when calling ") + question + "()");
  return false;
}

bool AnalyticsSampler::ShouldTrackGameLanguage() {
  // The disposal check runs first so that misuse is reported, but a disposed sampler still gives
  // an answer, namely the default and not a plain no.
  const bool notDisposed = CheckNotDisposed("ShouldTrackGameLanguage");
  const bool tracked = mDefaultTrackNonCritical;
  if (!notDisposed || !GameLanguage.HasHandlers()) return tracked;
  GameLanguageSamplerEventArgs e;
  // Handlers start from the default, so one that leaves Tracked alone keeps it. With a default of
  // false, a handler that sets true lets this one record through.
  e.Tracked = tracked;
  GameLanguage.Invoke(*this, e);
  return e.Tracked;
}

bool AnalyticsSampler::ShouldTrackLevelUp() {
  const bool notDisposed = CheckNotDisposed("ShouldTrackLevelUp");
  const bool tracked = mDefaultTrackNonCritical;
  if (!notDisposed || !LevelUp.HasHandlers()) return tracked;
  LevelUpSamplerEventArgs e;
  e.Tracked = tracked;
  LevelUp.Invoke(*this, e);
  return e.Tracked;
}

bool AnalyticsSampler::ShouldTrackFtueCompleted() {
  const bool notDisposed = CheckNotDisposed("ShouldTrackFtueCompleted");
  const bool tracked = mDefaultTrackNonCritical;
  if (!notDisposed || !FtueCompleted.HasHandlers()) return tracked;
  FtueCompletedSamplerEventArgs e;
  e.Tracked = tracked;
  FtueCompleted.Invoke(*this, e);
  return e.Tracked;
}

bool AnalyticsSampler::ShouldTrackTutorialCompleted(const OptText& tutorialName) {
  const bool notDisposed = CheckNotDisposed("ShouldTrackTutorialCompleted");
  const bool tracked = mDefaultTrackNonCritical;
  // Arguments are built once a handler is known to exist, which spares the unheard question the
  // copy of the name. The name itself may be absent.
  if (!notDisposed || !TutorialCompleted.HasHandlers()) return tracked;
  TutorialCompletedSamplerEventArgs e;
  e.Tracked = tracked;
  e.TutorialName = tutorialName;
  TutorialCompleted.Invoke(*this, e);
  return e.Tracked;
}

bool AnalyticsSampler::ShouldTrackCount(std::string_view counter, const Analytics::Parameters& parameters) {
  const bool notDisposed = CheckNotDisposed("ShouldTrackCount");
  const bool tracked = mDefaultTrackNonCritical;
  if (!notDisposed || !Count.HasHandlers()) return tracked;
  CountSamplerEventArgs e;
  e.Tracked = tracked;
  // The arguments get their own copy of the text, so they do not depend on the memory behind the
  // caller's view.
  e.Counter = std::string(counter);
  e.Parameters = parameters;
  Count.Invoke(*this, e);
  return e.Tracked;
}

bool AnalyticsSampler::ShouldTrackGameAction(std::string_view gameAction, const Analytics::Parameters& parameters) {
  const bool notDisposed = CheckNotDisposed("ShouldTrackGameAction");
  const bool tracked = mDefaultTrackNonCritical;
  if (!notDisposed || !GameAction.HasHandlers()) return tracked;
  GameActionSamplerEventArgs e;
  e.Tracked = tracked;
  e.GameAction = std::string(gameAction);
  // Handlers see the caller's whole parameter list, before the service trims it or cuts it to the
  // slots of its record.
  e.Parameters = parameters;
  GameAction.Invoke(*this, e);
  return e.Tracked;
}

// The service asks this for scheduled, canceled and clicked notifications alike. The step is not
// passed in, so a handler decides for the template as a whole.
bool AnalyticsSampler::ShouldTrackLocalNotification(std::string_view templateName) {
  const bool notDisposed = CheckNotDisposed("ShouldTrackLocalNotification");
  const bool tracked = mDefaultTrackNonCritical;
  if (!notDisposed || !LocalNotification.HasHandlers()) return tracked;
  LocalNotificationSamplerEventArgs e;
  e.Tracked = tracked;
  e.TemplateName = std::string(templateName);
  LocalNotification.Invoke(*this, e);
  return e.Tracked;
}

bool AnalyticsSampler::ShouldTrackPushNotification() {
  const bool notDisposed = CheckNotDisposed("ShouldTrackPushNotification");
  const bool tracked = mDefaultTrackNonCritical;
  // There is nothing to describe the notification here; the send key is not passed to the sampler.
  if (!notDisposed || !PushNotification.HasHandlers()) return tracked;
  PushNotificationSamplerEventArgs e;
  e.Tracked = tracked;
  PushNotification.Invoke(*this, e);
  return e.Tracked;
}

bool AnalyticsSampler::ShouldTrackGameEconomyAction(std::string_view currency,
                                                    std::string_view categoryAndFeaturePath) {
  const bool notDisposed = CheckNotDisposed("ShouldTrackGameEconomyAction");
  const bool tracked = mDefaultTrackNonCritical;
  if (!notDisposed || !GameEconomyAction.HasHandlers()) return tracked;
  GameEconomyActionSamplerEventArgs e;
  e.Tracked = tracked;
  e.Currency = std::string(currency);
  // This is the full trimmed path, such as "shop/boosters@sale", not its separate levels.
  e.CategoryAndFeaturePath = std::string(categoryAndFeaturePath);
  GameEconomyAction.Invoke(*this, e);
  return e.Tracked;
}

bool AnalyticsSampler::ShouldTrackFrameTime(Analytics::GamePhase gamePhase, std::string_view userData) {
  const bool notDisposed = CheckNotDisposed("ShouldTrackFrameTime");
  const bool tracked = mDefaultTrackNonCritical;
  // This is asked for each tracked frame, so leaving before the user data is copied matters more
  // here than in the rarer questions.
  if (!notDisposed || !TrackFrameTime.HasHandlers()) return tracked;
  TrackFrameTimeSamplerEventArgs e;
  e.Tracked = tracked;
  e.GamePhase = gamePhase;
  e.UserData = std::string(userData);
  TrackFrameTime.Invoke(*this, e);
  return e.Tracked;
}

bool AnalyticsSampler::ShouldTrackRecordedEvent(Analytics::GamePhase gamePhase, std::string_view userData,
                                                std::string_view eventName) {
  const bool notDisposed = CheckNotDisposed("ShouldTrackRecordedEvent");
  const bool tracked = mDefaultTrackNonCritical;
  // As with the others, the duration or outcome of the event is not part of the question: handlers
  // decide by phase, user data and name.
  if (!notDisposed || !RecordedEvent.HasHandlers()) return tracked;
  RecordedEventSamplerEventArgs e;
  e.Tracked = tracked;
  e.GamePhase = gamePhase;
  e.UserData = std::string(userData);
  e.EventName = std::string(eventName);
  RecordedEvent.Invoke(*this, e);
  return e.Tracked;
}

}  // namespace Qavix::Metrics::Analytics
