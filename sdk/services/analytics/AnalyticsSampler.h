/*
 * Pairs each ShouldTrack question with a public event that can change its answer. AnalyticsPackage
 * creates the sampler with the settings' default and gives it to the service, which asks before it
 * makes a record. The hooks are raised whatever the answer is.
 */
#pragma once

// Decides whether a non-critical record is sent. The answer is the default (the settings'
// TrackNonCritical) unless handlers of the question's event overrule it; the last handler's Tracked
// wins. There is no random sampling.

#include <string_view>

#include "sdk/services/analytics/AnalyticsEvent.h"
#include "sdk/services/analytics/SamplerEventArgs.h"

namespace Qavix::Metrics::Analytics {

// The questions are not const, since they invoke handlers with this object as sender.
class AnalyticsSampler {
 public:
  template <typename TArgs>
  using Event = AnalyticsEvent<AnalyticsSampler, TArgs>;

  // Used without an argument, the sampler lets everything through unless a handler objects.
  explicit AnalyticsSampler(bool defaultTrackNonCritical = true) : mDefaultTrackNonCritical(defaultTrackNonCritical) {}
  virtual ~AnalyticsSampler() = default;

  // Both pairs of accessors read and write the same field, so a change made through one shows in
  // the other.
  bool DefaultTrackAll() const { return mDefaultTrackNonCritical; }
  void SetDefaultTrackAll(bool v) { mDefaultTrackNonCritical = v; }
  bool DefaultTrackNonCritical() const { return mDefaultTrackNonCritical; }
  void SetDefaultTrackNonCritical(bool v) { mDefaultTrackNonCritical = v; }

  // The handlers of an event run inside the matching question, on the caller's path.
  Event<GameLanguageSamplerEventArgs> GameLanguage;
  Event<LevelUpSamplerEventArgs> LevelUp;
  Event<FtueCompletedSamplerEventArgs> FtueCompleted;
  Event<TutorialCompletedSamplerEventArgs> TutorialCompleted;
  Event<CountSamplerEventArgs> Count;
  Event<GameActionSamplerEventArgs> GameAction;
  Event<LocalNotificationSamplerEventArgs> LocalNotification;
  Event<PushNotificationSamplerEventArgs> PushNotification;
  Event<GameEconomyActionSamplerEventArgs> GameEconomyAction;
  Event<TrackFrameTimeSamplerEventArgs> TrackFrameTime;
  Event<RecordedEventSamplerEventArgs> RecordedEvent;

  bool ShouldTrackGameLanguage();
  bool ShouldTrackLevelUp();
  bool ShouldTrackFtueCompleted();
  bool ShouldTrackTutorialCompleted(const OptText& tutorialName);
  bool ShouldTrackCount(std::string_view counter, const Analytics::Parameters& parameters);
  bool ShouldTrackGameAction(std::string_view gameAction, const Analytics::Parameters& parameters);
  bool ShouldTrackLocalNotification(std::string_view templateName);
  bool ShouldTrackPushNotification();
  bool ShouldTrackGameEconomyAction(std::string_view currency, std::string_view categoryAndFeaturePath);
  bool ShouldTrackFrameTime(Analytics::GamePhase gamePhase, std::string_view userData);
  bool ShouldTrackRecordedEvent(Analytics::GamePhase gamePhase, std::string_view userData, std::string_view eventName);

  bool IsDisposed() const { return mDisposed; }
  void Dispose() { Dispose(true); }
  virtual void Dispose(bool disposing) {
    (void)disposing;
    // Marks the sampler and nothing more; the default stays readable and is still returned as the
    // answer.
    mDisposed = true;
  }

 private:
  bool CheckNotDisposed(const char* question) const;

  // Read afresh by each question, so a new default applies from the next one on.
  bool mDefaultTrackNonCritical;
  bool mDisposed = false;
};

}  // namespace Qavix::Metrics::Analytics
