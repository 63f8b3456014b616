/*
 * Checks a worker that runs posted actions in order away from the posting thread, blocks the
 * poster when it is full, carries on after an action throws, and drains its queue before it stops.
 */
#include "sdk/services/track/FileJobWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <vector>

namespace Qavix::Qdk::Services::Track {
namespace {

TEST(FileJobWorkerTest, RunsActionsInPostingOrder) {
  FileJobWorker worker(1000);
  std::vector<int> order;
  for (int i = 0; i < 100; ++i) worker.Invoke([&order, i] { order.push_back(i); });
  worker.WaitToFinish();
  ASSERT_EQ(order.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
}

TEST(FileJobWorkerTest, ThrowingActionDoesNotStopLaterOnes) {
  FileJobWorker worker(4);
  std::atomic<int> ran{0};
  worker.Invoke([] { throw std::runtime_error("disk"); });
  worker.Invoke([&] { ++ran; });
  worker.WaitToFinish();
  EXPECT_EQ(ran.load(), 1);
}

TEST(FileJobWorkerTest, PosterBlocksAtCapacityUntilAnActionFinishes) {
  FileJobWorker worker(2);
  std::promise<void> release;
  auto gate = release.get_future().share();
  // This action keeps its place while it is blocked, so with one more queued the capacity of 2 is
  // used up and the third post has to wait.
  worker.Invoke([gate] { gate.wait(); });
  worker.Invoke([] {});
  std::atomic<bool> thirdPosted{false};
  auto poster = std::async(std::launch::async, [&] {
    worker.Invoke([] {});
    thirdPosted = true;
  });
  EXPECT_EQ(poster.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
  EXPECT_FALSE(thirdPosted.load());
  release.set_value();
  poster.get();
  worker.WaitToFinish();
  EXPECT_TRUE(thirdPosted.load());
}

TEST(FileJobWorkerTest, StopRunsWhatIsQueuedThenRefusesNewWork) {
  std::atomic<int> ran{0};
  FileJobWorker worker(100);
  for (int i = 0; i < 10; ++i) worker.Invoke([&] { ++ran; });
  worker.Stop();
  EXPECT_EQ(ran.load(), 10);
  // The false result tells the poster that the action was refused and will not run.
  EXPECT_FALSE(worker.Invoke([&] { ++ran; }));
}

TEST(FileJobWorkerTest, NestedPostRunsAtOnce) {
  FileJobWorker worker(1);
  std::vector<int> order;
  worker.Invoke([&] {
    order.push_back(1);
    // The running action fills the only place. Waiting for room from inside it would never end, so
    // the nested action runs inline, giving 1, 2, 3.
    worker.Invoke([&] { order.push_back(2); });
    order.push_back(3);
  });
  worker.WaitToFinish();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace Qavix::Qdk::Services::Track
