/*
 * Checks recorded events and code flows, from opening them by id to the counters they turn into.
 * Begin calls fill in an id that the matching end call uses up, and finished entries are gathered
 * until a report is due. Reports follow the same doubling wait as frame times, starting at 60 s.
 * The heartbeat deals with entries that were never ended: open flows become Missing and open
 * events are discarded.
 */
#include "sdk/services/analytics/AnalyticsTelemetry.h"

#include <gtest/gtest.h>

#include "tests/sdk/services/analytics/AnalyticsTestFixture.h"

namespace Qavix::Metrics::Analytics::Testing {
namespace {

using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;

class TelemetryTest : public AnalyticsTestFixture {
 protected:
  // Telemetry is taken from the package after Build, and the counters sent by the start are
  // dropped.
  void SetUp() override {
    Build();
    telemetry = package->AnalyticsTelemetry();
    ASSERT_TRUE(service->OnAppStarted());
    track->Clear();
  }
  std::shared_ptr<AnalyticsTelemetry> telemetry;
};

TEST_F(TelemetryTest, RecordedEventBucketsAreGeometric) {
  EXPECT_EQ(telemetry->RecordedEventBucketCount(), 28);
  struct Case {
    double ms;
    int bucket;
  };
  // Each bucket is 1.5 times as wide a step as the one before: 1.5 to the 11th is about 86 and to
  // the 12th about 130, so 100 lands in 11. Values under 1 go to 0, and 100000 is held in the last
  // bucket, 27.
  static constexpr Case cases[] = {{0.3, 0}, {1.0, 0}, {1.5, 1}, {2.25, 2}, {100.0, 11}, {60000, 27}, {100000, 27}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ms);
    EXPECT_EQ(telemetry->RecordedEventBucket(c.ms), c.bucket);
  }
}

TEST_F(TelemetryTest, PausedTimeIsLeftOutOfARecordedEvent) {
  TimeSpan reported{};
  package->AnalyticsHooks()->RecordedEvent.Subscribe(
      [&](AnalyticsHooks&, RecordedEventArgs& e) { reported = e.Duration; });
  RecordedEventId id;
  ASSERT_TRUE(service->BeginRecordedEvent("load", id));
  // Ids start at 1, which leaves 0 free to mean that nothing was opened.
  EXPECT_EQ(id.Id, 1u);
  Advance(seconds(2));
  ASSERT_TRUE(service->OnAppPaused());
  Advance(seconds(10));
  ASSERT_TRUE(service->OnAppResumed());
  Advance(seconds(1));
  ASSERT_TRUE(service->EndRecordedEvent(id));
  // 2 s before the pause and 1 s after it; the 10 s in between do not count.
  EXPECT_EQ(reported, seconds(3));
  // The first end used up the id.
  EXPECT_FALSE(service->EndRecordedEvent(id));
}

TEST_F(TelemetryTest, RecordedEventsAreReportedAsSixCountersOnTheDoublingInterval) {
  ASSERT_TRUE(service->OnRecordedEvent("load", std::string("cold"), milliseconds(100)));
  EXPECT_TRUE(track->Counters("event").empty());
  Advance(seconds(60));
  // This event sets off the report and is part of it, giving two samples and an average of (100 +
  // 200) / 2.
  ASSERT_TRUE(service->OnRecordedEvent("load", std::string("cold"), milliseconds(200)));
  const auto events = track->Counters("event");
  ASSERT_EQ(events.size(), 6u);
  static const char* const classes[] = {"average", "p50", "p90", "p95", "p99", "p100"};
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(events[k].Taxonomy, Tax("load", "InGame", classes[k], "2", "cold"));
  }
  EXPECT_EQ(events[0].Value, 150);
  EXPECT_EQ(events[1].Value, 200);  // the first bucket whose running sum exceeds half the samples
  EXPECT_EQ(events[5].Value, 200);
  track->Clear();
  // The wait has doubled to 120 s, so 119 s is still too early and one more second is enough.
  Advance(seconds(119));
  service->OnRecordedEvent("load", std::string("cold"), milliseconds(5));
  EXPECT_TRUE(track->Counters("event").empty());
  Advance(seconds(1));
  service->OnRecordedEvent("load", std::string("cold"), milliseconds(5));
  EXPECT_EQ(track->Counters("event").size(), 6u);
}

TEST_F(TelemetryTest, CodeFlowsCountTheirOutcomes) {
  CodeFlowId a, b;
  ASSERT_TRUE(telemetry->BeginCodeFlow("login", std::nullopt, a));
  ASSERT_TRUE(telemetry->BeginCodeFlow("login", std::nullopt, b));
  EXPECT_TRUE(a < b);
  // A failure needs a reason. The refused call leaves the flow open, so the next line can still
  // end it.
  EXPECT_FALSE(telemetry->EndCodeFlowWithFailure(a, std::string("")));
  ASSERT_TRUE(telemetry->EndCodeFlowWithFailure(a, std::string("timeout")));
  // No flow was opened under this id.
  EXPECT_FALSE(telemetry->EndCodeFlowWithSuccess(CodeFlowId{99}, std::nullopt));
  Advance(seconds(60));
  ASSERT_TRUE(telemetry->EndCodeFlowWithSuccess(b, std::nullopt));
  const auto flows = track->Counters("code_flow");
  ASSERT_EQ(flows.size(), 2u);
  // Outcomes are reported as separate counters, but Family is 2 in both: the total of finished
  // flows, not the share of each outcome.
  EXPECT_EQ(flows[0].Taxonomy, Tax("login", "InGame", "Success", "2"));
  EXPECT_EQ(flows[1].Taxonomy, Tax("login", "InGame", "Failure_timeout", "2"));
}

TEST_F(TelemetryTest, HeartbeatReportsOpenFlowsMissingAndDiscardsOldEvents) {
  int missing = 0, discarded = 0;
  package->AnalyticsHooks()->MissingCodeFlow.Subscribe(
      [&](AnalyticsHooks&, MissingCodeFlowEventArgs& e) { missing += e.State == CodeFlowState::Missing ? 1 : 0; });
  package->AnalyticsHooks()->DiscardedRecordedEvent.Subscribe(
      [&](AnalyticsHooks&, DiscardedRecordedEventArgs& e) { discarded += e.Discarded ? 1 : 0; });
  CodeFlowId flow;
  RecordedEventId event;
  ASSERT_TRUE(telemetry->BeginCodeFlow("sync", std::nullopt, flow));
  ASSERT_TRUE(telemetry->BeginRecordedEvent("wait", event));
  // Both limits lie above 4 minutes and are reached at 5, so the first heartbeat must do nothing.
  Advance(minutes(4));
  service->OnHeartBeat();
  EXPECT_EQ(missing, 0);
  Advance(minutes(1));
  service->OnHeartBeat();
  EXPECT_EQ(missing, 1);
  EXPECT_EQ(discarded, 1);
  EXPECT_FALSE(telemetry->EndRecordedEvent(event));
  // The heartbeat sends this counter itself, with no further begin or end call needed.
  const auto flows = track->Counters("code_flow");
  ASSERT_EQ(flows.size(), 1u);
  EXPECT_EQ(flows[0].Taxonomy->Class, "Missing");
}

TEST_F(TelemetryTest, TheOpenEventLimitRefusesWithIdZero) {
  Build([](AnalyticsSettings::Builder& b) { b.TelemetryRecordEventLimit = 3; });
  // The pointer from SetUp belongs to the earlier build, so it is fetched again and the app
  // started anew.
  telemetry = package->AnalyticsTelemetry();
  ASSERT_TRUE(service->OnAppStarted());
  RecordedEventId id;
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(telemetry->BeginRecordedEvent("e", id));
  EXPECT_FALSE(telemetry->BeginRecordedEvent("e", id));
  // The refused call overwrites the id left by the third event, so the caller cannot end that one
  // by mistake.
  EXPECT_EQ(id.Id, 0u);
  EXPECT_FALSE(telemetry->BeginRecordedEvent("", id));
}

TEST(AnalyticsIdTest, OrderFollowsTheSignedDifference) {
  EXPECT_TRUE(CodeFlowId{1} < CodeFlowId{3});
  EXPECT_FALSE(CodeFlowId{3} < CodeFlowId{1});
  // 0xFFFFFFFF - 1 is 0xFFFFFFFE, or -2 when read as signed, so the id before the wrap counts as
  // older. This works as long as the two ids are less than half the 32-bit range apart.
  EXPECT_TRUE(CodeFlowId{0xFFFFFFFFu} < CodeFlowId{1});  // across the wrap
  EXPECT_EQ(CodeFlowId{4}, CodeFlowId{4});
  EXPECT_FALSE(CodeFlowId{4} == CodeFlowId{5});
}

}  // namespace
}  // namespace Qavix::Metrics::Analytics::Testing
