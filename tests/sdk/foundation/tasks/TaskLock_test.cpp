/*
 * Checks a queue that runs asynchronous jobs one at a time: Lock takes a creator and returns a
 * task that takes on the outcome of the task the creator makes. Several tests hold the queue shut
 * with an unset TaskCompletionSource, line up more jobs behind it, then set the source and look at
 * what ran before SetResult returned. The hand-over from job to job happens inside that completing
 * call, so the single-threaded tests need no waiting. The last two tests bring in pool threads and
 * therefore wait, with a time limit, before they read results.
 */
#include "sdk/foundation/tasks/TaskLock.h"
#include "tests/engine/tasks/ExceptionText.h"

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using Engine::Tasks::Task;
using Engine::Tasks::TaskCompletionSource;
using Qavix::Core::Tasks::TaskLock;

namespace {

using Engine::Tasks::Testing::Message;

TEST(TaskLockTest, JobsStartOnlyAfterThePreviousJobFinished) {
  TaskLock lock;
  std::vector<TaskCompletionSource<int>> jobs(3);
  std::vector<int> started;
  std::vector<Task<int>> callers;
  for (int i = 0; i < 3; ++i) {
    // The index is captured by value because creators 1 and 2 run long after the loop variable has
    // gone.
    callers.push_back(lock.Lock([&, i] {
      started.push_back(i);
      return jobs[i].Task();
    }));
  }
  // Job 0 is still pending, so the other two are held as creators that have not been called yet.
  EXPECT_EQ(started, (std::vector<int>{0}));
  jobs[0].SetResult(10);
  // Creator 1 ran inside SetResult(10), but its own task is still open, which is why its caller is
  // not completed below.
  EXPECT_EQ(started, (std::vector<int>{0, 1}));
  EXPECT_EQ(callers[0].Result(), 10);
  EXPECT_FALSE(callers[1].IsCompleted());
  jobs[1].SetResult(11);
  EXPECT_EQ(started, (std::vector<int>{0, 1, 2}));
  jobs[2].SetResult(12);
  EXPECT_EQ(callers[2].Result(), 12);
  EXPECT_EQ(lock.QueuedCount(), 0u);
}

TEST(TaskLockTest, FaultAndCancellationReachTheCallerAndTheQueueMovesOn) {
  TaskLock lock;
  // Each of these jobs has ended by the time its creator returns. The lock has to free itself
  // after a fault and after a cancellation too, or the third creator would never run.
  auto faulted =
      lock.Lock([] { return Task<int>::FromException(std::make_exception_ptr(std::runtime_error("disk"))); });
  auto canceled = lock.Lock([] { return Task<>::FromCanceled(); });
  auto next = lock.Lock([] { return Task<std::string>::FromResult("ok"); });
  ASSERT_TRUE(faulted.IsFaulted());
  EXPECT_EQ(Message(faulted.FirstException()), "disk");
  EXPECT_TRUE(canceled.IsCanceled());
  EXPECT_EQ(next.Result(), "ok");
}

TEST(TaskLockTest, ThrowingCreatorFaultsItsCallerAndDoesNotBlockTheLock) {
  TaskLock lock;
  TaskCompletionSource<> first;
  lock.Lock([&] { return first.Task(); });
  // This creator throws before any task exists. It runs from within first.SetResult(), so the
  // exception has to be stored in the caller's task instead of escaping there.
  auto throwing = lock.Lock([]() -> Task<int> { throw std::logic_error("creator"); });
  auto after = lock.Lock([] { return Task<int>::FromResult(3); });
  first.SetResult();
  ASSERT_TRUE(throwing.IsFaulted());
  EXPECT_EQ(Message(throwing.FirstException()), "creator");
  EXPECT_EQ(after.Result(), 3);
}

TEST(TaskLockTest, FinishedJobCompletesTheCallerBeforeLockReturns) {
  TaskLock lock;
  auto caller = lock.Lock([] { return Task<bool>::FromResult(true); });
  EXPECT_TRUE(caller.IsCompletedSuccessfully());
  EXPECT_TRUE(caller.Result());
  EXPECT_EQ(lock.QueuedCount(), 0u);
}

TEST(TaskLockTest, UntypedJobGivesFlagTask) {
  TaskLock lock;
  auto plain = lock.Lock([] { return Task<>::CompletedTask(); });
  EXPECT_TRUE(plain.IsCompletedSuccessfully());
  // An untyped job has no value to pass on, so its caller gets a flag, which is false after plain
  // success.
  EXPECT_FALSE(plain.Result());
}

TEST(TaskLockTest, LockInsideACallersContinuationQueuesBehindWaitingJobs) {
  TaskLock lock;
  TaskCompletionSource<int> first;
  std::vector<std::string> order;
  auto callerOne = lock.Lock([&] {
    order.push_back("one");
    return first.Task();
  });
  lock.Lock([&] {
    order.push_back("two");
    return Task<int>::FromResult(2);
  });
  // The caller's task completes before the next creator is started, while the lock still counts as
  // taken. The nested Lock therefore joins the queue behind "two" instead of running its creator
  // on the spot.
  callerOne.OnCompleted([&] {
    order.push_back("continuation");
    lock.Lock([&] {
      order.push_back("three");
      return Task<int>::FromResult(3);
    });
  });
  first.SetResult(1);
  EXPECT_EQ(order, (std::vector<std::string>{"one", "continuation", "two", "three"}));
}

TEST(TaskLockTest, ManyFinishedJobsQueuedBehindARunningOneDoNotNest) {
  TaskLock lock;
  TaskCompletionSource<int> gate;
  lock.Lock([&] { return gate.Task(); });
  constexpr int kJobs = 20000;
  int ran = 0;
  Task<int> last;
  for (int i = 0; i < kJobs; ++i) {
    last = lock.Lock([&ran, i] {
      ++ran;
      return Task<int>::FromResult(i);
    });
  }
  // One call drains 20000 finished jobs. Starting each job from the completion of the one before
  // would deepen the stack with every job, so the queue has to be walked in a loop.
  gate.SetResult(-1);
  EXPECT_EQ(ran, kJobs);
  EXPECT_EQ(last.Result(), kJobs - 1);
  EXPECT_EQ(lock.QueuedCount(), 0u);
}

TEST(TaskLockTest, CallerContinuationRunsOnThePoolThreadThatFinishedTheJob) {
  TaskLock lock;
  TaskCompletionSource<> gate;
  auto caller = lock.Lock([&] {
    return Task<>::Run([&] {
      // Keeps the job open until the continuation below is attached. If the job ended first, the
      // continuation could run on the test's own thread.
      gate.Task().Wait();
      return std::this_thread::get_id();
    });
  });
  std::thread::id continuationThread;
  auto done =
      caller.ContinueWith([&](const Task<std::thread::id>&) { continuationThread = std::this_thread::get_id(); });
  gate.SetResult();
  ASSERT_TRUE(done.Wait(std::chrono::seconds(30)));
  EXPECT_EQ(continuationThread, caller.Result());
  EXPECT_NE(continuationThread, std::this_thread::get_id());
}

TEST(TaskLockTest, PoolThreadsQueueAndFinishJobsOneAtATime) {
  TaskLock lock;
  std::atomic<int> running{0};
  std::atomic<int> maxRunning{0};
  std::atomic<int> done{0};
  std::vector<Task<int>> callers;
  std::mutex callersMutex;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 50; ++i) {
        auto caller = lock.Lock([&] {
          const int now = ++running;
          int seen = maxRunning.load();
          // A failed exchange reloads seen, so the loop ends once this thread has stored its value
          // or another has stored one at least as high.
          while (now > seen && !maxRunning.compare_exchange_weak(seen, now)) {}
          // The count went up in the creator and comes down here on the pool, so it spans the
          // whole job, including the time between the two.
          return Task<>::Run([&] {
            --running;
            return ++done;
          });
        });
        std::lock_guard g(callersMutex);
        callers.push_back(caller);
      }
    });
  }
  for (auto& t : threads) t.join();
  // Joining the threads proves only that 4 x 50 = 200 jobs were queued; the pool may still be
  // working through them.
  for (auto& c : callers) ASSERT_TRUE(c.Wait(std::chrono::seconds(30)));
  EXPECT_EQ(done.load(), 200);
  EXPECT_EQ(maxRunning.load(), 1);
}

}  // namespace
