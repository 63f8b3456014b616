// The track pipeline against the loopback services: the real service client, queue files on disk,
// a manual main thread, heartbeat and clock. The server side counts every call it received.

#include "sdk/services/track/TrackPackage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "MainThreadWebClient.h"
#include "TrackTestFolder.h"
#include "engine/tasks/ManualClock.h"
#include "sdk/foundation/tasks/TaskUtil.h"
#include "sdk/foundation/threading/ManualHeartBeat.h"
#include "sdk/foundation/threading/ManualThreadDispatcher.h"
#include "sdk/foundation/util/DateTime.h"
#include "sdk/foundation/util/InMemoryPreferences.h"
#include "sdk/services/LoopbackSession.h"
#include "sdk/services/common/ServicesCommonPackage.h"
#include "tools/loopback/ServicesServer.h"

namespace Qavix::Qdk::Services::Track {
namespace {

using namespace std::chrono_literals;
using json = nlohmann::ordered_json;

// With hang set, the server takes the request in but holds the answer back until ReleaseHangs().
Loopback::ServicesReply Status(int status, bool hang = false) {
  Loopback::ServicesReply reply;
  reply.status = status;
  reply.body = "{}";
  reply.contentType = "application/json";
  reply.hang = hang;
  return reply;
}

// Holds what outlives a launch of the app (server, data folder, preferences, session and clock)
// apart from the package, which Launch() replaces. Replies and finished disk work reach the test
// only when it runs the main thread's queue, so the helpers below alternate waiting with
// ProcessQueue().
class TrackPipelineTest : public testing::Test {
 protected:
  void SetUp() override {
    // The service client's time-outs run on the SDK clock: the test's manual clock.
    Qavix::Core::Tasks::TaskUtil::SetClock(&_clock);
    // Started before the settings are built, because they take the server's base url.
    ASSERT_TRUE(_server.Start());
    _folder = TrackTestFolder::Make("pipeline");
    _web = std::make_shared<MainThreadWebClient>(_main);
    auto settings = std::make_shared<Common::ServicesSettings>(std::string("ruzaruvi-loopback"), _server.BaseUrl(),
                                                               10.0f, true, 512u);
    // Makes the service client use the manual main thread, which runs only inside ProcessQueue().
    settings->SetThreadDispatcher(_main);
    _common = std::make_shared<Common::ServicesCommonPackage>(_web, settings);
    Launch();
  }

  // The package goes first because it uses everything else here. The SDK clock is reset last: it
  // is global and would otherwise keep pointing at this fixture's _clock after the fixture is
  // gone.
  void TearDown() override {
    _package.reset();
    _server.Stop();
    _web->JoinAll();
    Qavix::Core::Tasks::TaskUtil::SetClock(nullptr);
  }

  // A new launch of the app on the same data folder and preferences.
  void Launch() {
    // The assignment below would build the new package before destroying the old one, and for a
    // moment two packages would work on the same queue files.
    _package.reset();
    // The online check reads _online on each call, so a test can go offline without a new launch.
    _package = std::make_unique<TrackPackage>(
        _common, _beat, [this] { return _online; }, _main, _prefs, _folder, nullptr, std::string("1.2.3"), false, 60,
        &_clock);
    // Every launch has a new batched service, so the handler is added again. _flushes is not
    // cleared and keeps counting across launches.
    _package->BatchedService()->OnBatchFlush.Add(
        [this](const void*, const OnBatchFlushEventArgs& e) { _flushes.push_back(e); });
    // The analytics pipeline starts the launch's app load id at app start.
    (void)_package->BatchedService()->InitializeAppLoadId();
    // Calls left by the last launch reach the main thread.
    _package->NormalPriorityStorage()->WaitForFileWork();
    _main->ProcessQueue();
  }

  // Player 2001 is outside the heartbeat's sample (one player in 1000), so only batches are posted.
  void LogIn(std::int64_t qid = 2001) { _common->Client()->SetSession(ServicesTest::LoopbackSession(_server, qid)); }

  // A count is a normal-priority call, so it goes to the normal store, whose files QueueFiles()
  // reads.
  void Count(const std::string& counter) {
    (void)_package->BatchedService()->LogCount(counter, 1, Taxonomy("k", "p", std::nullopt, std::nullopt, std::nullopt),
                                               std::string("1.2.3"));
  }

  // One frame after the batch interval: the batchers form their batches, and a batch that leaves
  // is handed to the web client once its store has written it.
  void Frame() {
    // The clock moves before the queue and the pump run; otherwise the batch interval would not be
    // over and no batch would form.
    _clock.Advance(5s);
    _main->ProcessQueue();
    _beat->Pump();
    // Without this wait a batch could still be on its way to disk when the test looks for its
    // request.
    Written();
  }

  // Until the stores' disk work is done and what it posted to the main thread has run.
  void Written() {
    // Two rounds, because actions run on the main thread in the first round can start new disk
    // work, whose results are picked up in the second.
    for (int i = 0; i < 2; ++i) {
      _package->NormalPriorityStorage()->WaitForFileWork();
      _package->HighPriorityStorage()->WaitForFileWork();
      _main->ProcessQueue();
    }
  }

  // Frames until the server has `count` batch requests and their replies are handled.
  void FramesUntilRequests(std::size_t count) {
    // `count` is the total since the server started, not the number of new requests. A hundred
    // frames are 500 s of game time, enough room for the back-off between retries.
    for (int frame = 0; frame < 100 && _server.RequestsTo("/track/logBatch").size() < count; ++frame) {
      Frame();
      // Real time, since the replies come over real HTTP and the manual clock stands still
      // meanwhile.
      const auto deadline = std::chrono::steady_clock::now() + 20s;
      // Requests that the server holds back are left out; they would keep this loop waiting until
      // its deadline.
      while (_web->InFlight() > static_cast<int>(_server.Hanging()) && std::chrono::steady_clock::now() < deadline) {
        _main->ProcessQueue();
        std::this_thread::yield();
      }
      _main->ProcessQueue();
    }
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    ASSERT_GE(_server.RequestsTo("/track/logBatch").size(), count);
  }

  // Frames without game time until the flush count reaches `flushes` (replies come over real HTTP).
  void AwaitFlushes(std::size_t flushes) {
    // The manual clock is not moved here, so waiting can neither run into the client's time-out
    // nor make a retry due.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (_flushes.size() < flushes && std::chrono::steady_clock::now() < deadline) {
      _main->ProcessQueue();
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_GE(_flushes.size(), flushes) << "no reply reached the main thread";
  }

  // A frame that must send a batch, then its reply.
  void SendAndAwaitReply() {
    // Read before the frame, because the frame runs the main thread and may already handle the
    // reply.
    const auto before = _flushes.size();
    Frame();
    AwaitFlushes(before + 1);
  }

  // In order of arrival and whatever the server answered: failed, refused and hung requests are
  // included.
  std::vector<json> BatchBodies() const {
    std::vector<json> bodies;
    for (const auto& r : _server.RequestsTo("/track/logBatch")) bodies.push_back(json::parse(r.body));
    return bodies;
  }

  // Every record the server received, by counter name.
  std::map<std::string, int> ReceivedCounters() const {
    // These are records received, not records accepted, so a call sent twice counts 2. Records
    // without a counter, such as a level, are gathered under the empty name.
    std::map<std::string, int> counts;
    for (const auto& body : BatchBodies())
      for (const auto& group : body["batches"])
        for (const auto& record : group["records"]) counts[record.value("counter", std::string())]++;
    return counts;
  }

  // Joins the normal-priority files only, in no fixed order, so callers search the text and do not
  // compare it. Call WaitForFileWork() first, or the last writes may be missing.
  std::string QueueFiles() const {
    std::string all;
    const auto dir = std::filesystem::path(_folder) / "trackCallsNormal" / "trackCalls";
    if (!std::filesystem::exists(dir)) return all;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      std::ifstream in(entry.path());
      std::stringstream s;
      s << in.rdbuf();
      all += s.str();
    }
    return all;
  }

  Loopback::ServicesServer _server;
  std::string _folder;
  // Stands before the dispatcher, which takes its address when it is initialized.
  Engine::Tasks::ManualClock _clock{1000s};
  std::shared_ptr<Qavix::Core::Threading::ManualThreadDispatcher> _main =
      std::make_shared<Qavix::Core::Threading::ManualThreadDispatcher>(true, &_clock);
  std::shared_ptr<Qavix::Core::Threading::ManualHeartBeat> _beat =
      std::make_shared<Qavix::Core::Threading::ManualHeartBeat>();
  std::shared_ptr<Qavix::Core::Util::InMemoryPreferences> _prefs =
      std::make_shared<Qavix::Core::Util::InMemoryPreferences>();
  std::shared_ptr<MainThreadWebClient> _web;
  std::shared_ptr<Common::ServicesCommonPackage> _common;
  std::unique_ptr<TrackPackage> _package;
  bool _online = true;
  std::vector<OnBatchFlushEventArgs> _flushes;
};

TEST_F(TrackPipelineTest, CallsBeforeLoginWaitInTheQueueFileThenArriveOnceInTheWireFormat) {
  for (int i = 0; i < 5; ++i) Count("e" + std::to_string(i));
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_TRUE(_server.RequestsTo("/track/logBatch").empty()) << "nothing leaves before login";
  _package->NormalPriorityStorage()->WaitForFileWork();
  const auto queued = QueueFiles();
  // A call's data is stored as a string inside a JSON object, so its quotes are escaped in the
  // file: \"counter\":\"e0.
  for (int i = 0; i < 5; ++i) EXPECT_NE(queued.find("\\\"counter\\\":\\\"e" + std::to_string(i)), std::string::npos);
  EXPECT_NE(queued.find("},count|v1\n"), std::string::npos) << queued;

  LogIn();
  SendAndAwaitReply();
  EXPECT_TRUE(_flushes.back().Success);
  // More frames after the delivery give a wrong second send the chance to show up as a count of 2.
  for (int i = 0; i < 4; ++i) Frame();

  const auto counts = ReceivedCounters();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(counts.at("e" + std::to_string(i)), 1) << "e" << i;
  EXPECT_EQ(counts.at("cold_app_load_id"), 1) << "the launch metadata waited for the session too";
  EXPECT_EQ(counts.at("qdk_language"), 1);

  const auto request = _server.RequestsTo("/track/logBatch").front();
  EXPECT_EQ(request.Header("Authorization").value_or(""), "token tok-2001-1");
  const json body = json::parse(request.body);
  std::vector<std::string> keys;
  for (const auto& item : body.items()) keys.push_back(item.key());
  // Compares the order of the keys too. This works because json is ordered_json here; the plain
  // type would sort them by name.
  EXPECT_EQ(keys, (std::vector<std::string>{"batches", "overrideSnid", "qid", "primarySn", "primaryQid", "clientId",
                                            "playerId", "appLoadId"}));
  EXPECT_EQ(body["overrideSnid"], "18");
  // Types matter in these comparisons: "qid" is the string "2001", while "primaryQid" is the
  // number 2001.
  EXPECT_EQ(body["qid"], "2001");
  EXPECT_EQ(body["primarySn"], 47);
  EXPECT_EQ(body["primaryQid"], 2001);
  EXPECT_EQ(body["playerId"], "2001");
  // None of these calls has been sent before, so they share one new batch uuid and form a single
  // group.
  ASSERT_EQ(body["batches"].size(), 1u);
  const auto& group = body["batches"][0];
  // A uuid in text form has 32 hex digits and 4 hyphens.
  EXPECT_EQ(group["batchUuid"].get<std::string>().size(), 36u);
  const auto& records = group["records"];
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(records[i]["qtrackEvent"], "count");
    // The index is the record's position in its group, counted from 0.
    EXPECT_EQ(records[i]["index"], static_cast<int>(i));
    EXPECT_TRUE(records[i].contains("appLoadId"));
  }
  _package->NormalPriorityStorage()->WaitForFileWork();
  EXPECT_EQ(QueueFiles().find("\\\"counter\\\":\\\"e0"), std::string::npos) << "delivered calls leave the files";
}

TEST_F(TrackPipelineTest, QueueFilesLiveInThePriorityFolders) {
  Count("normal");
  (void)_package->BatchedService()->LogLevel({.level = 3});
  // No frame is needed: a call is written to its store when it is logged, not when a batch forms.
  _package->NormalPriorityStorage()->WaitForFileWork();
  _package->HighPriorityStorage()->WaitForFileWork();
  auto read = [](const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  const auto base = std::filesystem::path(_folder);
  EXPECT_EQ(_package->NormalPriorityStorage()->Folder(), (base / "trackCallsNormal" / "trackCalls").string());
  const auto normal = read(base / "trackCallsNormal" / "trackCalls" / "TrackCalls0.txt");
  const auto high = read(base / "trackCallsHigh" / "trackCalls" / "TrackCalls0.txt");
  // Each line holds the call's data as an escaped string, then the call type and the format
  // version.
  EXPECT_NE(normal.find(R"({"trackCall":"\"counter\":\"normal\",)"), std::string::npos) << normal;
  EXPECT_NE(normal.find("},count|v1\n"), std::string::npos);
  EXPECT_NE(high.find(R"({"trackCall":"\"level\":3,)"), std::string::npos) << high;
  EXPECT_NE(high.find("},level|v1\n"), std::string::npos);
  EXPECT_EQ(high.find("normal"), std::string::npos);
}

TEST_F(TrackPipelineTest, OfflineCallsWaitUntilTheDeviceIsOnline) {
  LogIn();
  // The player is logged in, so being offline is the one thing that holds the call back.
  _online = false;
  Count("offline");
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_TRUE(_server.RequestsTo("/track/logBatch").empty());
  _online = true;
  SendAndAwaitReply();
  EXPECT_EQ(ReceivedCounters().at("offline"), 1);
}

TEST_F(TrackPipelineTest, ServerErrorsKeepCallsQueuedUntilRecovery) {
  LogIn();
  SendAndAwaitReply();  // the launch metadata
  // Script() answers every batch request with 500 until ClearScripts(), unlike ScriptOnce(), which
  // covers a single one.
  _server.Script("POST", "/track/logBatch", Status(500));
  Count("a");
  Count("b");
  SendAndAwaitReply();
  EXPECT_FALSE(_flushes.back().Success);
  // Request 1 was the launch metadata and request 2 the failed batch, so the third is the first
  // retry. It fails as well, since the script still stands.
  FramesUntilRequests(3);  // after the back-off
  EXPECT_FALSE(_flushes.back().Success);
  const auto failedBodies = BatchBodies();
  ASSERT_GE(failedBodies.size(), 3u);
  // Entries 1 and 2 are the failed batch and its retry. The same uuid on both lets a receiver
  // recognise the calls as the ones it may already have.
  EXPECT_EQ(failedBodies[1]["batches"][0]["batchUuid"], failedBodies[2]["batches"][0]["batchUuid"])
      << "a retried call keeps its batch uuid and index";

  _server.ClearScripts();
  FramesUntilRequests(4);
  EXPECT_TRUE(_flushes.back().Success);
  for (int i = 0; i < 3; ++i) Frame();
  const auto bodies = BatchBodies();
  // Metadata, two failures and one success make four; a fifth would mean that a delivered call was
  // sent again.
  ASSERT_EQ(bodies.size(), 4u) << "no call is sent again once delivered";
  std::map<std::string, int> delivered;
  for (const auto& record : bodies.back()["batches"][0]["records"]) delivered[record["counter"]]++;
  EXPECT_EQ(delivered, (std::map<std::string, int>{{"a", 1}, {"b", 1}}));
}

TEST_F(TrackPipelineTest, RefusedBatchIsDroppedAndItsFileDeleted) {
  LogIn();
  SendAndAwaitReply();
  // Scripted for one request only, so a wrong resend would be accepted and bring the count below
  // to 2.
  _server.ScriptOnce("POST", "/track/logBatch", Status(400));
  Count("refused");
  SendAndAwaitReply();
  EXPECT_FALSE(_flushes.back().Success) << "a refused batch is not a delivery";
  for (int i = 0; i < 3; ++i) Frame();
  // Unlike the 500 above, a 400 is final: the call is not tried again and leaves the queue file.
  EXPECT_EQ(ReceivedCounters().at("refused"), 1);
  _package->NormalPriorityStorage()->WaitForFileWork();
  EXPECT_EQ(QueueFiles().find("refused"), std::string::npos);
}

TEST_F(TrackPipelineTest, HangingServerTimesOutAndTheCallsArriveLater) {
  LogIn();
  SendAndAwaitReply();
  // The status is 200, but it is held back beyond the time-out, so the client must treat the batch
  // as failed.
  _server.ScriptOnce("POST", "/track/logBatch", Status(200, true));
  Count("slow");
  const auto before = _flushes.size();
  Frame();
  // The request has to be at the server before the clock jumps; otherwise the time-out could come
  // first and the test would not cover a request already taken in.
  ASSERT_TRUE(_server.Http().WaitForRequests(2, 20s));
  _clock.Advance(10s);  // the service client's time-out
  AwaitFlushes(before + 1);
  EXPECT_FALSE(_flushes.back().Success);
  // The flush has already been reported as failed, so the late answer does not count as a
  // delivery.
  _server.ReleaseHangs();
  FramesUntilRequests(3);
  EXPECT_TRUE(_flushes.back().Success);
  for (int i = 0; i < 3; ++i) Frame();
  // The hung request never answered in time; the call counts as received only by the later batch.
  EXPECT_EQ(ReceivedCounters().at("slow"), 2);
  // The launch metadata, the hung batch and its retry.
  EXPECT_EQ(BatchBodies().size(), 3u);
}

TEST_F(TrackPipelineTest, ARestartDeliversWhatWasQueuedAfterTheNextLogin) {
  Count("before-kill-1");
  Count("before-kill-2");
  _package->NormalPriorityStorage()->WaitForFileWork();
  // The preferences belong to the fixture and survive Launch(), so this id is still there for the
  // second launch to report.
  const auto firstCold = _prefs->GetLong(TrackAppLoadIdProvider::ColdAppLoadIdKey, 0);
  ASSERT_NE(firstCold, 0);

  // There was no login before this point, so the two calls exist only in the first launch's queue
  // files.
  Launch();
  for (int i = 0; i < 2; ++i) Frame();
  EXPECT_TRUE(_server.RequestsTo("/track/logBatch").empty());
  LogIn();
  SendAndAwaitReply();
  for (int i = 0; i < 3; ++i) Frame();
  const auto counts = ReceivedCounters();
  EXPECT_EQ(counts.at("before-kill-1"), 1);
  EXPECT_EQ(counts.at("before-kill-2"), 1);
  EXPECT_EQ(counts.at("cold_app_load_id"), 2) << "one report per launch";
  // The second launch reports the first launch's cold id.
  std::vector<std::int64_t> coldValues;
  for (const auto& body : BatchBodies())
    for (const auto& group : body["batches"])
      for (const auto& record : group["records"])
        if (record.value("counter", std::string()) == "cold_app_load_id") coldValues.push_back(record["value"]);
  // Only looked for among the values, as two reports arrive and their order is not checked.
  EXPECT_NE(std::find(coldValues.begin(), coldValues.end(), firstCold), coldValues.end());
}

TEST_F(TrackPipelineTest, ARestartAfterAFailedDeliverySendsTheCallsAgain) {
  LogIn();
  SendAndAwaitReply();
  _server.Script("POST", "/track/logBatch", Status(503));
  Count("retried");
  SendAndAwaitReply();
  EXPECT_FALSE(_flushes.back().Success);
  _package->NormalPriorityStorage()->WaitForFileWork();
  EXPECT_NE(QueueFiles().find("retried"), std::string::npos) << "the failed call is on disk again";

  // The session lives in _common, which is kept, so no new login is needed. The script is cleared
  // before the next frame, so the first batch after the restart is accepted.
  Launch();
  _server.ClearScripts();
  SendAndAwaitReply();
  for (int i = 0; i < 3; ++i) Frame();
  std::map<std::string, int> accepted;
  const auto bodies = BatchBodies();
  for (const auto& record : bodies.back()["batches"][0]["records"]) accepted[record.value("counter", std::string())]++;
  // All groups of the last request are searched: a retried call keeps its old batch uuid and can
  // stand in a group apart from the new launch's metadata. The sum would be 0 if a later request
  // without the call had followed.
  int retriedInLast = 0;
  for (const auto& group : bodies.back()["batches"])
    for (const auto& record : group["records"]) retriedInLast += record.value("counter", std::string()) == "retried";
  EXPECT_EQ(retriedInLast, 1) << "delivered once after the restart";
}

}  // namespace
}  // namespace Qavix::Qdk::Services::Track
