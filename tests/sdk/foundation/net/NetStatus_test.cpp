/*
 * Exercises the online, offline and lag state of the status monitors through direct notifications,
 * loopback requests and connection probes. The fixture holds two hand-set clocks, one for lag and
 * one for delays, and Advance moves them together before it pumps the dispatcher given to the
 * monitors. Probes and requests finish in real time, so those tests poll until a task or a count
 * is reached. Later tests script the recovery check to measure the back-off after an outage.
 */
#include "sdk/foundation/net/NetStatus.h"

#include <gtest/gtest.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "NetTestSupport.h"
#include "engine/net/TcpEchoServer.h"
#include "engine/tasks/ManualClock.h"
#include "sdk/foundation/net/EngineWebClient.h"
#include "sdk/foundation/net/ReachabilityNetStatus.h"
#include "sdk/foundation/net/WebRequestBase.h"
#include "sdk/foundation/tasks/TaskUtil.h"
#include "sdk/foundation/threading/ManualThreadDispatcher.h"
#include "sdk/foundation/util/TimeUtil.h"
#include "tools/loopback/ScriptedHttpServer.h"

namespace {

using namespace Qavix::Core::Net;
using Qavix::Core::Tasks::TaskUtil;
using Qavix::Core::Threading::ManualThreadDispatcher;
using Qavix::Core::Util::DateTime;
using Qavix::Core::Util::TimeUtil;
using namespace std::chrono_literals;

// Drives the SDK clock (lag) and the delay clock (time-outs, periodic checks) by hand.
class NetStatusTest : public ::testing::Test {
 protected:
  // The override is in place before the reset and the CurrentTime call, so that first reading is
  // taken under the fixed date and not the machine's.
  void SetUp() override {
    now = DateTime::FromParts(2026, 12, 26, 10, 0, 0);
    TimeUtil::SetOverrideDateTimeUtc(now);
    TimeUtil::ResetCurrentTime();
    TimeUtil::CurrentTime();
    TaskUtil::SetClock(&clock);
  }
  // The task clock is a member of this fixture, so the global pointer to it must be cleared before
  // the fixture is destroyed.
  void TearDown() override {
    TaskUtil::SetClock(nullptr);
    TimeUtil::SetOverrideDateTimeUtc(std::nullopt);
    TimeUtil::ResetCurrentTime();
  }
  // The SDK time moves first, so a delay that ends inside AdvanceSeconds already sees the new
  // time. The queue is pumped last to run what those delays posted. A step is one jump: a wait
  // started while the queue runs counts from the end of the step, which is why the recovery tests
  // advance second by second.
  void Advance(double seconds) {
    now = now.AddSeconds(seconds);
    TimeUtil::SetOverrideDateTimeUtc(now);
    clock.AdvanceSeconds(seconds);
    dispatcher.ProcessQueue();
  }
  std::shared_ptr<NetStatus> Status(std::shared_ptr<IWebClient> client = nullptr) {
    // The default client sends no requests, so the monitor hears just what the test tells it.
    if (!client) client = std::make_shared<EngineWebClient>(settings, nullptr);
    return std::make_shared<NetStatus>(client, &dispatcher, settings);
  }
  // The handlers hold a reference to the log, so it must stay alive for as long as the monitor can
  // raise events.
  void Watch(NetStatusCommon& status, std::vector<std::string>& log) {
    status.ConnectionUpdated().Subscribe([&log](const void*) { log.push_back("ConnectionUpdated"); });
    status.FirstCheckPerformed().Subscribe([&log](const void*) { log.push_back("FirstCheckPerformed"); });
    status.WentOnline().Subscribe([&log](const void*) { log.push_back("WentOnline"); });
    status.WentOffline().Subscribe([&log](const void*) { log.push_back("WentOffline"); });
    status.StatusChanged().Subscribe([&log](const void*) { log.push_back("StatusChanged"); });
  }
  // Runs the dispatcher until the task ends (pool threads answer in the meantime).
  template <typename T>
  bool Await(const Engine::Tasks::Task<T>& task, std::chrono::milliseconds limit = 10s) {
    // The limit runs on the real clock, because the hand-set ones stand still while pool threads
    // work. The extra pump after the loop delivers callbacks posted just before the task
    // completed.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
      dispatcher.ProcessQueue();
      std::this_thread::yield();
    }
    dispatcher.ProcessQueue();
    return task.IsCompleted();
  }

  DateTime now;
  Engine::Tasks::ManualClock clock;
  // Declared after the clock it points to, so it is destroyed before it.
  ManualThreadDispatcher dispatcher{false, &clock};
  std::shared_ptr<NetSettings> settings = std::make_shared<NetSettings>();
};

TEST_F(NetStatusTest, FirstSuccessRaisesEventsInOrder) {
  auto status = Status();
  EXPECT_FALSE(status->IsOnline());
  std::vector<std::string> log;
  Watch(*status, log);
  status->NotifyRequestSuccess();
  EXPECT_TRUE(status->IsOnline());
  EXPECT_EQ(log, (std::vector<std::string>{"ConnectionUpdated", "FirstCheckPerformed", "WentOnline", "StatusChanged"}));
  log.clear();
  status->NotifyRequestSuccess();
  EXPECT_EQ(log, (std::vector<std::string>{"ConnectionUpdated"}));
  status->NotifyRequestError();
  // The log was last cleared before the second success, so the first entry comes from that success
  // and the other three from the error.
  EXPECT_EQ(log, (std::vector<std::string>{"ConnectionUpdated", "ConnectionUpdated", "WentOffline", "StatusChanged"}));
}

TEST_F(NetStatusTest, RequestOutcomesSetOnlineAndOffline) {
  Loopback::ScriptedHttpServer server;
  ASSERT_TRUE(server.Start());
  server.Route("GET", "/ok", Loopback::ScriptedReply::Status(200, "ok"));
  server.Route("GET", "/fail", Loopback::ScriptedReply::Status(500, "no"));
  NetTest::FrameStepper frames;
  NetTest::CompletionQueue completions;
  auto client = std::make_shared<EngineWebClient>(settings, nullptr);
  auto status = Status(client);

  const std::string noDns = "http://nonexistent.invalid/x";
  // A 500 reply counts as online, since a server did answer; a failed name lookup counts as
  // offline. Starting with /fail on a fresh, offline monitor shows that the 500 alone brings it
  // online. The .invalid domain is reserved and never resolves.
  const std::vector<std::pair<std::string, bool>> steps = {
      {server.Url("/fail"), true}, {noDns, false}, {server.Url("/ok"), true}, {noDns, false}};
  for (const auto& [url, online] : steps) {
    SCOPED_TRACE(url);
    auto task = client->CreateRequest(WebMethod::Get, url, std::nullopt)->Send();
    ASSERT_TRUE(NetTest::StepUntil(frames, completions, [&] { return task.IsCompleted(); }));
    EXPECT_EQ(status->IsOnline(), online);
    EXPECT_FALSE(status->IsLagging());
  }
}

TEST_F(NetStatusTest, LagDetectionFollowsTheFirstTimedRequest) {
  auto status = Status();
  status->NotifyRequestStarted(60.0f);
  status->NotifyRequestStarted(1.0f);  // overlapping: the slot is taken
  // The threshold is half the time-out, so 60 s gives a deadline at 30 s: 29 s is in time and 30.5
  // s is late. Had the overlapping 1 s request taken over, its deadline of 0.5 s would have passed
  // here.
  Advance(29);
  EXPECT_FALSE(status->IsLagging());
  Advance(1.5);
  EXPECT_TRUE(status->IsLagging());
  // This success ends a request that was itself late, so the lag stays. It takes the next request,
  // answered at once, to clear it.
  status->NotifyRequestSuccess();
  EXPECT_TRUE(status->IsLagging());
  status->NotifyRequestStarted(60.0f);
  status->NotifyRequestSuccess();
  EXPECT_FALSE(status->IsLagging());
  // Half of 2 s is a deadline of 1 s, long past after 5 s. The error then clears the lag and takes
  // the monitor offline.
  status->NotifyRequestStarted(2.0f);
  Advance(5);
  EXPECT_TRUE(status->IsLagging());
  status->NotifyRequestError();
  EXPECT_FALSE(status->IsLagging());
  EXPECT_FALSE(status->IsOnline());
}

TEST_F(NetStatusTest, LocalFileSuccessProvesNothingButClearsTheSlot) {
  auto client = std::make_shared<EngineWebClient>(settings, nullptr);
  auto status = Status(client);
  // This request is never sent; it is there to carry a file URL into the event arguments, by which
  // the monitor can tell that no network was involved.
  auto local = client->CreateRequest(WebMethod::Get, std::string("file:///tmp/x"), std::nullopt);
  status->NotifyRequestStarted(2.0f);
  Advance(3);
  WebRequestEventArgs args(local, nullptr);
  status->NotifyRequestSuccess(args);
  EXPECT_FALSE(status->IsOnline());
  EXPECT_TRUE(status->IsLagging());  // recorded from the slot it cleared
  // The slot is free again: the next start sets a fresh deadline, which a quick success meets.
  status->NotifyRequestStarted(60.0f);
  status->NotifyRequestSuccess();
  EXPECT_FALSE(status->IsLagging());
}

TEST_F(NetStatusTest, RunWhenOnlineWaitsAtMostTheTimeOut) {
  auto status = Status();
  std::vector<bool> calls;
  status->RunWhenOnline([&](bool online) { calls.push_back(online); }, 5.0f);
  // 4.9 s is just short of the 5 s time-out and the next step reaches 5.1 s, where the callback
  // gets false.
  Advance(4.9);
  EXPECT_TRUE(calls.empty());
  Advance(0.2);
  EXPECT_EQ(calls, (std::vector<bool>{false}));

  status->RunWhenOnline([&](bool online) { calls.push_back(online); }, 5.0f);
  Advance(1);
  status->SetIsOnline(true);
  dispatcher.ProcessQueue();
  EXPECT_EQ(calls, (std::vector<bool>{false, true}));
  // Moves well past the second time-out, to show that a wait already answered with true is not
  // answered again with false.
  Advance(10);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(NetStatusTest, AfterFirstCheckPerformedRunsOnceWithTheFirstValue) {
  auto status = Status();
  std::vector<bool> calls;
  status->AfterFirstCheckPerformed([&](bool online) { calls.push_back(online); });
  EXPECT_TRUE(calls.empty());
  status->SetIsOnline(true);
  status->SetIsOnline(false);
  EXPECT_EQ(calls, (std::vector<bool>{true}));
  // The first check is over by now, so the callback runs inside this call, with the current value
  // and without pumping the dispatcher.
  status->AfterFirstCheckPerformed([&](bool online) { calls.push_back(online); });
  EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}

using TestSupport::RefusedPort;

TEST_F(NetStatusTest, ActiveCheckProbesLookUpAndConnect) {
  TestSupport::TcpEchoServer listener;
  struct Case {
    const char* host;
    bool listening;
    bool online;
  };
  // The last row uses a port that does listen, so its failure can come from the name lookup alone.
  // The refused row does the reverse, with a good address and a closed port.
  const Case cases[] = {{"127.0.0.1", true, true},
                        {"localhost", true, true},
                        {"127.0.0.1", false, false},
                        {"nonexistent.invalid", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.host) + (c.listening ? " listening" : " refused"));
    settings->SetActiveCheckUrl(c.host);
    settings->SetActiveCheckPort(c.listening ? listener.Port() : RefusedPort());
    auto status = Status();
    std::vector<std::string> log;
    Watch(*status, log);
    auto probe = status->ActiveCheck();
    // A refusal answers at once, long before the 10 s limit.
    ASSERT_TRUE(Await(probe, 5s));
    EXPECT_EQ(probe.Result(), c.online);
    EXPECT_EQ(status->IsOnline(), c.online);
    ASSERT_FALSE(log.empty());
    // A fresh monitor is already offline, yet a failed probe must still report that a check took
    // place.
    EXPECT_EQ(log.front(), "ConnectionUpdated");
  }
}

TEST_F(NetStatusTest, ForcedFailureReportsOffline) {
  TestSupport::TcpEchoServer listener;
  settings->SetActiveCheckUrl("127.0.0.1");
  settings->SetActiveCheckPort(listener.Port());
  auto status = Status();
  // The listener is up and the address is right, so the false result can come from this flag
  // alone.
  status->ForceFailPeriodicCheck = true;
  auto probe = status->ActiveCheck();
  ASSERT_TRUE(Await(probe));
  EXPECT_FALSE(probe.Result());
}

TEST_F(NetStatusTest, PeriodicCheckRepeatsUntilStoppedOrDisposed) {
  TestSupport::TcpEchoServer listener;
  settings->SetActiveCheckUrl("127.0.0.1");
  settings->SetActiveCheckPort(listener.Port());
  auto status = Status();
  int checks = 0;
  status->ConnectionUpdated().Subscribe([&](const void*) { ++checks; });
  status->StartPeriodicCheck();
  // The probe connects over real sockets while the manual clock stands still, so this waits in
  // real time and pumps the dispatcher for the result.
  auto waitFor = [&](int count) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (checks < count && std::chrono::steady_clock::now() < deadline) {
      dispatcher.ProcessQueue();
      std::this_thread::yield();
    }
    return checks >= count;
  };
  ASSERT_TRUE(waitFor(1));
  // The default delay between checks is 10 s: after 9 s there is still one check, and at 10.5 s
  // the second is due. The 30 s after the stop would have room for several more.
  Advance(9);
  EXPECT_EQ(checks, 1);
  Advance(1.5);
  ASSERT_TRUE(waitFor(2));
  status->StopPeriodicCheck();
  Advance(30);
  EXPECT_EQ(checks, 2);
  status->Dispose();
  EXPECT_FALSE(status->IsOnline());
  EXPECT_FALSE(status->IsLagging());
}

TEST_F(NetStatusTest, DisposedMonitorAnswersEmptyAndIgnoresRequests) {
  auto client = std::make_shared<EngineWebClient>(settings, nullptr);
  auto status = Status(client);
  status->SetIsOnline(true);
  status->Dispose();
  EXPECT_FALSE(status->IsOnline());
  status->NotifyRequestSuccess();
  EXPECT_FALSE(status->IsOnline());
  // Called without a time-out, this could wait forever on a dead monitor, so it must come back
  // already completed, with false.
  auto wait = status->WaitUntilOnline();
  ASSERT_TRUE(wait.IsCompleted());
  EXPECT_FALSE(wait.Result());
  EXPECT_FALSE(client->OnSuccess().HasSubscribers());
}

TEST_F(NetStatusTest, ReachabilityRaisesOneEventPerChange) {
  int value = 2;
  ReachabilityNetStatus status([&] { return value; }, settings, &dispatcher);
  std::vector<std::string> log;
  status.LostReachability().Subscribe([&](const void*) { log.push_back("lost"); });
  status.GainedLocalAreaNet().Subscribe([&](const void*) { log.push_back("lan"); });
  status.GainedCarrierDataNet().Subscribe([&](const void*) { log.push_back("carrier"); });
  EXPECT_TRUE(status.GetLatestOnlineStatus());
  // 2 is logged as lan, 1 as carrier and 0 as lost. The value 2 is seen by both the query above
  // and this call yet logged once, and the repeated 1 adds nothing.
  status.SetReachability(2);
  status.SetReachability(1);
  status.SetReachability(1);
  status.SetReachability(0);
  EXPECT_FALSE(status.IsOnline());
  EXPECT_EQ(log, (std::vector<std::string>{"lan", "carrier", "lost"}));
  // Changing the variable tells the monitor nothing by itself; ActiveCheck has to call the lambda
  // again to pick it up.
  value = 1;
  auto check = status.ActiveCheck();
  EXPECT_TRUE(check.Result());
  EXPECT_EQ(status.Reachability(), 1);
}

}  // namespace

namespace {

// A monitor whose recovery check answers what the test says and counts when it ran.
class ScriptedRecoveryStatus : public NetStatusCommon {
 public:
  ScriptedRecoveryStatus(std::shared_ptr<NetSettings> settings, Qavix::Core::Threading::ThreadDispatcherBase* d)
      : NetStatusCommon(std::move(settings), d) {}
  Engine::Tasks::Task<bool> ActiveCheck() override { return Engine::Tasks::Task<bool>::FromResult(false); }
  // The time is recorded before the state changes, and check number ReachableFrom is the first to
  // go online. While that is unset, a check leaves the state as it is.
  Engine::Tasks::Task<bool> RecoveryCheck() override {
    Checks.push_back(Now());
    if (ReachableFrom && Checks.size() >= *ReachableFrom) SetIsOnline(true);
    return Engine::Tasks::Task<bool>::FromResult(IsOnline());
  }
  // Must be set before the first recovery check runs, since calling an empty std::function throws.
  std::function<double()> Now;
  std::vector<double> Checks;
  std::optional<std::size_t> ReachableFrom;
};

TEST_F(NetStatusTest, OfflineAfterAFailedRequestChecksAgainOnItsOwnBackOff) {
  ScriptedRecoveryStatus status(settings, &dispatcher);
  double elapsed = 0;
  status.Now = [&] { return elapsed; };
  status.ReachableFrom = 5;
  status.NotifyRequestSuccess();
  status.NotifyRequestError();
  ASSERT_FALSE(status.IsOnline());
  EXPECT_TRUE(status.IsRecovering());
  // The five waits add up to 310 s at most, so 600 s is a limit for a loop that never recovers.
  // The counter goes up after Advance, so a check made during a step is stamped up to a second
  // early.
  while (elapsed < 600 && !status.IsOnline()) {
    Advance(1);
    elapsed += 1;
  }
  ASSERT_TRUE(status.IsOnline()) << "the fifth check finds the network again";
  ASSERT_EQ(status.Checks.size(), 5u);
  // Waits of 10, 20, 40, 80, 160 s, each shortened by a fifth at most.
  double previous = 0, wait = 10;
  // The extra second on each side covers the one-second steps. The first gap may be 7 to 11 s, the
  // fifth 127 to 161 s.
  for (double at : status.Checks) {
    EXPECT_GE(at - previous, wait * 0.8 - 1) << at;
    EXPECT_LE(at - previous, wait + 1) << at;
    previous = at;
    wait *= 2;
  }
  EXPECT_FALSE(status.IsRecovering());
  EXPECT_EQ(status.RecoveryDelay(), std::chrono::nanoseconds::zero());
  // 400 s is longer than the 320 s that one more doubling would give, so a loop still running
  // would show here.
  for (int i = 0; i < 400; ++i) Advance(1);
  EXPECT_EQ(status.Checks.size(), 5u) << "online: no more checks";
}

TEST_F(NetStatusTest, GoingOnlineByAnyRequestEndsTheRecovery) {
  ScriptedRecoveryStatus status(settings, &dispatcher);
  status.Now = [] { return 0.0; };
  status.NotifyRequestError();
  // The first check comes after 8 s at the earliest, so at 5 s the success gets in before it.
  Advance(5);
  status.NotifyRequestSuccess();
  for (int i = 0; i < 60; ++i) Advance(1);
  EXPECT_TRUE(status.Checks.empty());
  status.NotifyRequestError();  // a new outage starts a new loop from the first wait
  // Eleven seconds cover a first wait of 10 s at most, but not a second one, which ends after 24 s
  // at the earliest. A loop that had kept its back-off from the old outage would start with a
  // longer wait and have no check yet.
  for (int i = 0; i < 11; ++i) Advance(1);
  EXPECT_EQ(status.Checks.size(), 1u);
}

TEST(NetStatusOriginTest, TheRecoveryRequestGoesToTheFailedRequestsServer) {
  // Scheme, host and port are kept, path and query are cut, and the result ends in a slash even
  // when the input has none. Without a scheme there is no origin, and the result is empty.
  EXPECT_EQ(NetStatus::OriginOf("https://svc.example:8443/track/logBatch?x=1"), "https://svc.example:8443/");
  EXPECT_EQ(NetStatus::OriginOf("http://127.0.0.1:5000"), "http://127.0.0.1:5000/");
  EXPECT_EQ(NetStatus::OriginOf("http://h?q"), "http://h/");
  EXPECT_EQ(NetStatus::OriginOf("no-scheme/path"), "");
}

}  // namespace
