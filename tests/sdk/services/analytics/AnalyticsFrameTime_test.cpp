/*
 * Drives DoTrackFrameTime with a clock the tests move by hand, and checks the frame histograms and
 * the "performance" counters made from them. A tracked frame goes into the histogram of its phase
 * and user data. Once the report interval has passed, the next frame sends six counters for each
 * histogram that has new frames and then empties them. That is why tests advance the clock and
 * track one more frame, which is itself part of the report.
 */
#include "sdk/services/analytics/AnalyticsService.h"

#include <gtest/gtest.h>

#include "tests/sdk/services/analytics/AnalyticsTestFixture.h"

namespace Qavix::Metrics::Analytics::Testing {
namespace {

using std::chrono::seconds;

class FrameTimeTest : public AnalyticsTestFixture {
 protected:
  // Starting the app sends counters of its own, so they are cleared before a test looks at the
  // recorded calls.
  void SetUp() override {
    Build();
    ASSERT_TRUE(service->OnAppStarted());
    track->Clear();
  }
  // Dereferences the lookup unchecked, so a frame of this phase without user data must have been
  // stored first.
  const AnalyticsService::FrameData& Histogram(GamePhase phase = GamePhase::InGame) {
    return service->TotalFrameTimes().find(AnalyticsService::FrameKeyView{phase, ""})->second;
  }
  std::vector<RecordedCall> Performance() const { return track->Counters("performance"); }
};

TEST_F(FrameTimeTest, FramesLandInTheirMillisecondBuckets) {
  struct Case {
    double ms;
    int bucket;
  };
  // 400 is clamped into 249, the last bucket, and 0.2 goes up to 1 while 0.0 stays in 0.
  static constexpr Case cases[] = {{16.5, 16}, {16.7, 17}, {17.0, 17}, {33.0, 33},   {33.3, 33},
                                   {66.7, 67}, {66.6, 66}, {0.0, 0},   {400.0, 249}, {0.2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ms);
    ASSERT_TRUE(service->DoTrackFrameTime(GamePhase::InMainMenu, c.ms));
    const auto& buckets = Histogram(GamePhase::InMainMenu).Buckets;
    EXPECT_EQ(buckets[static_cast<std::size_t>(c.bucket)], 1);
    // Emptied after each case because 16.7 and 17.0 share bucket 17; the second would otherwise
    // read 2.
    const_cast<std::vector<std::uint16_t>&>(buckets).assign(buckets.size(), 0);
  }
}

TEST_F(FrameTimeTest, TwoFramesOfTenMillisecondsReportTenEverywhere) {
  service->DoTrackFrameTime(GamePhase::InGame, 10.0);
  service->DoTrackFrameTime(GamePhase::InGame, 10.0);
  Advance(seconds(60));
  service->DoTrackFrameTime(GamePhase::InAppStartLoading, 5.0);  // this frame triggers the report
  const auto perf = Performance();
  // Two histograms give six counters each. The loading frame that set off the report is counted
  // too, hence its 5 ms and its Family of 1.
  ASSERT_EQ(perf.size(), 12u);
  static const char* const kingdoms[] = {"fps", "fps_p50", "fps_p90", "fps_p95", "fps_p99", "fps_p100"};
  static const char* const classes[] = {"average", "p50", "p90", "p95", "p99", "p100"};
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(perf[k].Value, 10);
    EXPECT_EQ(perf[k].Taxonomy, Tax(kingdoms[k], "InGame", classes[k], "2"));
    EXPECT_EQ(perf[k].Attribute, service->SessionId());
    EXPECT_EQ(perf[6 + k].Value, 5);
    EXPECT_EQ(perf[6 + k].Taxonomy->Phylum, "InAppStartLoading");
    EXPECT_EQ(perf[6 + k].Taxonomy->Family, "1");
  }
  // Reporting keeps the entry in the map but zeroes its buckets and maximum.
  EXPECT_EQ(Histogram().Buckets[10], 0);
  EXPECT_EQ(Histogram().MaxFrameTime, 0.0f);
}

TEST_F(FrameTimeTest, PercentilesWalkTheRunningSum) {
  // 90 fast frames, 9 slow ones and one very slow one.
  for (int i = 0; i < 90; ++i) service->DoTrackFrameTime(GamePhase::InGame, 16.0);
  for (int i = 0; i < 9; ++i) service->DoTrackFrameTime(GamePhase::InGame, 40.0);
  service->DoTrackFrameTime(GamePhase::InGame, 120.4);
  Advance(seconds(60));
  // This frame joins the sample, so bucket 16 holds 91 of 101 frames. That is too few for p95,
  // which needs about 95, and bucket 40 raises the sum to 100, enough for p99. The average is 1937
  // / 101, cut to 19.
  service->DoTrackFrameTime(GamePhase::InGame, 16.0);
  const auto perf = Performance();
  ASSERT_EQ(perf.size(), 6u);
  EXPECT_EQ(perf[0].Value, (90 * 16 + 9 * 40 + 121 + 16) / 101);
  EXPECT_EQ(perf[1].Value, 16);   // p50
  EXPECT_EQ(perf[2].Value, 16);   // p90: 90 of 101 frames reach the threshold of 90
  EXPECT_EQ(perf[3].Value, 40);   // p95
  EXPECT_EQ(perf[4].Value, 40);   // p99
  EXPECT_EQ(perf[5].Value, 120);  // 120.4 + 0.5 truncated
  EXPECT_EQ(perf[5].Taxonomy->Family, "101");
}

TEST_F(FrameTimeTest, ReportIntervalsDoubleAfterEachReport) {
  // Holds the seconds at which reports came: waits of 60, 120, 240 and 480 add up to 60, 180, 420
  // and 900.
  std::vector<int> reportMinutes;
  for (int second = 1; second <= 16 * 60; ++second) {
    Advance(seconds(1));
    track->Clear();
    service->DoTrackFrameTime(GamePhase::InGame, 16.0);
    if (!Performance().empty()) reportMinutes.push_back(second);
  }
  EXPECT_EQ(reportMinutes, (std::vector<int>{60, 180, 420, 900}));
  // Four reports have doubled the limiter up to 16, so the next wait would be 960 s, past the end
  // of the loop.
  EXPECT_FLOAT_EQ(service->CurrentFrameRateLimiter, 16.0f);
}

TEST_F(FrameTimeTest, SlowFramesUseTheShortInterval) {
  std::vector<int> reports;
  for (int second = 1; second <= 110; ++second) {
    Advance(seconds(1));
    track->Clear();
    // 80 ms is above the default LowFrameRateInMs of about 66.67. The waits are then 15, 30 and 60
    // s, so they double here as well.
    service->DoTrackFrameTime(GamePhase::InGame, 80.0);
    if (!Performance().empty()) reports.push_back(second);
  }
  EXPECT_EQ(reports, (std::vector<int>{15, 45, 105}));
}

TEST_F(FrameTimeTest, ASaturatedBucketHalvesTheHistogramFirst) {
  // The call left of the comma creates the histogram that Histogram() then looks up.
  auto& data =
      const_cast<AnalyticsService::FrameData&>((service->DoTrackFrameTime(GamePhase::InGame, 3.0), Histogram()));
  // 65535 is the most a 16-bit bucket can hold. Halving first gives 32767 and 5, and the new frame
  // then makes 32768 instead of wrapping to 0.
  data.Buckets[3] = 65535;
  data.Buckets[5] = 11;
  service->DoTrackFrameTime(GamePhase::InGame, 3.0);
  EXPECT_EQ(Histogram().Buckets[3], 32768);
  EXPECT_EQ(Histogram().Buckets[5], 5);
}

TEST_F(FrameTimeTest, NegativeFramesAreRefusedAndTrackingCanBeSwitchedOff) {
  EXPECT_FALSE(service->DoTrackFrameTime(GamePhase::InGame, -1.0));
  EXPECT_TRUE(service->TotalFrameTimes().empty());

  Build([](AnalyticsSettings::Builder& b) { b.MaxFrameTimeStored = 0; });
  ASSERT_TRUE(service->OnAppStarted());
  // With storing switched off the call still returns true, unlike the refused negative frame.
  EXPECT_TRUE(service->DoTrackFrameTime(GamePhase::InGame, 16.0));
  EXPECT_TRUE(service->TotalFrameTimes().empty());
}

TEST_F(FrameTimeTest, AHistogramWithoutNewFramesSendsNothing) {
  service->DoTrackFrameTime(GamePhase::InAppStartLoading, 20.0);
  Advance(seconds(60));
  service->DoTrackFrameTime(GamePhase::InGame, 16.0);
  track->Clear();
  // The second wait is twice the first. The loading histogram was emptied by the first report and
  // has had no frame since, so just InGame is sent.
  Advance(seconds(120));
  service->DoTrackFrameTime(GamePhase::InGame, 16.0);
  const auto perf = Performance();
  ASSERT_EQ(perf.size(), 6u);
  EXPECT_EQ(perf[0].Taxonomy->Phylum, "InGame");
}

TEST_F(FrameTimeTest, UserDataKeepsItsOwnHistogramAndPhaseText) {
  // The user data is part of the histogram key, and the report joins it to the phase name with a
  // hyphen.
  service->DoTrackFrameTime(GamePhase::InGame, "tutorial", 12.0);
  Advance(seconds(60));
  service->DoTrackFrameTime(GamePhase::InGame, "tutorial", 12.0);
  const auto perf = Performance();
  ASSERT_EQ(perf.size(), 6u);
  EXPECT_EQ(perf[0].Taxonomy->Phylum, "InGame-tutorial");
}

TEST_F(FrameTimeTest, TheSamplerCanRefuseFramesButTheHookStillFires) {
  package->AnalyticsSampler()->TrackFrameTime.Subscribe(
      [](AnalyticsSampler&, TrackFrameTimeSamplerEventArgs& e) { e.Tracked = false; });
  int hooks = 0;
  package->AnalyticsHooks()->TrackFrameTime.Subscribe(
      [&](AnalyticsHooks&, TrackFrameTimeEventArgs& e) { hooks += e.FrameTimeInMs == 16.0 ? 1 : 0; });
  // A frame dropped by the sampler is no error to the caller: the result is true, yet no histogram
  // is created.
  EXPECT_TRUE(service->DoTrackFrameTime(GamePhase::InGame, 16.0));
  EXPECT_EQ(hooks, 1);
  EXPECT_TRUE(service->TotalFrameTimes().empty());
}

TEST_F(FrameTimeTest, FramesBeforeStartAreRefused) {
  // Replaces the service started in SetUp with one that has not been started.
  Build();
  EXPECT_FALSE(service->DoTrackFrameTime(GamePhase::InGame, 16.0));
  EXPECT_FALSE(service->DoTrackFrameTime(GamePhase::InGame, 16.0));
}

}  // namespace
}  // namespace Qavix::Metrics::Analytics::Testing
