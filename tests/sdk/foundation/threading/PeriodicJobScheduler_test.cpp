/*
 * Drives a periodic scheduler with a clock and a heartbeat that move only when a test moves them.
 * A run needs both: the clock decides whether one is due, and a pump of the heartbeat gives the
 * scheduler the chance to notice. The tests count update events to pin down the first run, the
 * interval, pauses, throwing handlers and disposal.
 */
#include "sdk/foundation/threading/PeriodicJobScheduler.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/tasks/ManualClock.h"
#include "sdk/foundation/threading/ManualHeartBeat.h"

using namespace Qavix::Core::Threading;
using Engine::Tasks::ManualClock;
using namespace std::chrono_literals;

namespace {

class PeriodicJobSchedulerTest : public ::testing::Test {
 protected:
  // The scheduler gets the address of the fixture's clock, which is declared earlier and so
  // outlives it.
  void SetUp() override {
    settings = PeriodicJobSchedulerSettings::Builder().Build();
    scheduler = std::make_unique<PeriodicJobScheduler>(beat, settings, &clock);
    scheduler->AddOnUpdate([this](const PeriodicJobSchedulerBase&, const PeriodicJobSchedulerUpdateEventArgs&) {
      // Counted before the throw, so a failing run still shows up in the total.
      ++runs;
      if (throwInHandler) throw std::runtime_error("handler");
    });
  }
  // One beat per second of game time.
  void Beats(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      // The clock moves first; pumping before it would make the beat see the previous second and
      // shift the expected runs by one.
      clock.Advance(1s);
      beat->Pump();
    }
  }

  ManualClock clock{std::chrono::hours(1)};
  std::shared_ptr<ManualHeartBeat> beat = std::make_shared<ManualHeartBeat>();
  std::shared_ptr<PeriodicJobSchedulerSettings> settings;
  std::unique_ptr<PeriodicJobScheduler> scheduler;
  int runs = 0;
  bool throwInHandler = false;
};

TEST_F(PeriodicJobSchedulerTest, StartWithoutDelayRunsOnTheFirstBeat) {
  EXPECT_EQ(settings->Interval(), 60s);
  ASSERT_TRUE(scheduler->Start());
  beat->Pump();
  EXPECT_EQ(runs, 1);
  // The first run came at 0 s, so 59 beats stop one second short of the 60 s interval and the next
  // beat reaches it.
  Beats(59);
  EXPECT_EQ(runs, 1);
  Beats(1);
  EXPECT_EQ(runs, 2);
}

TEST_F(PeriodicJobSchedulerTest, InitialDelayPostponesOnlyTheFirstRun) {
  ASSERT_TRUE(scheduler->Start(10s));
  Beats(9);
  EXPECT_EQ(runs, 0);
  Beats(1);
  EXPECT_EQ(runs, 1);
  // The interval counts from the delayed run at 10 s, so the second run is due at 70 s.
  Beats(59);
  EXPECT_EQ(runs, 1);
  Beats(1);
  EXPECT_EQ(runs, 2);
}

TEST_F(PeriodicJobSchedulerTest, LongPauseGivesExactlyOneRun) {
  scheduler->Start();
  beat->Pump();
  // An hour holds 60 intervals, yet the missed ones are not made up: the first pump runs once and
  // the second finds nothing due.
  clock.Advance(1h);
  beat->Pump();
  beat->Pump();
  EXPECT_EQ(runs, 2);
}

TEST_F(PeriodicJobSchedulerTest, StartStopAndIntervalRules) {
  EXPECT_TRUE(scheduler->Start());
  EXPECT_FALSE(scheduler->Start());
  EXPECT_EQ(scheduler->State(), PeriodicJobSchedulerState::Running);
  EXPECT_TRUE(scheduler->Stop());
  EXPECT_FALSE(scheduler->Stop());
  // A zero interval is ignored and the old 60 s stay in force.
  scheduler->SetInterval(0s);
  EXPECT_EQ(scheduler->Interval(), 60s);
  scheduler->SetInterval(5s);
  // Read from the settings object, not the scheduler: a new interval is written through to the
  // settings the two share.
  EXPECT_EQ(settings->Interval(), 5s);
}

TEST_F(PeriodicJobSchedulerTest, ThrowingHandlerDoesNotStopTheSchedule) {
  throwInHandler = true;
  scheduler->Start();
  EXPECT_NO_THROW(beat->Pump());
  Beats(60);
  EXPECT_EQ(runs, 2);
}

TEST_F(PeriodicJobSchedulerTest, DisposeWithoutStartLeavesTheHeartbeat) {
  scheduler->Dispose();
  EXPECT_FALSE(scheduler->Start());
  EXPECT_EQ(scheduler->State(), PeriodicJobSchedulerState::Stopped);
  EXPECT_EQ(scheduler->Interval(), 0s);
  beat->Pump();
  EXPECT_EQ(runs, 0);
}

TEST(PeriodicJobSchedulerSettingsTest, BuilderRefusesNonPositiveInterval) {
  PeriodicJobSchedulerSettings::Builder builder;
  builder.Interval = 0s;
  EXPECT_EQ(builder.Build(), nullptr);
  builder.Interval = 3s;
  ASSERT_NE(builder.Build(), nullptr);
  // Building from existing settings copies their interval. The temporary settings object lives
  // until the end of this full expression, which is long enough for the copy.
  EXPECT_EQ(PeriodicJobSchedulerSettings::Builder(*builder.Build()).Interval, 3s);
}

TEST(PeriodicJobSchedulerArgsTest, MissingHeartBeatMakesAnUnusableScheduler) {
  PeriodicJobScheduler scheduler(nullptr, PeriodicJobSchedulerSettings::Builder().Build());
  EXPECT_FALSE(scheduler.Start());
}

TEST(PeriodicJobSchedulerOnBeatTest, SchedulerDestroyedByAnEarlierHandlerOfTheSameBeatIsNotCalled) {
  ManualClock clock{std::chrono::hours(1)};
  auto beat = std::make_shared<ManualHeartBeat>();
  std::unique_ptr<PeriodicJobScheduler> scheduler;
  // Registered before the scheduler is even created, so this handler comes first in the pump and
  // destroys the scheduler while the beat is still being delivered. The beat must then skip the
  // scheduler's callback, which would otherwise run on a destroyed object.
  beat->AddHeartBeat([&] { scheduler.reset(); });
  scheduler = std::make_unique<PeriodicJobScheduler>(beat, PeriodicJobSchedulerSettings::Builder().Build(), &clock);
  ASSERT_TRUE(scheduler->Start());
  clock.Advance(1h);
  beat->Pump();
  EXPECT_EQ(scheduler, nullptr);
}

}  // namespace
