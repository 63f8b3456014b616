#include "sdk/foundation/net/QueuedWebClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NetTestSupport.h"
#include "engine/tasks/ManualClock.h"
#include "sdk/foundation/net/EngineWebClient.h"
#include "sdk/foundation/net/NetStatus.h"
#include "sdk/foundation/tasks/TaskUtil.h"
#include "sdk/foundation/threading/ManualThreadDispatcher.h"
#include "tools/loopback/ScriptedHttpServer.h"

namespace {

using namespace Qavix::Core::Net;
using Loopback::ScriptedReply;
using namespace std::chrono_literals;

class QueuedWebClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Qavix::Core::Tasks::TaskUtil::SetClock(&clock);
    ASSERT_TRUE(server.Start());
    ScriptedReply hang = ScriptedReply::Status(200, "late");
    hang.hang = true;
    server.Route("GET", "/hang", hang);
    server.Route("GET", "/ok", ScriptedReply::Status(200, "ok"));
    inner = std::make_shared<EngineWebClient>(settings, nullptr);
    // The monitor hears of no request; the tests set it online or offline.
    status = std::make_shared<NetStatus>(std::make_shared<EngineWebClient>(settings, nullptr), &dispatcher, settings);
    queued = std::make_shared<QueuedWebClient>(inner, status, settings, &dispatcher);
  }
  void TearDown() override {
    // Let any wait for connectivity run out, so nothing is left pending on the manual clock.
    Advance(60);
    server.Stop();
    Qavix::Core::Tasks::TaskUtil::SetClock(nullptr);
  }
  void Advance(double seconds) {
    clock.AdvanceSeconds(seconds);
    dispatcher.ProcessQueue();
  }
  Engine::Tasks::Task<WebResult> Send(const std::string& path) {
    return queued->CreateRequest(WebMethod::Get, server.Url(path), std::nullopt)->Send();
  }
  template <typename Predicate>
  bool Step(Predicate done) {
    return NetTest::StepUntil(frames, completions, done);
  }

  NetTest::FrameStepper frames;
  NetTest::CompletionQueue completions;
  Engine::Tasks::ManualClock clock;
  Qavix::Core::Threading::ManualThreadDispatcher dispatcher{false, &clock};
  Loopback::ScriptedHttpServer server;
  std::shared_ptr<NetSettings> settings = std::make_shared<NetSettings>();
  std::shared_ptr<EngineWebClient> inner;
  std::shared_ptr<NetStatus> status;
  std::shared_ptr<QueuedWebClient> queued;
};

TEST_F(QueuedWebClientTest, AnEleventhRequestWaitsForAFreeSlot) {
  status->SetIsOnline(true);
  std::vector<Engine::Tasks::Task<WebResult>> hanging;
  for (int i = 0; i < 10; ++i) hanging.push_back(Send("/hang"));
  auto eleventh = Send("/ok");
  EXPECT_EQ(queued->ActiveRequests(), 10);
  EXPECT_EQ(queued->QueuedItems(), 1);
  frames.Frame();
  ASSERT_TRUE(server.WaitForRequests(10, 5s));
  for (int i = 0; i < 20; ++i) {
    frames.Frame();
    completions.RunArrived(1ms);
  }
  EXPECT_EQ(server.RequestsTo("/ok").size(), 0u);
  EXPECT_FALSE(eleventh.IsCompleted());

  server.ReleaseHangs();
  ASSERT_TRUE(Step([&] { return eleventh.IsCompleted(); }));
  EXPECT_EQ(eleventh.Result().Response()->Text(), "ok");
  EXPECT_EQ(eleventh.Result().Request()->Url(), server.Url("/ok"));
  ASSERT_TRUE(Step([&] {
    for (auto& t : hanging)
      if (!t.IsCompleted()) return false;
    return true;
  }));
  EXPECT_EQ(queued->ActiveRequests(), 0);
}

TEST_F(QueuedWebClientTest, OutcomesReachTheQueuedClientsEventsAndTheResultNamesTheQueuedRequest) {
  status->SetIsOnline(true);
  int successes = 0;
  queued->OnSuccess().Subscribe([&](const void* sender, const WebRequestEventArgs& args) {
    EXPECT_EQ(sender, queued.get());
    EXPECT_EQ(args.Response()->Text(), "ok");
    ++successes;
  });
  auto request = queued->CreateRequest(WebMethod::Get, server.Url("/ok"), std::nullopt);
  auto task = request->Send();
  ASSERT_TRUE(Step([&] { return task.IsCompleted(); }));
  EXPECT_EQ(task.Result().Request(), request);
  EXPECT_EQ(successes, 1);
}

TEST_F(QueuedWebClientTest, OverflowFailsAtOnce) {
  std::vector<Engine::Tasks::Task<WebResult>> waiting;
  for (int i = 0; i < QueuedWebClient::MaxRequestQueueSize; ++i) waiting.push_back(Send("/ok"));
  EXPECT_EQ(queued->QueuedItems(), QueuedWebClient::MaxRequestQueueSize);
  auto overflow = Send("/ok");
  ASSERT_TRUE(overflow.IsCompleted());
  EXPECT_EQ(overflow.Result().ErrorInfo()->Message(), "QueuedRequest is overflown");
  EXPECT_TRUE(overflow.Result().IsRetryable());
}

TEST_F(QueuedWebClientTest, OfflineWithoutWaitingFailsEveryRequestAtOnce) {
  settings->SetWebQueueWaitForInternetTimeout(0);
  auto task = Send("/ok");
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result().PeekError(), WebError::UnknownError);
  EXPECT_EQ(task.Result().ErrorInfo()->Message(),
            "Purging all web requests: No Internet connection, failing immediately.");
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(QueuedWebClientTest, OfflineQueueFailsAfterTheWaitUnlessConnectivityReturns) {
  auto first = Send("/ok");
  Advance(5.1);
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_EQ(first.Result().ErrorInfo()->Message(), "Purging all web requests: No Internet connection after 00:00:05");

  auto second = Send("/ok");
  Advance(2);
  EXPECT_FALSE(second.IsCompleted());
  status->SetIsOnline(true);
  dispatcher.ProcessQueue();
  ASSERT_TRUE(Step([&] { return second.IsCompleted(); }));
  EXPECT_TRUE(second.Result().PeekSuccessful());
}

TEST_F(QueuedWebClientTest, DisposingFailsWaitingRequestsAndDeferredWorkOnce) {
  auto task = Send("/ok");
  std::vector<bool> deferred;
  queued->QueueDelayedRequest([&](bool failure) { deferred.push_back(failure); });
  queued->Dispose();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result().ErrorInfo()->Message(), "Purging all web requests: The QueuedWebClient is being disposed.");
  EXPECT_EQ(deferred, (std::vector<bool>{true}));
  queued->Dispose();
  EXPECT_EQ(deferred.size(), 1u);
  EXPECT_EQ(queued->CreateRequest(WebMethod::Get, server.Url("/ok"), std::nullopt), nullptr);
}

TEST_F(QueuedWebClientTest, DeferredWorkRunsWhenItsTurnComesWithoutTakingASlot) {
  status->SetIsOnline(true);
  std::vector<bool> deferred;
  queued->QueueDelayedRequest([&](bool failure) { deferred.push_back(failure); });
  EXPECT_EQ(deferred, (std::vector<bool>{false}));
  EXPECT_EQ(queued->ActiveRequests(), 0);
}

}  // namespace
