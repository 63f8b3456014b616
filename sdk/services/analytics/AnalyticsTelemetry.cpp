/*
 * Times named events, counts how code flows end, and sends both per game phase at intervals that a
 * multiplier stretches. A begin call stores an open entry under a new id; the matching end call
 * removes it, adds it to the totals and raises a hook. Adding to the totals is what triggers
 * sending, not a timer; reports go to the log facade if there is one, else to the track service.
 * OnHeartBeat removes entries left open too long. BeginProcessing has to run before the first
 * sample, as it starts both intervals.
 */
#include "sdk/services/analytics/AnalyticsTelemetry.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "sdk/foundation/results/Preconditions.h"
#include "sdk/services/analytics/adapters/LogServiceBase.h"

namespace Qavix::Metrics::Analytics {

using Adapters::ParamEnforcer;
using Adapters::Taxonomy;
using Qavix::Core::Preconditions;

namespace {
// Lets a report leave the user data parameter out instead of sending an empty text.
std::optional<std::string> NoneWhenEmpty(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return text;
}
}  // namespace

// Stores both pointers or neither. After a failed check mSharedState stays null, which the begin,
// end and heartbeat methods test before they use it.
AnalyticsTelemetry::AnalyticsTelemetry(std::shared_ptr<SharedState> sharedState,
                                       std::shared_ptr<AnalyticsHooks> hooks) {
  bool ok = (bool)Preconditions::NotNull(sharedState, "sharedState");
  ok &= (bool)Preconditions::NotNull(hooks, "hooks");
  if (!ok) return;
  mSharedState = std::move(sharedState);
  mHooks = std::move(hooks);
  const auto& facade = mSharedState->LogServiceFacade();
  if (mSharedState->Settings && mSharedState->Settings->LogServiceAnalyticsRequired && facade) {
    // What the telemetry learns from the facade's requests is left to hosts; the subscriptions keep
    // the facade's begin-log notices flowing while the package lives.
    mBeginLogToken = facade->SubscribeBeginLog([](const Adapters::LogBeginEventArgs&) {});
    mBeginLogBatchToken = facade->SubscribeBeginLogBatch([](const Adapters::LogBeginEventArgs&) {});
    mSubscribedToFacade = true;
  }
}

AnalyticsTelemetry::~AnalyticsTelemetry() = default;

// Without ElapsedTimeFunction, time counts from the first call in the process, and all instances
// share that origin. Begin times, pauses and heartbeats are compared with each other, so the
// source must not be switched while entries are open.
TimeSpan AnalyticsTelemetry::ElapsedNow() const {
  if (ElapsedTimeFunction) return ElapsedTimeFunction();
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration_cast<TimeSpan>(std::chrono::steady_clock::now() - start);
}

// The quiet form of CheckActive: the heartbeat may run before the start or after disposal, and
// that is not reported as a failed check.
bool AnalyticsTelemetry::IsActive() const {
  return !mDisposed && mSharedState && mSharedState->HasStarted;
}

bool AnalyticsTelemetry::CheckActive(const char* operation) const {
  bool ok = (bool)Preconditions::False(
      mDisposed, std::string("AnalyticsTelemetry was already disposed when calling ") + operation + "()");
  ok &= (bool)Preconditions::True(mSharedState && mSharedState->HasStarted, "mSharedState.HasStarted");
  return ok;
}

// Every check runs, so one call reports all that is wrong with it rather than the first fault only.
bool AnalyticsTelemetry::CheckBegin(const char* operation, const std::string& name, const char* nameMessage,
                                    std::size_t begun, std::int32_t limit, const char* limitMessage) const {
  bool ok = CheckActive(operation);
  ok &= (bool)Preconditions::NotNullOrEmpty(name, nameMessage);
  // The limit applies to entries open now, since ending one removes it. With a limit of 500, a
  // begin that finds 499 open passes and one that finds 500 is refused.
  ok &= (bool)Preconditions::True(static_cast<std::int64_t>(begun) < limit, limitMessage, limit);
  return ok;
}

// Returns the counter's present value, then advances it. When the increment lands on InvalidId it
// jumps to FirstValidId, because begin calls use InvalidId to tell the caller that nothing was
// started.
template <typename TId>
TId AnalyticsTelemetry::NextId(std::uint32_t& counter) {
  TId id{counter};
  ++counter;
  if (counter == InvalidId) counter = FirstValidId;
  return id;
}

// Needs a valid mSharedState, which it does not check. Restarting the intervals leaves open
// entries and collected samples as they are.
void AnalyticsTelemetry::BeginProcessing() {
  const DateTime now = mSharedState->UtcNow();
  mLastTimeSentRecordedEventUtc = now;
  mLastTimeSentCodeFlowUtc = now;
  CurrentSentRecordedEventLimiter = 1.0f;
  CurrentSentCodeFlowLimiter = 1.0f;
}

// Buckets grow by powers of the base, so the count is floor(log base of the maximum) + 1. With 1
// minute and base 1.5, log(60000) / log(1.5) is about 27.1, which gives 28 buckets. The result is
// cached, with 0 meaning not computed yet, and sizes the vectors of each new key.
std::int32_t AnalyticsTelemetry::RecordedEventBucketCount() {
  if (CachedRecordedEventBucketSize == 0) {
    const auto& s = *mSharedState->Settings;
    const double maxMs = static_cast<double>(s.MaxRecordedEventTime.count()) / 1e4;
    const double base = s.RecordedEventTimePowerBase;
    std::int32_t n = 1;
    // Build accepts a base from 0 to 1, for which the logarithm quotient is no use; everything
    // then falls into a single bucket.
    if (maxMs > 1.0 && base > 1.0) n = static_cast<std::int32_t>(std::floor(std::log(maxMs) / std::log(base))) + 1;
    CachedRecordedEventBucketSize = n < 1 ? 1 : n;
  }
  return CachedRecordedEventBucketSize;
}

// Bucket i holds durations from base^i up to base^(i+1) ms. With base 1.5, 100 ms gives
// floor(11.36) = 11, the bucket from about 86.5 to 129.7 ms. Anything below 1 ms, negative values
// included, goes to bucket 0, and anything above the maximum goes to the last one.
std::int32_t AnalyticsTelemetry::RecordedEventBucket(double durationMs) {
  const auto& s = *mSharedState->Settings;
  const double maxMs = static_cast<double>(s.MaxRecordedEventTime.count()) / 1e4;
  double d = durationMs < 1.0 ? 1.0 : durationMs;
  if (d > maxMs) d = maxMs;
  const double base = s.RecordedEventTimePowerBase;
  std::int32_t i = 0;
  if (d > 1.0 && base > 1.0) i = static_cast<std::int32_t>(std::floor(std::log(d) / std::log(base)));
  const std::int32_t n = RecordedEventBucketCount();
  // The index is used on the vectors without a further check, so it is held inside the cached
  // count even if rounding in the logarithms differs.
  if (i >= n) i = n - 1;
  if (i < 0) i = 0;
  return i;
}

bool AnalyticsTelemetry::BeginRecordedEvent(const std::string& eventName,
                                            const std::optional<std::string>& eventUserData, RecordedEventId& eventId) {
  // Set before any check, so that a refused call does not leave the caller with an old id that
  // could end another event.
  eventId = RecordedEventId{InvalidId};
  if (!mSharedState) return false;
  if (!CheckBegin("BeginRecordedEvent", eventName, "EventName can't be null or empty.", mBegunRecordedEvents.size(),
                  mSharedState->Settings->TelemetryRecordEventLimit,
                  "The TelemetryRecordEventLimit of {0} has been reached")) {
    return false;
  }
  eventId = NextId<RecordedEventId>(mNextEventId);
  InitialRecordedEvent e;
  // Phase and user data are taken at the begin; an event that ends in another phase still counts
  // for the one it started in.
  e.Phase = mSharedState->CurrentGamePhase();
  e.UserData = mSharedState->CurrentUserData();
  e.EventName = eventName;
  e.EventUserData = eventUserData.value_or(std::string());
  e.BeginTime = ElapsedNow();
  mBegunRecordedEvents[eventId] = std::move(e);
  return true;
}

bool AnalyticsTelemetry::EndRecordedEvent(RecordedEventId eventId) {
  if (!mSharedState) return false;
  bool ok = CheckActive("EndRecordedEvent");
  auto it = mBegunRecordedEvents.find(eventId);
  ok &= (bool)Preconditions::True(it != mBegunRecordedEvents.end(), "Analytics Telemetry: EndRecordedEvent('unknown')");
  if (!ok) return false;
  // The entry leaves the map before the hook runs, so a hook that ends the same id again finds it
  // unknown.
  InitialRecordedEvent e = std::move(it->second);
  mBegunRecordedEvents.erase(it);
  const TimeSpan duration = e.DurationAt(ElapsedNow());
  // Ticks are 100 ns, so dividing by 1e4 gives milliseconds: 25,000 ticks are 2.5 ms.
  AddDuration({e.Phase, e.UserData, e.EventName, e.EventUserData}, static_cast<double>(duration.count()) / 1e4);
  mHooks->RaiseRecordedEvent(e.Phase, e.UserData, e.EventName, e.EventUserData, duration);
  return true;
}

bool AnalyticsTelemetry::OnRecordedEvent(const std::string& eventName, const std::optional<std::string>& eventUserData,
                                         TimeSpan eventDuration) {
  if (!mSharedState) return false;
  bool ok = CheckActive("OnRecordedEvent");
  ok &= (bool)Preconditions::NotNullOrEmpty(eventName, "EventName can't be null or empty.");
  if (!ok) return false;
  // There was no begin call to remember a phase, so the one current at this call is used.
  const GamePhase phase = mSharedState->CurrentGamePhase();
  const std::string userData = mSharedState->CurrentUserData();
  const std::string eventUser = eventUserData.value_or(std::string());
  AddDuration({phase, userData, eventName, eventUser}, static_cast<double>(eventDuration.count()) / 1e4);
  mHooks->RaiseRecordedEvent(phase, userData, eventName, eventUser, eventDuration);
  return true;
}

void AnalyticsTelemetry::AddDuration(const RecordedEventKey& key, double durationMs) {
  const auto limit = mSharedState->Settings->TelemetryRecordEventLimit;
  if (!Preconditions::True(static_cast<std::int64_t>(mRecordedEventSamples.size()) < limit,
                           "The TelemetryRecordEventLimit of {0} has been reached", limit)) {
    return;
  }
  auto [it, inserted] = mRecordedEventSamples.try_emplace(key);
  auto& samples = it->second;
  if (inserted) {
    const auto n = static_cast<std::size_t>(RecordedEventBucketCount());
    samples.Buckets.assign(n, 0);
    samples.TotalPerBucket.assign(n, 0.0f);
  }
  if (samples.MaxTime < durationMs) samples.MaxTime = static_cast<float>(durationMs);
  const auto i = static_cast<std::size_t>(RecordedEventBucket(durationMs));
  // A 16-bit bucket is full at 65535. Halving all buckets and their totals makes room while
  // roughly keeping the proportions between them: the full one drops to 32767 and then takes the
  // new sample as 32768. Adding without this step would wrap it to 0.
  if (samples.Buckets[i] == 65535) {
    for (auto& b : samples.Buckets) b = static_cast<std::uint16_t>(b >> 1);
    for (auto& t : samples.TotalPerBucket) t *= 0.5f;
  }
  samples.Buckets[i] = static_cast<std::uint16_t>(samples.Buckets[i] + 1);
  samples.TotalPerBucket[i] += static_cast<float>(durationMs);

  const auto& s = *mSharedState->Settings;
  const DateTime now = mSharedState->UtcNow();
  const double interval = TotalSeconds(s.SendRecordedEventEveryTimeSpan) * CurrentSentRecordedEventLimiter;
  // With the defaults, reports are due 60 s after BeginProcessing, then 120 s and 240 s after the
  // previous one. Since a new sample is what gets here, a report can come later than that, and it
  // covers all keys, not just the one added to.
  if (mLastTimeSentRecordedEventUtc.AddSeconds(interval) <= now) {
    ReportRecordedEvents();
    CurrentSentRecordedEventLimiter *= s.SentRecordedEventLimiterMultiplier;
    mLastTimeSentRecordedEventUtc = now;
  }
}

void AnalyticsTelemetry::ReportRecordedEvents() {
  for (auto& [key, samples] : mRecordedEventSamples) ReportRecordedEvent(key, samples);
}

// Turns one key's histogram into six values and then empties it. A percentile is the mean of the
// bucket it falls in, not a measured sample. Keys stay in the map with their vectors, so a key
// without samples since the last report is skipped here.
void AnalyticsTelemetry::ReportRecordedEvent(const RecordedEventKey& key, RecordedEventSamples& samples) {
  std::int64_t count = 0;
  double total = 0;
  for (std::size_t i = 0; i < samples.Buckets.size(); ++i) {
    count += samples.Buckets[i];
    total += samples.TotalPerBucket[i];
  }
  if (count == 0) return;
  auto mean = [&](std::size_t i) { return samples.TotalPerBucket[i] / static_cast<float>(samples.Buckets[i]); };
  double p[4] = {0, 0, 0, 0};
  if (count == 1) {
    for (std::size_t i = 0; i < samples.Buckets.size(); ++i) {
      if (samples.Buckets[i] != 0) {
        p[0] = p[1] = p[2] = p[3] = mean(i);
        break;
      }
    }
  } else {
    // The first bucket whose running sum exceeds the threshold is chosen. For 10 samples the
    // thresholds are 5, 9, 9 and 9, so p50 comes from the bucket of the 6th smallest sample and
    // the others from that of the 10th. The sum can only pass a threshold at a filled bucket, so
    // mean does not divide by zero.
    const std::int64_t thresholds[4] = {count / 2, count * 9 / 10, count * 95 / 100, count * 99 / 100};
    for (int k = 0; k < 4; ++k) {
      std::int64_t sum = 0;
      for (std::size_t i = 0; i < samples.Buckets.size(); ++i) {
        sum += samples.Buckets[i];
        if (sum > thresholds[k]) {
          p[k] = mean(i);
          break;
        }
      }
    }
  }
  const auto average = static_cast<std::int64_t>(total / static_cast<double>(count));
  // The maximum is rounded, while the other values are cut: 12.6 ms becomes 13 here but 12 as an
  // average.
  const auto maximum = static_cast<std::int64_t>(samples.MaxTime + 0.5);
  const std::int64_t values[6] = {average,
                                  static_cast<std::int64_t>(p[0]),
                                  static_cast<std::int64_t>(p[1]),
                                  static_cast<std::int64_t>(p[2]),
                                  static_cast<std::int64_t>(p[3]),
                                  maximum};
  static const char* const classes[6] = {"average", "p50", "p90", "p95", "p99", "p100"};
  const auto& facade = mSharedState->LogServiceFacade();
  if (!facade) {
    const std::string phaseText = SharedState::GetCurrentGamePhase(key.Phase, key.UserData);
    const std::string countText = std::to_string(count);
    for (int k = 0; k < 6; ++k) {
      mSharedState->TrackServiceFacade->LogCount("event", values[k],
                                                 Taxonomy(ParamEnforcer::UseNamedParameters, key.Name, phaseText,
                                                          classes[k], countText, NoneWhenEmpty(key.NameUserData)),
                                                 mSharedState->SessionId);
    }
  } else {
    Adapters::LogPerformanceBuilder builder;
    mSharedState->FillBuilder(builder);
    // Done once, outside the loop, because the six records share this builder; inside, the user
    // data would be appended again for each record.
    if (!key.NameUserData.empty()) builder.GamePhase = builder.GamePhase.value_or("") + "-" + key.NameUserData;
    builder.NumberOfSamples = static_cast<std::int32_t>(count);
    facade->StartBatch();
    for (int k = 0; k < 6; ++k) {
      builder.Category = "event_" + key.Name + "_" + classes[k];
      builder.FrameTime = static_cast<double>(values[k]);
      facade->LogPerformance(builder);
    }
    facade->EndBatch();
  }
  std::fill(samples.Buckets.begin(), samples.Buckets.end(), std::uint16_t{0});
  std::fill(samples.TotalPerBucket.begin(), samples.TotalPerBucket.end(), 0.0f);
  samples.MaxTime = 0;
}

bool AnalyticsTelemetry::BeginCodeFlow(const std::string& codeFlowName,
                                       const std::optional<std::string>& codeFlowUserData, CodeFlowId& codeFlowId) {
  codeFlowId = CodeFlowId{InvalidId};
  if (!mSharedState) return false;
  if (!CheckBegin("BeginCodeFlow", codeFlowName, "CodeFlowName can't be null or empty.", mBegunCodeFlows.size(),
                  mSharedState->Settings->TelemetryCodeFlowLimit,
                  "The TelemetryCodeFlowLimit of {0} has been reached")) {
    return false;
  }
  codeFlowId = NextId<CodeFlowId>(mNextCodeFlowId);
  InitialCodeFlow f;
  f.Phase = mSharedState->CurrentGamePhase();
  f.UserData = mSharedState->CurrentUserData();
  f.CodeFlowName = codeFlowName;
  f.CodeFlowUserData = codeFlowUserData.value_or(std::string());
  f.BeginTime = ElapsedNow();
  mBegunCodeFlows[codeFlowId] = std::move(f);
  return true;
}

bool AnalyticsTelemetry::EndCodeFlowWithSuccess(CodeFlowId codeFlowId,
                                                const std::optional<std::string>& codeFlowSuccessInfo) {
  return EndCodeFlow("EndCodeFlowWithSuccess", codeFlowId, CodeFlowState::Success, codeFlowSuccessInfo);
}

// The error text is checked before the flow is looked up, so a refused call leaves the flow open
// and it can still be ended, or be counted as missing later.
bool AnalyticsTelemetry::EndCodeFlowWithFailure(CodeFlowId codeFlowId,
                                                const std::optional<std::string>& codeFlowErrorInfo) {
  if (!Preconditions::NotNullOrEmpty(codeFlowErrorInfo, "CodeFlowError can't be null or empty.")) { return false; }
  return EndCodeFlow("EndCodeFlowWithFailure", codeFlowId, CodeFlowState::Failure, codeFlowErrorInfo);
}

bool AnalyticsTelemetry::EndCodeFlow(const char* operation, CodeFlowId id, CodeFlowState state,
                                     const std::optional<std::string>& info) {
  if (!mSharedState || !CheckActive(operation)) return false;
  auto it = mBegunCodeFlows.find(id);
  if (it == mBegunCodeFlows.end()) return false;
  InitialCodeFlow f = std::move(it->second);
  mBegunCodeFlows.erase(it);
  CountCodeFlow({f.Phase, f.UserData, f.CodeFlowName, f.CodeFlowUserData}, state, info.value_or(std::string()), true);
  mHooks->RaiseCodeFlow(f.Phase, f.UserData, f.CodeFlowName, f.CodeFlowUserData, state, info);
  return true;
}

// Adds one to the outcome made of state and info under this key. Once the limit is reached, new
// keys are refused but known ones still count. With check false nothing is sent, which lets a
// caller add several flows before one report.
void AnalyticsTelemetry::CountCodeFlow(const CodeFlowKey& key, CodeFlowState state, const std::string& info,
                                       bool check) {
  const auto limit = mSharedState->Settings->TelemetryCodeFlowLimit;
  if (static_cast<std::int64_t>(mCodeFlowCounts.size()) >= limit && !mCodeFlowCounts.contains(key)) {
    Preconditions::True(false, "The TelemetryCodeFlowLimit of {0} has been reached", limit);
    return;
  }
  mCodeFlowCounts[key].Counts[{state, info}] += 1;
  if (!check) return;
  const auto& s = *mSharedState->Settings;
  const DateTime now = mSharedState->UtcNow();
  const double interval = TotalSeconds(s.SendCodeFlowEveryTimeSpan) * CurrentSentCodeFlowLimiter;
  if (mLastTimeSentCodeFlowUtc.AddSeconds(interval) <= now) {
    ReportCodeFlows();
    // Dropping the keys, not just their counts, frees room under the limit for new ones.
    mCodeFlowCounts.clear();
    CurrentSentCodeFlowLimiter *= s.SentCodeFlowLimiterMultiplier;
    mLastTimeSentCodeFlowUtc = now;
  }
}

void AnalyticsTelemetry::ReportCodeFlows() {
  const auto& facade = mSharedState->LogServiceFacade();
  for (const auto& [key, records] : mCodeFlowCounts) {
    std::int64_t total = 0;
    for (const auto& [rk, n] : records.Counts) total += n;
    if (total == 0) continue;
    const std::string phaseText = SharedState::GetCurrentGamePhase(key.Phase, key.UserData);
    if (!facade) {
      for (const auto& [rk, n] : records.Counts) {
        std::string stateText(CodeFlowStateName(rk.State));
        // The info is part of the outcome's name, so each distinct error text is reported as a
        // count of its own.
        if (!rk.Info.empty()) stateText += "_" + rk.Info;
        mSharedState->TrackServiceFacade->LogCount(
            "code_flow", n,
            Taxonomy(ParamEnforcer::UseNamedParameters, key.Name, phaseText, stateText, std::to_string(total),
                     NoneWhenEmpty(key.NameUserData)),
            mSharedState->SessionId);
      }
    } else {
      Adapters::LogPerformanceBuilder builder;
      mSharedState->FillBuilder(builder);
      if (!key.NameUserData.empty()) builder.GamePhase = builder.GamePhase.value_or("") + "-" + key.NameUserData;
      builder.NumberOfSamples = static_cast<std::int32_t>(total);
      facade->StartBatch();
      for (const auto& [rk, n] : records.Counts) {
        builder.Category = "codeFlow_" + key.Name + "_" + std::string(CodeFlowStateName(rk.State)) + "_" + rk.Info;
        // FrameTime carries the count of this outcome and NumberOfSamples the total for the key.
        // Three successes and one missing flow give two records, with 3 and 1, both out of 4.
        builder.FrameTime = n;
        facade->LogPerformance(builder);
      }
      facade->EndBatch();
    }
  }
}

void AnalyticsTelemetry::OnHeartBeat() {
  if (!IsActive()) return;
  const TimeSpan now = ElapsedNow();
  const auto& s = *mSharedState->Settings;
  // Callers may beat every frame; the scans below run at most once per TelemetryHeartBeatPeriod,
  // which Build requires to be above zero.
  if (now - lastHeartBeatElapsedTime < s.TelemetryHeartBeatPeriod) return;
  lastHeartBeatElapsedTime = now;

  std::vector<RecordedEventId> discarded;
  for (const auto& [id, e] : mBegunRecordedEvents) {
    // Ids are handed out in rising order, so the walk meets the oldest events first and can stop
    // at the first one still within the limit. Ids are collected before removal because removing
    // an entry would invalidate the loop's iterator.
    if (e.DurationAt(now) < s.DiscardRecordedEventTimeSpan) break;
    discarded.push_back(id);
  }
  for (const auto id : discarded) {
    auto node = mBegunRecordedEvents.extract(id);
    const auto& e = node.mapped();
    // A discarded event reaches the hook but not the histograms, so it does not distort the
    // reported times.
    mHooks->RaiseDiscardedRecordedEvent(e.Phase, e.UserData, e.EventName, e.EventUserData);
  }

  std::vector<CodeFlowId> missing;
  for (const auto& [id, f] : mBegunCodeFlows) {
    // A flow counts as missing from exactly MissingCodeFlowTimeSpan after its begin. Pauses are
    // not subtracted here, unlike the background time tracked for recorded events.
    if (f.BeginTime + s.MissingCodeFlowTimeSpan > now) break;
    missing.push_back(id);
  }
  for (std::size_t i = 0; i < missing.size(); ++i) {
    auto node = mBegunCodeFlows.extract(missing[i]);
    const auto& f = node.mapped();
    CountCodeFlow({f.Phase, f.UserData, f.CodeFlowName, f.CodeFlowUserData}, CodeFlowState::Missing, std::string(),
                  i + 1 == missing.size());
    mHooks->RaiseMissingCodeFlow(f.Phase, f.UserData, f.CodeFlowName, f.CodeFlowUserData);
  }
}

// Marks where the background time of each open event starts; OnAppResumed measures from this mark.
void AnalyticsTelemetry::OnAppPaused() {
  const TimeSpan now = ElapsedNow();
  for (auto& [id, e] : mBegunRecordedEvents) e.lastSessionEndTime = now;
}

// Adds the time since the pause: paused at 20 s and resumed at 50 s adds 30 s, and further pauses
// add up. Each resume needs its own pause before it, or the same gap would be added again.
void AnalyticsTelemetry::OnAppResumed() {
  const TimeSpan now = ElapsedNow();
  for (auto& [id, e] : mBegunRecordedEvents) e.backgroundedDuration += now - e.lastSessionEndTime;
}

// Just the first call has an effect, and it reaches the facade only with disposing true; the
// destructor does none of this. Totals not yet reported are not sent.
void AnalyticsTelemetry::Dispose(bool disposing) {
  if (mDisposed) return;
  mDisposed = true;
  if (!disposing || !mSharedState) return;
  const auto& facade = mSharedState->LogServiceFacade();
  if (!facade) return;
  facade->ClearTelemetryEvents();
  if (mSubscribedToFacade) {
    facade->UnsubscribeBeginLog(mBeginLogToken);
    facade->UnsubscribeBeginLogBatch(mBeginLogBatchToken);
    mSubscribedToFacade = false;
  }
}

}  // namespace Qavix::Metrics::Analytics
