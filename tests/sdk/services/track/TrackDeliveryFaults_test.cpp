// Track delivery through server faults, counted on the server side: the game's road (track package
// on a data folder, the service client, a network status monitor that learns from the requests,
// a web client with a total budget per request) against the loopback services, which note every
// track record they receive and what they answered. Each case feeds calls at 100 per second, every
// fifth a high-priority milestone, while the server misbehaves for a while, then runs until the
// queue is drained. Time is the test's manual clock; only real HTTP is waited for.
//
// What must hold in every case: no call is lost unless a server refused it; no call reaches the
// server under two different batch uuids or indexes; every refusal is in the log and reported
// through OnCallDropped.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "MainThreadWebClient.h"
#include "TrackTestDoubles.h"
#include "TrackTestFolder.h"
#include "engine/tasks/ManualClock.h"
#include "sdk/foundation/log/Config.h"
#include "sdk/foundation/net/NetSettings.h"
#include "sdk/foundation/net/NetStatus.h"
#include "sdk/foundation/tasks/TaskUtil.h"
#include "sdk/foundation/threading/ManualHeartBeat.h"
#include "sdk/foundation/threading/ManualThreadDispatcher.h"
#include "sdk/foundation/util/DateTime.h"
#include "sdk/foundation/util/InMemoryPreferences.h"
#include "sdk/services/LoopbackSession.h"
#include "sdk/services/common/ServicesCommonPackage.h"
#include "sdk/services/track/TrackPackage.h"
#include "tools/loopback/ServicesServer.h"

namespace Qavix::Qdk::Services::Track {
namespace {

using namespace std::chrono_literals;
using json = nlohmann::json;

enum class Fault { None, Status500, DropConnections, Hang, LateLogin, KillInFlight, Status400 };

struct FaultCase {
  const char* name;
  Fault fault;
  int calls;
  std::chrono::seconds length;  // how long the server misbehaves (or the login waits)
};

constexpr FaultCase Cases[] = {
    {"server answers 500 for 30 s", Fault::Status500, 2000, 30s},
    {"server drops connections for 30 s", Fault::DropConnections, 2000, 30s},
    {"server hangs 75 s", Fault::Hang, 2000, 75s},
    {"server hangs 130 s", Fault::Hang, 500, 130s},
    {"login 15 s late", Fault::LateLogin, 1500, 15s},
    {"process killed with a batch in flight", Fault::KillInFlight, 2000, 0s},
    {"server answers 400 for 10 s", Fault::Status400, 2000, 10s},
    {"server hangs 30 s", Fault::Hang, 2000, 30s},
};

// What the server saw of the fed calls.
struct Tally {
  int delivered = 0;
  int lost = 0;
  int refused = 0;
  int underTwoIds = 0;
};

class TrackDeliveryFaultsTest : public testing::TestWithParam<FaultCase> {
 protected:
  static constexpr std::int64_t Qid = 2001;  // outside the tracking heartbeat's sample

  void SetUp() override {
    Qavix::Core::Tasks::TaskUtil::SetClock(&_clock);
    Qavix::Core::QLogger::Config::ClearAppenders();
    Qavix::Core::QLogger::Config::RegisterAppender(std::string_view("faults"), _log);
    ASSERT_TRUE(_server.Start());
    _folder = TrackTestFolder::Make("faults");
    _web = std::make_shared<MainThreadWebClient>(_main, 60s);
    auto settings = std::make_shared<Common::ServicesSettings>(std::string("ruzaruvi-loopback"), _server.BaseUrl(),
                                                               10.0f, true, 512u);
    settings->SetThreadDispatcher(_main);
    _common = std::make_shared<Common::ServicesCommonPackage>(_web, settings);
    _net = std::make_shared<Qavix::Core::Net::NetStatus>(_web, _main.get(),
                                                         std::make_shared<Qavix::Core::Net::NetSettings>());
    Launch();
  }

  void TearDown() override {
    _package.reset();
    _server.SetFault(std::nullopt);
    _server.Stop();
    _web->JoinAll();
    _net->Dispose();
    Qavix::Core::QLogger::Config::ClearAppenders();
    Qavix::Core::Tasks::TaskUtil::SetClock(nullptr);
  }

  void Launch() {
    _package.reset();
    auto net = _net;
    _package = std::make_unique<TrackPackage>(
        _common, _beat, [net] { return net->IsOnline(); }, _main, _prefs, _folder, nullptr, std::string("1.2.3"), false,
        60, &_clock);
    _package->BatchedService()->OnCallDropped.Add(
        [this](const void*, const TrackCallDroppedEventArgs& e) { _dropped.push_back(e); });
    (void)_package->BatchedService()->InitializeAppLoadId();
    Settle();
  }

  // The game's login: a request that reaches the server (which sets the monitor online), then the
  // session.
  void LogIn() {
    auto request = _web->CreateRequest(Qavix::Core::Net::WebMethod::Get, _server.BaseUrl(), std::nullopt);
    auto sent = request->Send();
    Settle();
    ASSERT_TRUE(sent.IsCompleted());
    _common->Client()->SetSession(ServicesTest::LoopbackSession(_server, Qid));
  }

  // Until every request is back on the main thread or hanging at the server, the stores' disk work
  // is done and the main thread has nothing left to run. Waits for real I/O only.
  void Settle() {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    for (;;) {
      _main->ProcessQueue();
      if (_package) {
        _package->NormalPriorityStorage()->WaitForFileWork();
        _package->HighPriorityStorage()->WaitForFileWork();
      }
      _main->ProcessQueue();
      if (_web->InFlight() <= static_cast<int>(_server.Hanging()) && !_main->HasQueuedActions()) return;
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "a request never came back";
      std::this_thread::yield();
    }
  }

  void Tick(std::chrono::milliseconds step) {
    _clock.Advance(step);
    Settle();
    _beat->Pump();
    Settle();
    _elapsed += step;
  }

  void Feed() {
    const int id = _fed++;
    const std::string name = "f" + std::to_string(id);
    if (id % 5 == 4) {
      (void)_package->BatchedService()->LogMilestone({.milestone = name, .value = "1"});
    } else {
      (void)_package->BatchedService()->LogCount(name, 1, Taxonomy("k", "p", std::nullopt, std::nullopt, std::nullopt),
                                                 std::string("1.2.3"));
    }
  }

  void StartFault(Fault fault) {
    Loopback::ServicesReply reply;
    reply.contentType = "application/json";
    switch (fault) {
      case Fault::Status500:
        reply.status = 500;
        reply.body = R"({"error":"internal"})";
        break;
      case Fault::Status400:
        reply.status = 400;
        reply.body = R"({"error":"batch refused by the test server"})";
        break;
      case Fault::DropConnections:
        reply.closeWithoutReply = true;
        break;
      case Fault::Hang:
      case Fault::KillInFlight:
        reply.hang = true;
        reply.status = 503;  // what a released hang answers, long after the client gave up
        break;
      case Fault::None:
      case Fault::LateLogin:
        return;
    }
    _server.SetFault(reply, fault == Fault::KillInFlight);
  }

  void EndFault() {
    _server.SetFault(std::nullopt);
    _server.ReleaseHangs();
    Settle();
  }

  // The server's view of the fed calls.
  Tally Count() const {
    std::map<std::string, std::set<std::pair<std::string, std::int64_t>>> ids;
    std::set<std::string> accepted, refused;
    for (const auto& seen : _server.TrackRecords()) {
      const json record = json::parse(seen.record);
      std::string name = record.value("counter", std::string());
      if (name.empty()) name = record.value("milestone", std::string());
      if (name.empty() || name[0] != 'f') continue;
      ids[name].emplace(seen.batchUuid, seen.index);
      if (seen.answeredStatus == 200) accepted.insert(name);
      if (seen.answeredStatus >= 400 && seen.answeredStatus < 500) refused.insert(name);
    }
    Tally tally;
    for (int i = 0; i < _fed; ++i) {
      const std::string name = "f" + std::to_string(i);
      if (accepted.count(name) != 0) {
        ++tally.delivered;
      } else if (refused.count(name) != 0) {
        ++tally.refused;
      } else {
        ++tally.lost;
      }
      if (ids[name].size() > 1) ++tally.underTwoIds;
    }
    return tally;
  }

  bool Drained() const {
    auto service = std::static_pointer_cast<BatchedTrackService>(_package->BatchedService());
    return service->QueuedCalls(false) == 0 && service->QueuedCalls(true) == 0 &&
           _package->NormalPriorityStorage()->QueuedCount() == 0 && _package->HighPriorityStorage()->QueuedCount() == 0;
  }

  Loopback::ServicesServer _server;
  std::string _folder;
  Engine::Tasks::ManualClock _clock{1000s};
  std::shared_ptr<Qavix::Core::Threading::ManualThreadDispatcher> _main =
      std::make_shared<Qavix::Core::Threading::ManualThreadDispatcher>(true, &_clock);
  std::shared_ptr<Qavix::Core::Threading::ManualHeartBeat> _beat =
      std::make_shared<Qavix::Core::Threading::ManualHeartBeat>();
  std::shared_ptr<Qavix::Core::Util::InMemoryPreferences> _prefs =
      std::make_shared<Qavix::Core::Util::InMemoryPreferences>();
  std::shared_ptr<MainThreadWebClient> _web;
  std::shared_ptr<Common::ServicesCommonPackage> _common;
  std::shared_ptr<Qavix::Core::Net::NetStatus> _net;
  std::unique_ptr<TrackPackage> _package;
  std::shared_ptr<RecordingAppender> _log = std::make_shared<RecordingAppender>();
  std::vector<TrackCallDroppedEventArgs> _dropped;
  std::chrono::milliseconds _elapsed{0};
  int _fed = 0;
};

TEST_P(TrackDeliveryFaultsTest, NothingLostOrDuplicated) {
  const FaultCase& c = GetParam();
  if (c.fault != Fault::LateLogin) LogIn();
  // The fault begins 2 s into the feed (for a late login: the login comes after `length`).
  const auto faultStart = 2s;
  const auto faultEnd = faultStart + c.length;
  bool faultOn = false, killed = false;
  const auto feedTime = std::chrono::milliseconds(c.calls * 10);
  while (_fed < c.calls || faultOn || !_common->Client()->HasUserAuth()) {
    if (c.fault == Fault::LateLogin) {
      if (_elapsed >= std::chrono::duration_cast<std::chrono::milliseconds>(c.length) &&
          !_common->Client()->HasUserAuth())
        LogIn();
    } else if (c.fault == Fault::KillInFlight) {
      if (!faultOn && !killed && _elapsed >= faultStart) {
        StartFault(c.fault);
        faultOn = true;
      }
      if (faultOn && _server.Hanging() > 0) {
        // A batch has left and the server has taken it in; the process dies before the answer.
        _package.reset();
        EndFault();
        faultOn = false;
        killed = true;
        Launch();
        LogIn();
      }
    } else {
      if (!faultOn && _elapsed >= faultStart && _elapsed < faultEnd) {
        StartFault(c.fault);
        faultOn = true;
      } else if (faultOn && _elapsed >= faultEnd) {
        EndFault();
        faultOn = false;
      }
    }
    for (int i = 0; i < 10 && _fed < c.calls; ++i) Feed();
    Tick(100ms);
  }
  ASSERT_GE(_elapsed, feedTime);
  if (c.fault == Fault::KillInFlight) { EXPECT_TRUE(killed) << "no batch was in flight to kill"; }
  // Drain: the back-off and the recovery checks bring everything out on their own.
  for (int i = 0; i < 900 && !Drained(); ++i) Tick(1000ms);
  for (int i = 0; i < 10; ++i) Tick(1000ms);
  EXPECT_TRUE(Drained()) << "calls are still queued " << _elapsed.count() / 1000 << " s after the start";
  EXPECT_TRUE(_net->IsOnline()) << "the client stays offline after recovery";

  const Tally tally = Count();
  std::cout << "| " << c.name << " | delivered " << tally.delivered << " | lost " << tally.lost << " | refused "
            << tally.refused << " | under two ids " << tally.underTwoIds << " | drained after "
            << _elapsed.count() / 1000 << " s |\n";
  EXPECT_EQ(tally.lost, 0);
  EXPECT_EQ(tally.underTwoIds, 0);
  EXPECT_EQ(tally.delivered + tally.refused, c.calls);
  if (c.fault != Fault::Status400) { EXPECT_EQ(tally.refused, 0); }

  // Every refused call was reported dropped as refused, and every refused batch logged once.
  std::set<std::string> droppedRefused;
  for (const auto& d : _dropped) {
    if (d.Cause == TrackCallDroppedCause::RefusedByServer && d.DroppedCall) {
      droppedRefused.insert(d.DroppedCall->SerializeData());
    } else {
      ADD_FAILURE() << "dropped for another cause: " << static_cast<int>(d.Cause);
    }
  }
  EXPECT_GE(static_cast<int>(droppedRefused.size()), tally.refused);
  std::set<std::string> refusedUuids;
  for (const auto& seen : _server.TrackRecords()) {
    if (seen.answeredStatus >= 400 && seen.answeredStatus < 500) refusedUuids.insert(seen.batchUuid);
  }
  for (const auto& uuid : refusedUuids) {
    int lines = 0;
    for (const auto& line : _log->Lines) {
      if (line.find(uuid) != std::string::npos && line.find("status 400") != std::string::npos) ++lines;
    }
    EXPECT_EQ(lines, 1) << "refused batch " << uuid;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, TrackDeliveryFaultsTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<FaultCase>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p) {
                             if (std::isalnum(static_cast<unsigned char>(*p))) name.push_back(*p);
                           }
                           return name;
                         });

}  // namespace
}  // namespace Qavix::Qdk::Services::Track
