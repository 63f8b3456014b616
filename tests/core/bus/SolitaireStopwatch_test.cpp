/*
 * Checks how a stopwatch turns frame times into whole-second ticks, and how blockers, pause, stop
 * and start affect the count. The fixture feeds Advance by hand, so the tests choose exact frame
 * lengths, while a recording subscriber keeps the seconds it is told. The last test lets
 * application frames drive the component in a scene and sets its blockers through messenger
 * broadcasts.
 */
#include "core/bus/SolitaireStopwatch.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Time.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Blocker = SolitaireStopwatch::StopwatchBlocker;

struct Ticks final : ISolitaireStopwatchSubscriber {
  void Tick(int time) override { seen.push_back(time); }
  std::vector<int> seen;
};

class SolitaireStopwatchTest : public ::testing::Test {
 protected:
  SolitaireStopwatchTest() { _stopwatch.AddSubscriber(&_ticks); }

  SolitaireStopwatch _stopwatch;
  Ticks _ticks;
};

TEST_F(SolitaireStopwatchTest, OneTickPerWholeSecond) {
  _stopwatch.StartTimer();
  // The sums are 0.4, 0.8 and 1.2, so only the third frame crosses a whole second.
  for (float frame : {0.4f, 0.4f, 0.4f}) { _stopwatch.Advance(frame); }
  EXPECT_EQ(_ticks.seen, std::vector<int>{1});
}

TEST_F(SolitaireStopwatchTest, ALongFrameGivesOneTickWithTheLatestSecond) {
  _stopwatch.StartTimer();
  // Seconds 1 and 2 both pass in this one frame, yet only 2 is reported. A subscriber must read
  // the value it gets and not count calls.
  _stopwatch.Advance(2.5f);
  EXPECT_EQ(_ticks.seen, std::vector<int>{2});
}

TEST_F(SolitaireStopwatchTest, ABlockerHoldsTheCount) {
  _stopwatch.StartTimer();
  _stopwatch.Advance(0.7f);
  _stopwatch.AddBlocker(Blocker::Settings);
  // Blocked time is dropped, not saved up: the 0.7 from before stays, and 0.3 more after the
  // removal reaches second 1.
  _stopwatch.Advance(5.0f);
  EXPECT_TRUE(_ticks.seen.empty());
  _stopwatch.RemoveBlocker(Blocker::Settings);
  _stopwatch.Advance(0.3f);
  EXPECT_EQ(_ticks.seen, std::vector<int>{1});
}

TEST_F(SolitaireStopwatchTest, StartClearsBlockersStopKeepsThem) {
  _stopwatch.AddBlocker(Blocker::DailyChallenge);
  _stopwatch.StartTimer();
  EXPECT_TRUE(_stopwatch.IsRunning());
  _stopwatch.AddBlocker(Blocker::ToolbarAction);
  _stopwatch.StopTimer();
  _stopwatch.ResumeTimer();
  EXPECT_FALSE(_stopwatch.IsRunning()) << "the blocker outlived the stop";
  _stopwatch.StartTimer();
  EXPECT_TRUE(_stopwatch.IsRunning());
}

TEST_F(SolitaireStopwatchTest, BlockersAreASet) {
  _stopwatch.StartTimer();
  _stopwatch.AddBlocker(Blocker::ToolbarTooltip);
  _stopwatch.AddBlocker(Blocker::ToolbarTooltip);
  // One removal undoes both adds, because blockers are not counted.
  _stopwatch.RemoveBlocker(Blocker::ToolbarTooltip);
  EXPECT_TRUE(_stopwatch.IsRunning());
  _stopwatch.RemoveBlocker(Blocker::Settings);  // not held: nothing
  EXPECT_TRUE(_stopwatch.IsRunning());
}

TEST_F(SolitaireStopwatchTest, PauseKeepsTheCountAndStopResetsIt) {
  _stopwatch.StartTimer();
  _stopwatch.Advance(1.5f);
  _stopwatch.PauseTimer();
  _stopwatch.Advance(3.0f);
  _stopwatch.ResumeTimer();
  // The 3.0 passed while paused is left out: 1.5 + 0.5 gives second 2.
  _stopwatch.Advance(0.5f);
  EXPECT_EQ(_ticks.seen, (std::vector<int>{1, 2}));
  _stopwatch.StopTimer();
  EXPECT_EQ(_stopwatch.CountedTime(), 0.0f);
  _stopwatch.Advance(3.0f);
  EXPECT_EQ(_ticks.seen.size(), 2u);
}

TEST(SolitaireStopwatchSceneTest, RunsOnFramesAndHearsBlockerMessages) {
  Engine::Application app;
  Engine::SceneManager::RegisterBuilder("CoreStopwatchTest", [](Engine::Scene&) {
    Engine::GameObject* object = Engine::GameObject::Create("Stopwatch");
    object->SetTag(SolitaireStopwatch::Tag);
    object->AddComponent<SolitaireStopwatch>();
  });
  ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("CoreStopwatchTest"));
  SolitaireStopwatch* stopwatch = SolitaireStopwatch::MainStopwatch();
  ASSERT_NE(stopwatch, nullptr);
  Ticks ticks;
  stopwatch->AddSubscriber(&ticks);
  stopwatch->StartTimer();
  app.StepFrames(61);  // sixty frames of 1/60 s add up to a hair under one second in floats
  EXPECT_EQ(ticks.seen, std::vector<int>{1});

  SolitaireMessenger::Broadcast<Blocker>(SolitaireMessengerEvents::StopwatchAddBlocker, Blocker::Settings);
  // Two seconds of frames under a blocker must add no tick.
  app.StepFrames(120);
  EXPECT_EQ(ticks.seen, std::vector<int>{1});
  SolitaireMessenger::Broadcast<Blocker>(SolitaireMessengerEvents::StopwatchRemoveBlocker, Blocker::Settings);
  app.StepFrames(61);
  EXPECT_EQ(ticks.seen, (std::vector<int>{1, 2}));
  // ticks is destroyed before app, so the stopwatch must let go of its address while both still
  // exist.
  stopwatch->RemoveSubscriber(&ticks);
}

}  // namespace
