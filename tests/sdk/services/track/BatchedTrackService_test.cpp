/*
 * Runs the batching service on a manual clock and heartbeat, with requests answered by hand. A
 * logged call is first kept in the normal or high-priority storage; a beat forms a batch and hands
 * it to the scripted track service, where it stays pending until Deliver, FailRetryable,
 * FailForGood or Fault settles it. The batching service then ends the stored batch, queues the
 * calls again for a retry, or reports them dropped. Drop events, flush events and storage counts
 * together show what became of the calls.
 */
#include "sdk/services/track/BatchedTrackService.h"

#include <gtest/gtest.h>

#include "TrackTestDoubles.h"
#include "engine/tasks/ManualClock.h"
#include "sdk/foundation/log/Config.h"
#include "sdk/foundation/threading/ManualHeartBeat.h"
#include "support/ResultMatchers.h"

namespace Qavix::Qdk::Services::Track {
namespace {

using namespace std::chrono_literals;
using Qavix::Core::Threading::BatcherSettings;

// Gives 7 from every method but RefreshAppLoadId, which gives 9, so a stamped 7 also shows that
// the refreshed id was not the one used.
class FixedAppLoadIdProvider : public TrackAppLoadIdProviderBase {
 public:
  std::optional<std::int64_t> CurrentAppLoadId(TrackServiceBase*) override { return 7; }
  std::optional<std::int64_t> ColdAppLoadId(TrackServiceBase*) override { return 7; }
  std::optional<std::int64_t> InitializeAppLoadId(TrackServiceBase*) override { return 7; }
  std::optional<std::int64_t> RefreshAppLoadId(TrackServiceBase*) override { return 9; }
  std::optional<std::int64_t> KnownAppLoadId() const override { return 7; }
};

class BatchedTrackServiceTest : public testing::Test {
 protected:
  // Must run before anything touches _service, which is null until then. A test lowers only the
  // limits it wants to reach. The flood window is 60000 ms for all of them.
  void Make(int maxBatches = 100, int maxCallsSent = 50000, int maxCallsQueued = 50000, int normalMaxQueued = 2000) {
    auto normalSettings = std::make_shared<BatcherSettings>(normalMaxQueued, 1, 1000, 5.0f, 0);
    auto highSettings = std::make_shared<BatcherSettings>(10000, 1, 1000, 5.0f, 5);
    _settings = std::make_shared<BatchedTrackSettings>(normalSettings, highSettings, maxBatches, maxCallsSent,
                                                       maxCallsQueued, std::chrono::milliseconds(60000));
    // Install and level calls go to the high-priority queue, all others to the normal one. The
    // online check reads _online through the captured fixture each time it is called, so a test
    // can cut the connection without rebuilding the service.
    _service = std::make_unique<BatchedTrackService>(
        _track, _client, [this] { return _online; }, _beat, _settings, _normal, _high,
        [](const TrackCallBase& call) { return call.TrackType() == "install" || call.TrackType() == "level"; },
        std::make_shared<FixedAppLoadIdProvider>(), _hooks, &_clock);
    _service->OnCallDropped.Add([this](const void*, const TrackCallDroppedEventArgs& e) { _dropped.push_back(e); });
    _service->OnBatchFlush.Add([this](const void*, const OnBatchFlushEventArgs& e) { _flushes.push_back(e); });
  }

  // Names run on across calls (c0, c1, ...), so a test can tell which calls of a batch left. A
  // call dropped by the queue flood limit still returns success here, so drops have to be looked
  // up in _dropped.
  void Count(int n = 1) {
    for (int i = 0; i < n; ++i) {
      std::string counter = "c";
      counter += std::to_string(_counter++);
      auto task = _service->LogCount(counter, std::nullopt, std::nullopt, std::nullopt);
      ASSERT_TRUE(task.IsCompletedSuccessfully());
      ASSERT_THAT(task.Result(), IsSuccessful());
    }
  }

  // One beat after the batch interval has run out.
  void BeatAfterInterval() {
    _clock.Advance(5s);
    _beat->Pump();
  }

  int DroppedWith(TrackCallDroppedCause cause) const {
    int n = 0;
    for (const auto& d : _dropped) n += d.Cause == cause ? 1 : 0;
    return n;
  }

  // Declared before _service, which gets its address, so that it is destroyed after the service.
  Engine::Tasks::ManualClock _clock{1000s};
  std::shared_ptr<Qavix::Core::Threading::ManualHeartBeat> _beat =
      std::make_shared<Qavix::Core::Threading::ManualHeartBeat>();
  std::shared_ptr<SessionOnlyServiceClient> _client = std::make_shared<SessionOnlyServiceClient>();
  std::shared_ptr<ScriptedTrackService> _track = std::make_shared<ScriptedTrackService>();
  std::shared_ptr<MemoryTrackStorage> _normal = std::make_shared<MemoryTrackStorage>();
  std::shared_ptr<MemoryTrackStorage> _high = std::make_shared<MemoryTrackStorage>();
  std::shared_ptr<TrackHooks> _hooks = std::make_shared<TrackHooks>();
  std::shared_ptr<BatchedTrackSettings> _settings;
  std::unique_ptr<BatchedTrackService> _service;
  bool _online = true;
  int _counter = 0;
  std::vector<TrackCallDroppedEventArgs> _dropped;
  std::vector<OnBatchFlushEventArgs> _flushes;
};

TEST_F(BatchedTrackServiceTest, AcceptedCallIsStampedAndStoredAtOnce) {
  Make();
  _client->LogIn(42);
  Count();
  // No beat has been pumped: the call reaches storage within LogCount itself.
  ASSERT_EQ(_normal->Kept(), 1u);
  EXPECT_EQ(_normal->Batches[0][0]->SerializeData().substr(0, 14), R"("counter":"c0")");
  const auto data = _normal->Batches[0][0]->SerializeData();
  EXPECT_NE(data.find(R"(,"appLoadId":"7","playerId":"42")"), std::string::npos) << data;
  EXPECT_EQ(_high->Kept(), 0u);
}

TEST_F(BatchedTrackServiceTest, NothingLeavesBeforeLoginOrWhileOffline) {
  Make();
  Count(3);
  for (int i = 0; i < 3; ++i) BeatAfterInterval();
  _client->LogIn(42);
  _online = false;
  BeatAfterInterval();
  EXPECT_EQ(_track->Pending(), 0u);
  // Three beats before login and one while offline make four reports: a batch held back still
  // raises a flush event, as a failure.
  ASSERT_EQ(_flushes.size(), 4u);
  for (const auto& f : _flushes) EXPECT_FALSE(f.Success);
  EXPECT_EQ(_normal->Ended, 0) << "a batch held back writes and deletes nothing";
  EXPECT_EQ(_normal->Kept(), 3u);
  EXPECT_TRUE(_dropped.empty());

  _online = true;
  BeatAfterInterval();
  ASSERT_EQ(_track->Pending(), 1u);
  EXPECT_EQ(_track->PendingCalls().size(), 3u);
}

TEST_F(BatchedTrackServiceTest, DeliveredBatchDeletesItsFileAndReportsSuccess) {
  Make();
  _client->LogIn(42);
  Count(2);
  // The first beat sends without the clock moving; batches after it wait for the interval.
  _beat->Pump();
  ASSERT_EQ(_track->Pending(), 1u);
  Count(1);  // lands in the next batch file
  _track->Deliver();
  EXPECT_EQ(_normal->Ended, 1);
  EXPECT_EQ(_normal->Kept(), 1u);
  ASSERT_EQ(_flushes.size(), 1u);
  EXPECT_TRUE(_flushes[0].Success);
  EXPECT_FALSE(_flushes[0].IsHighPriority);
}

TEST_F(BatchedTrackServiceTest, RetryableFailureBacksOffAndKeepsCallsQueuedAndOnDisk) {
  Make();
  _client->LogIn(42);
  Count(3);
  _beat->Pump();
  ASSERT_EQ(_track->Pending(), 1u);
  const auto sent = _track->PendingCalls();
  // Starts at the 5 s interval and doubles; the seventh step would be 320 s and is held at 300 s.
  const std::vector<std::chrono::nanoseconds> expected = {5s, 10s, 20s, 40s, 80s, 160s, 300s, 300s};
  for (std::size_t outage = 0; outage < expected.size(); ++outage) {
    SCOPED_TRACE(outage);
    _track->FailRetryable();
    EXPECT_EQ(_normal->Kept(), 3u) << "stored again in the current file";
    EXPECT_FALSE(_flushes.back().Success);
    EXPECT_EQ(_service->RetryDelay(false), expected[outage]) << "doubling from the interval, capped";
    // Jitter shortens a wait by a fifth at most, and the batcher forms batches on its interval:
    // the resend leaves between those bounds.
    std::chrono::nanoseconds waited{0};
    // Steps of 1 s find the moment of the resend. For an expected 20 s the loop gives up at 25 s,
    // and the check below refuses a resend earlier than 16 s.
    while (_track->Pending() == 0 && waited < expected[outage] + 5s) {
      _clock.Advance(1s);
      waited += 1s;
      _beat->Pump();
    }
    ASSERT_EQ(_track->Pending(), 1u);
    EXPECT_GE(waited, expected[outage] * 4 / 5);
    EXPECT_EQ(_track->PendingCalls(), sent) << "the same calls come back";
  }
  _track->Deliver();
  EXPECT_TRUE(_flushes.back().Success);
  EXPECT_EQ(_service->RetryDelay(false), 0s) << "a success resets the back-off";
  EXPECT_EQ(_normal->Kept(), 0u);
  EXPECT_TRUE(_dropped.empty()) << "an outage loses no call";
  Count(1);
  BeatAfterInterval();
  EXPECT_EQ(_track->Pending(), 1u) << "the next batch leaves on the plain interval";
}

TEST_F(BatchedTrackServiceTest, RetriedBatchesCountOnceTowardTheFloodLimits) {
  // The first batch has four calls and the second has one, which fills both limits exactly: 2
  // batches and 5 calls. Counting resends would reach 4 batches and 16 calls before the first
  // delivery.
  Make(/*maxBatches=*/2, /*maxCallsSent=*/5);
  _client->LogIn(42);
  Count(4);
  _beat->Pump();
  for (int outage = 0; outage < 3; ++outage) {
    _track->FailRetryable();
    // The delays are 5, 10 and 20 s, and two intervals follow, so the third batch is tried 45 s
    // after the first send, still inside the 60 s window.
    _clock.Advance(_service->RetryDelay(false));
    _beat->Pump();
    ASSERT_EQ(_track->Pending(), 1u);
  }
  EXPECT_TRUE(_dropped.empty()) << "three resends of one batch are one batch of four calls";
  _track->Deliver();
  Count(1);
  BeatAfterInterval();
  ASSERT_EQ(_track->Pending(), 1u);
  _track->Deliver();
  Count(1);
  BeatAfterInterval();
  // The sixth call would break the calls limit as well; the batch limit is the cause reported.
  EXPECT_EQ(DroppedWith(TrackCallDroppedCause::BatchesSentMaxFloodControl), 1) << "the third batch in the window";
}

TEST_F(BatchedTrackServiceTest, BatchesThatDoNotLeaveCountTowardNothing) {
  Make(/*maxBatches=*/1, /*maxCallsSent=*/1000);
  Count(5);
  // Thirty beats of 5 s cover 150 s. With room for one batch per window, a held-back batch that
  // counted would make a following beat drop the calls.
  for (int i = 0; i < 30; ++i) BeatAfterInterval();  // not logged in: every batch is put back
  _online = false;
  _client->LogIn(42);
  for (int i = 0; i < 30; ++i) BeatAfterInterval();
  _online = true;
  BeatAfterInterval();
  ASSERT_EQ(_track->Pending(), 1u);
  EXPECT_EQ(_track->PendingCalls().size(), 5u);
  EXPECT_TRUE(_dropped.empty());
}

TEST_F(BatchedTrackServiceTest, FaultedRequestIsRetriedLikeARetryableFailure) {
  Make();
  _client->LogIn(42);
  Count(2);
  _beat->Pump();
  _track->Fault();
  EXPECT_FALSE(_flushes.back().Success);
  EXPECT_EQ(_normal->Kept(), 2u);
  _clock.Advance(_service->RetryDelay(false));
  _beat->Pump();
  ASSERT_EQ(_track->Pending(), 1u);
  EXPECT_EQ(_track->PendingCalls().size(), 2u);
}

TEST_F(BatchedTrackServiceTest, HighPriorityCallsOfAFaultingClientAreGivenUpAfterFiveRetries) {
  Make();
  _client->LogIn(42);
  _service->LogInstall({.channel = "organic"});
  _beat->Pump();
  // Six rounds are the first send and its five retries. The sixth fault uses up the limit, so the
  // beat after it sends nothing and the call is reported dropped.
  for (int attempt = 0; attempt < 6; ++attempt) {
    ASSERT_EQ(_track->Pending(), 1u) << "attempt " << attempt;
    EXPECT_EQ(_track->PendingCalls()[0]->TrackType(), "install");
    _track->Fault();
    _clock.Advance(_service->RetryDelay(true));
    _beat->Pump();
  }
  EXPECT_EQ(_track->Pending(), 0u);
  ASSERT_EQ(DroppedWith(TrackCallDroppedCause::MaxRetriesReached), 1);
  EXPECT_TRUE(_dropped[0].IsHighPriority);
}

TEST_F(BatchedTrackServiceTest, RefusedBatchIsLoggedOnceAndEveryCallReportedDropped) {
  auto log = std::make_shared<RecordingAppender>();
  // The appender list is shared by the whole process, so it is emptied before and after to keep
  // this test's log apart from the others.
  Qavix::Core::QLogger::Config::ClearAppenders();
  Qavix::Core::QLogger::Config::RegisterAppender(std::string_view("test"), log);
  Make();
  _client->LogIn(42);
  Count(2);
  _beat->Pump();
  // Read while the request is pending, because the refusal below takes the batch away.
  const std::string uuid = *_track->PendingCalls()[0]->BatchUuid();
  _track->FailForGood();
  Qavix::Core::QLogger::Config::ClearAppenders();
  EXPECT_FALSE(_flushes.back().Success);
  EXPECT_EQ(_normal->Kept(), 0u);
  EXPECT_EQ(_normal->Ended, 1);
  ASSERT_EQ(DroppedWith(TrackCallDroppedCause::RefusedByServer), 2);
  ASSERT_EQ(log->Lines.size(), 1u);
  EXPECT_EQ(log->Lines[0], "Track batch refused: status 400, batch " + uuid + ", 2 calls dropped, reply: bad");
  BeatAfterInterval();
  EXPECT_EQ(_track->Pending(), 0u);
}

TEST_F(BatchedTrackServiceTest, OneBatchPerPriorityInFlight) {
  Make();
  _client->LogIn(42);
  Count(1);
  _service->LogLevel({.level = 3});
  _beat->Pump();
  ASSERT_EQ(_track->Pending(), 2u);
  Count(1);
  BeatAfterInterval();
  EXPECT_EQ(_track->Pending(), 2u) << "the normal batch in flight holds back the next";
  EXPECT_EQ(_high->Kept(), 1u);
}

TEST_F(BatchedTrackServiceTest, QueuedCallsFloodWindow) {
  Make(100, 50000, 3);
  Count(3);
  _service->LogCount("late", std::nullopt, std::nullopt, std::nullopt);
  EXPECT_EQ(DroppedWith(TrackCallDroppedCause::CallsQueuedMaxFloodControl), 1);
  EXPECT_EQ(_normal->Kept(), 3u);
  // The window counts calls accepted since it opened, not the present backlog: three calls are
  // still stored when the fourth gets in. With the window opened at 0, a call at 60.000 s is
  // dropped and one at 60.001 s is accepted.
  _clock.Advance(60s);
  Count(1);
  EXPECT_EQ(DroppedWith(TrackCallDroppedCause::CallsQueuedMaxFloodControl), 2) << "60 s is not yet past the window";
  _clock.Advance(1ms);
  Count(1);
  EXPECT_EQ(DroppedWith(TrackCallDroppedCause::CallsQueuedMaxFloodControl), 2);
  EXPECT_EQ(_normal->Kept(), 4u);
}

TEST_F(BatchedTrackServiceTest, BatchesSentFloodWindowCancelsTheWholeBatch) {
  Make(2);
  _client->LogIn(42);
  for (int batch = 0; batch < 2; ++batch) {
    Count(2);
    BeatAfterInterval();
    ASSERT_EQ(_track->Pending(), 1u);
    _track->Deliver();
  }
  // The third batch is tried at 15 s, inside the window of the two delivered ones, and each of its
  // calls gets its own drop event.
  Count(3);
  BeatAfterInterval();
  EXPECT_EQ(_track->Pending(), 0u);
  EXPECT_EQ(DroppedWith(TrackCallDroppedCause::BatchesSentMaxFloodControl), 3);
}

TEST_F(BatchedTrackServiceTest, CallsSentFloodWindowSendsWhatFits) {
  Make(100, 5);
  _client->LogIn(42);
  Count(3);
  _beat->Pump();
  _track->Deliver();
  // These are c3 to c6. Three of five calls are spent, so c3 and c4 leave and c5 and c6 are
  // dropped.
  Count(4);
  BeatAfterInterval();
  ASSERT_EQ(_track->Pending(), 1u);
  const auto sent = _track->PendingCalls();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]->SerializeData().substr(0, 14), R"("counter":"c3")") << "the first calls in batch order leave";
  EXPECT_EQ(DroppedWith(TrackCallDroppedCause::CallsSentMaxFloodControl), 2);
}

TEST_F(BatchedTrackServiceTest, LoadedCallsAreQueuedWithoutStampingAndStoredAgain) {
  Make();
  _client->LogIn(42);
  auto loaded =
      _track->GetTrackCallFactory()->FromString(R"("counter":"old","appLoadId":"5")", "count", TrackCallTag::None);
  std::vector<TrackCallEventArgs> raised;
  _service->OnTrackCallLoaded.Add([&](const void*, const TrackCallEventArgs& e) { raised.push_back(e); });
  _normal->Load(loaded);
  ASSERT_EQ(raised.size(), 1u);
  // A fresh call would get app load id 7 and player id 42; a loaded one keeps the id it was first
  // given and gains no player.
  EXPECT_EQ(loaded->SerializeData(), R"("counter":"old","appLoadId":"5")");
  EXPECT_EQ(_normal->Kept(), 1u);
  EXPECT_EQ(_service->QueuedCalls(false), 1);
}

TEST_F(BatchedTrackServiceTest, CallWhoseTypeHoldsANulIsNotQueued) {
  Make();
  // The explicit length 6 keeps the NUL; built from the bare literal, the type would end at "co".
  auto bad = _track->GetTrackCallFactory()->FromString(R"("a":1)", std::string("co\0unt", 6), TrackCallTag::None);
  ASSERT_TRUE(bad);
  _normal->Load(bad);
  EXPECT_EQ(_service->QueuedCalls(false), 0);
  EXPECT_EQ(_normal->Kept(), 0u);
}

TEST_F(BatchedTrackServiceTest, DisposedServiceRefusesCalls) {
  Make();
  _service->Dispose();
  auto task = _service->LogCount("c", 1, std::nullopt, std::nullopt);
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  // The refusal comes back in a completed task, as a failed result that carries the drop cause,
  // rather than as an exception.
  const auto& result = task.Result();
  ASSERT_THAT(result, ::testing::Not(IsSuccessful()));
  EXPECT_EQ(result.ErrorInfo()->Message(), "BatchedTrackService is disposed");
  ASSERT_NE(result.ErrorInfo()->Error().As<TrackCallDroppedCause>(), nullptr);
  EXPECT_EQ(*result.ErrorInfo()->Error().As<TrackCallDroppedCause>(), TrackCallDroppedCause::ServiceDisposed);
  EXPECT_TRUE(_normal->IsDisposed());
  EXPECT_TRUE(_high->IsDisposed());
}

TEST_F(BatchedTrackServiceTest, FailedFactoryChecksReturnPreconditionFailed) {
  Make();
  // An empty counter fails the checks made while the call is built, so nothing reaches storage.
  auto task = _service->LogCount("", 1, std::nullopt, std::nullopt);
  EXPECT_THAT(task.Result(), ::testing::Not(IsSuccessful()));
  EXPECT_EQ(_normal->Kept(), 0u);
}

}  // namespace
}  // namespace Qavix::Qdk::Services::Track
