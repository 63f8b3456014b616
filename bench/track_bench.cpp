// The track pipeline's costs on the main thread: accepting one count call (stamp, flood check,
// batcher, hand-off to the queue-file worker; the disk is touched only by the worker), and forming,
// serialising and compressing the body of a full 1,000-call batch.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/ManualClock.h"
#include "sdk/foundation/threading/ManualHeartBeat.h"
#include "sdk/foundation/threading/ManualThreadDispatcher.h"
#include "sdk/foundation/util/DateTime.h"
#include "sdk/foundation/util/InMemoryPreferences.h"
#include "sdk/services/common/Gzip.h"
#include "sdk/services/common/ServicesCommonPackage.h"
#include "sdk/services/track/BatchedTrackService.h"
#include "sdk/services/track/FileTrackStorage.h"
#include "sdk/services/track/MainThreadWebClient.h"
#include "sdk/services/track/TrackAppLoadIdProvider.h"
#include "sdk/services/track/TrackPackage.h"
#include "sdk/services/track/TrackServiceJson.h"

namespace {

using namespace Qavix::Qdk::Services::Track;
using namespace std::chrono_literals;

// The one service client with a logged-in session; nothing is sent in these measurements.
std::shared_ptr<Qavix::Qdk::Services::Common::ServiceClientBase> LoggedInClient(
    const std::shared_ptr<Qavix::Core::Threading::ManualThreadDispatcher>& main) {
  namespace Common = Qavix::Qdk::Services::Common;
  auto settings = std::make_shared<Common::ServicesSettings>(std::string("5061"), std::string("http://127.0.0.1:9/"),
                                                             10.0f, true, 512u);
  static std::vector<std::shared_ptr<Common::ServicesCommonPackage>> keep;
  keep.push_back(
      std::make_shared<Common::ServicesCommonPackage>(std::make_shared<MainThreadWebClient>(main), settings));
  auto client = keep.back()->Client();
  auto session = std::make_shared<Common::ServiceSession>(
      std::nullopt, Common::Qid(2001), Qavix::Core::Util::Snid::QisGameAccount, Common::Snuid("2001"));
  session->SetToken(std::string("t"), Qavix::Core::Util::DateTime::UtcNow().AddSeconds(3600));
  session->SetPlayerId(Common::Pid(2001));
  client->SetSession(session);
  return client;
}

std::string BenchFolder(const char* name) {
  auto folder = std::filesystem::temp_directory_path() / ("ruzaruvi-track-bench-" + std::to_string(::getpid())) / name;
  std::filesystem::remove_all(folder);
  return folder.string();
}

// What both count-call measurements run on: the clock and the main thread driven by hand, a
// logged-in client and the JSON service beneath the batched one.
struct CountCallRig {
  Engine::Tasks::ManualClock clock{1000s};
  std::shared_ptr<Qavix::Core::Threading::ManualThreadDispatcher> main =
      std::make_shared<Qavix::Core::Threading::ManualThreadDispatcher>(true, &clock);
  std::shared_ptr<Qavix::Core::Threading::ManualHeartBeat> beat =
      std::make_shared<Qavix::Core::Threading::ManualHeartBeat>();
  std::shared_ptr<Qavix::Qdk::Services::Common::ServiceClientBase> client = LoggedInClient(main);
  std::shared_ptr<TrackHooks> hooks = std::make_shared<TrackHooks>();
  std::shared_ptr<Qavix::Core::Util::InMemoryPreferences> prefs =
      std::make_shared<Qavix::Core::Util::InMemoryPreferences>();
  std::shared_ptr<TrackAppLoadIdProvider> provider =
      std::make_shared<TrackAppLoadIdProvider>(prefs, client, hooks, std::string("1.2.3"), false);
  std::shared_ptr<TrackServiceJson> json = std::make_shared<TrackServiceJson>(client, nullptr, provider, hooks);
};

// The game's count call through the batched service with real queue files.
void BM_CountCallEnqueue(benchmark::State& state) {
  CountCallRig rig;
  auto& clock = rig.clock;
  auto& main = rig.main;
  auto& json = rig.json;
  const std::string folder = BenchFolder("enqueue");
  auto settings = BatchedTrackSettings::Builder().Build();
  auto normal =
      std::make_shared<FileTrackStorage>(main, json->GetTrackCallFactory(), folder + "/trackCallsNormal", 1, 2000);
  auto high =
      std::make_shared<FileTrackStorage>(main, json->GetTrackCallFactory(), folder + "/trackCallsHigh", 1, 10000);
  BatchedTrackService service(
      json, rig.client, [] { return true; }, rig.beat, settings, normal, high, &TrackPackage::IsHighPriorityTrackCall,
      rig.provider, rig.hooks, &clock);
  (void)service.InitializeAppLoadId();
  const Taxonomy taxonomy("new_game", "menu", "complete", std::nullopt, std::nullopt);
  const std::optional<std::string> attribute = std::string("1.2.3");
  std::int64_t n = 0;
  for (auto _ : state) {
    auto task = service.LogCount("games", std::nullopt, taxonomy, attribute);
    benchmark::DoNotOptimize(task);
    if (++n % 500 == 0) {
      // Outside the measurement: the worker catches up and the flood window moves on, as they would
      // between the game's events.
      state.PauseTiming();
      normal->WaitForFileWork();
      clock.Advance(2s);
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
  service.Dispose();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CountCallEnqueue);

// A store that keeps nothing: the same road without the hand-off to the queue-file worker, to show
// what that hand-off costs.
class DiscardingStorage : public IBatchedTrackStorage {
 public:
  bool IsDisposed() const override { return false; }
  void Init() override {}
  void Store(const TrackCallPtr&) override {}
  int BeginBatch() override { return 0; }
  void EndBatch(int) override {}
  void Dispose() override {}
};

void BM_CountCallEnqueueWithoutQueueFiles(benchmark::State& state) {
  CountCallRig rig;
  auto& clock = rig.clock;
  auto& json = rig.json;
  BatchedTrackService service(
      json, rig.client, [] { return true; }, rig.beat, BatchedTrackSettings::Builder().Build(),
      std::make_shared<DiscardingStorage>(), std::make_shared<DiscardingStorage>(),
      &TrackPackage::IsHighPriorityTrackCall, rig.provider, rig.hooks, &clock);
  (void)service.InitializeAppLoadId();
  const Taxonomy taxonomy("new_game", "menu", "complete", std::nullopt, std::nullopt);
  const std::optional<std::string> attribute = std::string("1.2.3");
  std::int64_t n = 0;
  for (auto _ : state) {
    auto task = service.LogCount("games", std::nullopt, taxonomy, attribute);
    benchmark::DoNotOptimize(task);
    if (++n % 500 == 0) clock.Advance(2s);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CountCallEnqueueWithoutQueueFiles);

// Forming the request body of 1,000 count calls (groups, records, standard properties) and its gzip.
void BM_BatchBodyOf1000Calls(benchmark::State& state) {
  auto main = std::make_shared<Qavix::Core::Threading::ManualThreadDispatcher>(true);
  auto client = LoggedInClient(main);
  auto hooks = std::make_shared<TrackHooks>();
  auto prefs = std::make_shared<Qavix::Core::Util::InMemoryPreferences>();
  auto provider = std::make_shared<TrackAppLoadIdProvider>(prefs, client, hooks, std::string("1.2.3"), false);
  TrackServiceJson json(client, nullptr, provider, hooks);
  auto factory = json.GetTrackCallFactory();
  const Taxonomy taxonomy("new_game", "menu", "complete", std::nullopt, std::nullopt);
  std::size_t bodyBytes = 0, gzipBytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<TrackCallPtr> calls;
    calls.reserve(1000);
    for (int i = 0; i < 1000; ++i) {
      auto call = factory->CreateCountTrack("counter_" + std::to_string(i % 40), i, taxonomy, std::string("1.2.3"));
      call->PutString("appLoadId", "6336978915031838879");
      call->PutString("playerId", "2001");
      calls.push_back(call);
    }
    state.ResumeTiming();
    auto body = json.BuildBatchBody(calls);
    std::vector<std::uint8_t> bytes(body->begin(), body->end());
    auto gz = Qavix::Qdk::Services::Common::GzipCompress(bytes);
    benchmark::DoNotOptimize(gz);
    bodyBytes = body->size();
    gzipBytes = gz ? gz->size() : 0;
  }
  state.counters["body_bytes"] = static_cast<double>(bodyBytes);
  state.counters["gzip_bytes"] = static_cast<double>(gzipBytes);
}
BENCHMARK(BM_BatchBodyOf1000Calls)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
