// The analytics service over the real track pipeline against the loopback services: app start,
// pause, resume and shutdown reach the server as session counters.

#include "sdk/services/analytics/adapters/QdkTrackServiceAdapter.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/tasks/ManualClock.h"
#include "sdk/foundation/tasks/TaskUtil.h"
#include "sdk/foundation/threading/ManualHeartBeat.h"
#include "sdk/foundation/threading/ManualThreadDispatcher.h"
#include "sdk/foundation/util/InMemoryPreferences.h"
#include "sdk/services/LoopbackSession.h"
#include "sdk/services/analytics/AnalyticsPackage.h"
#include "sdk/services/common/ServicesCommonPackage.h"
#include "sdk/services/track/TrackPackage.h"
#include "tests/sdk/services/track/MainThreadWebClient.h"
#include "tools/loopback/ServicesServer.h"

namespace Qavix::Metrics::Analytics {
namespace {

using namespace std::chrono_literals;
using json = nlohmann::ordered_json;
namespace Track = Qavix::Qdk::Services::Track;
namespace Common = Qavix::Qdk::Services::Common;

// Runs the real packages against a server that the fixture owns. Three clocks are in play: _now is
// what the analytics service reads and so sets the session lengths, _clock is moved by hand to
// drive tasks and sending, and real time bounds the waits for HTTP replies.
class AnalyticsPipelineTest : public testing::Test {
 protected:
  void SetUp() override {
    // The clock is set for the whole process and points into this fixture, which is why TearDown
    // sets it back to null.
    Qavix::Core::Tasks::TaskUtil::SetClock(&_clock);
    ASSERT_TRUE(_server.Start());
    // The process id and the test name keep parallel runs from sharing a folder.
    _folder = (std::filesystem::temp_directory_path() / ("ruzaruvi-analytics-" + std::to_string(::getpid()) + "-" +
                                                         testing::UnitTest::GetInstance()->current_test_info()->name()))
                  .string() +
              "/";
    // A run that was cut short can leave a folder of this name, and records stored there could be
    // counted as this test's own.
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder);
    _web = std::make_shared<Track::MainThreadWebClient>(_main);
    auto settings = std::make_shared<Common::ServicesSettings>(std::string("ruzaruvi-loopback"), _server.BaseUrl(),
                                                               10.0f, true, 512u);
    settings->SetThreadDispatcher(_main);
    _common = std::make_shared<Common::ServicesCommonPackage>(_web, settings);
    _track = std::make_unique<Track::TrackPackage>(
        _common, _beat, [] { return true; }, _main, _prefs, _folder, nullptr, std::string("1.2.3"), false, 60, &_clock);
    // The adapter gets the same client that LogIn later gives a session, so a login needs no
    // rebuild.
    auto adapter = std::make_shared<Adapters::QdkTrackServiceAdapter>(_common->Client(), _track->BatchedService());
    _analytics = std::make_unique<AnalyticsPackage>(
        AnalyticsSettings::Builder(std::string("ruzaruvi-loopback"), std::string("1.2.3")).Build(), adapter, _prefs);
    _analytics->SharedState()->UtcNowFunction = [this] { return _now; };
    // Waits for the storage's file work, then runs what is queued for the main thread, so the test
    // body starts with both done.
    _track->NormalPriorityStorage()->WaitForFileWork();
    _main->ProcessQueue();
  }

  void TearDown() override {
    // Users go before what they use: analytics logs through the track package, so it is dropped
    // first. The folder is deleted last, once the track package is gone.
    _analytics.reset();
    _track.reset();
    _server.Stop();
    _web->JoinAll();
    Qavix::Core::Tasks::TaskUtil::SetClock(nullptr);
    std::filesystem::remove_all(_folder);
  }

  void LogIn(std::int64_t qid = 2001) { _common->Client()->SetSession(ServicesTest::LoopbackSession(_server, qid)); }

  // Frames until the server has received what the test waits for (replies come over real HTTP).
  // Each round moves the clock so the batcher sends; between rounds the main thread keeps taking
  // replies until the server's count moves, so a slow machine only takes longer.
  void DeliverUntil(const std::function<bool()>& arrived) {
    // In real time, so a record that does not come ends the wait instead of hanging the test.
    // Running out is not reported here; the caller's own checks then fail.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!arrived() && std::chrono::steady_clock::now() < deadline) {
      // Taken before the clock moves, so a batch sent in this round shows up as a change.
      const std::size_t before = _server.RequestsTo("/track/logBatch").size();
      _clock.Advance(5s);
      _main->ProcessQueue();
      _beat->Pump();
      const auto roundEnd = std::chrono::steady_clock::now() + 2s;
      // If no batch arrives within 2 real seconds, the next round moves the clock by 5 more. With
      // no batch at all that makes about 30 rounds, or 150 seconds on _clock, before the deadline.
      while (!arrived() && _server.RequestsTo("/track/logBatch").size() == before &&
             std::chrono::steady_clock::now() < roundEnd) {
        _main->ProcessQueue();
        std::this_thread::yield();
      }
      // The inner loop ends on the server's count, not on the reply, so this takes what has been
      // queued since.
      _main->ProcessQueue();
    }
  }

  // Session counters received, as "kingdom/phylum" with their values.
  std::vector<std::pair<std::string, std::int64_t>> SessionCounters() const {
    std::vector<std::pair<std::string, std::int64_t>> out;
    for (const auto& r : _server.RequestsTo("/track/logBatch")) {
      const json body = json::parse(r.body);
      for (const auto& group : body["batches"]) {
        for (const auto& record : group["records"]) {
          // Records of other types may lack the field; the empty fallback skips them instead of
          // throwing.
          if (record.value("counter", std::string()) != "session") continue;
          // A missing value becomes -1, so it cannot pass for a real 0.
          out.emplace_back(record.value("kingdom", std::string()) + "/" + record.value("phylum", std::string()),
                           record.value("value", std::int64_t{-1}));
        }
      }
    }
    return out;
  }

  // Looks at qtrackEvent where SessionCounters looks at counter: the session record is a type of
  // its own, not a counter named session. Each match adds true, that is 1, to n.
  std::size_t SessionRecords() const {
    std::size_t n = 0;
    for (const auto& r : _server.RequestsTo("/track/logBatch")) {
      const json body = json::parse(r.body);
      for (const auto& group : body["batches"]) {
        for (const auto& record : group["records"]) n += record.value("qtrackEvent", std::string()) == "session";
      }
    }
    return n;
  }

  Loopback::ServicesServer _server;
  std::string _folder;
  // Declared before _main, which is built with its address.
  Engine::Tasks::ManualClock _clock{1000s};
  std::shared_ptr<Qavix::Core::Threading::ManualThreadDispatcher> _main =
      std::make_shared<Qavix::Core::Threading::ManualThreadDispatcher>(true, &_clock);
  std::shared_ptr<Qavix::Core::Threading::ManualHeartBeat> _beat =
      std::make_shared<Qavix::Core::Threading::ManualHeartBeat>();
  std::shared_ptr<Qavix::Core::Util::InMemoryPreferences> _prefs =
      std::make_shared<Qavix::Core::Util::InMemoryPreferences>();
  std::shared_ptr<Track::MainThreadWebClient> _web;
  std::shared_ptr<Common::ServicesCommonPackage> _common;
  std::unique_ptr<Track::TrackPackage> _track;
  std::unique_ptr<AnalyticsPackage> _analytics;
  // Read through the UtcNowFunction lambda at each call, so assigning to it is enough to move the
  // service's time.
  DateTime _now = DateTime::FromParts(2026, 3, 1, 12, 0, 0, 0, DateTime::Kind::Utc);
};

TEST_F(AnalyticsPipelineTest, StartPauseResumeAndShutdownReachTheServerAsSessionCounters) {
  auto service = _analytics->AnalyticsService();
  ASSERT_TRUE(service->OnAppStarted());
  ASSERT_TRUE(service->OnStartInteractive());
  _now = _now.AddSeconds(40);
  ASSERT_TRUE(service->OnAppPaused());
  _now = _now.AddSeconds(20);
  ASSERT_TRUE(service->OnAppResumed());
  _now = _now.AddSeconds(30);
  ASSERT_TRUE(service->OnAppShutdown());
  // The login comes only now, so the five events above were raised without a session and must
  // still be delivered.
  LogIn();
  // The counters and the session record may leave in different batches.
  DeliverUntil([this] { return SessionCounters().size() >= 4 && SessionRecords() >= 1; });

  const auto counters = SessionCounters();
  // The durations are seconds on _now: 40 from start to pause, 20 paused, and 40 + 20 + 30 = 90
  // for the whole span, time in the background included. The cold start carries 1 and not a
  // duration.
  EXPECT_EQ(counters, (std::vector<std::pair<std::string, std::int64_t>>{{"started/cold_start", 1},
                                                                         {"backgrounded/background", 40},
                                                                         {"foregrounded/warm_start", 20},
                                                                         {"ended/cold_close", 90}}));
  // Pause and resume must not split the session, so the 20 seconds in the background stay inside
  // the one record.
  EXPECT_EQ(SessionRecords(), 1u) << "one session record for the one session";
}

}  // namespace
}  // namespace Qavix::Metrics::Analytics
