/*
 * Runs a TrackHeartbeat on top of a BatchedTrackService that hands its batches to a scripted track
 * service, so each test decides if and when a delivery succeeds. Service and heartbeat share one
 * hooks object, through which the tests feed in call counts and the app load id. A test either
 * calls Beat() directly or moves the manual clock forward and then pumps the heart beat, in that
 * order, so that timed work is due when the pump runs. The last test needs none of this and checks
 * which call types count as high priority.
 */
#include "sdk/services/track/TrackHeartbeat.h"

#include <gtest/gtest.h>

#include "MainThreadWebClient.h"
#include "TrackTestDoubles.h"
#include "engine/tasks/ManualClock.h"
#include "sdk/foundation/threading/ManualHeartBeat.h"
#include "sdk/foundation/threading/ManualThreadDispatcher.h"
#include "sdk/foundation/util/DateTime.h"
#include "sdk/services/common/ServicesCommonPackage.h"
#include "sdk/services/track/BatchedTrackService.h"
#include "sdk/services/track/TrackPackage.h"

namespace Qavix::Qdk::Services::Track {
namespace {

using namespace std::chrono_literals;
using Qavix::Core::Threading::PeriodicJobSchedulerState;

// Yields no id from any method, so the app load id 77 in the heartbeat record can only have come
// through the hooks.
class NoIdProvider : public TrackAppLoadIdProviderBase {
 public:
  std::optional<std::int64_t> CurrentAppLoadId(TrackServiceBase*) override { return std::nullopt; }
  std::optional<std::int64_t> ColdAppLoadId(TrackServiceBase*) override { return std::nullopt; }
  std::optional<std::int64_t> InitializeAppLoadId(TrackServiceBase*) override { return std::nullopt; }
  std::optional<std::int64_t> RefreshAppLoadId(TrackServiceBase*) override { return std::nullopt; }
  std::optional<std::int64_t> KnownAppLoadId() const override { return std::nullopt; }
};

class TrackHeartbeatTest : public testing::Test {
 protected:
  void SetUp() override {
    // The first argument comes back as the "class" field of the heartbeat record.
    auto settings = std::make_shared<Common::ServicesSettings>(std::string("5061"), std::string("http://127.0.0.1:9/"),
                                                               10.0f, true, 512u);
    _common = std::make_shared<Common::ServicesCommonPackage>(std::make_shared<MainThreadWebClient>(_main), settings);
    auto batched = std::make_shared<BatchedTrackSettings>(
        std::make_shared<Qavix::Core::Threading::BatcherSettings>(2000, 1, 1000, 5.0f, 0),
        std::make_shared<Qavix::Core::Threading::BatcherSettings>(10000, 1, 1000, 5.0f, 5), 100, 50000, 50000,
        std::chrono::milliseconds(60000));
    // The online check always says yes, so in these tests a missing login is what holds a flush
    // back.
    _service = std::make_shared<BatchedTrackService>(
        _track, _common->Client(), [] { return true; }, _beat, batched, std::make_shared<MemoryTrackStorage>(),
        std::make_shared<MemoryTrackStorage>(), &TrackPackage::IsHighPriorityTrackCall,
        std::make_shared<NoIdProvider>(), _hooks, &_clock);
    _heartbeat = std::make_unique<TrackHeartbeat>(_service, _beat, _hooks, _common, TrackHeartbeatSettings{}, &_clock);
  }

  // Uses one number for the account and the player, so the number passed in decides whether the
  // player is in the heartbeat's sample. The token lasts 3600 s, while no test moves the clock by
  // more than a minute or so.
  void LogIn(std::int64_t pid) {
    auto session = std::make_shared<Common::ServiceSession>(
        std::nullopt, Common::Qid(pid), Qavix::Core::Util::Snid::QisGameAccount, Common::Snuid(std::to_string(pid)));
    session->SetToken(std::string("t"), Qavix::Core::Util::DateTime::UtcNow().AddSeconds(3600));
    session->SetPlayerId(Common::Pid(pid));
    _common->Client()->SetSession(session);
  }

  // Reads what is still pending in the scripted service, so without a Deliver() the list grows
  // from beat to beat. The tag is compared whole: a heartbeat carrying a second tag as well would
  // not be found.
  std::vector<TrackCallPtr> HeartbeatsSent() const {
    std::vector<TrackCallPtr> sent;
    for (std::size_t i = 0; i < _track->Pending(); ++i)
      for (const auto& call : _track->PendingCalls(i))
        if (call->Tag() == TrackCallTag::HeartbeatStat) sent.push_back(call);
    return sent;
  }

  // Declared first because the dispatcher, the service and the heartbeat keep its address; members
  // are destroyed in reverse order, so it outlives them.
  Engine::Tasks::ManualClock _clock{1000s};
  std::shared_ptr<Qavix::Core::Threading::ManualThreadDispatcher> _main =
      std::make_shared<Qavix::Core::Threading::ManualThreadDispatcher>(true, &_clock);
  std::shared_ptr<Qavix::Core::Threading::ManualHeartBeat> _beat =
      std::make_shared<Qavix::Core::Threading::ManualHeartBeat>();
  std::shared_ptr<ScriptedTrackService> _track = std::make_shared<ScriptedTrackService>();
  std::shared_ptr<TrackHooks> _hooks = std::make_shared<TrackHooks>();
  std::shared_ptr<Common::ServicesCommonPackage> _common;
  std::shared_ptr<BatchedTrackService> _service;
  std::unique_ptr<TrackHeartbeat> _heartbeat;
};

TEST_F(TrackHeartbeatTest, OnlyOnePlayerInAThousandSends) {
  struct Case {
    std::optional<std::int64_t> pid;
    bool sends;
  };
  // The player id must divide by 1000 without remainder: 3000 and 1000 do, while 3001 leaves 1 and
  // 2999 leaves 999.
  const Case cases[] = {{3000, true}, {1000, true}, {3001, false}, {2999, false}, {std::nullopt, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pid.value_or(-1));
    if (c.pid) {
      LogIn(*c.pid);
    } else {
      // Clears the session left by the case before; otherwise this case would run with player 2999
      // still logged in.
      _common->Client()->SetSession(nullptr);
    }
    // Heartbeats of earlier cases are still pending, so only the difference tells what this beat
    // sent.
    const auto before = HeartbeatsSent().size();
    _heartbeat->Beat();
    EXPECT_EQ(HeartbeatsSent().size() - before, c.sends ? 1u : 0u);
  }
}

// Ids run from 0 to 32 and "count" has id 4, so the text reads 0:0;1:0;2:0;3:0;4:1;5:0 and so on,
// with no semicolon at the end.
TEST_F(TrackHeartbeatTest, StatisticsTextListsEveryCallType) {
  _hooks->RaiseTrackCallsGenerated("count", 1);
  std::string expected;
  for (int id = 0; id < 33; ++id) {
    if (id > 0) expected += ";";
    expected += std::to_string(id) + ":" + (id == 4 ? "1" : "0");
  }
  EXPECT_EQ(_heartbeat->TakeStatsText(), expected);
  // The id stands before the colon, so ids such as 10 cannot match ":1"; only a count that was not
  // reset can.
  EXPECT_EQ(_heartbeat->TakeStatsText().find(":1"), std::string::npos) << "taking the text resets it";
}

TEST_F(TrackHeartbeatTest, HeartbeatRecord) {
  LogIn(4000);
  _hooks->RaiseAppLoadIdInitialized(77);
  _hooks->RaiseTrackCallsGenerated("level", 2);
  // Type names are matched by case: "Count" is not "count", so it lands under id 0 and not 4.
  _hooks->RaiseTrackCallsGenerated("Count", 1);  // an unknown type counts under 0
  _heartbeat->Beat();
  _heartbeat->Beat();
  const auto sent = HeartbeatsSent();
  ASSERT_EQ(sent.size(), 2u);
  const auto data = sent[0]->SerializeData();
  // rfind from position 0 that returns 0 means the data starts with this text.
  EXPECT_EQ(data.rfind(R"("counter":"cpp","clientDeviceTs":)", 0), 0u) << data;
  // "attribute" holds the app load id from the hook, "family" the sequence number, which starts at
  // 0, and "genus" the statistics text.
  EXPECT_NE(data.find(R"("value":1000,"attribute":"77","overrideAppId":"1000000","kingdom":"MobileQDKHeartbeatV1.0",)"
                      R"("class":"5061","family":"0","genus":"0:1;1:0;)"),
            std::string::npos)
      << data;
  // The two "level" calls stand under id 14.
  EXPECT_NE(data.find(";14:2;"), std::string::npos);
  EXPECT_NE(sent[1]->SerializeData().find(R"("family":"1")"), std::string::npos) << "the sequence number counts up";
  EXPECT_EQ(_heartbeat->SequenceId(), 2);
}

TEST_F(TrackHeartbeatTest, TenFailedFlushesPauseTheHeartbeatAndASuccessResumesIt) {
  (void)_service->LogCount("waiting", 1, std::nullopt, std::nullopt);  // not logged in: held back each time
  // Each 5 s step gives one failed flush, so nine steps stay one short of the limit.
  for (int i = 0; i < 9; ++i) {
    _clock.Advance(5s);
    _beat->Pump();
  }
  EXPECT_EQ(_heartbeat->ConsecutiveBatchFlushFailureCount(), 9);
  EXPECT_EQ(_heartbeat->JobScheduler()->State(), PeriodicJobSchedulerState::Running);
  _clock.Advance(5s);
  _beat->Pump();
  EXPECT_EQ(_heartbeat->JobScheduler()->State(), PeriodicJobSchedulerState::Stopped);

  LogIn(4001);
  _clock.Advance(5s);
  _beat->Pump();
  // Player 4001 is outside the sample, so the single pending send is the batch with the waiting
  // call.
  ASSERT_EQ(_track->Pending(), 1u);
  // Handing over the batch is not yet a success; the reply resets the count and restarts the job.
  _track->Deliver();
  EXPECT_EQ(_heartbeat->ConsecutiveBatchFlushFailureCount(), 0);
  EXPECT_EQ(_heartbeat->JobScheduler()->State(), PeriodicJobSchedulerState::Running);
}

TEST_F(TrackHeartbeatTest, HighPriorityFlushesDoNotCount) {
  (void)_service->LogLevel({.level = 1});
  // Twelve rounds are more than the ten that stop the heartbeat in the test above. The level call
  // is high priority and cannot leave without a login, and the empty normal queue adds no failures
  // either.
  for (int i = 0; i < 12; ++i) {
    _clock.Advance(5s);
    _beat->Pump();
  }
  EXPECT_EQ(_heartbeat->ConsecutiveBatchFlushFailureCount(), 0);
  EXPECT_EQ(_heartbeat->JobScheduler()->State(), PeriodicJobSchedulerState::Running);
}

TEST(TrackPackageTest, PriorityOfCallTypes) {
  JsonTrackCallFactory factory;
  struct Case {
    const char* type;
    bool high;
  };
  // The match is exact, so "install" is high but "Install" is not. A type that is not known as
  // high falls back to normal.
  constexpr Case cases[] = {
      {"count", false},     {"demographic", true}, {"install", true},        {"session", true},
      {"language", true},   {"economy", true},     {"payment", true},        {"level", true},
      {"milestone", true},  {"uninstall", true},   {"installSendKey", true}, {"socialNetworkTransition", true},
      {"associate", false}, {"visit", false},      {"message", false},       {"Install", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // The data is the same for every case, so only the type can decide.
    auto call = factory.FromString(R"("a":1)", c.type, TrackCallTag::None);
    EXPECT_EQ(TrackPackage::IsHighPriorityTrackCall(*call), c.high);
  }
}

}  // namespace
}  // namespace Qavix::Qdk::Services::Track
