/*
 * Drives HttpRequest and HttpService against a scripted loopback server and checks status, error
 * text, body, headers and progress. In the fixture a finished transfer reaches the test as an
 * action queued in ManualPoster, and the request turns done when the test thread runs that action.
 * A test therefore scripts a route, sends, then calls Complete, and reads results after that
 * unless it is checking the state before completion. The last test leaves the poster out and lets
 * completion happen on the network thread.
 */
#include "engine/net/HttpRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>

#include "engine/net/HttpService.h"
#include "tests/engine/net/SendAndWait.h"
#include "tools/loopback/ScriptedHttpServer.h"

namespace {

using Engine::Net::HttpRequest;
using Engine::Net::HttpService;
using Loopback::ScriptedHttpServer;
using Loopback::ScriptedReply;
using namespace std::chrono_literals;

// Stands in for the main-thread dispatcher: completions wait here until the test runs them.
class ManualPoster {
 public:
  void Post(HttpService::Action action) {
    {
      std::lock_guard lock(_mutex);
      _actions.push_back(std::move(action));
    }
    // Notified after the lock is released, so a woken waiter does not at once block on the mutex.
    _posted.notify_all();
  }
  // Runs posted actions until `done` holds or the limit passes (waiting on posts, not sleeping).
  template <typename Predicate>
  bool RunUntil(Predicate done, std::chrono::milliseconds limit = 10s) {
    // One deadline covers the whole call: running an action does not extend it.
    auto deadline = std::chrono::steady_clock::now() + limit;
    // The predicate is checked before waiting, so a condition that already holds returns true
    // without running anything.
    while (!done()) {
      std::unique_lock lock(_mutex);
      // On time-out the predicate has the last word. It runs with the mutex held here, so it must
      // not call back into this poster.
      if (!_posted.wait_until(lock, deadline, [&] { return !_actions.empty(); })) return done();
      auto action = std::move(_actions.front());
      _actions.pop_front();
      // The action runs unlocked, since a completion that posts again would otherwise deadlock on
      // this non-recursive mutex.
      lock.unlock();
      action();
    }
    return true;
  }
  // Waits for an action to be queued but leaves it there, so a test can look at the state between
  // the post and the completion.
  bool WaitForPost(std::chrono::milliseconds limit) {
    std::unique_lock lock(_mutex);
    return _posted.wait_for(lock, limit, [&] { return !_actions.empty(); });
  }
  std::size_t Pending() {
    std::lock_guard lock(_mutex);
    return _actions.size();
  }

 private:
  std::mutex _mutex;
  std::condition_variable _posted;
  std::deque<HttpService::Action> _actions;
};

// Gives each test its own server, poster and service. Members are destroyed in reverse order, so
// the service, whose callback points at the poster, goes first and the server last.
class HttpRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running against a server that never came up.
    ASSERT_TRUE(server.Start());
    service.SetCompletionPoster([this](HttpService::Action action) { poster.Post(std::move(action)); });
  }

  // Pumps posted completions on the calling thread until this request is done; false means the
  // limit passed first.
  bool Complete(HttpRequest& request, std::chrono::milliseconds limit = 10s) {
    return poster.RunUntil([&] { return request.IsDone(); }, limit);
  }

  ScriptedHttpServer server;
  ManualPoster poster;
  HttpService service;
};

struct OutcomeCase {
  const char* name;
  int status;
  const char* expectedError;
};

// Both 2xx rows expect empty error text. The others expect the status line itself: 404 gives
// "HTTP/1.1 404 Not Found".
constexpr OutcomeCase kStatusCases[] = {
    {"ok", 200, ""},
    {"no content", 204, ""},
    {"not found", 404, "HTTP/1.1 404 Not Found"},
    {"server error", 500, "HTTP/1.1 500 Internal Server Error"},
    {"bad gateway", 502, "HTTP/1.1 502 Bad Gateway"},
    {"unavailable", 503, "HTTP/1.1 503 Service Unavailable"},
    {"gateway timeout", 504, "HTTP/1.1 504 Gateway Timeout"},
};

TEST_F(HttpRequestTest, StatusAndErrorTextForEveryStatus) {
  for (const auto& c : kStatusCases) {
    SCOPED_TRACE(c.name);
    // Each pass scripts the same path again, so the newest route has to replace the one before it.
    // A 204 carries no body, hence the empty string.
    server.Route("GET", "/s", ScriptedReply::Status(c.status, c.status == 204 ? "" : "body"));
    HttpRequest request(server.Url("/s"), "GET", &service);
    request.Send();
    ASSERT_TRUE(Complete(request));
    EXPECT_EQ(request.ResponseCode(), c.status);
    EXPECT_EQ(request.Error(), c.expectedError);
    EXPECT_EQ(request.DownloadedText(), c.status == 204 ? "" : "body");
  }
}

TEST_F(HttpRequestTest, SendsMethodHeadersAndBody) {
  server.RouteHandler("PUT", "/echo", [](const Loopback::RecordedRequest& r) {
    ScriptedReply reply = ScriptedReply::Status(200, r.body);
    // A lost header comes back as "none", so it shows up as a wrong value in the check below.
    reply.headers.emplace_back("X-Seen", r.Header("X-Key").value_or("none"));
    return reply;
  });
  HttpRequest request(server.Url("/echo"), "PUT", &service);
  request.SetRequestHeader("X-Key", "abc");
  request.SetRequestHeader("Content-Type", "application/json");
  request.SetUploadBytes({'{', '}'});
  request.Send();
  ASSERT_TRUE(Complete(request));
  EXPECT_EQ(request.ResponseCode(), 200);
  EXPECT_EQ(request.DownloadedText(), "{}");
  // Without this flag a response lacking X-Seen would pass, because the comparison inside the loop
  // would never run.
  bool found = false;
  for (const auto& [name, value] : request.ResponseHeaders()) {
    if (name == "X-Seen") {
      found = true;
      EXPECT_EQ(value, "abc");
    }
  }
  EXPECT_TRUE(found);
  // A content type set by the caller must reach the server unchanged, not replaced by the default
  // the next test expects.
  EXPECT_EQ(server.LastRequest()->Header("Content-Type"), "application/json");
  EXPECT_FLOAT_EQ(request.DownloadProgress(), 1.0f);
  EXPECT_FLOAT_EQ(request.UploadProgress(), 1.0f);
}

TEST_F(HttpRequestTest, RawBodyIsNotLabelledAsAForm) {
  server.Route("POST", "/raw", ScriptedReply::Status(200));
  HttpRequest request(server.Url("/raw"), "POST", &service);
  // No content type is set here, so the label the server records is the request's own default.
  request.SetUploadBytes({1, 2, 3});
  request.Send();
  ASSERT_TRUE(Complete(request));
  EXPECT_EQ(server.LastRequest()->Header("Content-Type"), "application/octet-stream");
}

TEST_F(HttpRequestTest, FollowsRedirectsAndReportsTheFinalResponse) {
  ScriptedReply moved = ScriptedReply::Status(302);
  moved.headers.emplace_back("Location", server.Url("/there"));
  // Marks the 302 alone. Finding it among the final headers would mean that headers of an earlier
  // hop were kept.
  moved.headers.emplace_back("X-First", "1");
  server.Route("GET", "/here", moved);
  server.Route("GET", "/there", ScriptedReply::Status(200, "arrived"));
  HttpRequest request(server.Url("/here"), "GET", &service);
  request.Send();
  ASSERT_TRUE(Complete(request));
  EXPECT_EQ(request.ResponseCode(), 200);
  EXPECT_EQ(request.DownloadedText(), "arrived");
  for (const auto& header : request.ResponseHeaders()) EXPECT_NE(header.first, "X-First");
}

TEST_F(HttpRequestTest, RedirectToAnotherSchemeIsRefused) {
  ScriptedReply moved = ScriptedReply::Status(302);
  moved.headers.emplace_back("Location", "file:///etc/passwd");
  server.Route("GET", "/sneaky", moved);
  HttpRequest request(server.Url("/sneaky"), "GET", &service);
  request.Send();
  ASSERT_TRUE(Complete(request));
  EXPECT_FALSE(request.Error().empty());
  // A Unix passwd file normally has an entry starting with "root:", so this shows that no local
  // file was read into the body.
  EXPECT_EQ(request.DownloadedText().find("root:"), std::string::npos);
}

TEST_F(HttpRequestTest, UnresolvableHostNamesTheHost) {
  // The .invalid top-level domain is reserved and never resolves, so the lookup has to fail on any
  // network.
  HttpRequest request("http://nonexistent.invalid/x", "GET", &service);
  request.Send();
  // A failing lookup can take the system resolver a while, hence more than the default 10 seconds.
  ASSERT_TRUE(Complete(request, 30s));
  EXPECT_EQ(request.ResponseCode(), 0);
  EXPECT_EQ(request.Error(), "Could not resolve host: nonexistent.invalid");
}

TEST_F(HttpRequestTest, TimeOutAbortsTheTransfer) {
  ScriptedReply hang;
  hang.hang = true;
  server.Route("GET", "/hang", hang);
  HttpRequest request(server.Url("/hang"), "GET", &service);
  request.SetTimeoutSeconds(1);
  request.Send();
  // The server never answers, so only the request's own one-second limit can finish this within
  // the ten seconds allowed.
  ASSERT_TRUE(Complete(request));
  EXPECT_EQ(request.Error(), "timeout exceeded");
  EXPECT_EQ(request.ResponseCode(), 0);
}

TEST_F(HttpRequestTest, ConnectionClosedWithoutReplyIsAnError) {
  ScriptedReply drop;
  drop.closeWithoutReply = true;
  server.Route("GET", "/drop", drop);
  HttpRequest request(server.Url("/drop"), "GET", &service);
  request.Send();
  ASSERT_TRUE(Complete(request));
  EXPECT_EQ(request.ResponseCode(), 0);
  EXPECT_FALSE(request.Error().empty());
}

TEST_F(HttpRequestTest, BodyCutShortIsAnErrorDespiteTheStatus) {
  ScriptedReply cut = ScriptedReply::Status(200, std::string(1000, 'x'));
  // The client is promised 1000 bytes and gets 100. The status has already arrived by then, so the
  // code stays 200 while the error text reports the failure.
  cut.closeAfterBytes = 100;
  server.Route("GET", "/cut", cut);
  HttpRequest request(server.Url("/cut"), "GET", &service);
  request.Send();
  ASSERT_TRUE(Complete(request));
  EXPECT_EQ(request.ResponseCode(), 200);
  EXPECT_FALSE(request.Error().empty());
}

TEST_F(HttpRequestTest, ProgressMovesWhileTheBodyArrives) {
  ScriptedReply stall = ScriptedReply::Status(200, std::string(1000, 'x'));
  // 300 of 1000 bytes arrive before the stall, so progress should settle at 0.3.
  stall.stallAfterBytes = 300;
  server.Route("GET", "/stall", stall);
  HttpRequest request(server.Url("/stall"), "GET", &service);
  request.Send();
  // Progress is polled without running any posted action, which shows that it updates before
  // completion. The deadline keeps a stuck transfer from looping forever.
  auto deadline = std::chrono::steady_clock::now() + 10s;
  while (request.DownloadProgress() < 0.29f && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  EXPECT_NEAR(request.DownloadProgress(), 0.3f, 0.01f);
  EXPECT_FALSE(request.IsDone());
  server.ReleaseHangs();
  ASSERT_TRUE(Complete(request));
  // Releasing the stall does not deliver the remaining 700 bytes, so the request ends as a
  // failure.
  EXPECT_FALSE(request.Error().empty());
}

TEST_F(HttpRequestTest, CompletionRunsThroughThePosterOnly) {
  server.Route("GET", "/ok", ScriptedReply::Status(200, "ok"));
  HttpRequest request(server.Url("/ok"), "GET", &service);
  int calls = 0;
  request.SetOnComplete([&] { ++calls; });
  request.Send();
  // Returns once the transfer has finished on the network side, with its completion still queued.
  ASSERT_TRUE(poster.WaitForPost(10s));
  // Nothing is visible before the posted completion runs, and the transfer still counts as unsettled.
  EXPECT_FALSE(request.IsDone());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(request.ResponseCode(), 0);
  EXPECT_EQ(service.UnsettledTransfers(), 1u);
  ASSERT_TRUE(Complete(request));
  EXPECT_EQ(calls, 1);
  // The transfer is settled by running the completion, not by the network finishing: the count
  // goes from 1 to 0 here.
  EXPECT_EQ(service.UnsettledTransfers(), 0u);
  EXPECT_EQ(request.DownloadedText(), "ok");
}

TEST_F(HttpRequestTest, AbortedRequestNeverCompletes) {
  ScriptedReply hang;
  hang.hang = true;
  server.Route("GET", "/hang", hang);
  // Declared outside the block because the callback refers to it and it is read after the request
  // is destroyed.
  int calls = 0;
  {
    HttpRequest request(server.Url("/hang"), "GET", &service);
    request.SetOnComplete([&] { ++calls; });
    request.Send();
    // Makes sure the request has reached the server, so the abort hits a transfer in flight and
    // not one yet to start.
    ASSERT_TRUE(server.WaitForRequests(1, 5s));
    request.Abort();
    server.ReleaseHangs();
    // An aborted request never becomes done, so false is the expected result and this takes the
    // full 300 ms.
    EXPECT_FALSE(Complete(request, 300ms));
  }
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpRequestTest, ManyRequestsInFlightAllComplete) {
  server.Route("GET", "/n", ScriptedReply::Status(200, "n"));
  // Held by pointer so that a growing vector does not move requests already sent.
  std::vector<std::unique_ptr<HttpRequest>> requests;
  for (int i = 0; i < 30; ++i) {
    requests.push_back(std::make_unique<HttpRequest>(server.Url("/n"), "GET", &service));
    requests.back()->Send();
  }
  // The ten-second limit covers all 30 requests together, in whatever order they finish.
  ASSERT_TRUE(poster.RunUntil([&] {
    for (auto& r : requests)
      if (!r->IsDone()) return false;
    return true;
  }));
  for (auto& r : requests) EXPECT_EQ(r->ResponseCode(), 200);
}

// Does not use the fixture, whose poster would queue the completion with nobody to run it.
TEST(HttpServiceTest, WithoutPosterCompletesOnTheNetworkThread) {
  ScriptedHttpServer server;
  ASSERT_TRUE(server.Start());
  server.Route("GET", "/ok", ScriptedReply::Status(200, "ok"));
  HttpService service;
  HttpRequest request(server.Url("/ok"), "GET", &service);
  ASSERT_TRUE(Engine::Net::Testing::SendAndWait(request, 10s));
  EXPECT_EQ(request.DownloadedText(), "ok");
}

}  // namespace
