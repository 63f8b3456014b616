/*
 * Exercises tasks through continuations, final states, waiting, pool work, delays, cancellation,
 * combinators and very long chains. Many tests keep a task pending with a TaskCompletionSource,
 * register continuations on it and then finish the source; the continuations run inside that
 * finishing call, so local variables can be checked right after it. Most delays run on a
 * ManualClock, which moves only through Advance. A fault that nobody reads goes to one shared hook
 * when its task is destroyed, so some tests read a fault just to keep it quiet.
 */
#include "engine/tasks/Task.h"

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/ManualClock.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "tests/engine/platform/CapturedErrors.h"
#include "tests/engine/tasks/ExceptionText.h"

using namespace Engine::Tasks;
using namespace std::chrono_literals;

namespace {

using Engine::Tasks::Testing::Message;

TEST(TaskTest, ContinuationsRegisteredBeforeCompletionRunOnTheFinishingThreadInOrder) {
  TaskCompletionSource<int> source;
  std::vector<int> order;
  std::vector<std::thread::id> threads;
  for (int i = 0; i < 3; ++i) {
    // i is captured by value because the loop variable is gone when the callback runs.
    source.Task().OnCompleted([&, i] {
      order.push_back(i);
      threads.push_back(std::this_thread::get_id());
    });
  }
  std::thread::id finisher;
  // The join makes it legal to read the plain vectors afterwards: the other thread has finished
  // writing them.
  std::thread([&] {
    finisher = std::this_thread::get_id();
    source.SetResult(7);
  }).join();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  for (auto id : threads) EXPECT_EQ(id, finisher);
}

TEST(TaskTest, ContinuationOnFinishedTaskRunsBeforeRegistrationReturns) {
  auto task = Task<int>::FromResult(3);
  bool ran = false;
  auto next = task.ContinueWith([&](const Task<int>& t) {
    ran = true;
    return t.Result() * 2;
  });
  // The task was already finished, so the callback ran inside ContinueWith on this thread.
  EXPECT_TRUE(ran);
  ASSERT_TRUE(next.IsCompletedSuccessfully());
  EXPECT_EQ(next.Result(), 6);
}

TEST(TaskTest, ContinuationRunsAfterTheLockIsReleased) {
  // A continuation that inspects and re-registers on its own antecedent must not deadlock.
  TaskCompletionSource<> source;
  bool inner = false;
  source.Task().OnCompleted([&] {
    EXPECT_TRUE(source.Task().IsCompleted());
    // Registers on a task that is just running its continuations; this callback too has run by the
    // time SetResult returns.
    source.Task().OnCompleted([&] { inner = true; });
  });
  source.SetResult();
  EXPECT_TRUE(inner);
}

TEST(TaskTest, ContinuationExceptionFaultsOnlyItsOwnTask) {
  TaskCompletionSource<> source;
  // The explicit int is needed: a body that only throws would be deduced as returning void.
  auto failing = source.Task().ContinueWith([](const Task<>&) -> int { throw std::runtime_error("boom"); });
  bool laterRan = false;
  source.Task().OnCompleted([&] { laterRan = true; });
  // The exception stays in the continuation's own task: it neither reaches the finisher nor stops
  // the continuation registered after it.
  EXPECT_NO_THROW(source.SetResult());
  EXPECT_TRUE(laterRan);
  ASSERT_TRUE(failing.IsFaulted());
  EXPECT_EQ(Message(failing.FirstException()), "boom");
  EXPECT_TRUE(source.Task().IsCompletedSuccessfully());
}

TEST(TaskTest, FinalStatesAndResultBehaviour) {
  // Pins the numeric values, so reordering the enumeration fails here.
  EXPECT_EQ(static_cast<int>(TaskStatus::RanToCompletion), 5);
  EXPECT_EQ(static_cast<int>(TaskStatus::Canceled), 6);
  EXPECT_EQ(static_cast<int>(TaskStatus::Faulted), 7);

  auto ok = Task<std::string>::FromResult("x");
  EXPECT_EQ(ok.Status(), TaskStatus::RanToCompletion);
  EXPECT_EQ(ok.Result(), "x");
  EXPECT_TRUE(ok.Exception().empty());

  auto canceled = Task<int>::FromCanceled();
  EXPECT_TRUE(canceled.IsCanceled());
  // Result turns cancellation into TaskCanceledException, while a fault below is rethrown with its
  // own type and not wrapped.
  EXPECT_THROW(canceled.Result(), TaskCanceledException);

  auto faulted = Task<int>::FromException(std::make_exception_ptr(std::out_of_range("range")));
  EXPECT_TRUE(faulted.IsFaulted());
  EXPECT_THROW(faulted.Result(), std::out_of_range);

  TaskCompletionSource<int> pending;
  EXPECT_EQ(pending.Task().Status(), TaskStatus::WaitingForActivation);
  EXPECT_FALSE(pending.Task().IsCompleted());
}

TEST(TaskTest, CompletionSourceFinishesOnce) {
  TaskCompletionSource<int> source;
  EXPECT_TRUE(source.TrySetResult(1));
  EXPECT_FALSE(source.TrySetResult(2));
  EXPECT_FALSE(source.TrySetCanceled());
  EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
  // The Try forms report a lost race with false; the plain setters throw. Either way the first
  // result stays.
  EXPECT_THROW(source.SetResult(3), InvalidOperationException);
  EXPECT_THROW(source.SetCanceled(), InvalidOperationException);
  EXPECT_EQ(source.Task().Result(), 1);
}

TEST(TaskTest, RacingFinishersLetExactlyOneWinAndRunContinuationsOnce) {
  for (int round = 0; round < 50; ++round) {
    TaskCompletionSource<int> source;
    // Atomic because callbacks can run on several threads: early ones on the winner's thread, late
    // ones on the thread that registers them.
    std::atomic<int> runs{0};
    source.Task().OnCompleted([&] { runs++; });
    std::atomic<int> wins{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
      threads.emplace_back([&, i] {
        if (source.TrySetResult(i)) wins++;
        source.Task().OnCompleted([&] { runs++; });
      });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(wins.load(), 1);
    // One callback from before the race and one from each of the four threads make five, whether
    // they were registered before or after completion.
    EXPECT_EQ(runs.load(), 5);
  }
}

TEST(TaskTest, WaitNeverThrowsAndHonoursTimeout) {
  TaskCompletionSource<> source;
  // A timeout of zero only asks for the present state.
  EXPECT_FALSE(source.Task().Wait(0ms));
  EXPECT_FALSE(source.Task().Wait(1ms));
  source.SetException(std::make_exception_ptr(std::runtime_error("f")));
  // Waiting on a faulted task just returns; only reading the result would throw.
  EXPECT_NO_THROW(source.Task().Wait());
  EXPECT_TRUE(source.Task().Wait(0ms));
  EXPECT_TRUE(source.Task().Wait(-1ms));
  // Counts as reading the fault, so it is not reported when the task goes away.
  source.Task().Exception();
}

TEST(TaskTest, WaitReturnsWhenAnotherThreadFinishes) {
  TaskCompletionSource<int> source;
  std::thread finisher([&] { source.SetResult(9); });
  // The 30 seconds are an upper limit that turns a hang into a failure; normally the wait ends as
  // soon as the other thread finishes.
  EXPECT_TRUE(source.Task().Wait(30s));
  finisher.join();
  EXPECT_EQ(source.Task().Result(), 9);
}

// Swaps the shared hook for one that collects messages. The hook captures the fixture, so TearDown
// must restore the previous one before the fixture is destroyed.
class UnobservedHookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Setting a hook returns the one it replaces.
    _previous = SetUnobservedFaultHook([this](const std::vector<std::exception_ptr>& list) {
      for (const auto& e : list) _reported.push_back(Message(e));
    });
  }
  void TearDown() override { SetUnobservedFaultHook(std::move(_previous)); }
  std::vector<std::string> _reported;
  UnobservedFaultHook _previous;
};

// The inner braces destroy the only handle before the check, and that destruction triggers the
// report.
TEST_F(UnobservedHookTest, UnreadFaultIsReportedWhenTheTaskGoesAway) {
  { auto t = Task<>::FromException(std::make_exception_ptr(std::runtime_error("lost"))); }
  EXPECT_EQ(_reported, (std::vector<std::string>{"lost"}));
}

// Without a hook of its own the line is an engine error, so it reaches the file log as well as stderr.
TEST(UnobservedFaultTest, WithoutAHookTheFaultIsAnEngineError) {
  // A null hook selects the default report; the old hook is kept and put back before the check.
  UnobservedFaultHook previous = SetUnobservedFaultHook(nullptr);
  std::vector<std::string> errors;
  {
    CapturedErrors captured;
    { auto t = Task<>::FromException(std::make_exception_ptr(std::runtime_error("lost"))); }
    // Copied out because captured ends with this block.
    errors = captured.lines;
  }
  SetUnobservedFaultHook(std::move(previous));
  EXPECT_EQ(errors, (std::vector<std::string>{"Unobserved task fault: lost"}));
}

// Either way of reading, Exception or a throwing Result, is enough to mark the fault as seen.
TEST_F(UnobservedHookTest, ReadFaultIsNotReported) {
  {
    auto t = Task<int>::FromException(std::make_exception_ptr(std::runtime_error("seen")));
    EXPECT_EQ(t.Exception().size(), 1u);
  }
  {
    auto t = Task<int>::FromException(std::make_exception_ptr(std::runtime_error("seen")));
    EXPECT_THROW(t.Result(), std::runtime_error);
  }
  EXPECT_TRUE(_reported.empty());
}

TEST(TaskTest, RunExecutesOnAPoolThreadAndCarriesFaults) {
  const auto caller = std::this_thread::get_id();
  auto task = Task<>::Run([] { return std::this_thread::get_id(); });
  ASSERT_TRUE(task.Wait(30s));
  // Differing thread ids show that the work did not run inline in Run.
  EXPECT_NE(task.Result(), caller);

  auto failing = Task<>::Run([]() -> int { throw std::runtime_error("pool"); });
  ASSERT_TRUE(failing.Wait(30s));
  EXPECT_EQ(Message(failing.FirstException()), "pool");

  auto voidTask = Task<>::Run([] {});
  ASSERT_TRUE(voidTask.Wait(30s));
  EXPECT_TRUE(voidTask.IsCompletedSuccessfully());
}

TEST(TaskTest, RunUnwrapsATaskReturnedByTheWork) {
  TaskCompletionSource<int> inner;
  auto task = Task<>::Run([&] { return inner.Task(); });
  // The outer task stays pending as long as the task returned by the work does.
  EXPECT_FALSE(task.Wait(1ms));
  inner.SetResult(42);
  ASSERT_TRUE(task.Wait(30s));
  // The result is the inner int itself, not a task holding it.
  EXPECT_EQ(task.Result(), 42);
}

TEST(TaskTest, RunWithCanceledTokenDoesNotRun) {
  CancellationTokenSource cts;
  cts.Cancel();
  bool ran = false;
  auto task = Task<>::Run([&] { ran = true; }, cts.Token());
  // Checked without a Wait: the task is already canceled when Run returns.
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_FALSE(ran);
}

TEST(TaskTest, DelayCompletesWhenTheClockReachesTheDueTime) {
  ManualClock clock;
  auto delay = Task<>::Delay(2s, {}, &clock);
  EXPECT_FALSE(delay.IsCompleted());
  // One millisecond short of the two seconds; the next advance lands exactly on the due time,
  // which is enough to fire.
  clock.Advance(1999ms);
  EXPECT_FALSE(delay.IsCompleted());
  clock.Advance(1ms);
  EXPECT_TRUE(delay.IsCompletedSuccessfully());
  EXPECT_EQ(clock.PendingTimers(), 0u);
}

TEST(TaskTest, EveryTokenCallbackRunsEvenWhenOneThrows) {
  CancellationTokenSource cts;
  std::vector<int> ran;
  cts.Token().Register([&] { ran.push_back(1); });
  cts.Token().Register([&] { throw std::runtime_error("callback"); });
  cts.Token().Register([&] { ran.push_back(3); });
  auto removed = cts.Token().Register([&] { ran.push_back(4); });
  // Removes the fourth callback before the cancellation, so 4 is missing from the list below.
  removed.Dispose();
  // The exception comes out of Cancel only after the remaining callbacks have run, which is why 3
  // is recorded.
  EXPECT_THROW(cts.Cancel(), std::runtime_error);
  EXPECT_EQ(ran, (std::vector<int>{1, 3}));
  bool late = false;
  cts.Token().Register([&] { late = true; });  // after cancellation: runs at once
  EXPECT_TRUE(late);
  // A second Cancel does not run the callbacks again, so the throwing one stays silent.
  EXPECT_NO_THROW(cts.Cancel());
}

TEST(TaskTest, CancelAfterUsesTheGivenClock) {
  ManualClock clock;
  CancellationTokenSource cts;
  cts.CancelAfter(3s, &clock);
  // Two of the three seconds are not enough; the further second completes them.
  clock.Advance(2s);
  EXPECT_FALSE(cts.IsCancellationRequested());
  clock.Advance(1s);
  EXPECT_TRUE(cts.IsCancellationRequested());
}

TEST(TaskTest, DelayIsCanceledByItsTokenAndStopsItsTimer) {
  ManualClock clock;
  CancellationTokenSource cts;
  auto delay = Task<>::Delay(5s, cts.Token(), &clock);
  cts.Cancel();
  EXPECT_TRUE(delay.IsCanceled());
  // Canceling also removes the timer from the clock, so nothing is left to fire at the due time.
  EXPECT_EQ(clock.PendingTimers(), 0u);
  // Passing the due time must not change a final state.
  clock.Advance(10s);
  EXPECT_TRUE(delay.IsCanceled());
}

TEST(TaskTest, DelayOfZeroOrWithCanceledTokenFinishesAtOnce) {
  ManualClock clock;
  // No Advance is needed: a zero delay never waits for the clock.
  EXPECT_TRUE(Task<>::Delay(0s, {}, &clock).IsCompletedSuccessfully());
  CancellationTokenSource cts;
  cts.Cancel();
  EXPECT_TRUE(Task<>::Delay(1s, cts.Token(), &clock).IsCanceled());
}

TEST(TaskTest, DelayOnTheSystemClockFinishes) {
  auto delay = Task<>::Delay(1ms);
  // This delay runs on real time, so the test has to wait for it.
  EXPECT_TRUE(delay.Wait(30s));
  EXPECT_TRUE(delay.IsCompletedSuccessfully());
}

TEST(TaskTest, WhenAllFaultBeatsCancellationAndKeepsEveryException) {
  TaskCompletionSource<> a, b, c;
  auto all = Task<>::WhenAll({a.Task(), b.Task(), c.Task()});
  b.SetCanceled();
  c.SetException(std::make_exception_ptr(std::runtime_error("c")));
  // Two inputs have already failed, yet the combined task waits for the last one.
  EXPECT_FALSE(all.IsCompleted());
  a.SetException(std::make_exception_ptr(std::runtime_error("a")));
  ASSERT_TRUE(all.IsFaulted());
  auto exceptions = all.Exception();
  // The canceled input adds no exception, and the faults come in input order although c failed
  // before a.
  ASSERT_EQ(exceptions.size(), 2u);
  EXPECT_EQ(Message(exceptions[0]), "a");  // input order
  EXPECT_EQ(Message(exceptions[1]), "c");
}

TEST(TaskTest, WhenAllCanceledWhenNoneFaulted) {
  auto all = Task<>::WhenAll({Task<>::CompletedTask(), Task<>::FromCanceled()});
  EXPECT_TRUE(all.IsCanceled());
  // With no inputs there is nothing to wait for, so the combined task succeeds at once.
  EXPECT_TRUE(Task<>::WhenAll(std::vector<Task<>>{}).IsCompletedSuccessfully());
}

TEST(TaskTest, TypedWhenAllKeepsInputOrder) {
  TaskCompletionSource<int> a, b;
  auto all = Task<>::WhenAll(std::vector<Task<int>>{a.Task(), b.Task()});
  // Finished in reverse, so a result collected in finishing order would be {2, 1}.
  b.SetResult(2);
  a.SetResult(1);
  ASSERT_TRUE(all.IsCompletedSuccessfully());
  EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));
}

TEST(TaskTest, WhenAnyTakesTheFirstFinisherWhateverItsState) {
  TaskCompletionSource<int> a, b;
  auto any = Task<>::WhenAny(std::vector<Task<int>>{a.Task(), b.Task()});
  b.SetException(std::make_exception_ptr(std::runtime_error("b")));
  a.SetResult(1);
  // The combined task succeeds although its winner faulted; its result is the winning task, whose
  // own state the caller must check.
  ASSERT_TRUE(any.IsCompletedSuccessfully());
  EXPECT_EQ(any.Result(), b.Task());
  // Reads the fault so that it is not reported as unobserved.
  b.Task().Exception();

  // Both are finished already, so the first in the list wins.
  auto already = Task<>::WhenAny({Task<>::FromCanceled(), Task<>::CompletedTask()});
  EXPECT_TRUE(already.Result().IsCanceled());

  EXPECT_THROW(Task<>::WhenAny(std::vector<Task<>>{}), std::invalid_argument);
  // A default-constructed task among the inputs is refused, just like an empty list.
  EXPECT_THROW(Task<>::WhenAny(std::vector<Task<>>{Task<>()}), std::invalid_argument);
}

TEST(TaskTest, TypedTaskIsUsableAsUntyped) {
  TaskCompletionSource<std::string> source;
  Task<> untyped = source.Task();
  // The conversion shares the underlying task instead of making a new one, so the two compare
  // equal and finish together.
  EXPECT_EQ(untyped, source.Task());
  bool saw = false;
  untyped.ContinueWith([&](const Task<>& t) { saw = t.IsCompletedSuccessfully(); });
  source.SetResult("v");
  EXPECT_TRUE(saw);
}

// Each link finishes inside the previous link's finishing call; a chain this long overflowed the
// stack when it ran by recursion.
TEST(TaskTest, LongChainRegisteredOnAPendingTaskCompletesWhenTheTaskDoes) {
  TaskCompletionSource<int> source;
  Task<int> task = source.Task();
  constexpr int links = 200000;
  for (int i = 0; i < links; ++i) {
    // Only the newest handle is kept here; the earlier links are held by the chain itself.
    task = task.ContinueWith([](const Task<int>& t) { return t.Result() + 1; });
  }
  source.SetResult(0);
  ASSERT_TRUE(task.IsCompleted());
  // The chain starts at 0 and each of the 200000 links adds 1.
  EXPECT_EQ(task.Result(), links);
}

// Each pending link's continuation owns the next link; freed by recursion, a chain this long
// overflowed the stack.
TEST(TaskTest, LongPendingChainIsFreedWhenNothingCompletesIt) {
  struct Case {
    const char* name;
    bool keepLastLink;
  };
  const Case cases[] = {{"every handle dropped", false}, {"the last link kept", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared outside the block, so a kept link outlives the source and all other handles.
    Task<int> last;
    {
      // The source ends with the block without ever being finished, which sets off the freeing of
      // the chain.
      auto source = std::make_unique<TaskCompletionSource<int>>();
      Task<int> task = source->Task();
      for (int i = 0; i < 300000; ++i) {
        task = task.ContinueWith([](const Task<int>& t) { return t.Result() + 1; });
      }
      if (c.keepLastLink) { last = task; }
    }
    // Nothing can finish this link any more; it simply stays pending.
    if (c.keepLastLink) { EXPECT_FALSE(last.IsCompleted()); }
  }
}

TEST(TaskTest, LongChainRegisteredOnFinishedTasksCompletes) {
  Task<int> task = Task<int>::FromResult(0);
  for (int i = 0; i < 10000; ++i) {
    // Each link runs at once on a finished task and is finished itself when the next is added, so
    // no pending chain builds up.
    task = task.ContinueWith([](const Task<int>& t) { return t.Result() + 1; });
  }
  EXPECT_EQ(task.Result(), 10000);
}

}  // namespace
