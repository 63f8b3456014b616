#pragma once

// Measures recorded events (named durations) and code flows (named operations ending in success,
// failure or going missing), aggregates them per key and reports them as "event" and "code_flow"
// counters on an interval that doubles after each report. Open recorded events exclude the time
// the app spends in the background; a heartbeat discards open events and reports open flows as
// missing once they are 5 minutes old. Main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "sdk/services/analytics/AnalyticsHooks.h"
#include "sdk/services/analytics/AnalyticsIds.h"
#include "sdk/services/analytics/SharedState.h"

namespace Qavix::Metrics::Analytics {

class AnalyticsTelemetry {
 public:
  using ElapsedFn = std::function<TimeSpan()>;

  static constexpr std::uint32_t InvalidId = 0;
  static constexpr std::uint32_t FirstValidId = 1;

  AnalyticsTelemetry(std::shared_ptr<SharedState> sharedState, std::shared_ptr<AnalyticsHooks> hooks);
  virtual ~AnalyticsTelemetry();

  // Replaceable so that tests drive time; a monotonic clock started on first use by default.
  ElapsedFn ElapsedTimeFunction;
  std::optional<std::string> LogServiceUserData;

  bool BeginRecordedEvent(const std::string& eventName, RecordedEventId& eventId) {
    return BeginRecordedEvent(eventName, std::nullopt, eventId);
  }
  bool BeginRecordedEvent(const std::string& eventName, const std::optional<std::string>& eventUserData,
                          RecordedEventId& eventId);
  bool EndRecordedEvent(RecordedEventId eventId);
  bool OnRecordedEvent(const std::string& eventName, TimeSpan eventDuration) {
    return OnRecordedEvent(eventName, std::nullopt, eventDuration);
  }
  bool OnRecordedEvent(const std::string& eventName, const std::optional<std::string>& eventUserData,
                       TimeSpan eventDuration);
  bool BeginCodeFlow(const std::string& codeFlowName, const std::optional<std::string>& codeFlowUserData,
                     CodeFlowId& codeFlowId);
  bool EndCodeFlowWithSuccess(CodeFlowId codeFlowId, const std::optional<std::string>& codeFlowSuccessInfo);
  bool EndCodeFlowWithFailure(CodeFlowId codeFlowId, const std::optional<std::string>& codeFlowErrorInfo);
  bool IsActive() const;

  void BeginProcessing();
  void OnHeartBeat();
  void OnAppResumed();
  void OnAppPaused();

  float CurrentSentRecordedEventLimiter = 1.0f;
  float CurrentSentCodeFlowLimiter = 1.0f;
  std::int32_t CachedRecordedEventBucketSize = 0;

  // floor(log_base(max ms)) + 1; 28 with the defaults.
  std::int32_t RecordedEventBucketCount();
  // The bucket of a duration in ms, clamped to [1, max ms] first.
  std::int32_t RecordedEventBucket(double durationMs);

  void Dispose() { Dispose(true); }
  virtual void Dispose(bool disposing);
  bool IsDisposed() const { return mDisposed; }

 private:
  struct InitialRecordedEvent {
    GamePhase Phase{};
    std::string UserData, EventName, EventUserData;
    TimeSpan BeginTime{};
    TimeSpan backgroundedDuration{};
    TimeSpan lastSessionEndTime{};
    TimeSpan DurationAt(TimeSpan t) const { return (t - BeginTime) - backgroundedDuration; }
  };
  struct RecordKey4 {
    GamePhase Phase{};
    std::string UserData, Name, NameUserData;
    bool operator<(const RecordKey4& o) const {
      return std::tie(Phase, UserData, Name, NameUserData) < std::tie(o.Phase, o.UserData, o.Name, o.NameUserData);
    }
  };
  using RecordedEventKey = RecordKey4;
  using CodeFlowKey = RecordKey4;
  struct RecordedEventSamples {
    std::vector<std::uint16_t> Buckets;
    std::vector<float> TotalPerBucket;
    float MaxTime = 0;
  };
  struct InitialCodeFlow {
    GamePhase Phase{};
    std::string UserData, CodeFlowName, CodeFlowUserData;
    TimeSpan BeginTime{};
  };
  struct RecordKey {
    CodeFlowState State{};
    std::string Info;
    bool operator<(const RecordKey& o) const { return std::tie(State, Info) < std::tie(o.State, o.Info); }
  };
  struct CodeFlowRecords {
    std::map<RecordKey, std::int32_t> Counts;
  };

  bool CheckActive(const char* operation) const;
  bool CheckBegin(const char* operation, const std::string& name, const char* nameMessage, std::size_t begun,
                  std::int32_t limit, const char* limitMessage) const;
  TimeSpan ElapsedNow() const;
  void AddDuration(const RecordedEventKey& key, double durationMs);
  void ReportRecordedEvents();
  void ReportRecordedEvent(const RecordedEventKey& key, RecordedEventSamples& samples);
  void CountCodeFlow(const CodeFlowKey& key, CodeFlowState state, const std::string& info, bool check);
  void ReportCodeFlows();
  bool EndCodeFlow(const char* operation, CodeFlowId id, CodeFlowState state, const std::optional<std::string>& info);
  template <typename TId>
  static TId NextId(std::uint32_t& counter);

  std::shared_ptr<SharedState> mSharedState;
  std::shared_ptr<AnalyticsHooks> mHooks;
  std::uint32_t mNextEventId = FirstValidId;
  std::uint32_t mNextCodeFlowId = FirstValidId;
  std::map<RecordedEventId, InitialRecordedEvent> mBegunRecordedEvents;
  DateTime mLastTimeSentRecordedEventUtc;
  DateTime mLastTimeSentCodeFlowUtc;
  std::map<RecordedEventKey, RecordedEventSamples> mRecordedEventSamples;
  std::map<CodeFlowKey, CodeFlowRecords> mCodeFlowCounts;
  std::map<CodeFlowId, InitialCodeFlow> mBegunCodeFlows;
  TimeSpan lastHeartBeatElapsedTime{};
  std::size_t mBeginLogToken = 0, mBeginLogBatchToken = 0;
  bool mSubscribedToFacade = false;
  bool mDisposed = false;
};

}  // namespace Qavix::Metrics::Analytics
