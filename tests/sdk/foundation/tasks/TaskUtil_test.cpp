/*
 * Checks the task helpers: combining tasks, delays, jobs that exclude each other by identifier,
 * and timeouts. Time moves only when a test advances the manual clock, and a fired timer merely
 * posts to a dispatcher, so a timed outcome shows up after two steps: Advance, then ProcessQueue.
 * Checks placed between the two prove that nothing is delivered early or on the wrong thread. The
 * clock, the cached dispatcher and the registry of exclusive jobs are static state of TaskUtil,
 * which is why the fixture sets the clock before a test and clears everything after it.
 */
#include "sdk/foundation/tasks/TaskUtil.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tasks/ManualClock.h"
#include "sdk/foundation/threading/EngineThreadDispatcherScript.h"
#include "sdk/foundation/threading/ManualThreadDispatcher.h"
#include "tests/engine/tasks/ExceptionText.h"

using Engine::Tasks::CancellationTokenSource;
using Engine::Tasks::ManualClock;
using Engine::Tasks::Task;
using Engine::Tasks::TaskCompletionSource;
using Qavix::Core::Tasks::QTaskExtensions;
using Qavix::Core::Tasks::TaskUtil;
using Qavix::Core::Threading::ManualThreadDispatcher;
using namespace std::chrono_literals;

namespace {

using Engine::Tasks::Testing::Error;
using Engine::Tasks::Testing::Message;

// Time and the "main thread" are both driven by the test.
class TaskUtilTest : public ::testing::Test {
 protected:
  void SetUp() override { TaskUtil::SetClock(&clock); }
  void TearDown() override {
    // The static state may still point at the clock and dispatcher of this fixture, which are
    // destroyed after TearDown. Both pointers are withdrawn before that, so the next test starts
    // without them.
    TaskUtil::SetClock(nullptr);
    TaskUtil::SetCachedThreadDispatcher(nullptr);
    TaskUtil::Cleanup();
  }
  ManualClock clock;
  // Declared after the clock it points to, so it is destroyed first. With false, even the thread
  // that made it queues its actions, which lets a test see the state before delivery.
  ManualThreadDispatcher main{false, &clock};
};

TEST_F(TaskUtilTest, WhenAllFaultBeatsCancellationWithFirstExceptionsInFinishingOrder) {
  TaskCompletionSource<> a, b, c;
  auto all = TaskUtil::WhenAll({a.Task(), b.Task(), c.Task()});
  c.SetException(std::vector<std::exception_ptr>{Error("c1"), Error("c2")});
  b.SetCanceled();
  // A fault and a cancellation are already in, yet the combined task waits for the last input
  // before it settles.
  EXPECT_FALSE(all.IsCompleted());
  a.SetException(Error("a1"));
  ASSERT_TRUE(all.IsFaulted());
  auto exceptions = all.Exception();
  // Three tasks give two entries: the canceled b adds none, and its cancellation does not outweigh
  // the faults.
  ASSERT_EQ(exceptions.size(), 2u);
  EXPECT_EQ(Message(exceptions[0]), "c1");  // c finished first; only its first exception
  EXPECT_EQ(Message(exceptions[1]), "a1");

  // Without a fault, one canceled input is enough to cancel the whole. An empty list has nothing
  // to wait for and succeeds at once.
  EXPECT_TRUE(TaskUtil::WhenAll({Task<>::FromCanceled(), Task<>::CompletedTask()}).IsCanceled());
  EXPECT_TRUE(TaskUtil::WhenAll(std::vector<Task<>>{}).IsCompletedSuccessfully());
}

TEST_F(TaskUtilTest, TypedWhenAllKeepsInputOrder) {
  TaskCompletionSource<std::string> first, second;
  auto all = TaskUtil::WhenAll(std::vector<Task<std::string>>{first.Task(), second.Task()});
  // The tasks finish in reverse, so a result collected in finishing order would read "b", "a".
  second.SetResult("b");
  first.SetResult("a");
  EXPECT_EQ(all.Result(), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(TaskUtil::WhenAll(std::vector<Task<int>>{}).Result().empty());
}

TEST_F(TaskUtilTest, WhenAnyArgumentChecksAndFaultedWinner) {
  try {
    // A default-constructed Task is the null value here. The list is checked in full before a
    // winner is picked, so the completed first element does not hide the null second one.
    TaskUtil::WhenAny(std::vector<Task<>>{Task<>::CompletedTask(), Task<>()});
    FAIL();
  } catch (const std::invalid_argument& e) { EXPECT_STREQ(e.what(), "The tasks argument included a null value."); }
  try {
    TaskUtil::WhenAny(std::vector<Task<>>{});
    FAIL();
  } catch (const std::invalid_argument& e) { EXPECT_STREQ(e.what(), "The tasks argument contains no tasks."); }
  TaskCompletionSource<int> slow, failing;
  auto any = TaskUtil::WhenAny(std::vector<Task<int>>{slow.Task(), failing.Task()});
  failing.SetException(Error("f"));
  // The outer task succeeds as soon as some input ends, however it ended. The fault stays in the
  // inner task, where the caller has to look for it.
  ASSERT_TRUE(any.IsCompletedSuccessfully());
  EXPECT_TRUE(any.Result().IsFaulted());
  failing.Task().Exception();
}

TEST_F(TaskUtilTest, DelayCompletesThroughTheDispatcherAfterTheClockMoves) {
  auto delay = TaskUtil::Delay(2s, &main);
  clock.Advance(2s);
  EXPECT_FALSE(delay.IsCompleted());  // the timer fired; delivery waits for the dispatcher
  main.ProcessQueue();
  EXPECT_TRUE(delay.IsCompletedSuccessfully());
}

TEST_F(TaskUtilTest, DelayCanceledByItsTokenArrivesCanceledThroughTheDispatcher) {
  CancellationTokenSource cts;
  auto delay = TaskUtil::Delay(5s, cts.Token(), &main);
  cts.Cancel();
  // A cancellation takes the same road as a fired timer, so Cancel itself does not complete the
  // delay on the calling stack.
  EXPECT_FALSE(delay.IsCompleted());
  main.ProcessQueue();
  EXPECT_TRUE(delay.IsCanceled());
}

TEST_F(TaskUtilTest, DelayKeepsTheDispatcherItWasGiven) {
  ManualThreadDispatcher other{false, &clock};
  auto mine = TaskUtil::Delay(1s, &main);
  auto theirs = TaskUtil::Delay(1s, &other);  // replaces the cached dispatcher
  EXPECT_EQ(TaskUtil::CachedThreadDispatcher(), &other);
  // One step fires both timers, but each delivery lands in the queue of the dispatcher its delay
  // was given. Processing one queue leaves the other delay open.
  clock.Advance(1s);
  other.ProcessQueue();
  EXPECT_FALSE(mine.IsCompleted());
  EXPECT_TRUE(theirs.IsCompleted());
  main.ProcessQueue();
  EXPECT_TRUE(mine.IsCompleted());
}

TEST_F(TaskUtilTest, RunExclusivelyRunsCreatorsOneAtATimePerIdentifier) {
  TaskCompletionSource<int> first;
  bool secondCalled = false;
  auto one = TaskUtil::RunExclusively([&] { return first.Task(); }, "job");
  auto two = TaskUtil::RunExclusively(
      [&] {
        secondCalled = true;
        return Task<int>::FromResult(2);
      },
      "job");
  // A different identifier does not wait for "job", and its entry is gone again once its job ends.
  auto other = TaskUtil::RunExclusively([] { return Task<int>::FromResult(3); }, "other");
  EXPECT_FALSE(secondCalled);
  EXPECT_EQ(other.Result(), 3);
  // Counts identifiers, not jobs: "job" has one running and one waiting but is counted once.
  EXPECT_EQ(TaskUtil::ExclusiveTaskCount(), 1);
  first.SetResult(1);
  EXPECT_TRUE(secondCalled);
  EXPECT_EQ(one.Result(), 1);
  EXPECT_EQ(two.Result(), 2);
  EXPECT_EQ(TaskUtil::ExclusiveTaskCount(), 0);
}

TEST_F(TaskUtilTest, RunExclusivelyLimitsPendingIdentifiers) {
  std::vector<TaskCompletionSource<>> gates(TaskUtil::MaxExclusiveTasks);
  for (int i = 0; i < TaskUtil::MaxExclusiveTasks; ++i) {
    // None of the gates is set yet, so each identifier stays registered and the loop fills the
    // registry to its limit.
    TaskUtil::RunExclusively([&gates, i] { return gates[i].Task(); }, "id" + std::to_string(i));
  }
  bool called = false;
  // At the limit a new identifier is refused through a faulted task. Nothing is thrown at the
  // caller and the creator is not called, so no work starts that nobody tracks.
  auto refused = TaskUtil::RunExclusively(
      [&] {
        called = true;
        return Task<>::CompletedTask();
      },
      "new");
  EXPECT_FALSE(called);
  ASSERT_TRUE(refused.IsFaulted());
  EXPECT_EQ(Message(refused.FirstException()), "Too many exclusive tasks are created 256");
  // "id0" is already registered, so another job for it needs no new entry and is accepted even at
  // the limit. It waits behind gate 0 like any queued job.
  auto queued = TaskUtil::RunExclusively([] { return Task<>::CompletedTask(); }, "id0");
  EXPECT_FALSE(queued.IsCompleted());
  gates[0].SetResult();
  EXPECT_TRUE(queued.IsCompletedSuccessfully());
  // Starts at 1 because gate 0 was set above.
  for (int i = 1; i < TaskUtil::MaxExclusiveTasks; ++i) gates[i].SetResult();
  EXPECT_EQ(TaskUtil::ExclusiveTaskCount(), 0);
}

TEST_F(TaskUtilTest, HundredsOfFinishedExclusiveJobsIterate) {
  TaskCompletionSource<> gate;
  TaskUtil::RunExclusively([&] { return gate.Task(); }, "chain");
  Task<int> last;
  for (int i = 0; i < 20000; ++i) {
    last = TaskUtil::RunExclusively([i] { return Task<int>::FromResult(i); }, "chain");
  }
  // Sets off 20000 waiting jobs that finish as soon as they start. They have to run in a loop,
  // since nested calls would use up the stack.
  gate.SetResult();
  EXPECT_EQ(last.Result(), 19999);
  EXPECT_EQ(TaskUtil::ExclusiveTaskCount(), 0);
}

TEST_F(TaskUtilTest, ExclusiveJobsFromSeveralThreadsNeverOverlap) {
  std::atomic<int> running{0};
  std::atomic<int> worst{0};
  std::atomic<int> done{0};
  std::mutex callersMutex;
  std::vector<Task<int>> callers;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 50; ++i) {
        auto caller = TaskUtil::RunExclusively(
            [&] {
              // Counted on entry to the creator and released in the pool job, so a second creator
              // starting anywhere in between would push worst to 2.
              const int now = ++running;
              int seen = worst.load();
              while (now > seen && !worst.compare_exchange_weak(seen, now)) {}
              return Task<>::Run([&] {
                --running;
                return ++done;
              });
            },
            "shared");
        std::lock_guard lock(callersMutex);
        callers.push_back(caller);
      }
    });
  }
  for (auto& t : threads) t.join();
  for (auto& c : callers) ASSERT_TRUE(c.Wait(std::chrono::seconds(30)));
  // The identifier leaves the registry just after the last caller hears back, on the pool
  // thread, so its count is not checked here.
  EXPECT_EQ(done.load(), 200);
  EXPECT_EQ(worst.load(), 1);
}

TEST_F(TaskUtilTest, CallbackWithTimeoutTaskWinsOrTimeWins) {
  // The task wins: the action sees false, the outcome goes through.
  TaskCompletionSource<bool> fast;
  std::vector<bool> seen;
  auto won = QTaskExtensions::CallbackWithTimeout(
      fast.Task(), [&](const Task<bool>&, bool timedOut) { seen.push_back(timedOut); }, 1s, &main);
  fast.SetResult(true);
  // No ProcessQueue was needed: when the task wins, the action runs inside SetResult.
  EXPECT_EQ(seen, (std::vector<bool>{false}));
  EXPECT_TRUE(won.Result());
  clock.Advance(2s);
  main.ProcessQueue();  // the stopped timer's canceled delay is delivered and ignored
  EXPECT_EQ(seen.size(), 1u);

  // Time wins: the action sees true on the dispatcher's thread, the result is canceled.
  TaskCompletionSource<int> slow;
  // This overload takes the timeout as float seconds. The vector still holds the false from the
  // first half, so its size stays 1 until the timeout is delivered.
  auto lost = QTaskExtensions::CallbackWithTimeout(
      slow.Task(), [&](const Task<int>&, bool timedOut) { seen.push_back(timedOut); }, 1.0f, &main);
  clock.Advance(1s);
  EXPECT_EQ(seen.size(), 1u);
  main.ProcessQueue();
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  EXPECT_TRUE(lost.IsCanceled());
  // The race is already decided, so the late result neither calls the action again nor changes the
  // canceled outcome.
  slow.SetResult(1);
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_TRUE(lost.IsCanceled());
}

TEST_F(TaskUtilTest, CallbackWithZeroTimeoutWaitsForTheTask) {
  TaskCompletionSource<> source;
  std::vector<bool> seen;
  // Zero means no time limit, not one that has already run out: an hour passes without the action
  // being called.
  auto r = QTaskExtensions::CallbackWithTimeout(
      source.Task(), [&](const Task<>&, bool timedOut) { seen.push_back(timedOut); }, 0s, &main);
  clock.Advance(1h);
  main.ProcessQueue();
  EXPECT_TRUE(seen.empty());
  source.SetResult();
  EXPECT_EQ(seen, (std::vector<bool>{false}));
  EXPECT_TRUE(r.IsCompletedSuccessfully());
}

TEST_F(TaskUtilTest, CallbackWithTimeoutFaultsOnFaultedWinnerOrThrowingAction) {
  // The winner has ended before the call, so its fault is there to read at once, without a clock
  // step. A fault is passed on even though the action itself returns normally.
  auto faulted = QTaskExtensions::CallbackWithTimeout(
      Task<>::FromException(Error("w")), [](const Task<>&, bool) {}, 1s, &main);
  ASSERT_TRUE(faulted.IsFaulted());
  EXPECT_EQ(Message(faulted.FirstException()), "w");
  // The reverse case: the task succeeded, but an exception from the action becomes the outcome.
  auto throwing = QTaskExtensions::CallbackWithTimeout(
      Task<>::CompletedTask(), [](const Task<>&, bool) { throw std::runtime_error("action"); }, 1s, &main);
  ASSERT_TRUE(throwing.IsFaulted());
  EXPECT_EQ(Message(throwing.FirstException()), "action");
}

TEST_F(TaskUtilTest, TimeoutReturnsTheTaskItselfOrACancellation) {
  auto failing = Task<int>::FromException(Error("f"));
  auto r = QTaskExtensions::Timeout(failing, 1s, &main);
  ASSERT_TRUE(r.IsCompletedSuccessfully());
  // Compares task handles, not values. The caller gets back the very task it passed in and reads
  // the fault from that, while the wrapper counts as successful.
  EXPECT_EQ(r.Result(), failing);
  failing.Exception();

  TaskCompletionSource<int> slow;
  auto late = QTaskExtensions::Timeout(slow.Task(), 1s, &main);
  clock.Advance(1s);
  main.ProcessQueue();
  EXPECT_TRUE(late.IsCanceled());
  slow.SetResult(1);
  EXPECT_TRUE(slow.Task().IsCompletedSuccessfully());  // the task itself is left alone
}

TEST_F(TaskUtilTest, DelayWhoseDispatcherWasDestroyedEndsCanceledInsteadOfPostingToIt) {
  Task<bool> given;
  {
    ManualThreadDispatcher gone{false, &clock};
    // The timer is still pending when the block ends and takes its dispatcher with it.
    given = TaskUtil::Delay(1s, &gone);
    EXPECT_EQ(TaskUtil::CachedThreadDispatcher(), &gone);
  }
  // The cache forgets a destroyed dispatcher rather than handing out a dangling one.
  EXPECT_EQ(TaskUtil::CachedThreadDispatcher(), nullptr);
  clock.Advance(1s);
  // Nobody is left to process a queue, so the delay has to end within Advance itself; otherwise
  // whoever waits on it would wait forever.
  EXPECT_TRUE(given.IsCanceled());
}

TEST_F(TaskUtilTest, DelayFromAPoolThreadStillCompletesOnTheDispatchersThread) {
  Task<bool> delay;
  std::thread([&] { delay = TaskUtil::Delay(1s, &main); }).join();
  std::thread::id completedOn;
  delay.OnCompleted([&] { completedOn = std::this_thread::get_id(); });
  // The timer fires on a second worker. Completion still has to wait for ProcessQueue on the
  // test's thread, and the recorded thread id confirms where it happened.
  std::thread([&] { clock.Advance(1s); }).join();
  EXPECT_FALSE(delay.IsCompleted());
  main.ProcessQueue();
  EXPECT_EQ(completedOn, std::this_thread::get_id());
}

// A worker must never make the engine's fallback dispatcher: it would build engine objects off the
// main thread and count itself as the engine thread from then on.
TEST_F(TaskUtilTest, DelayFromAWorkerWithNoDispatcherMakesNoneAndUsesTheOneCachedWhenItFires) {
  Task<bool> delay;
  // Starts as true so that the check below passes only if the worker really stored false.
  bool workerIsEngineThread = true;
  std::thread([&] {
    delay = TaskUtil::Delay(1s, nullptr);
    workerIsEngineThread = Qavix::Core::Threading::EngineThreadDispatcherScript::IsEngineThread();
  }).join();
  EXPECT_FALSE(workerIsEngineThread);
  EXPECT_EQ(TaskUtil::CachedThreadDispatcher(), nullptr);

  // The delay was made without a dispatcher, so this one, cached later but before the timer fires,
  // is the one that delivers it.
  TaskUtil::SetCachedThreadDispatcher(&main);
  std::thread([&] { clock.Advance(1s); }).join();
  EXPECT_FALSE(delay.IsCompleted());
  main.ProcessQueue();
  EXPECT_TRUE(delay.IsCompletedSuccessfully());
}

}  // namespace
