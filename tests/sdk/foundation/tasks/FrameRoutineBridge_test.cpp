/*
 * Drives coroutine routines through the engine's frame loop and checks the tasks that mirror them,
 * and the reverse direction, where a routine waits for a task. Each test steps the application by
 * hand and moves a manual clock, so nothing depends on real time. The fixture installs the clock
 * before a test, then clears the runner and the clock after it. FrameRoutineCount shows whether a
 * finished, failed or cancelled routine has given its place back.
 */
#include "sdk/foundation/tasks/TaskUtil.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/tasks/ManualClock.h"
#include "sdk/foundation/tasks/EngineTaskRunnerComponent.h"

using Engine::Tasks::ManualClock;
using Engine::Tasks::Task;
using Engine::Tasks::TaskCompletionSource;
using Qavix::Core::Tasks::EngineTaskRunnerComponent;
using Qavix::Core::Tasks::TaskUtil;
using namespace std::chrono_literals;

namespace {

// Takes four steps in all: one before each of the three yields and one after the last.
Engine::Routine YieldThrice(int& steps) {
  for (int i = 0; i < 3; ++i) {
    ++steps;
    co_yield Engine::NextFrame{};
  }
  ++steps;
}

Engine::Routine ThrowOnSecondStep() {
  co_yield Engine::NextFrame{};
  throw std::runtime_error("routine");
}

// Holds a reference to the caller's flag and reads it again when the wait is tested, so the flag
// must outlive the routine.
Engine::Routine WaitFor(const bool& flag) {
  co_yield Engine::WaitUntil{[&flag] { return flag; }};
}

class FrameRoutineBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override { TaskUtil::SetClock(&clock); }
  void TearDown() override {
    // Runs while the fixture's application and clock still exist; the clock pointer is then
    // cleared because the clock dies with the fixture.
    TaskUtil::Cleanup();
    TaskUtil::SetClock(nullptr);
  }
  Engine::Application app;
  ManualClock clock;
};

TEST_F(FrameRoutineBridgeTest, TaskCompletesOnTheStepAfterTheLastWait) {
  int steps = 0;
  auto task = TaskUtil::RunFrameRoutine(YieldThrice(steps));
  EXPECT_EQ(steps, 1);  // the first step runs as the routine starts
  EXPECT_EQ(TaskUtil::FrameRoutineCount(), 1);
  // Steps 2 and 3 run in these two frames, leaving the routine at its last yield; the third frame
  // runs step 4 and completes the task.
  app.StepFrames(2);
  EXPECT_FALSE(task.IsCompleted());
  app.Step();
  EXPECT_EQ(steps, 4);
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_TRUE(task.Result());
  EXPECT_EQ(TaskUtil::FrameRoutineCount(), 0);
}

TEST_F(FrameRoutineBridgeTest, ThrowingRoutineFaultsTheTaskNotTheEngine) {
  auto task = TaskUtil::RunFrameRoutine(ThrowOnSecondStep());
  app.Step();
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_THROW(task.Result(), std::runtime_error);
  EXPECT_EQ(TaskUtil::FrameRoutineCount(), 0);
}

// The runner's object going away (a scene unload, the end of the run) ends the routine unfinished by the next frame;
// its task is cancelled rather than left waiting with everything its continuations hold.
TEST_F(FrameRoutineBridgeTest, ARoutineDestroyedWithItsRunnerCancelsTheTask) {
  bool never = false;
  auto task = TaskUtil::RunFrameRoutine(WaitFor(never));
  bool continued = false;
  task.ContinueWith([&](const Task<bool>&) { continued = true; });
  app.Step();
  ASSERT_FALSE(task.IsCompleted());
  TaskUtil::Cleanup();
  // The cancellation is checked after one more frame, and the continuation must have run as well.
  app.Step();
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_TRUE(continued);
  EXPECT_EQ(TaskUtil::FrameRoutineCount(), 0);
}

TEST_F(FrameRoutineBridgeTest, RegistryHoldsAtMost256Routines) {
  bool release = false;
  std::vector<Task<bool>> running;
  for (int i = 0; i < TaskUtil::MaxFrameRoutines; ++i) running.push_back(TaskUtil::RunFrameRoutine(WaitFor(release)));
  // One routine above the limit is refused with a faulted task rather than an exception from the
  // call itself.
  auto refused = TaskUtil::RunFrameRoutine(WaitFor(release));
  ASSERT_TRUE(refused.IsFaulted());
  try {
    refused.Result();
  } catch (const std::exception& e) { EXPECT_STREQ(e.what(), "Too many Engine frame routines are created."); }
  release = true;
  // One frame is enough for the waiting routines to see the flag, finish and free their places, so
  // a new routine is accepted again.
  app.Step();
  for (const auto& t : running) EXPECT_TRUE(t.IsCompletedSuccessfully());
  auto accepted = TaskUtil::RunFrameRoutine(WaitFor(release));
  EXPECT_FALSE(accepted.IsFaulted());
}

TEST_F(FrameRoutineBridgeTest, ToFrameRoutineEndsWithTheTaskOrTheTimeout) {
  // A task that is already complete needs no frame to end its routine.
  auto finished = TaskUtil::ToFrameRoutine(Task<>::CompletedTask());
  EXPECT_FALSE(finished.IsRunning());

  TaskCompletionSource<> never;
  // The timeout has to be exceeded, not just reached: two steps of 500 ms make exactly 1 s and the
  // routine still runs, and 1 ms more ends it.
  auto bounded = TaskUtil::ToFrameRoutine(never.Task(), 1s);
  for (int frame = 0; frame < 2; ++frame) {
    clock.Advance(500ms);
    app.Step();
    EXPECT_TRUE(bounded.IsRunning());  // exactly one second is not more than one second
  }
  clock.Advance(1ms);
  app.Step();
  EXPECT_FALSE(bounded.IsRunning());
  EXPECT_FALSE(never.Task().IsCompleted());  // the task itself is left alone

  TaskCompletionSource<> later;
  auto waiting = TaskUtil::ToFrameRoutine(later.Task());
  app.Step();
  EXPECT_TRUE(waiting.IsRunning());
  // Completing the task does not end the routine by itself; the test looks for that after the next
  // frame.
  later.SetResult();
  app.Step();
  EXPECT_FALSE(waiting.IsRunning());
  EXPECT_EQ(TaskUtil::FrameRoutineCount(), 0);
}

TEST_F(FrameRoutineBridgeTest, CleanupMakesAFreshRunner) {
  auto* first = &EngineTaskRunnerComponent::GetOrCreateInstance();
  EXPECT_EQ(first->GetGameObject()->Name(), "Engine Task Runner");
  TaskUtil::Cleanup();
  auto* second = &EngineTaskRunnerComponent::GetOrCreateInstance();
  // The new runner is judged by its own state and not by its address, which a new object could
  // share with a destroyed one. The first pointer is not used after Cleanup.
  EXPECT_NE(second->Life(), nullptr);
  EXPECT_TRUE(second->GetGameObject() != nullptr);
  EXPECT_FALSE(second->IsDestroyed());
}

}  // namespace
