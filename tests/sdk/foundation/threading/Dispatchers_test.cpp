/*
 * Checks the pieces that decide where and when actions run: heartbeats, timers and the dispatchers
 * that carry their calls. On a manual clock a timer or tick posts to its dispatcher, and a
 * queueing dispatcher runs the action when ProcessQueue is called, so the tests look at the state
 * between the two steps. The single-thread dispatcher really works on another thread, so its tests
 * synchronize through WaitToFinish, Dispose or a gate before they read results. Much of the rest
 * is about ending things in order: removal, disposal and destruction while calls are pending or
 * running.
 */
#include "sdk/foundation/threading/ManualThreadDispatcher.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tasks/ManualClock.h"
#include "sdk/foundation/threading/ImmediateThreadDispatcher.h"
#include "sdk/foundation/threading/ManualHeartBeat.h"
#include "sdk/foundation/threading/SingleThreadDispatcher.h"
#include "sdk/foundation/threading/ThreadDispatcherAdapter.h"
#include "sdk/foundation/threading/ThreadedTimer.h"
#include "sdk/foundation/threading/TimerHeartBeat.h"

using namespace Qavix::Core::Threading;
using Engine::Tasks::ManualClock;
using namespace std::chrono_literals;

namespace {

TEST(ManualHeartBeatTest, HandlersRunInOrderAndAThrowEndsOnlyThatBeat) {
  ManualHeartBeat beat;
  std::vector<std::string> calls;
  beat.AddHeartBeat([&] { calls.push_back("a"); });
  bool throwNow = true;
  beat.AddHeartBeat([&] {
    calls.push_back("b");
    if (throwNow) throw std::runtime_error("handler");
  });
  auto c = beat.AddHeartBeat([&] { calls.push_back("c"); });
  // The exception stays inside Pump. It costs the third handler this one beat, but the
  // subscriptions stay, so the next beat reaches all three.
  EXPECT_NO_THROW(beat.Pump());
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  throwNow = false;
  calls.clear();
  beat.Pump();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
  beat.RemoveHeartBeat(c);
  calls.clear();
  beat.Pump();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST(ManualHeartBeatTest, HandlerMayRemoveItselfDuringABeat) {
  ManualHeartBeat beat;
  int runs = 0;
  IHeartBeat::Token self = 0;
  // The handler captures the token by reference, because the token has no value until AddHeartBeat
  // returns.
  self = beat.AddHeartBeat([&] {
    ++runs;
    // Removal from inside the handler must not wait for the running call to end, as removal from
    // another thread does, or it would wait for itself.
    beat.RemoveHeartBeat(self);
  });
  beat.Pump();
  beat.Pump();
  EXPECT_EQ(runs, 1);
}

// Owners subscribe `[this]` handlers and die right after removing them, so a beat that already
// took its snapshot must not call a handler removed by an earlier handler of the same beat.
TEST(ManualHeartBeatTest, HandlerRemovedByAnEarlierHandlerIsNotCalledInTheSameBeat) {
  ManualHeartBeat beat;
  auto owner = std::make_unique<int>(0);
  IHeartBeat::Token victim = 0;
  beat.AddHeartBeat([&] {
    beat.RemoveHeartBeat(victim);
    owner.reset();
  });
  // Would write through a null pointer if the beat still called it, since the handler before it
  // has released the owner.
  victim = beat.AddHeartBeat([&] { ++*owner; });
  beat.Pump();
  EXPECT_EQ(owner, nullptr);
}

TEST(ManualHeartBeatTest, RemoveFromAnotherThreadWaitsForTheRunningCall) {
  ManualHeartBeat beat;
  std::atomic<bool> inside{false};
  std::atomic<bool> finished{false};
  std::atomic<bool> release{false};
  auto token = beat.AddHeartBeat([&] {
    inside = true;
    while (!release) std::this_thread::yield();
    finished = true;
  });
  std::thread beater([&] { beat.Pump(); });
  while (!inside) std::this_thread::yield();
  std::thread remover([&] {
    // Has to block until the running call is over. Owners free what their handler uses right after
    // this returns, so returning early would leave the handler working on destroyed data.
    beat.RemoveHeartBeat(token);
    EXPECT_TRUE(finished.load()) << "Remove returned while the handler was still running";
  });
  // The handler spins up to here, so a removal that did not wait could return while finished is
  // still false.
  release = true;
  remover.join();
  beater.join();
}

TEST(ManualThreadDispatcherTest, QueuesUntilProcessedAndRunsLatePostsInTheSameCall) {
  ManualThreadDispatcher dispatcher(false);
  std::vector<int> order;
  dispatcher.Invoke([&] {
    order.push_back(1);
    // Posted while the queue is being processed, so it goes behind the actions already waiting.
    // That is why 3 comes after 2, still within the same ProcessQueue call.
    dispatcher.Invoke([&] { order.push_back(3); });
  });
  dispatcher.Invoke([&] { throw std::runtime_error("dropped"); });
  dispatcher.Invoke([&] { order.push_back(2); });
  EXPECT_TRUE(dispatcher.HasQueuedActions());
  EXPECT_TRUE(order.empty());
  dispatcher.ProcessQueue();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(dispatcher.HasQueuedActions());
}

TEST(ManualThreadDispatcherTest, OwnerThreadRunsAtOnceOthersQueue) {
  // With true, the creating thread counts as the owner and its actions run inside Invoke. An
  // action from another thread waits for ProcessQueue even so.
  ManualThreadDispatcher dispatcher(true);
  bool ran = false;
  dispatcher.Invoke([&] { ran = true; });
  EXPECT_TRUE(ran);
  std::atomic<bool> fromWorker{false};
  std::thread([&] { dispatcher.Invoke([&] { fromWorker = true; }); }).join();
  EXPECT_FALSE(fromWorker.load());
  dispatcher.ProcessQueue();
  EXPECT_TRUE(fromWorker.load());
}

TEST(ManualThreadDispatcherTest, DisposedDispatcherDropsWorkAndHandsOutNothing) {
  ManualThreadDispatcher dispatcher(false);
  dispatcher.Invoke([] {});
  // Drops the action queued before it as well, which is why the queue is empty at the end though
  // nobody processed it.
  dispatcher.Dispose();
  bool ran = false;
  dispatcher.Invoke([&] { ran = true; });
  dispatcher.ProcessQueue();
  EXPECT_FALSE(ran);
  // Once disposed, the dispatcher answers with null, so a caller that may run during shutdown has
  // to check for it.
  EXPECT_EQ(dispatcher.StartTimer(1.0f, [] {}), nullptr);
  EXPECT_EQ(dispatcher.GenerateHeartBeat(), nullptr);
  EXPECT_FALSE(dispatcher.HasQueuedActions());
}

TEST(ImmediateThreadDispatcherTest, RunsAtOnceAndSwallowsExceptions) {
  ImmediateThreadDispatcher dispatcher;
  int runs = 0;
  dispatcher.Invoke([&] { ++runs; });
  EXPECT_NO_THROW(dispatcher.Invoke([] { throw std::runtime_error("x"); }));
  EXPECT_EQ(runs, 1);
}

TEST(ThreadedTimerTest, FiresOnceAtItsDueTimeAndCanBeRestartedOrCanceled) {
  ManualClock clock;
  int fired = 0;
  ThreadedTimer timer(
      2s, [&] { ++fired; }, &clock);
  clock.Advance(1999ms);
  EXPECT_EQ(fired, 0);
  // Completes the 2 s exactly, and the timer fires at its due time. The further 10 s show that it
  // does not repeat.
  clock.Advance(1ms);
  EXPECT_EQ(fired, 1);
  clock.Advance(10s);
  EXPECT_EQ(fired, 1);

  timer.RestartWithTime(0.5f);  // a fired timer fires again
  clock.Advance(500ms);
  EXPECT_EQ(fired, 2);

  timer.RestartWithTime(1s);
  // Cancel stops the pending run, whereas Dispose below is final and refuses later restarts.
  timer.Cancel();
  clock.Advance(5s);
  EXPECT_EQ(fired, 2);

  timer.Dispose();
  timer.RestartWithTime(1s);  // refused once disposed
  clock.Advance(5s);
  EXPECT_EQ(fired, 2);
}

TEST(TimerHeartBeatTest, TicksAtOnceThenEveryPeriodThroughTheDispatcher) {
  ManualClock clock;
  ManualThreadDispatcher dispatcher(false, &clock);
  auto beat = dispatcher.GenerateHeartBeat();
  ASSERT_NE(beat, nullptr);
  EXPECT_NE(beat, dispatcher.GenerateHeartBeat());
  int beats = 0;
  beat->AddHeartBeat([&] { ++beats; });
  // Runs what is due now without moving time, which is enough for the first tick. That tick only
  // posts; the handler runs in ProcessQueue.
  clock.RunDue();
  dispatcher.ProcessQueue();
  EXPECT_EQ(beats, 1);
  clock.Advance(350ms);  // ticks at 100, 200, 300 ms queue up without waiting for the beats
  EXPECT_EQ(beats, 1);
  dispatcher.ProcessQueue();
  // One beat from the start plus the three ticks queued at 100, 200 and 300 ms.
  EXPECT_EQ(beats, 4);
  beat->Dispose();
  clock.Advance(1s);
  dispatcher.ProcessQueue();
  EXPECT_EQ(beats, 4);
}

TEST(TimerHeartBeatTest, HeartBeatThatOutlivesItsDispatcherStopsTicking) {
  ManualClock clock;
  std::shared_ptr<IHeartBeat> beat;
  int beats = 0;
  {
    // This thread owns the dispatcher, so the tick reaches the handler inside RunDue and no
    // ProcessQueue is needed.
    ManualThreadDispatcher dispatcher(true, &clock);
    beat = dispatcher.GenerateHeartBeat();
    beat->AddHeartBeat([&] { ++beats; });
    clock.RunDue();
    EXPECT_EQ(beats, 1);
  }
  clock.Advance(1s);  // would reach the destroyed dispatcher without the lifetime check
  EXPECT_EQ(beats, 1);
}

TEST(ManualThreadDispatcherTest, TimerPostsItsActionThroughTheDispatcher) {
  ManualClock clock;
  ManualThreadDispatcher dispatcher(false, &clock);
  bool ran = false;
  auto timer = dispatcher.StartTimer(1s, [&] { ran = true; });
  // The timer fires here, but firing only posts the action; it runs when the queue is processed.
  clock.Advance(1s);
  EXPECT_FALSE(ran);
  dispatcher.ProcessQueue();
  EXPECT_TRUE(ran);
}

// Implements just the plain interface, whose timer takes float seconds. It records the delay it
// was asked for, and -1 means it was not asked.
class FakeInterfaceDispatcher : public IThreadDispatcher {
 public:
  void Invoke(Action action) override { action(); }
  std::shared_ptr<ITimer> StartTimer(float delaySeconds, Action) override {
    seconds = delaySeconds;
    return nullptr;
  }
  std::shared_ptr<IHeartBeat> GenerateHeartBeat() override { return nullptr; }
  float seconds = -1.0f;
};

TEST(ThreadDispatcherAdapterTest, DurationTimerOverAPlainInterfaceUsesTheFloatForm) {
  FakeInterfaceDispatcher inner;
  ThreadDispatcherAdapter adapter(inner);
  // The wrapped dispatcher offers no duration form, so the adapter converts: 2500 ms arrives as
  // 2.5 seconds.
  adapter.StartTimer(std::chrono::milliseconds(2500), [] {});
  EXPECT_FLOAT_EQ(inner.seconds, 2.5f);
  bool ran = false;
  adapter.Invoke([&] { ran = true; });
  EXPECT_TRUE(ran);
  adapter.Dispose();  // never disposes what it wraps
  ran = false;
  inner.Invoke([&] { ran = true; });
  EXPECT_TRUE(ran);
}

// A gate the test opens; steps of the single-thread dispatcher wait on it.
class Gate {
 public:
  void Open() {
    {
      // The flag changes under the mutex so that a thread in Pass cannot miss it between testing
      // the flag and going to sleep. The notification follows after the lock is released, so woken
      // threads find it free.
      std::lock_guard lock(_mutex);
      _open = true;
    }
    _changed.notify_all();
  }
  void Pass() {
    std::unique_lock lock(_mutex);
    // The condition lets a late caller straight through and sends a thread that woke for no reason
    // back to sleep. The gate never closes again.
    _changed.wait(lock, [this] { return _open; });
  }

 private:
  std::mutex _mutex;
  std::condition_variable _changed;
  bool _open = false;
};

TEST(SingleThreadDispatcherTest, StepsRunOneAtATimeInPostingOrder) {
  // Room for 1000 steps is more than the 200 posted, so the loop never blocks on capacity.
  SingleThreadDispatcher dispatcher(1000);
  std::mutex mutex;
  std::vector<int> order;
  std::atomic<int> concurrent{0};
  std::atomic<int> worst{0};
  for (int i = 0; i < 200; ++i) {
    dispatcher.Invoke([&, i] {
      const int now = ++concurrent;
      if (now > worst) worst = now;
      {
        std::lock_guard lock(mutex);
        order.push_back(i);
      }
      --concurrent;
    });
  }
  // After this no step is running any more, so the results can be read without taking the mutex.
  dispatcher.WaitToFinish();
  ASSERT_EQ(order.size(), 200u);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(order[i], i);
  EXPECT_EQ(worst.load(), 1);
  EXPECT_EQ(dispatcher.Count(), 0);
}

TEST(SingleThreadDispatcherTest, PosterBlocksAtCapacityUntilAStepFinishes) {
  SingleThreadDispatcher dispatcher(2);
  Gate gate;
  std::atomic<bool> firstDone{false};
  dispatcher.Invoke([&] {
    gate.Pass();
    firstDone = true;
  });
  dispatcher.Invoke([] {});
  // Two steps have been posted, but the one held at the gate is not counted. It does keep its
  // permit, so both permits are taken.
  EXPECT_EQ(dispatcher.Count(), 1);
  std::atomic<bool> thirdPosted{false};
  std::thread poster([&] {
    dispatcher.Invoke([] {});
    thirdPosted = true;
  });
  // The third post cannot get a permit while two are taken.
  EXPECT_FALSE(thirdPosted.load());
  // Lets the first step finish, which gives back a permit and frees the poster. Without it the
  // join below would never return.
  gate.Open();
  poster.join();
  EXPECT_TRUE(firstDone.load());
  dispatcher.WaitToFinish();
}

TEST(SingleThreadDispatcherTest, NestedPostRunsAtOnceAndThrowingStepDoesNotStopTheChain) {
  SingleThreadDispatcher dispatcher(1);
  std::vector<std::string> order;
  std::mutex mutex;
  auto record = [&](const char* what) {
    std::lock_guard lock(mutex);
    order.push_back(what);
  };
  dispatcher.Invoke([&] {
    record("outer-start");
    dispatcher.Invoke([&] { record("nested"); });  // would deadlock at capacity 1 if it queued
    record("outer-end");
  });
  // Capacity is 1, so this call blocks the test thread until the outer step has finished and given
  // back its permit.
  dispatcher.Invoke([] { throw std::runtime_error("step"); });
  // A step's exception does not end the worker; it is kept and thrown at whoever waits for the
  // work to finish.
  EXPECT_THROW(dispatcher.WaitToFinish(), std::runtime_error);
  dispatcher.Invoke([&] { record("after"); });  // the throwing step gave its permit back
  dispatcher.WaitToFinish();
  EXPECT_EQ(order, (std::vector<std::string>{"outer-start", "nested", "outer-end", "after"}));
}

TEST(SingleThreadDispatcherTest, IdleWaitReturnsAtOnceAndDisposeWaitsForWork) {
  SingleThreadDispatcher idle(4);
  idle.WaitToFinish();
  EXPECT_EQ(idle.Count(), 0);

  std::atomic<int> ran{0};
  {
    SingleThreadDispatcher dispatcher(4);
    // Ten steps against a capacity of 4, so the loop itself may have to wait for earlier steps.
    for (int i = 0; i < 10; ++i) dispatcher.Invoke([&] { ++ran; });
    dispatcher.Dispose();
    EXPECT_EQ(ran.load(), 10);
    // Ignored after Dispose. The count is read again after the block, so the destructor has had
    // its chance to run leftovers too.
    dispatcher.Invoke([&] { ++ran; });
  }
  EXPECT_EQ(ran.load(), 10);
}

TEST(SingleThreadDispatcherTest, HeartBeatsAreNewEachTime) {
  ManualClock clock;
  SingleThreadDispatcher dispatcher(4, &clock);
  auto a = dispatcher.GenerateHeartBeat();
  auto b = dispatcher.GenerateHeartBeat();
  EXPECT_NE(a, b);
  std::atomic<int> beats{0};
  a->AddHeartBeat([&] { ++beats; });
  clock.RunDue();
  // The tick is handled on the dispatcher's thread, so the test has to wait before it reads the
  // count.
  dispatcher.WaitToFinish();
  EXPECT_EQ(beats.load(), 1);
  a->Dispose();
  b->Dispose();
}

}  // namespace
