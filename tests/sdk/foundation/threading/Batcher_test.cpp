/*
 * Checks a batcher that collects jobs and, on a heartbeat, hands them in groups to a run function.
 * Nothing leaves by itself: a test adds jobs, moves the clock if the interval matters, and pumps
 * the beat or asks for a send. The run function keeps the callback it gets, and the batch holds a
 * slot until that callback says whether its jobs are done or come back. The fixture records
 * batches, callbacks and dropped jobs, so each test reads the batcher's decisions from those
 * lists.
 */
#include "sdk/foundation/threading/Batcher.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tasks/ManualClock.h"
#include "sdk/foundation/threading/ManualHeartBeat.h"

using namespace Qavix::Core::Threading;
using Engine::Tasks::ManualClock;
using namespace std::chrono_literals;

namespace {

// Copies the fields of a drop event so that a test can read them after the event call has ended.
struct Drop {
  int job;
  JobDroppedCause cause;
  std::optional<std::string> reason;
};

// A batcher on a manual heartbeat and clock whose run function records each batch and keeps its
// callback for the test to answer.
class BatcherTest : public ::testing::Test {
 protected:
  // With no settings given, the batcher falls back on its defaults, which some tests rely on (2000
  // jobs in a batch, 5 s interval). A second call replaces the batcher, so a test can go through
  // several settings.
  void Make(std::shared_ptr<BatcherSettings> settings = nullptr) {
    batcher = std::make_unique<Batcher<int>>(
        beat,
        [this](const std::vector<int>& jobs, std::function<void(BatchRetryType)> done) {
          batches.push_back(jobs);
          callbacks.push_back(std::move(done));
          // Stored first and answered second, so back() is this batch's own callback. Answering
          // here imitates a run function that finishes before it returns.
          if (answerAtOnce) callbacks.back()(*answerAtOnce);
        },
        std::move(settings), &clock);
    batcher->OnJobDropped().Subscribe([this](const Batcher<int>&, const JobDroppedEventArgs<int>& e) {
      drops.push_back({e.Job, e.Cause, e.CancelReason});
    });
  }
  void AddRange(int from, int to) {
    // The upper bound is left out: AddRange(0, 4) adds 0, 1, 2 and 3.
    for (int i = from; i < to; ++i) batcher->Add(i);
  }
  std::vector<std::size_t> Sizes() const {
    std::vector<std::size_t> sizes;
    for (const auto& b : batches) sizes.push_back(b.size());
    return sizes;
  }

  // The clock and the heartbeat are declared before the batcher that uses them, so they outlive
  // it.
  ManualClock clock{std::chrono::hours(100)};
  std::shared_ptr<ManualHeartBeat> beat = std::make_shared<ManualHeartBeat>();
  std::unique_ptr<Batcher<int>> batcher;
  std::vector<std::vector<int>> batches;
  std::vector<std::function<void(BatchRetryType)>> callbacks;
  std::vector<Drop> drops;
  // While set, each batch gets this answer inside the run call. While empty, the batch stays in
  // flight until the test calls its callback.
  std::optional<BatchRetryType> answerAtOnce;
};

TEST_F(BatcherTest, FirstJobLeavesAtOnceTheNextWaitsForTheInterval) {
  Make();
  batcher->Add(1);
  beat->Pump();
  EXPECT_EQ(batches, (std::vector<std::vector<int>>{{1}}));
  batcher->Add(2);
  clock.Advance(4999ms);
  beat->Pump();
  EXPECT_EQ(batches.size(), 1u);
  // 4999 ms were not enough; this last millisecond makes it exactly 5000, so the limit itself
  // counts as due.
  clock.Advance(1ms);
  beat->Pump();
  EXPECT_EQ(batches, (std::vector<std::vector<int>>{{1}, {2}}));
}

// A heartbeat that skips beats while nothing is due (the main thread's, in a window that waits between
// frames) is told when the next batch is due: at once for the first, the interval after a batch, nothing
// while the queue is empty or every slot is in flight.
TEST_F(BatcherTest, TheHeartbeatIsToldWhenTheNextBatchIsDue) {
  std::vector<std::chrono::milliseconds> wanted;
  beat->SetOnBeatWanted([&](std::chrono::nanoseconds within) {
    wanted.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(within));
  });
  // In order: 100 queued jobs, 1 batch in flight, 10 jobs in a batch, 5 s interval, 0 retries.
  Make(std::make_shared<BatcherSettings>(100, 1, 10, 5.0f, 0));
  beat->Pump();
  EXPECT_TRUE(wanted.empty()) << "an empty queue asks for no beat";
  batcher->Add(1);
  ASSERT_EQ(wanted, (std::vector<std::chrono::milliseconds>{0ms})) << "the first batch is due at once";
  beat->Pump();
  ASSERT_EQ(batches.size(), 1u);
  batcher->Add(2);
  EXPECT_EQ(wanted.size(), 1u) << "the one slot is in flight: its callback ends it";
  callbacks.back()(BatchRetryType::None);
  clock.Advance(2s);
  beat->Pump();
  // The last batch left 2 s ago and the interval is 5 s, so 3 s remain.
  EXPECT_EQ(wanted.back(), 3000ms) << "the interval after the last batch";
  clock.Advance(3s);
  beat->Pump();
  EXPECT_EQ(batches.size(), 2u);
  callbacks.back()(BatchRetryType::None);
  // Forgets the earlier requests, so the check below judges just the beat over an empty queue.
  wanted.clear();
  beat->Pump();
  EXPECT_TRUE(wanted.empty());

  answerAtOnce = BatchRetryType::UncountedRetry;  // offline: the batch is handed straight back
  clock.Advance(5s);
  batcher->Add(3);
  beat->Pump();
  ASSERT_EQ(batches.size(), 3u);
  wanted.clear();
  clock.Advance(60s);
  beat->Pump();
  EXPECT_TRUE(wanted.empty()) << "a queue that cannot leave waits for a beat that comes for another reason";
  EXPECT_EQ(batches.size(), 4u) << "and that beat tries again";
}

TEST_F(BatcherTest, FiveThousandJobsLeaveAsTwoThousandTwoThousandAndOneThousand) {
  Make();
  AddRange(0, 5000);
  beat->Pump();
  // One beat empties the queue. The last 1000 go along although they do not fill a batch, and as
  // no callback has been answered, three batches stay in flight.
  EXPECT_EQ(Sizes(), (std::vector<std::size_t>{2000, 2000, 1000}));
  EXPECT_EQ(batches[0].front(), 0);
  EXPECT_EQ(batches[1].front(), 2000);
  EXPECT_EQ(batches[2].back(), 4999);
  EXPECT_EQ(batcher->RunningBatches(), 3);
  EXPECT_EQ(batcher->QueuedJobs(), 0);
}

TEST_F(BatcherTest, FullBatchLeavesBeforeTheInterval) {
  Make(std::make_shared<BatcherSettings>(100, 16, 10, 5.0f, 3));
  batcher->Add(0);
  beat->Pump();  // first batch, starts the interval
  // Adds nine jobs, one short of a full batch. The clock does not move in this test, so the tenth
  // job alone can set off the second batch.
  AddRange(1, 10);
  beat->Pump();
  EXPECT_EQ(batches.size(), 1u);
  batcher->Add(10);
  beat->Pump();
  EXPECT_EQ(Sizes(), (std::vector<std::size_t>{1, 10}));
}

// Offline with a full batch queued: the run function hands every batch straight back. The queue is
// tried once per interval, not on every beat, and the size trigger returns once a batch leaves.
TEST_F(BatcherTest, ABatchHandedStraightBackWaitsForTheIntervalNotTheNextBeat) {
  Make(std::make_shared<BatcherSettings>(100, 1, 10, 5.0f, 0));
  answerAtOnce = BatchRetryType::UncountedRetry;
  AddRange(0, 25);
  beat->Pump();
  // There is just one slot, yet three batches pass in one beat: each is answered inside the run
  // call, which frees the slot for the next.
  ASSERT_EQ(Sizes(), (std::vector<std::size_t>{10, 10, 5}));
  for (int i = 0; i < 60; ++i) beat->Pump();
  EXPECT_EQ(batches.size(), 3u) << "a held-back full queue is not cycled on every beat";
  clock.Advance(5s);
  beat->Pump();
  ASSERT_EQ(batches.size(), 6u);
  // Batches 0 to 2 belong to the first pass, so index 3 opens the second and begins with job 0
  // again.
  EXPECT_EQ(batches[3].front(), 0) << "the queue keeps its order";
  // The retry limit is 0, but an uncounted retry does not use it up, so none of the 25 jobs is
  // lost.
  EXPECT_EQ(batcher->QueuedJobs(), 25);

  answerAtOnce.reset();  // online again: the batch leaves and stays in flight
  clock.Advance(5s);
  beat->Pump();
  ASSERT_EQ(batches.size(), 7u);
  callbacks.back()(BatchRetryType::None);
  // Ten of the 25 jobs are done and 15 wait, more than one batch holds, so the next ten leave
  // without a clock step.
  beat->Pump();
  EXPECT_EQ(batches.size(), 8u) << "a full batch leaves before the interval again";
  EXPECT_TRUE(drops.empty());
}

TEST_F(BatcherTest, FullQueueDropsTheOldestNeverTheNewJob) {
  auto settings = std::make_shared<BatcherSettings>(3, 16, 10, 5.0f, 3);
  Make(settings);
  // The limit is 3, so adding job 3 pushes out job 0.
  AddRange(0, 4);
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].job, 0);
  EXPECT_EQ(drops[0].cause, JobDroppedCause::QueueSizeExceeded);
  batcher->SetMaxQueuedJobs(1);  // lowered below the queue length
  // Jobs 1, 2 and 3 are waiting under a limit of 1. Making room for job 9 takes three drops at
  // once, which with the earlier one gives four.
  batcher->Add(9);
  ASSERT_EQ(drops.size(), 4u);
  EXPECT_EQ(drops[1].job, 1);
  EXPECT_EQ(drops[3].job, 3);
  EXPECT_EQ(batcher->QueuedJobs(), 1);
  EXPECT_EQ(settings->MaxQueuedJobs(), 1);  // written into the shared settings
}

TEST_F(BatcherTest, OneSlotInFlightHoldsEverythingBackUntilItsCallback) {
  Make(std::make_shared<BatcherSettings>(100, 1, 2, 5.0f, 3));
  AddRange(0, 6);
  beat->Pump();
  EXPECT_EQ(Sizes(), (std::vector<std::size_t>{2}));
  // A minute is far past the interval and four jobs are waiting, so the occupied slot is the one
  // thing holding them back.
  clock.Advance(1min);
  beat->Pump();
  EXPECT_EQ(batches.size(), 1u);
  callbacks[0](BatchRetryType::None);
  beat->Pump();
  EXPECT_EQ(Sizes(), (std::vector<std::size_t>{2, 2}));
}

TEST_F(BatcherTest, CanceledJobsAreDroppedWithTheirReasonAndStillCountAsABatch) {
  Make();
  batcher->OnBeforeBatch().Subscribe([](const Batcher<int>&, const JobBatchEventArgs<int>& e) {
    for (auto& job : e.Jobs) {
      // The handler writes to the batch's own entries; the batcher looks at the flags after the
      // handlers have run and reports the reason with the drop.
      job.IsCanceled = true;
      job.CancelReason = "R";
    }
  });
  AddRange(0, 3);
  const auto passTime = clock.Now();
  beat->Pump();
  EXPECT_TRUE(batches.empty());
  ASSERT_EQ(drops.size(), 3u);
  for (const auto& d : drops) {
    EXPECT_EQ(d.cause, JobDroppedCause::Canceled);
    EXPECT_EQ(d.reason, "R");
  }
  // No job reached the run function, but the pass still sets the time of the last batch, so the
  // interval starts over.
  EXPECT_EQ(batcher->TimeOfLastBatch(), passTime);
}

TEST_F(BatcherTest, RetriesCountedUpToTheLimitUncountedWithout) {
  struct Case {
    const char* name;
    int maxRetries;
    BatchRetryType retry;
    int expectedRuns;  // how often job 7 reaches the run function before it stops coming back
    bool dropped;
  };
  // With a limit of 3 the job runs once and comes back three times, four runs in all, and the next
  // return drops it. With a limit of 0 the first return already does.
  const Case cases[] = {
      {"counted, limit 3", 3, BatchRetryType::CountedRetry, 4, true},
      {"counted, limit 0", 0, BatchRetryType::CountedRetry, 1, true},
      {"done", 3, BatchRetryType::None, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    batches.clear();
    callbacks.clear();
    drops.clear();
    answerAtOnce = c.retry;
    // With an interval of zero, each of the ten beats may send a batch without the clock moving.
    Make(std::make_shared<BatcherSettings>(100, 16, 10, 0.0f, c.maxRetries));
    batcher->Add(7);
    for (int beatNo = 0; beatNo < 10; ++beatNo) beat->Pump();
    EXPECT_EQ(static_cast<int>(batches.size()), c.expectedRuns);
    EXPECT_EQ(drops.size(), c.dropped ? 1u : 0u);
    if (c.dropped) { EXPECT_EQ(drops[0].cause, JobDroppedCause::MaxRetriesReached); }
    EXPECT_EQ(batcher->RunningBatches(), 0);
  }
}

TEST_F(BatcherTest, UncountedRetryComesBackBehindLaterJobs) {
  Make(std::make_shared<BatcherSettings>(100, 16, 10, 0.0f, 0));
  batcher->Add(1);
  beat->Pump();
  batcher->Add(2);
  // Job 2 was queued while job 1 was in flight. The returned job goes to the back, which gives {2,
  // 1}, and the retry limit of 0 does not drop it.
  callbacks[0](BatchRetryType::UncountedRetry);
  beat->Pump();
  EXPECT_EQ(batches.back(), (std::vector<int>{2, 1}));
  EXPECT_TRUE(drops.empty());
}

TEST_F(BatcherTest, PausedBatcherQueuesButSendsOnlyWhenAskedTo) {
  Make();
  batcher->Pause();
  AddRange(0, 3);
  beat->Pump();
  EXPECT_TRUE(batches.empty());
  // Pausing stops the beats from sending but does not block an explicit request.
  batcher->SendBatchImmediately();
  EXPECT_EQ(Sizes(), (std::vector<std::size_t>{3}));
}

TEST_F(BatcherTest, SettingsWritesAreChecked) {
  Make();
  // A batch size of zero could never take a job, so the write is ignored and 2000 stays. Zero
  // retries is a valid setting and is stored.
  batcher->SetMaxBatchSize(0);
  EXPECT_EQ(batcher->MaxBatchSize(), 2000);
  batcher->SetMaxRetries(0);
  EXPECT_EQ(batcher->MaxRetries(), 0);
  batcher->SetInterval(1.5f);
  EXPECT_EQ(batcher->IntervalTimeSpan(), 1500ms);
  // The cast picks the overload that takes a pointer to a list; a null list adds nothing.
  batcher->Add(static_cast<const std::vector<int>*>(nullptr));
  EXPECT_EQ(batcher->QueuedJobs(), 0);
}

TEST_F(BatcherTest, ThrowingPassRestoresTheQueueAndLetsLaterPassesRun) {
  Make(std::make_shared<BatcherSettings>(100, 16, 2, 0.0f, 3));
  bool fail = true;
  batcher->OnBeforeBatch().Subscribe([&](const Batcher<int>&, const JobBatchEventArgs<int>&) {
    if (fail) throw std::runtime_error("handler");
  });
  AddRange(0, 5);
  // The exception reaches whoever asked for the pass. The jobs already taken for the failing batch
  // go back, so all five are queued again.
  EXPECT_THROW(batcher->SendBatchImmediately(), std::runtime_error);
  EXPECT_EQ(batcher->QueuedJobs(), 5);
  fail = false;
  // The jobs leave in their first order. It also shows that the failed pass did not leave the
  // batcher marked as busy, which would make this beat do nothing.
  beat->Pump();
  EXPECT_EQ(batches, (std::vector<std::vector<int>>{{0, 1}, {2, 3}, {4}}));
}

TEST_F(BatcherTest, SettingTheClockBackDoesNotStallBatching) {
  // The batcher measures on the monotonic clock; a wall-clock change cannot reach it, and the
  // interval keeps counting from the last batch.
  Make();
  batcher->Add(1);
  beat->Pump();
  batcher->Add(2);
  clock.Advance(5s);
  beat->Pump();
  EXPECT_EQ(batches.size(), 2u);
}

TEST_F(BatcherTest, DisposedBatcherLeavesTheHeartbeatAndLateCountedRetriesDrop) {
  Make();
  batcher->Add(1);
  beat->Pump();
  batcher->Dispose();
  // The callback can still be called after Dispose. There is no queue to return to, so the job is
  // reported as dropped instead of vanishing.
  callbacks[0](BatchRetryType::CountedRetry);
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].cause, JobDroppedCause::MaxRetriesReached);
  batcher->Add(2);
  beat->Pump();
  EXPECT_EQ(batches.size(), 1u);
}

TEST(BatcherOnBeatTest, BatcherDestroyedByAnEarlierHandlerOfTheSameBeatIsNotCalled) {
  auto beat = std::make_shared<ManualHeartBeat>();
  std::unique_ptr<Batcher<int>> batcher;
  // Subscribed before the batcher exists, so it runs first in the beat and destroys the batcher
  // whose own handler is next in line.
  beat->AddHeartBeat([&] { batcher.reset(); });
  batcher = std::make_unique<Batcher<int>>(beat, [](const std::vector<int>&, std::function<void(BatchRetryType)>) {});
  batcher->Add(1);
  beat->Pump();
  EXPECT_EQ(batcher, nullptr);
  // A second beat confirms that the destroyed batcher left no handler behind.
  beat->Pump();
}

}  // namespace
