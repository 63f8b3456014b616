/*
 * Checks on which frame routines and delayed calls run, and what ends them. Routines are started
 * on an empty host component and note the frame number at each step, while the test advances the
 * application by whole frames of 1/60 s. A routine runs up to its first wait inside StartRoutine,
 * so its first entry is the frame current at that moment. The remaining tests cover nesting,
 * exceptions, stopping and destruction.
 */
#include "engine/runtime/FrameScheduler.h"

#include "engine/platform/Debug.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::Application;
using Engine::Component;
using Engine::GameObject;
using Engine::Routine;

class Host : public Component {};

// Records the frame at which each step of a routine ran.
struct Steps {
  std::vector<int64_t> frames;
  void Mark() { frames.push_back(Engine::Time::FrameCount()); }
};

// Makes one mark at the start and one after each wait, so times waits give times + 1 entries.
Routine WaitsThenEnds(Steps* s, Engine::RoutineWait wait, int times) {
  s->Mark();
  for (int i = 0; i < times; ++i) {
    co_yield wait;
    s->Mark();
  }
}

Engine::RoutineWait Wait(Engine::RoutineWait::Kind kind, float seconds = 0.0f) {
  Engine::RoutineWait w;
  w.kind = kind;
  w.seconds = seconds;
  return w;
}

class FrameSchedulerTest : public ::testing::Test {
 protected:
  // Declared before host, because members are built in this order and creating an object needs a
  // current application.
  Application app;
  Host* host = GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(FrameSchedulerTest, WaitsResumeOnTheRightFrameOfTheVirtualClock) {
  using K = Engine::RoutineWait::Kind;
  struct Case {
    const char* name;
    K kind;
    float seconds;
    int times;
    std::vector<int64_t> frames;
  };
  const Case cases[] = {
      {"next frame", K::NextFrame, 0, 3, {1, 2, 3, 4}},
      // 1 s at 1/60 s per frame is exactly 60 frames, despite the float sums.
      {"one second", K::Seconds, 1.0f, 2, {1, 61, 121}},
      {"half a second", K::Seconds, 0.5f, 1, {1, 31}},
      {"zero seconds is the next frame", K::Seconds, 0.0f, 1, {1, 2}},
      {"real seconds", K::RealtimeSeconds, 0.25f, 1, {1, 16}},
      // Started between frames, so the first end of frame to come is frame 2's.
      {"end of frame", K::EndOfFrame, 0, 2, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh application per case starts the frame count at zero and is the current one until the
    // iteration ends.
    Application local;
    Host* h = GameObject::Create("h")->AddComponent<Host>();
    Steps s;
    local.Step();  // frame 1
    h->StartRoutine(WaitsThenEnds(&s, Wait(c.kind, c.seconds), c.times));
    // Runs to frame 201, well past the last expected entry at 121, so an extra resume would show
    // up.
    local.StepFrames(200);
    EXPECT_EQ(s.frames, c.frames);
  }
}

TEST_F(FrameSchedulerTest, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
  Steps game;
  Steps real;
  Engine::Time::SetTimeScale(0.5f);
  app.Step();
  host->StartRoutine(WaitsThenEnds(&game, Wait(Engine::RoutineWait::Kind::Seconds, 1.0f), 1));
  host->StartRoutine(WaitsThenEnds(&real, Wait(Engine::RoutineWait::Kind::RealtimeSeconds, 1.0f), 1));
  app.StepFrames(200);
  // At half speed, one game second takes 120 frames: started on frame 1, it ends on frame 121. The
  // real second ends on frame 61.
  EXPECT_EQ(game.frames, (std::vector<int64_t>{1, 121}));
  EXPECT_EQ(real.frames, (std::vector<int64_t>{1, 61}));
}

TEST_F(FrameSchedulerTest, RoutinesStopWhenStoppedDeactivatedOrDestroyedButNotWhenDisabled) {
  Steps a;
  Steps b;
  Steps c;
  auto forever = [](Steps* s) -> Routine {
    for (;;) {
      s->Mark();
      // Yielding nullptr waits for the next frame.
      co_yield nullptr;
    }
  };
  auto ha = host->StartRoutine(forever(&a));
  Host* other = GameObject::Create("other")->AddComponent<Host>();
  other->StartRoutine(forever(&b));
  Host* third = GameObject::Create("third")->AddComponent<Host>();
  third->StartRoutine(forever(&c));
  app.StepFrames(2);
  host->StopRoutine(ha);
  EXPECT_FALSE(ha.IsRunning());
  other->SetEnabled(false);  // keeps running
  third->GetGameObject()->SetActive(false);
  app.StepFrames(2);
  // One mark at the start plus two frames gives 3. The disabled component's routine went on for
  // two more frames and has 5.
  EXPECT_EQ(a.frames.size(), 3u);
  EXPECT_EQ(b.frames.size(), 5u);
  EXPECT_EQ(c.frames.size(), 3u);
  GameObject::DestroyImmediate(other->GetGameObject());
  app.StepFrames(2);
  EXPECT_EQ(b.frames.size(), 5u);
  third->GetGameObject()->SetActive(true);
  app.StepFrames(2);
  EXPECT_EQ(c.frames.size(), 3u) << "a stopped routine does not come back with its object";
}

TEST_F(FrameSchedulerTest, NestedRoutinesRunInlineAndHandlesCanBeAwaited) {
  std::vector<std::string> order;
  // These lambdas capture, and a coroutine reads captures from the lambda object. They are kept in
  // named variables so that they outlive the routines.
  auto inner = [&order]() -> Routine {
    order.push_back("inner 1");
    co_yield nullptr;
    order.push_back("inner 2");
  };
  auto outer = [&order, inner]() -> Routine {
    order.push_back("outer 1");
    co_yield inner();
    order.push_back("outer 2");
  };
  host->StartRoutine(outer());
  EXPECT_EQ(order, (std::vector<std::string>{"outer 1", "inner 1"}));
  app.Step();
  // One frame finishes both: the outer routine continues in the same step in which the inner one
  // ends.
  EXPECT_EQ(order, (std::vector<std::string>{"outer 1", "inner 1", "inner 2", "outer 2"}));

  bool flag = false;
  auto waiter = [&flag](Engine::RoutineHandle h) -> Routine {
    co_yield h;
    flag = true;
  };
  auto h = host->StartRoutine([]() -> Routine { co_yield Engine::WaitForSeconds{0.1f}; }());
  host->StartRoutine(waiter(h));
  // 0.1 s is 6 frames, so after 5 the awaited routine is still waiting. The next 3 leave room for
  // the waiter to follow.
  app.StepFrames(5);
  EXPECT_FALSE(flag);
  app.StepFrames(3);
  EXPECT_TRUE(flag);
}

TEST_F(FrameSchedulerTest, AThrowingRoutineEndsFaultedAndIsReported) {
  int reports = 0;
  int id = Engine::Debug::AddHandler([&](Engine::LogType t, const std::string&, const std::string&) {
    reports += t == Engine::LogType::Exception ? 1 : 0;
  });
  // Keeps the expected exception out of the test output; the handler still receives it.
  Engine::Debug::SetConsoleEnabled(false);
  auto h = host->StartRoutine([]() -> Routine {
    co_yield nullptr;
    throw std::runtime_error("broken");
  }());
  app.StepFrames(2);
  // The debug settings are shared, so they are restored before the checks. The handler also refers
  // to the local counter and must not outlive it.
  Engine::Debug::SetConsoleEnabled(true);
  Engine::Debug::RemoveHandler(id);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(h.Faulted());
  EXPECT_EQ(reports, 1);
}

TEST_F(FrameSchedulerTest, RepeatingCallsRunOnScheduleUntilCancelled) {
  std::vector<int64_t> frames;
  app.Step();
  host->InvokeRepeating("Save", 10.0f, 10.0f, [&] { frames.push_back(Engine::Time::FrameCount()); });
  EXPECT_TRUE(host->IsInvoking("Save"));
  app.StepFrames(1300);
  // 10 s is 600 frames, counted from frame 1. The third call would come on frame 1801, and the 700
  // frames after the cancel run past that point.
  EXPECT_EQ(frames, (std::vector<int64_t>{601, 1201}));
  host->CancelInvoke("Save");
  EXPECT_FALSE(host->IsInvoking("Save"));
  app.StepFrames(700);
  EXPECT_EQ(frames.size(), 2u);

  int once = 0;
  host->Invoke("Once", 0.5f, [&] { ++once; });
  // More than three times the 30 frame delay, so a call that wrongly repeated would be counted
  // again.
  app.StepFrames(100);
  EXPECT_EQ(once, 1);
  // Without a name it asks about any pending call of the component.
  EXPECT_FALSE(host->IsInvoking());
}

TEST_F(FrameSchedulerTest, RepeatingCallsEndWithTheirComponent) {
  int calls = 0;
  host->InvokeRepeating("Tick", 0.0f, 0.1f, [&] { ++calls; });
  app.StepFrames(13);
  int seen = calls;
  EXPECT_GE(seen, 2);
  // Unlike DestroyImmediate, this takes effect at the end of a frame. At one call per 6 frames,
  // the 30 that follow would otherwise bring about five more.
  GameObject::Destroy(host->GetGameObject());
  app.StepFrames(30);
  EXPECT_EQ(calls, seen + 0) << "the destroy at the end of the frame cancels the call";
}

}  // namespace
