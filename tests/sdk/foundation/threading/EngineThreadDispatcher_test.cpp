/*
 * Checks how work from other threads reaches the main thread of a headless engine, frame by frame.
 * A worker posts an action, the test steps the application, and the log shows what ran and in
 * which order: posted actions first, then the heartbeat. Timers and the heartbeat routine advance
 * with the same steps, so the tests don't wait on real time. Disposing the dispatcher stops its
 * timers and makes later requests for a timer or heartbeat return null.
 */
#include "sdk/foundation/threading/EngineThreadDispatcher.h"

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/HideFlags.h"
#include "engine/runtime/Runtime.h"

using namespace Qavix::Core::Threading;

namespace {

// A headless engine whose frames the test steps; the dispatcher is made on this (main) thread.
class EngineThreadDispatcherTest : public ::testing::Test {
 protected:
  // Joining before returning fixes the order of posts and keeps the referenced parameter alive
  // while the thread moves from it. It also requires Invoke to return on a worker without waiting
  // for a frame, since the blocked main thread is the one that steps frames.
  void PostFromWorker(Action action) {
    std::thread([&] { dispatcher->Invoke(std::move(action)); }).join();
  }

  // Declared before the dispatcher, so it is built first and destroyed last; the dispatcher's
  // object lives in this application's runtime.
  Engine::Application app;
  std::unique_ptr<EngineThreadDispatcher> dispatcher = std::make_unique<EngineThreadDispatcher>();
  std::vector<std::string> log;
};

TEST_F(EngineThreadDispatcherTest, LivesOnAHiddenObjectThatSurvivesSceneLoads) {
  auto* object = dispatcher->EngineObject();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->Name(), "Engine Thread Dispatcher");
  EXPECT_EQ(object->GetHideFlags(), Engine::HideFlags::HideAndDontSave);
  EXPECT_EQ(object->GetScene(), app.GetRuntime().KeptScene());
}

TEST_F(EngineThreadDispatcherTest, WorkerPostsRunOnTheNextFrameBeforeTheHeartbeat) {
  dispatcher->GenerateHeartBeat()->AddHeartBeat([&] { log.push_back("beat"); });
  PostFromWorker([&] { log.push_back("a"); });
  PostFromWorker([&] { log.push_back("b"); });
  EXPECT_TRUE(log.empty());
  app.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "beat"}));
  app.Step();  // no posts: the heartbeat still beats
  EXPECT_EQ(log.back(), "beat");
  // The first frame logged a, b and beat, the second one more beat; a drained action must not run
  // again.
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(EngineThreadDispatcherTest, MainThreadPostRunsNestedAtOnce) {
  PostFromWorker([&] {
    log.push_back("A-start");
    // The outer action already runs on the main thread, so this call takes the direct path; a
    // queued B would land after A-end.
    dispatcher->Invoke([&] { log.push_back("B"); });
    log.push_back("A-end");
  });
  app.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"A-start", "B", "A-end"}));
}

TEST_F(EngineThreadDispatcherTest, PostDuringADrainWaitsForTheNextFrame) {
  dispatcher->GenerateHeartBeat()->AddHeartBeat([&] { log.push_back("beat"); });
  PostFromWorker([&] {
    log.push_back("first");
    // The worker is joined in the middle of the drain, so its post has to get through while the
    // drain is running. A queue lock held around the actions would hang here.
    PostFromWorker([&] { log.push_back("late"); });
  });
  app.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "beat"}));
  app.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "beat", "late", "beat"}));
}

TEST_F(EngineThreadDispatcherTest, ThrowingActionDoesNotStopTheDrainOrTheBeat) {
  dispatcher->GenerateHeartBeat()->AddHeartBeat([&] { log.push_back("beat"); });
  PostFromWorker([] { throw std::runtime_error("action"); });
  PostFromWorker([&] { log.push_back("next"); });
  app.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"next", "beat"}));
}

TEST_F(EngineThreadDispatcherTest, OneSharedHeartbeat) {
  EXPECT_EQ(dispatcher->GenerateHeartBeat(), dispatcher->GenerateHeartBeat());
}

TEST_F(EngineThreadDispatcherTest, TimerFiresInGameTimeAndCanBeCanceledOrRestarted) {
  int fired = 0;
  auto timer = dispatcher->StartTimer(1.0f, [&] { ++fired; });
  // The counts fit frames of about 1/60 s: 59 frames are 0.98 s, just short of the timer, and 61
  // are 1.02 s.
  app.StepFrames(59);
  EXPECT_EQ(fired, 0);
  app.StepFrames(2);
  EXPECT_EQ(fired, 1);
  timer->RestartWithTime(std::chrono::milliseconds(500));  // a fired timer fires again
  app.StepFrames(40);
  EXPECT_EQ(fired, 2);

  // Adding 100 sets a wrong firing apart from a repeat of the first timer; the 60 frames below are
  // about twice this delay.
  auto canceled = dispatcher->StartTimer(0.5f, [&] { fired += 100; });
  canceled->Cancel();
  app.StepFrames(60);
  EXPECT_EQ(fired, 2);
}

TEST_F(EngineThreadDispatcherTest, TimerStartedOffTheMainThreadStartsNextFrame) {
  int fired = 0;
  std::shared_ptr<ITimer> timer;
  // The join makes the assigned handle visible here before a frame runs. Six frames cover 100 ms,
  // and eight leave room for the start being put off to the next frame.
  std::thread([&] { timer = dispatcher->StartTimer(std::chrono::milliseconds(100), [&] { ++fired; }); }).join();
  app.StepFrames(8);
  EXPECT_EQ(fired, 1);
}

TEST_F(EngineThreadDispatcherTest, DisposeDestroysTheObjectAndStopsTimers) {
  int fired = 0;
  auto timer = dispatcher->StartTimer(0.1f, [&] { ++fired; });
  dispatcher->Dispose();
  EXPECT_EQ(dispatcher->EngineObject(), nullptr);
  app.StepFrames(30);
  EXPECT_EQ(fired, 0);
  timer->Cancel();  // the component is gone: nothing happens
  EXPECT_EQ(dispatcher->StartTimer(1.0f, [] {}), nullptr);
  EXPECT_EQ(dispatcher->GenerateHeartBeat(), nullptr);
}

}  // namespace

#include "sdk/foundation/threading/EngineHeartBeat.h"

namespace {

TEST_F(EngineThreadDispatcherTest, EngineHeartBeatBeatsAtStartAndAtTheEndOfEveryFrame) {
  EngineHeartBeat beat(dispatcher->Script());
  int beats = 0;
  beat.AddHeartBeat([&] { ++beats; });
  // Made on the main thread, the routine starts at once, though its first beat found no handler.
  app.StepFrames(3);
  EXPECT_EQ(beats, 3);
  // The handler stays registered, so an unchanged count afterwards shows that the beats themselves
  // ended.
  beat.Dispose();
  app.StepFrames(3);
  EXPECT_EQ(beats, 3);
}

}  // namespace
