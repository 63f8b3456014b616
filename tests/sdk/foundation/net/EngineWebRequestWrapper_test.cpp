#include "sdk/foundation/net/EngineWebRequestWrapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NetTestSupport.h"
#include "sdk/foundation/net/EngineWebRequestProxy.h"

namespace {

using namespace Qavix::Core::Net;
using namespace Qavix::Core::Net::EngineWebRequestImplementation;

// Records what the attempt asks of the engine's request and answers what the test sets.
struct ProxyScript {
  std::string url;
  std::string method;
  // A vector of pairs, not a map, so that the order of the header calls can be compared too.
  std::vector<std::pair<std::string, std::string>> headers;
  bool uploadHandler = false;
  bool downloadHandler = false;
  int sends = 0;
  bool done = false;
  float download = 0;
  float upload = 0;
  bool disposed = false;
};

class ScriptedProxy final : public IEngineWebRequestProxy {
 public:
  // The script is borrowed, not owned. It has to outlive the proxy, and it lets a test read the
  // recorded calls after the wrapper has disposed of the proxy.
  explicit ScriptedProxy(ProxyScript* script) : _script(script) {}
  void InitializeEngineWebRequestProxy(const std::string& url, const std::string& method) override {
    _script->url = url;
    _script->method = method;
  }
  bool HasDownloadHandler() const override { return _script->downloadHandler; }
  void SetBufferingDownloadHandler() override { _script->downloadHandler = true; }
  bool HasUploadHandler() const override { return _script->uploadHandler; }
  void SetUploadHandler(std::vector<std::uint8_t>) override { _script->uploadHandler = true; }
  float UploadProgress() const override { return _script->upload; }
  float DownloadProgress() const override { return _script->download; }
  std::int64_t ResponseCode() const override { return 200; }
  std::optional<std::string> Error() const override { return std::nullopt; }
  bool IsDone() const override { return _script->done; }
  void Dispose() override { _script->disposed = true; }
  std::optional<WebHeaders> GetResponseHeaders() const override { return WebHeaders{}; }
  std::optional<std::string> DownloadedText() const override { return std::string("real"); }
  std::optional<std::vector<std::uint8_t>> DownloadedData() const override { return std::vector<std::uint8_t>{'r'}; }
  void Send() override { ++_script->sends; }
  void SetRequestHeader(const std::string& name, const std::string& value) override {
    _script->headers.emplace_back(name, value);
  }
  std::int32_t Timeout() const override { return 0; }
  void SetTimeout(std::int32_t) override {}
  bool IsTimedOut() const override { return false; }

 private:
  ProxyScript* _script;
};

class EngineWebRequestWrapperTest : public ::testing::Test {
 protected:
  std::shared_ptr<EngineWebRequestWrapper> Make(std::optional<std::vector<std::uint8_t>> body,
                                                WebMethod method = WebMethod::Post) {
    WebHeaders headers;
    // Added in reverse alphabetical order on purpose: a container that sorted its keys would hand
    // A-Header to the proxy first and fail the order check.
    headers["B-Header"] = "2";
    headers["A-Header"] = "1";
    return std::make_shared<EngineWebRequestWrapper>("http://h/p", method, headers, body,
                                                     [this] { return std::make_unique<ScriptedProxy>(&script); });
  }
  NetTest::FrameStepper frames;
  ProxyScript script;
};

TEST_F(EngineWebRequestWrapperTest, BuildsTheEngineRequestWithoutAnUploadForAnEmptyBody) {
  struct Case {
    const char* name;
    std::optional<std::vector<std::uint8_t>> body;
    bool upload;
  };
  const Case cases[] = {{"none", std::nullopt, false},
                        {"empty", std::vector<std::uint8_t>{}, false},
                        {"bytes", std::vector<std::uint8_t>{1}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The upload flag is only ever set to true by the proxy and the headers are appended, so what
    // one case recorded would spill into the next without this reset.
    script = ProxyScript{};
    auto wrapper = Make(c.body);
    EXPECT_EQ(script.url, "http://h/p");
    EXPECT_EQ(script.method, "POST");
    EXPECT_EQ(script.uploadHandler, c.upload);
    EXPECT_TRUE(script.downloadHandler);
    EXPECT_EQ(script.headers, (std::vector<std::pair<std::string, std::string>>{{"B-Header", "2"}, {"A-Header", "1"}}));
  }
}

TEST_F(EngineWebRequestWrapperTest, SendsOnTheFirstFrameAndEndsWhenDone) {
  auto wrapper = Make(std::nullopt, WebMethod::Delete);
  EXPECT_EQ(script.method, "DELETE");
  auto run = wrapper->Run();
  // Starting the run sends nothing yet; the request goes out with the first stepped frame.
  EXPECT_EQ(script.sends, 0);
  frames.Frame();
  EXPECT_EQ(script.sends, 1);
  frames.Frame();
  EXPECT_FALSE(run.IsCompleted());
  script.done = true;
  frames.Frame();
  ASSERT_TRUE(run.IsCompleted());
  EXPECT_TRUE(run.Result());
}

TEST_F(EngineWebRequestWrapperTest, UploadProgressAloneKeepsTheWatchdogAway) {
  auto wrapper = Make(std::vector<std::uint8_t>{1, 2, 3});
  wrapper->SetProgressTimeout(1.0f);
  auto run = wrapper->Run();
  for (int i = 0; i < 10; ++i) {
    // Ten frames of 0.5 s make 5 s in total, five times the limit of 1 s, yet the run stays open
    // because the upload value moves before each frame. The download value stays at 0 throughout,
    // so upload progress has to count by itself.
    script.upload += 0.1f;
    frames.Frame(0.5);
  }
  EXPECT_FALSE(run.IsCompleted());
  // Now nothing moves any more: 0.6 s is still within the limit, 1.2 s is beyond it, and the run
  // ends with false.
  frames.Frame(0.6);
  frames.Frame(0.6);
  ASSERT_TRUE(run.IsCompleted());
  EXPECT_FALSE(run.Result());
  EXPECT_TRUE(wrapper->IsWebRequestProgressTimedOut());
}

TEST_F(EngineWebRequestWrapperTest, HeldExchangeKeepsSteppingUntilReleased) {
  auto wrapper = Make(std::nullopt);
  wrapper->SetHoldCompletion(true);
  auto run = wrapper->Run();
  // The exchange is already done before the first frame, so the hold alone keeps the run open for
  // these five frames. Releasing it takes effect on the next frame.
  script.done = true;
  for (int i = 0; i < 5; ++i) frames.Frame();
  EXPECT_FALSE(run.IsCompleted());
  wrapper->SetHoldCompletion(false);
  frames.Frame();
  ASSERT_TRUE(run.IsCompleted());
  EXPECT_TRUE(run.Result());
}

TEST_F(EngineWebRequestWrapperTest, FakeResponseAnswersAtOnceWithTheFakeValues) {
  auto wrapper = Make(std::nullopt);
  auto run = wrapper->Run();
  // No frame is stepped in this test, so the fake response itself must complete the running task.
  wrapper->FakeResponse(std::string("fake error"), WebHeaders{{"X", "1"}}, std::string("fake body"));
  ASSERT_TRUE(run.IsCompleted());
  EXPECT_TRUE(run.Result());
  EXPECT_EQ(wrapper->Error(), "fake error");
  EXPECT_EQ(wrapper->DownloadedText(), "fake body");
  // The bytes are those of the fake text. The proxy would answer with the text "real" and the
  // single byte 'r', so these checks also show that the fake values take precedence.
  EXPECT_EQ(wrapper->DownloadedBytes(), (std::vector<std::uint8_t>{'f', 'a', 'k', 'e', ' ', 'b', 'o', 'd', 'y'}));
  EXPECT_EQ(*wrapper->ResponseHeaders()->Get("X"), "1");
}

TEST_F(EngineWebRequestWrapperTest, DisposedWrapperAnswersEmptyAndRunsFalse) {
  auto wrapper = Make(std::nullopt);
  wrapper->Dispose();
  EXPECT_TRUE(script.disposed);
  EXPECT_EQ(wrapper->ResponseCode(), 0);
  EXPECT_EQ(wrapper->Error(), std::nullopt);
  EXPECT_EQ(wrapper->DownloadedText(), std::nullopt);
  EXPECT_EQ(wrapper->RequestTimeout(), 0);
  // A run started after disposal needs no frame: its task is returned already completed, with
  // false.
  auto run = wrapper->Run();
  ASSERT_TRUE(run.IsCompleted());
  EXPECT_FALSE(run.Result());
}

TEST_F(EngineWebRequestWrapperTest, ProxyTimesOutOnlyWithATimeOutOfOneSecondOrMore) {
  for (int timeout : {0, 2}) {
    SCOPED_TRACE(timeout);
    auto proxy = EngineWebRequestProxy::CreateProxy();
    proxy->InitializeEngineWebRequestProxy("http://127.0.0.1:1/x", "GET");
    proxy->SetTimeout(timeout);
    EXPECT_FALSE(proxy->IsTimedOut());
    proxy->Send();
    // The clock is moved by hand instead of waiting. With a limit of 2 s, 1.5 s after the send is
    // still in time and 2.5 s is too late; with 0 there is no limit and both answers stay false.
    frames.wallClock += 1.5;
    EXPECT_FALSE(proxy->IsTimedOut());
    frames.wallClock += 1.0;
    EXPECT_EQ(proxy->IsTimedOut(), timeout > 0);
    proxy->Dispose();
  }
}

}  // namespace
