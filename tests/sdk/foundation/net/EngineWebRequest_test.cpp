/*
 * Exercises web requests from client to classified result, mostly over real sockets against a
 * loopback server with scripted replies. A client creates a request, sending it returns a task,
 * and stepping frames together with running posted completions drives that task to its end, so a
 * test that waits without stepping would make no progress. Where a low-level error text is needed,
 * a stub proxy replaces the network, and a manually pumped dispatcher decides when a retry may
 * start. The remaining tests cover the mapping of error texts, redaction in text forms, and the
 * full path on engine frames.
 */
#include "sdk/foundation/net/EngineWebRequest.h"

#include <gtest/gtest.h>

#include "engine/net/HttpTransfer.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <memory>
#include <string>
#include <vector>

#include "NetTestSupport.h"
#include "engine/net/TcpEchoServer.h"
#include "engine/runtime/Application.h"
#include "sdk/foundation/net/BasicWebResponse.h"
#include "sdk/foundation/net/EngineWebClient.h"
#include "sdk/foundation/net/EngineWebRequestProxy.h"
#include "sdk/foundation/tasks/TaskUtil.h"
#include "sdk/foundation/threading/ManualThreadDispatcher.h"
#include "tools/loopback/ScriptedHttpServer.h"

namespace {

using namespace Qavix::Core::Net;
using namespace Qavix::Core::Net::EngineWebRequestImplementation;
using Loopback::ScriptedHttpServer;
using Loopback::ScriptedReply;
using NetTest::StepUntil;

using TestSupport::RefusedPort;

class EngineWebRequestTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Start()); }

  // Without a dispatcher the client has nowhere to queue an immediate retry, so a low-level error
  // ends the request after one attempt. Tests about retries pass their own dispatcher, which must
  // outlive the request.
  std::shared_ptr<EngineWebClient> Client(Qavix::Core::Threading::ThreadDispatcherBase* dispatcher = nullptr) {
    return std::make_shared<EngineWebClient>(settings, dispatcher);
  }
  // Sends and steps frames until the task is done.
  WebResult SendAndWait(const std::shared_ptr<WebRequestBase>& request, double delta = 1.0 / 60.0) {
    auto task = request->Send();
    EXPECT_TRUE(StepUntil(
        frames, completions, [&] { return task.IsCompleted(); }, 2000, delta));
    // A completed task says nothing about the web outcome: a 404 also completes successfully here,
    // and the failure is found in the returned result.
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    return task.Result();
  }

  NetTest::FrameStepper frames;
  NetTest::CompletionQueue completions;
  ScriptedHttpServer server;
  // Shared with each client the fixture creates, so a change made here by a test would reach all
  // clients of that test.
  std::shared_ptr<NetSettings> settings = std::make_shared<NetSettings>();
};

// Says how a case is provoked: the first four through the scripted reply, the next two through the
// address, and the last from the caller's side.
enum class Scenario { Reply, Hang, Stall, CloseWithoutReply, Refused, NoDns, Cancel };

struct OutcomeCase {
  const char* name;
  Scenario scenario;
  int status;      // scripted status, and the status expected in the response (0: none)
  WebError error;  // None: success
  bool retryable;
  const char* message;  // expected prefix of the error message ("" to skip)
  bool hasResponse;
};

// Of the status failures, 502, 503 and 504 are marked as worth another try, while 404 and 500 are
// not. Retryable here is the hint given to the caller in the result; it does not mean that the
// request repeats itself. A failed name lookup is the one case without a server reply that still
// carries a response, with status 0.
constexpr OutcomeCase kOutcomes[] = {
    {"ok", Scenario::Reply, 200, WebError::None, false, "", true},
    {"created", Scenario::Reply, 201, WebError::None, false, "", true},
    {"not found", Scenario::Reply, 404, WebError::Status, false, "HTTP/1.1 404 Not Found", true},
    {"server error", Scenario::Reply, 500, WebError::Status, false, "HTTP/1.1 500 Internal Server Error", true},
    {"bad gateway", Scenario::Reply, 502, WebError::Status, true, "HTTP/1.1 502 Bad Gateway", true},
    {"unavailable", Scenario::Reply, 503, WebError::Status, true, "HTTP/1.1 503 Service Unavailable", true},
    {"gateway timeout", Scenario::Reply, 504, WebError::Status, true, "HTTP/1.1 504 Gateway Timeout", true},
    {"time-out", Scenario::Hang, 0, WebError::Timeout, true, "Request timed out after 2 seconds.", false},
    {"no progress", Scenario::Stall, 0, WebError::ProgressTimeout, true,
     "Request made no progress for 1 seconds and timed out.", false},
    // A broken or refused connection is retried at once, then reported as a networking error.
    {"closed without reply", Scenario::CloseWithoutReply, 0, WebError::NetworkingError, true,
     "Gave up retrying after low-level network error: The network connection was lost.", false},
    {"refused port", Scenario::Refused, 0, WebError::NetworkingError, true,
     "Gave up retrying after low-level network error: The network connection was lost.", false},
    {"no dns", Scenario::NoDns, 0, WebError::NoDns, true, "Could not resolve host: nonexistent.invalid", true},
    {"canceled", Scenario::Cancel, 0, WebError::Canceled, true, "Request canceled.", false},
};

TEST_F(EngineWebRequestTest, ClassifiesEveryOutcome) {
  for (const auto& c : kOutcomes) {
    SCOPED_TRACE(c.name);
    std::string url = server.Url("/case");
    // Cases that expect no status still get a 200 script, so their failure can come only from the
    // scenario and not from the reply's status.
    ScriptedReply reply = ScriptedReply::Status(c.status == 0 ? 200 : c.status, "body of reply");
    double delta = 1.0 / 60.0;
    if (c.scenario == Scenario::Hang) reply.hang = true;
    if (c.scenario == Scenario::Stall) {
      // The body is longer than the stall point: 10 of 1000 bytes arrive and then nothing more, so
      // the transfer has begun when the progress limit of 1 s runs out.
      reply.body = std::string(1000, 'x');
      reply.stallAfterBytes = 10;
    }
    if (c.scenario == Scenario::CloseWithoutReply) reply.closeWithoutReply = true;
    if (c.scenario == Scenario::Refused) url = "http://127.0.0.1:" + std::to_string(RefusedPort()) + "/case";
    if (c.scenario == Scenario::NoDns) url = "http://nonexistent.invalid/case";
    server.Route("GET", "/case", reply);

    auto client = Client();
    auto request = client->CreateRequest(WebMethod::Get, url, std::nullopt);
    ASSERT_TRUE(request);
    if (c.scenario == Scenario::Hang) {
      request->SetTimeout(2);
      // Longer frames bring the limit closer in fewer steps: at 0.25 s a frame, the 2 s time-out
      // is reached after about eight frames instead of about 120 at the default.
      delta = 0.25;
    }
    if (c.scenario == Scenario::Stall) {
      request->SetProgressTimeout(1);
      delta = 0.25;
    }
    auto task = request->Send();
    if (c.scenario == Scenario::Cancel) {
      // One frame first, so that the attempt is under way when its routine is cancelled. The task
      // must still complete normally and report the cancellation as a web error, not as a
      // cancelled task.
      frames.Frame();
      frames.CancelAll();
    }
    ASSERT_TRUE(StepUntil(
        frames, completions, [&] { return task.IsCompleted(); }, 3000, delta));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    const WebResult& result = task.Result();
    EXPECT_EQ(result.PeekError(), c.error);
    EXPECT_EQ(result.PeekSuccessful(), c.error == WebError::None);
    EXPECT_EQ(result.IsRetryable(), c.retryable);
    EXPECT_EQ(result.Request(), request);
    if (c.error != WebError::None) {
      const std::string message = result.ErrorInfo()->Message();
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test; an empty expected text matches any message.
      EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
    }
    EXPECT_EQ(result.Response() != nullptr, c.hasResponse);
    if (result.Response()) {
      EXPECT_EQ(result.Response()->Status(), c.status);
      if (c.scenario == Scenario::Reply) { EXPECT_EQ(result.Response()->Text(), "body of reply"); }
    }
    // Lets go of connections the server is holding open, so that a hanging case does not carry
    // over into the next one.
    server.ReleaseHangs();
  }
}

TEST_F(EngineWebRequestTest, EventsComeInOrderAndTheClientForwardsThemOnce) {
  server.Route("GET", "/ok", ScriptedReply::Status(200, "fine"));
  auto client = Client();
  std::vector<std::string> seen;
  client->OnRequestStarted().Subscribe([&](const void* sender, const WebRequestEventArgs& args) {
    // The client passes the request's event on with itself as the sender, whereas a handler on the
    // request sees the request. At the start there is no result yet, so handlers of this event
    // must not read one.
    EXPECT_EQ(sender, client.get());
    EXPECT_FALSE(args.Result.has_value());
    seen.push_back("client started");
  });
  client->OnSuccess().Subscribe([&](const void* sender, const WebRequestEventArgs& args) {
    EXPECT_EQ(sender, client.get());
    EXPECT_EQ(args.Response()->Text(), "fine");
    seen.push_back("client success");
  });
  client->OnError().Subscribe([&](const void*, const WebRequestEventArgs&) { seen.push_back("client error"); });
  auto request = client->CreateRequest(WebMethod::Get, server.Url("/ok"), std::nullopt);
  request->OnSuccess().Subscribe([&](const void* sender, const WebRequestEventArgs&) {
    EXPECT_EQ(sender, request.get());
    seen.push_back("request success");
  });
  auto task = request->Send();
  // The continuation writes into the same list as the event handlers, which is what makes the
  // order of completion and events visible.
  task.ContinueWith([&](const Engine::Tasks::Task<>&) { seen.push_back("task done"); });
  ASSERT_TRUE(StepUntil(frames, completions, [&] { return task.IsCompleted(); }));
  EXPECT_TRUE(task.Result().PeekSuccessful());
  // The task completes before the events are raised.
  EXPECT_EQ(seen, (std::vector<std::string>{"client started", "task done", "client success", "request success"}));
}

TEST_F(EngineWebRequestTest, FailureAfterAnAttemptRaisesOnError) {
  server.Route("GET", "/missing", ScriptedReply::Status(404, "nope"));
  auto client = Client();
  int errors = 0;
  client->OnError().Subscribe([&](const void*, const WebRequestEventArgs& args) {
    ++errors;
    EXPECT_EQ(args.Result->PeekError(), WebError::Status);
  });
  auto result = SendAndWait(client->CreateRequest(WebMethod::Get, server.Url("/missing"), std::nullopt));
  EXPECT_EQ(errors, 1);
  // A failing status does not discard the reply: the body stays readable as text and as bytes.
  EXPECT_EQ(result.Response()->Text(), "nope");
  ASSERT_TRUE(result.Response()->Bytes().has_value());
}

TEST_F(EngineWebRequestTest, SendingTwiceFailsTheSecondAtOnce) {
  server.Route("GET", "/ok", ScriptedReply::Status(200, "fine"));
  auto request = Client()->CreateRequest(WebMethod::Get, server.Url("/ok"), std::nullopt);
  auto first = request->Send();
  auto second = request->Send();
  // The refusal needs no frame and leaves the first send alone, which goes on to succeed below.
  // The refused result belongs to the second task only.
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_EQ(second.Result().PeekError(), WebError::UnknownError);
  EXPECT_TRUE(second.Result().IsRetryable());
  EXPECT_NE(second.Result().ErrorInfo()->Message().find("sent"), std::string::npos);
  ASSERT_TRUE(StepUntil(frames, completions, [&] { return first.IsCompleted(); }));
  EXPECT_TRUE(first.Result().PeekSuccessful());
}

TEST_F(EngineWebRequestTest, InvalidOrMissingUrlFailsWithoutEvents) {
  struct Case {
    const char* url;
    const char* message;
  };
  // An empty address creates a request that fails when sent, unlike a missing one, for which the
  // client creates no request at all. The first message ends in the text of an exception, hence
  // the comparison by prefix.
  constexpr Case cases[] = {{"not a url", "The URL given was not valid: not a url.  Exception: "},
                            {"", "Precondition Failed!"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    auto client = Client();
    int events = 0;
    // Even the started event stays silent, since the address is rejected before any attempt
    // begins. Callers learn of such a failure from the task alone.
    client->OnRequestStarted().Subscribe([&](const void*, const WebRequestEventArgs&) { ++events; });
    client->OnError().Subscribe([&](const void*, const WebRequestEventArgs&) { ++events; });
    auto task = client->CreateRequest(WebMethod::Get, std::string(c.url), std::nullopt)->Send();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result().PeekError(), WebError::UnknownError);
    EXPECT_EQ(task.Result().ErrorInfo()->Message().rfind(c.message, 0), 0u) << task.Result().ErrorInfo()->Message();
    EXPECT_EQ(events, 0);
  }
}

TEST_F(EngineWebRequestTest, DisposedClientAndMissingUrlCreateNothing) {
  auto client = Client();
  EXPECT_EQ(client->CreateRequest(WebMethod::Get, std::nullopt, std::nullopt), nullptr);
  // After disposal both ways of creating a request answer null, so callers have to check the
  // pointer before they send.
  client->Dispose();
  EXPECT_EQ(client->CreateRequest(WebMethod::Get, server.Url("/x"), std::nullopt), nullptr);
  EXPECT_EQ(client->CreateRequest(server.Url("/x"), WebParameters{}), nullptr);
}

TEST_F(EngineWebRequestTest, FormPostSendsUrlEncodedFieldsInOrder) {
  server.Route("POST", "/send_feedback.php", ScriptedReply::Status(200, "{\"success\":true}"));
  WebParameters fields;
  fields["qid"] = "42";
  fields["feedback"] = "Nice game & more";
  fields["email"] = "a@b.c";
  auto result = SendAndWait(Client()->CreateRequest(server.Url("/send_feedback.php"), fields));
  EXPECT_TRUE(result.PeekSuccessful());
  auto recorded = server.LastRequest();
  // The fields keep the order in which they were added, not an alphabetical one. In the values a
  // space becomes a plus sign, the ampersand %26 and the at sign %40; a raw ampersand would split
  // the feedback field in two.
  EXPECT_EQ(recorded->body, "qid=42&feedback=Nice+game+%26+more&email=a%40b.c");
  EXPECT_EQ(recorded->Header("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(EngineWebRequestTest, JsonPostCarriesHeadersAndBodyAndTheHookRewrites) {
  server.Route("POST", "/release/updatePushSdkID", ScriptedReply::Status(200));
  auto client = Client();
  // The hook changes the request through its reference. Its header has to reach the server beside
  // those set below by the caller, so neither may replace the whole set.
  client->SetRewriteHook([](WebRequestBase& r) { r.Headers()["X-Rewritten"] = "yes"; });
  const std::string json = R"({"qid":"1","pushsdk_id":"p"})";
  auto request = client->CreateRequest(WebMethod::Post, server.Url("/release/updatePushSdkID"),
                                       std::vector<std::uint8_t>(json.begin(), json.end()));
  // Set in lower case and looked up below as Content-Type: header names have to match without
  // regard to case.
  request->Headers()["content-type"] = "application/json";
  request->Headers()["x-api-key"] = "key-123";
  EXPECT_TRUE(SendAndWait(request).PeekSuccessful());
  auto recorded = server.LastRequest();
  EXPECT_EQ(recorded->body, json);
  EXPECT_EQ(recorded->Header("x-api-key"), "key-123");
  EXPECT_EQ(recorded->Header("Content-Type"), "application/json");
  EXPECT_EQ(recorded->Header("X-Rewritten"), "yes");
}

TEST_F(EngineWebRequestTest, TextFormsRedactSecrets) {
  auto client = Client();
  const std::string body = R"({"secret":"s3cr3t","token":"t0k"})";
  auto request = client->CreateRequest(WebMethod::Post, std::string("https://example.invalid/a"),
                                       std::vector<std::uint8_t>(body.begin(), body.end()));
  request->Headers()["Authorization"] = "token abc";
  request->Headers()["app-secret"] = "xyz";
  request->Headers()["x-api-key"] = "k";
  request->Headers()["app-id"] = "5061";
  const std::string text = request->ToString();
  EXPECT_EQ(text.find("abc"), std::string::npos);
  EXPECT_EQ(text.find("xyz"), std::string::npos);
  EXPECT_EQ(text.find("s3cr3t"), std::string::npos);
  // The key is a single letter that would turn up elsewhere in the text, so the search uses the
  // shape of a header line: equals sign, value, line end.
  EXPECT_EQ(text.find(" = k\n"), std::string::npos);
  EXPECT_NE(text.find("Post https://example.invalid/a  Payload: [redacted]\n"), std::string::npos) << text;
  // An ordinary header such as app-id keeps its value, so redaction is chosen by header and the
  // text stays useful for diagnosis. The payload, by contrast, is replaced as a whole.
  EXPECT_NE(text.find("request.header: app-id = 5061\n"), std::string::npos);
  EXPECT_NE(text.find("request.header: Authorization = [redacted]\n"), std::string::npos);

  auto response = std::make_shared<BasicWebResponse>(200, std::string(R"({"token":"zzz"})"), std::nullopt,
                                                     WebHeaders{{"Set-Token", "v"}});
  WebResult result(request, response);
  // The text of a result takes in both sides, so the response body and the request's authorization
  // value must both be absent.
  EXPECT_EQ(result.ToString().find("zzz"), std::string::npos);
  EXPECT_EQ(result.ToString().find("abc"), std::string::npos);
}

// Answers with a scripted low-level error text, as a platform stack other than ours reports them.
class ErrorProxy final : public IEngineWebRequestProxy {
 public:
  explicit ErrorProxy(std::string error, int* attempts) : _error(std::move(error)), _attempts(attempts) {}
  void InitializeEngineWebRequestProxy(const std::string&, const std::string&) override {}
  bool HasDownloadHandler() const override { return true; }
  void SetBufferingDownloadHandler() override {}
  bool HasUploadHandler() const override { return false; }
  void SetUploadHandler(std::vector<std::uint8_t>) override {}
  float UploadProgress() const override { return 0; }
  float DownloadProgress() const override { return 0; }
  std::int64_t ResponseCode() const override { return 0; }
  std::optional<std::string> Error() const override { return _error; }
  // Done as soon as it is sent, so an attempt fails at the next check without any network traffic
  // or waiting.
  bool IsDone() const override { return _sent; }
  void Dispose() override {}
  std::optional<WebHeaders> GetResponseHeaders() const override { return std::nullopt; }
  std::optional<std::string> DownloadedText() const override { return std::string(); }
  std::optional<std::vector<std::uint8_t>> DownloadedData() const override { return std::vector<std::uint8_t>(); }
  void Send() override {
    _sent = true;
    // The counter lives in the test because the factory builds a new proxy for each attempt; a
    // count kept in the proxy would start again at zero.
    ++*_attempts;
  }
  void SetRequestHeader(const std::string&, const std::string&) override {}
  std::int32_t Timeout() const override { return _timeout; }
  void SetTimeout(std::int32_t seconds) override { _timeout = seconds; }
  bool IsTimedOut() const override { return false; }

 private:
  std::string _error;
  int* _attempts;
  bool _sent = false;
  std::int32_t _timeout = 0;
};

TEST_F(EngineWebRequestTest, LowLevelErrorsAreRetriedThroughTheDispatcher) {
  Qavix::Core::Threading::ManualThreadDispatcher dispatcher(false);
  auto client = Client(&dispatcher);
  int attempts = 0;
  client->CreateEngineWebRequestProxy = [&] {
    return std::make_unique<ErrorProxy>("-1009, The Internet connection appears to be offline.", &attempts);
  };
  auto request = std::static_pointer_cast<EngineWebRequest>(
      client->CreateRequest(WebMethod::Get, std::string("http://127.0.0.1:1/x"), std::nullopt));
  std::vector<bool> willRetry;
  request->OnInternalWebError().Subscribe(
      [&](const void*, const InternalWebErrorEventArgs& args) { willRetry.push_back(args.WillRetry); });
  auto task = request->Send();
  // Both calls are needed in each round: the frame runs the attempt to its failure, and processing
  // the queue starts the retry that was posted to the dispatcher. Without the second, the request
  // would stay open after its first failure.
  for (int i = 0; i < 50 && !task.IsCompleted(); ++i) {
    frames.Frame();
    dispatcher.ProcessQueue();
  }
  ASSERT_TRUE(task.IsCompleted());
  // One first attempt and three retries. The internal event is raised for each of the four
  // failures and announces a retry for the first three; the fourth is final and gives the result
  // its error.
  EXPECT_EQ(attempts, 4);
  EXPECT_EQ(willRetry, (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(task.Result().PeekError(), WebError::NoInternet);
  EXPECT_TRUE(task.Result().IsRetryable());
  EXPECT_EQ(task.Result().ErrorInfo()->Message(),
            "Gave up retrying after low-level network error: -1009, The Internet connection appears to be offline.");
}

TEST_F(EngineWebRequestTest, WithoutDispatcherARetryableErrorCompletesWithTheClassifiedResult) {
  auto client = Client(nullptr);
  int attempts = 0;
  client->CreateEngineWebRequestProxy = [&] {
    return std::make_unique<ErrorProxy>("The network connection was lost.", &attempts);
  };
  int errors = 0;
  client->OnError().Subscribe([&](const void*, const WebRequestEventArgs&) { ++errors; });
  auto task = client->CreateRequest(WebMethod::Get, std::string("http://127.0.0.1:1/x"), std::nullopt)->Send();
  for (int i = 0; i < 10 && !task.IsCompleted(); ++i) frames.Frame();
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  // The same kind of error that is retried with a dispatcher ends here after one attempt. The
  // error event is raised once, and the message still speaks of giving up, although no retry took
  // place.
  EXPECT_EQ(attempts, 1);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(task.Result().PeekError(), WebError::NetworkingError);
  EXPECT_TRUE(task.Result().IsRetryable());
  EXPECT_EQ(task.Result().ErrorInfo()->Message().rfind("Gave up retrying after low-level network error: ", 0), 0u);
}

TEST_F(EngineWebRequestTest, NonRetryableCodeIsNotRetried) {
  Qavix::Core::Threading::ManualThreadDispatcher dispatcher(false);
  auto client = Client(&dispatcher);
  int attempts = 0;
  // The leading number decides: -1011 is not among the codes retried at once, so a single attempt
  // is made even though a dispatcher is there to run another.
  client->CreateEngineWebRequestProxy = [&] { return std::make_unique<ErrorProxy>("-1011, bad reply", &attempts); };
  auto task = client->CreateRequest(WebMethod::Get, std::string("http://127.0.0.1:1/x"), std::nullopt)->Send();
  for (int i = 0; i < 10 && !task.IsCompleted(); ++i) {
    frames.Frame();
    dispatcher.ProcessQueue();
  }
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(attempts, 1);
  EXPECT_EQ(task.Result().PeekError(), WebError::UnknownError);
}

TEST_F(EngineWebRequestTest, ExhaustedBudgetStopsTheRetryWithoutAnEvent) {
  Qavix::Core::Threading::ManualThreadDispatcher dispatcher(false);
  auto client = Client(&dispatcher);
  int attempts = 0;
  client->CreateEngineWebRequestProxy = [&] { return std::make_unique<ErrorProxy>("-1005, lost", &attempts); };
  int errors = 0;
  client->OnError().Subscribe([&](const void*, const WebRequestEventArgs&) { ++errors; });
  auto request = client->CreateRequest(WebMethod::Get, std::string("http://127.0.0.1:1/x"), std::nullopt);
  request->SetTimeout(10);
  auto task = request->Send();
  frames.Frame(10.2);  // the first attempt goes out late and fails a frame later, 10.2 s after the send
  // A frame of zero length lets the failure be noticed without using up more time.
  frames.Frame(0);
  // The queued retry runs here and finds 10.2 s gone from a budget of 10 s. It therefore sends
  // nothing and ends the request as timed out, so the low-level error that led to the retry does
  // not show in the result. This path completes the task without raising the error event.
  dispatcher.ProcessQueue();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(attempts, 1);
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(task.Result().PeekError(), WebError::Timeout);
  EXPECT_EQ(task.Result().ErrorInfo()->Message(), "Request timed out after 10 seconds.");
}

TEST_F(EngineWebRequestTest, HoldCompletionKeepsAFinishedExchangeOpen) {
  server.Route("GET", "/ok", ScriptedReply::Status(200, "fine"));
  auto client = Client();
  client->SetHoldCompletion(true);
  auto request = client->CreateRequest(WebMethod::Get, server.Url("/ok"), std::nullopt);
  // The client's setting is handed to the request when it is created, which is why it is set
  // before the call above. Later the hold is released on the request itself.
  EXPECT_TRUE(request->HoldCompletion());
  auto task = request->Send();
  // The request goes out on a stepped frame, so one is needed before waiting for the server to see
  // it.
  frames.Frame();
  ASSERT_TRUE(server.WaitForRequests(1, std::chrono::seconds(5)));
  // Gives the reply ample chance to arrive and be processed, so that an open task afterwards is
  // due to the hold. The one routine still running shows that the attempt keeps stepping.
  for (int i = 0; i < 60; ++i) {
    frames.Frame();
    completions.RunArrived(std::chrono::milliseconds(2));
  }
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_EQ(frames.Running(), 1u);
  request->SetHoldCompletion(false);
  ASSERT_TRUE(StepUntil(frames, completions, [&] { return task.IsCompleted(); }));
  EXPECT_TRUE(task.Result().PeekSuccessful());
}

TEST_F(EngineWebRequestTest, StatusRecoveredFromErrorTextOrStatusHeader) {
  struct Case {
    const char* error;
    const char* statusHeader;
    int status;
    WebError expected;
  };
  constexpr Case cases[] = {
      {"500: Internal", nullptr, 500, WebError::Status},
      {nullptr, "HTTP/1.1 404 Not Found", 404, WebError::Status},
      {"Could not resolve host: x", nullptr, 0, WebError::NoDns},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    auto client = Client();
    client->CreateEngineWebRequestProxy = [] { return EngineWebRequestProxy::CreateProxy(); };
    auto request = std::static_pointer_cast<EngineWebRequest>(
        client->CreateRequest(WebMethod::Get, std::string("http://127.0.0.1:1/x"), std::nullopt));
    // No frame is stepped after the send, so the attempt exists but nothing has gone to the
    // address. The fake response then supplies the whole outcome.
    auto task = request->Send();
    auto wrapper = request->WrappedRequest();
    ASSERT_TRUE(wrapper);
    std::optional<WebHeaders> headers;
    if (c.statusHeader) headers = WebHeaders{{"STATUS", c.statusHeader}};
    wrapper->FakeResponse(c.error ? std::optional<std::string>(c.error) : std::nullopt, headers, std::string("t"));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result().PeekError(), c.expected);
    // Each case yields a response, even the failed lookup, whose status is 0 because neither its
    // error text nor a header names one. In the first case 500 is read from the front of the error
    // text, in the second 404 from the STATUS header.
    ASSERT_TRUE(task.Result().Response());
    EXPECT_EQ(task.Result().Response()->Status(), c.status);
  }
}

TEST(EngineWebRequestClassificationTest, ErrorTextsMapToWebErrors) {
  struct Case {
    const char* text;
    WebError error;
    bool retryable;
  };
  // The retryable column concerns the immediate low-level retry, not the hint in a web result: a
  // failed lookup is false here, yet its result is marked retryable. A number before the first
  // comma is taken as a code, with spaces around it ignored, so " -1003 , no host" reads as -1003.
  // The same error can differ in the second column: "-1009, offline" is retried, "Network is
  // unreachable" is not.
  const Case cases[] = {
      {"", WebError::None, false},
      {"Could not resolve host: api.example", WebError::NoDns, false},
      {"A server with the specified hostname could not be found.", WebError::NoDns, false},
      {"java.net.UnknownHostException: x", WebError::NoDns, false},
      {"Network is unreachable", WebError::NoInternet, false},
      {"java.net.NoRouteToHostException: x", WebError::NoInternet, false},
      {"timeout exceeded", WebError::Timeout, false},
      {"java.net.SocketTimeoutException: x", WebError::Timeout, false},
      {"The network connection was lost.", WebError::NetworkingError, true},
      {"javax.net.ssl.SSLHandshakeException: x", WebError::UnknownError, true},
      {"-1009, offline", WebError::NoInternet, true},
      {" -1003 , no host", WebError::NoDns, true},
      {"-1001, timed out", WebError::Timeout, false},
      {"-1202, untrusted", WebError::SslError, true},
      {"-1000, bad url", WebError::BadRequest, false},
      {"-1011, bad response", WebError::UnknownError, false},
      {"-3000, cannot create", WebError::UnknownError, false},
      {"abc, words", WebError::UnknownError, false},
      {"HTTP/1.1 404 Not Found", WebError::UnknownError, false},
      // The host engine's failure texts: a broken connection is retried at once and reported as a
      // networking error; a certificate or handshake failure is a TLS error.
      {Engine::Net::HttpTransfer::ConnectionLost, WebError::NetworkingError, true},
      {Engine::Net::HttpTransfer::SecureConnectionFailed, WebError::SslError, true},
      {Engine::Net::HttpTransfer::TimedOut, WebError::Timeout, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<std::string> text = std::string(c.text);
    EXPECT_EQ(EngineWebRequest::GetWebError(text), c.error);
    EXPECT_EQ(EngineWebRequest::IsRetryableLowLevelNetworkError(text), c.retryable);
  }
  // A missing text counts as no error, just like the empty text in the table.
  EXPECT_EQ(EngineWebRequest::GetWebError(std::nullopt), WebError::None);
}

}  // namespace

namespace {

// The whole road on the engine itself: the request's attempt runs as an engine frame routine
// through the task bridge, and its completion arrives through the posted completions.
TEST(EngineWebRequestOnEngineFramesTest, CompletesOnSteppedEngineFrames) {
  // The application supplies the frames in this test, in place of the frame stepper used by the
  // fixture.
  Engine::Application app;
  NetTest::CompletionQueue completions;
  Loopback::ScriptedHttpServer server;
  ASSERT_TRUE(server.Start());
  server.Route("GET", "/time.php", Loopback::ScriptedReply::Status(200, R"({"timestamp":1766743200})"));
  auto client =
      std::make_shared<Qavix::Core::Net::EngineWebClient>(std::make_shared<Qavix::Core::Net::NetSettings>(), nullptr);
  auto task = client->CreateRequest(Qavix::Core::Net::WebMethod::Get, server.Url("/time.php"), std::nullopt)->Send();
  // Stepping the application advances the attempt, and running the arrived completions lets its
  // outcome reach the task, so the loop has to do both. The bound turns a request that hangs into
  // a failed assertion instead of an endless test.
  for (int i = 0; i < 2000 && !task.IsCompleted(); ++i) {
    app.Step();
    completions.RunArrived(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_TRUE(task.Result().PeekSuccessful());
  EXPECT_EQ(task.Result().Response()->Text(), R"({"timestamp":1766743200})");
  // Called while the application is still alive, since the locals are destroyed only after this
  // line.
  Qavix::Core::Tasks::TaskUtil::Cleanup();
}

}  // namespace
