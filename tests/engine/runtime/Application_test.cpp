/*
 * Drives an Application by hand, without a window, to check when it draws, pauses, quits and may
 * sleep. Step and StepFrames advance the clock by a known amount, so results are compared with
 * frame counts and times worked out in advance. The idle tests ask IdleSeconds how long the loop
 * may wait, then pass that wait to Step as one long frame. Simple render backends stand in for the
 * screen: one counts draws, the other reports an unchanged picture.
 */
#include "engine/runtime/Application.h"

#include "engine/platform/RenderBackend.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"

#include "engine/input/InputSystem.h"
#include "engine/platform/PlatformEvent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <thread>

namespace {

using Engine::Application;
using Engine::GameObject;

class CountingBackend : public Engine::IRenderBackend {
 public:
  // The count belongs to the test, because the backend itself is handed over to the application.
  explicit CountingBackend(int* draws) : _draws(draws) {}
  void DrawFrame() override { ++*_draws; }
  bool SaveScreenshot(const std::string&, std::string&) override { return true; }

 private:
  int* _draws;
};

TEST(Application, DrawsOnlyWhenSomethingVisibleChanged) {
  Application app;
  int draws = 0;
  app.SetRenderBackend(std::make_unique<CountingBackend>(&draws));
  GameObject* o = GameObject::Create("o");
  app.StepFrames(3);
  EXPECT_EQ(draws, 1) << "the first frame draws; idle frames after it do not";
  o->GetTransform()->SetLocalPosition({1, 0, 0});
  app.StepFrames(3);
  EXPECT_EQ(draws, 2);
  // 0.1 s is about 6 frames at 60 a second, which on top of the 2 draws so far gives the 8
  // expected below.
  Engine::Tweens::LocalMoveX(*o->GetTransform(), 2.0f, 0.1f);
  app.StepFrames(10);
  EXPECT_GE(draws, 8) << "a running tween redraws every frame";
  int settled = draws;
  app.StepFrames(10);
  // Allows one more draw for the tween's final position.
  EXPECT_LE(draws, settled + 1);
}

TEST(Application, ThePausedAppRunsNoFrameButRealTimeGoesOn) {
  Application app;
  app.StepFrames(10);
  app.SetPaused(true);
  app.StepFrames(60);
  EXPECT_EQ(Engine::Time::FrameCount(), 10);
  // 10 running and 60 paused frames make 70 frames of real time, while game time stays at 10.
  EXPECT_NEAR(Engine::Time::RealtimeSinceStartup(), 70.0f / 60.0f, 1e-4f);
  EXPECT_NEAR(Engine::Time::GameTime(), 10.0f / 60.0f, 1e-4f);
  app.SetPaused(false);
  app.Step();
  EXPECT_EQ(Engine::Time::FrameCount(), 11);
}

TEST(Application, QuitRequestedInAFrameRunsTheQuitPathAtItsEnd) {
  Application app;
  class Quitter : public Engine::Component {
   public:
    void Update() override { Application::Quit(); }
    void OnApplicationQuit() override { ++quits; }
    int quits = 0;
  };
  auto* q = GameObject::Create("q")->AddComponent<Quitter>();
  // The quit destroys the component, so the raw pointer must not be used after the step. The
  // handle can still be asked, and turns false.
  Engine::Handle<Quitter> h(q);
  app.Step();
  EXPECT_TRUE(app.HasQuit());
  EXPECT_FALSE(h) << "every object is destroyed on quit";
  app.Step();  // nothing runs after the quit
}

TEST(Application, AQuitAskedForWhilePausedStillEndsTheApp) {
  Application app;
  app.Step();
  app.SetPaused(true);
  // Called from outside because a paused application runs no Update that could ask for it.
  Application::Quit();
  app.Step();
  EXPECT_TRUE(app.HasQuit());
}

TEST(Application, TheNewestApplicationIsCurrentUntilItEnds) {
  Application outer;
  {
    Application inner;
    EXPECT_EQ(&Application::Current(), &inner);
  }
  EXPECT_EQ(&Application::Current(), &outer);
}

}  // namespace

namespace {

// Counts what a game measures over time: seconds of frame time summed in Update, a repeating call, a
// routine that waits a second of game time and one that waits half a second of real time.
struct Counts {
  double summed = 0;
  int invoked = 0, gameTicks = 0, realTicks = 0, frames = 0;
};

// Both timers and routines begin in Start, so their schedules count from the object's first frame.
// The routines loop forever and end with the component.
class Clocks : public Engine::Component {
 public:
  Counts counts;
  void Start() override {
    InvokeRepeating("tick", 1.0f, 1.0f, [this] { ++counts.invoked; });
    StartRoutine(GameSeconds());
    StartRoutine(RealSeconds());
  }
  void Update() override {
    counts.summed += Engine::Time::DeltaTime();
    ++counts.frames;
  }

 private:
  Engine::Routine GameSeconds() {
    for (;;) {
      co_yield Engine::WaitForSeconds{1.0f};
      ++counts.gameTicks;
    }
  }
  Engine::Routine RealSeconds() {
    for (;;) {
      co_yield Engine::WaitForSecondsRealtime{0.5f};
      ++counts.realTicks;
    }
  }
};

// The cap the window loop puts on a wait, and the length of one ordinary frame, both in seconds.
constexpr double Longest = 0.25;
constexpr double Frame = 1.0 / 60.0;

// Runs `seconds` as the window loop does: a frame at once while one is due, else a wait of IdleSeconds
// followed by a frame that counts the whole wait.
void RunAsTheWindowLoop(Application& app, double seconds) {
  double elapsed = 0;
  // The small tolerance absorbs rounding in the summed time, which could otherwise add a sliver of
  // a frame at the end.
  while (elapsed < seconds - 1e-9) {
    // Asked again on each turn, since the step before may have added, moved or used up a deadline.
    double idle = app.IdleSeconds(Longest);
    bool wait = idle > Frame;
    // The last step is cut short so that the total lands on the requested time.
    double dt = std::min(wait ? idle : Frame, seconds - elapsed);
    app.Step(static_cast<float>(dt), wait);
    elapsed += dt;
  }
}

}  // namespace

TEST(Application, AnIdleFrameIsDueAtTheEarliestDeadlineAndNeverLaterThanTheLongestWait) {
  Application app;
  app.StepFrames(3);
  EXPECT_DOUBLE_EQ(app.IdleSeconds(Longest), Longest) << "nothing scheduled: the longest wait";
  GameObject* o = GameObject::Create("o");
  struct Waits : Engine::Component {
    double wakeIn = -1;
    double slack = 0;
    void Start() override {
      Invoke("soon", 0.1f, [] {});
    }
    void Update() override {
      // Repeated in each Update because a request covers just the frame that makes it; setting
      // wakeIn to a negative value lets it lapse.
      if (wakeIn >= 0) { Application::WakeIn(wakeIn, slack); }
    }
  };
  auto* waits = o->AddComponent<Waits>();
  app.StepFrames(2);
  // Start schedules the call in the first of the two frames, so one frame of the 0.1 s has already
  // passed.
  EXPECT_NEAR(app.IdleSeconds(Longest), 0.1 - 1.0 / 60.0, 1e-4) << "the call due in 0.1 s of game time";
  waits->wakeIn = 0.02;
  app.StepFrames(1);
  EXPECT_NEAR(app.IdleSeconds(Longest), 0.02, 1e-6) << "a component's own deadline";
  waits->wakeIn = -1;
  app.StepFrames(1);
  // The call is still pending with about 0.1 - 3/60 = 0.05 s left, so the answer moves back to it
  // once the 0.02 s request is gone.
  EXPECT_GT(app.IdleSeconds(Longest), 0.03) << "a deadline lasts only as long as it is asked for";
  waits->CancelInvoke("soon");
  waits->wakeIn = 0.3;
  waits->slack = 1.0;
  app.StepFrames(1);
  // 0.3 s plus 1.0 s of slack. The cap is raised to 10 s so that it does not hide the sum.
  EXPECT_NEAR(app.IdleSeconds(10.0), 1.3, 1e-6) << "background work may wait its slack";
  waits->Invoke("tick", 1.0f, [] {});
  app.StepFrames(1);
  // The call falls due after the 0.3 s and before the 1.3 s limit, so the background work needs no
  // wake-up of its own.
  EXPECT_NEAR(app.IdleSeconds(10.0), 1.0 - 1.0 / 60.0, 1e-4) << "and rides on a wake-up due anyway";
  waits->CancelInvoke("tick");
  waits->wakeIn = -1;
  waits->slack = 0;
  app.StepFrames(1);

  struct Case {
    const char* what;
    std::function<void()> make;
  };
  // Each entry creates one reason to run a frame at once, which must bring the wait down to
  // exactly zero.
  const Case busy[] = {
      {"a redraw asked for", [] { Application::RequestRedraw(); }},
      {"a frame asked for", [] { Application::RequestFrame(); }},
      {"queued input",
       [&app] {
         app.Input().Post(Engine::PlatformEvent::Key(Engine::PlatformEvent::Type::KeyDown, Engine::KeyCode::A));
       }},
      {"a running tween", [o] { Engine::Tweens::LocalMoveX(*o->GetTransform(), 2.0f, 1.0f); }},
      {"a routine on the next frame",
       [waits] {
         // The lambda is a temporary that is gone before the routine resumes. That is fine here
         // because it captures nothing.
         waits->StartRoutine([]() -> Engine::Routine {
           for (int i = 0; i < 100; ++i) { co_yield Engine::NextFrame{}; }
         }());
       }},
      {"a routine waiting on a condition",
       [waits] {
         waits->StartRoutine([]() -> Engine::Routine { co_yield Engine::WaitUntil{[] { return false; }}; }());
       }},
  };
  for (const Case& c : busy) {
    SCOPED_TRACE(c.what);
    // Lets the previous case wear off; the tweens and routines that could outlast this are then
    // stopped outright.
    app.StepFrames(30);
    Engine::Tweens::KillAll();
    waits->StopAllRoutines();
    app.StepFrames(2);
    // Shows that the loop was idle beforehand, so the zero below comes from this case.
    ASSERT_GT(app.IdleSeconds(Longest), 0.0);
    c.make();
    EXPECT_EQ(app.IdleSeconds(Longest), 0.0);
  }
}

// A picture that never changes: nothing on screen keeps the loop busy.
class StillBackend : public Engine::IRenderBackend {
 public:
  void DrawFrame() override {}
  bool FrameChanged() const override { return false; }
  bool SaveScreenshot(const std::string&, std::string&) override { return true; }
};

TEST(Application, AWindowThatWaitsBetweenFramesKeepsGameTimeTimersAndClocksAsEveryFrameWouldHave) {
  Counts everyFrame, waiting;
  {
    Application app;
    Clocks* c = GameObject::Create("clocks")->AddComponent<Clocks>();
    // 630 frames at 60 a second are 10.5 s, the same span the waiting run covers.
    app.StepFrames(630);
    // Copied out because the component is destroyed with its application at the end of the block.
    everyFrame = c->counts;
  }
  {
    Application app;
    app.SetRenderBackend(std::make_unique<StillBackend>());
    Clocks* c = GameObject::Create("clocks")->AddComponent<Clocks>();
    RunAsTheWindowLoop(app, 10.5);
    waiting = c->counts;
    EXPECT_NEAR(Engine::Time::GameTimeAsDouble(), 10.5, 1e-3);
    EXPECT_NEAR(Engine::Time::RealtimeSinceStartupAsDouble(), 10.5, 1e-3);
  }
  EXPECT_NEAR(waiting.summed, everyFrame.summed, 1e-3) << "frame time summed in Update";
  EXPECT_EQ(waiting.invoked, everyFrame.invoked);
  EXPECT_EQ(waiting.invoked, 10);
  EXPECT_EQ(waiting.gameTicks, everyFrame.gameTicks);
  EXPECT_EQ(waiting.realTicks, everyFrame.realTicks);
  // A wait begun on frame 1 ends on frames 31, 61 and so on up to 601. The 21st would fall on
  // frame 631, just past the end.
  EXPECT_EQ(waiting.realTicks, 20);
  // That is at most 52 frames, against 630 without waiting.
  EXPECT_LE(waiting.frames, 10.5 * 5) << "an idle game runs at most five frames a second";
  EXPECT_EQ(everyFrame.frames, 630);
}

// A repeating call or a routine's wait whose work only matters when somebody needs it tells the scheduler
// so: while it says no, an idle window does not wake for it, and it runs once with the next frame that comes
// for something else (input, another deadline), on its own schedule from there.
TEST(Application, WorkThatNeedNotWakeAnIdleWindowRunsWithTheNextFrameThatComes) {
  struct Work : Engine::Component {
    int runs = 0;
    bool wanted = false;
  };
  struct Case {
    const char* what;
    std::function<void(Work*)> start;
  };
  const Case cases[] = {
      {"a repeating call",
       [](Work* w) {
         w->InvokeRepeating(
             "tick", 0.0f, 1.0f, [w] { ++w->runs; }, [w] { return w->wanted; });
       }},
      {"a routine waiting seconds",
       [](Work* w) {
         // The pointer is passed as a parameter, which the coroutine keeps. A capture would live
         // in the temporary lambda and dangle after the first wait.
         w->StartRoutine([](Work* self) -> Engine::Routine {
           for (;;) {
             ++self->runs;
             co_yield Engine::WaitForSeconds{1.0f, [self] { return self->wanted; }};
           }
         }(w));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Application app;
    app.SetRenderBackend(std::make_unique<StillBackend>());
    Work* work = GameObject::Create("work")->AddComponent<Work>();
    c.start(work);
    app.StepFrames(3);
    const int first = work->runs;
    EXPECT_EQ(first, 1);
    EXPECT_DOUBLE_EQ(app.IdleSeconds(100.0), 100.0) << "nothing asks for a wake-up";
    // Thirty one-second periods pass in this single frame, yet the missed runs are not made up one
    // by one.
    app.Step(30.0f, true);
    EXPECT_EQ(work->runs, first + 1) << "the frame after a long wait runs it once";
    work->wanted = true;
    app.StepFrames(1);
    const double idle = app.IdleSeconds(100.0);
    EXPECT_GT(idle, 0.5);
    EXPECT_LE(idle, 1.0) << "wanted, it wakes the window for its next second";
    // The extra millisecond puts the frame just past the deadline, whatever the rounding to float
    // does.
    app.Step(static_cast<float>(idle + 0.001), true);
    EXPECT_EQ(work->runs, first + 2);
  }
}

TEST(Application, WakingTheLoopFromAnotherThreadReachesTheWakerOnceUntilTheLoopTakesIt) {
  int wakes = 0;
  Application::SetLoopWaker([&wakes] { ++wakes; });
  // The waker runs on the calling thread, so the join comes before the count is read.
  std::thread([] {
    Application::WakeLoop();
    Application::WakeLoop();
  }).join();
  EXPECT_EQ(wakes, 1) << "one wake on its way is enough";
  // Taking the wake clears the pending mark; without it the next call would not reach the waker.
  Application::TakeWake();
  Application::WakeLoop();
  EXPECT_EQ(wakes, 2);
  // The waker refers to a local variable and must be removed before the test returns.
  Application::SetLoopWaker(nullptr);
  Application::WakeLoop();
  EXPECT_EQ(wakes, 2);
}
