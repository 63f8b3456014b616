// Experiment requests as the game makes them (24 experiments, two attributes) against the loopback
// services: serialise, compress, send through the engine web client, parse the reply.
// Counters: requests per second, request body bytes on the wire and reply bytes per request.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/foundation/net/EngineWebClient.h"
#include "sdk/foundation/net/NetSettings.h"
#include "sdk/foundation/net/NetTestSupport.h"
#include "sdk/foundation/util/DateTime.h"
#include "sdk/services/common/ServicesCommonPackage.h"
#include "sdk/services/vexo/VexoPackage.h"
#include "tools/loopback/ServicesServer.h"

namespace {

using namespace Qavix::Qdk::Services;

void BM_ExperimentRequests(benchmark::State& state) {
  Loopback::ServicesServer server;
  if (!server.Start()) {
    state.SkipWithError("cannot bind 127.0.0.1");
    return;
  }
  Vexo::ExperimentNames names(std::vector<std::optional<std::string>>{});
  for (int i = 0; i < 24; ++i) {
    const std::string name = "Ruzaruvi_Experiment_" + std::to_string(i);
    server.SetExperiment(name, {"variant_" + std::to_string(i % 3), {{"enabled", "True"}, {"amount", "15"}}, ""});
    names->push_back(name);
  }
  NetTest::FrameStepper frames;
  NetTest::CompletionQueue completions;
  auto web =
      std::make_shared<Qavix::Core::Net::EngineWebClient>(std::make_shared<Qavix::Core::Net::NetSettings>(), nullptr);
  auto settings =
      std::make_shared<Common::ServicesSettings>(std::string("ruzaruvi-loopback"), server.BaseUrl(), 10.0f, true, 512u);
  Common::ServicesCommonPackage common(web, settings);
  auto session = std::make_shared<Common::ServiceSession>(
      std::nullopt, Common::Qid(1000), Qavix::Core::Util::Snid::QisGameAccount, Common::Snuid(std::string("1000")));
  session->SetToken(server.IssueToken(1000, server.Now() + 86400),
                    Qavix::Core::Util::DateTime::UtcNow().AddSeconds(86400));
  common.Client()->SetSession(session);
  const Vexo::Attributes attributes{{"request.client.appversion", "1.4.2"}, {"request.custom.countryCode", "DE"}};

  // Requests in flight at once; every iteration sends that many and steps frames until all are done.
  const auto inFlight = static_cast<std::size_t>(state.range(0));
  std::int64_t requests = 0;
  for (auto _ : state) {
    std::vector<Engine::Tasks::Task<Vexo::AssignmentsResult>> tasks;
    for (std::size_t i = 0; i < inFlight; ++i) {
      tasks.push_back(Vexo::VexoPackage(common).Service()->Assignments(names, attributes, std::nullopt,
                                                                       Vexo::VexoEnvironment::Production, false));
    }
    auto allDone = [&] {
      for (const auto& t : tasks) {
        if (!t.IsCompleted()) return false;
      }
      return true;
    };
    if (!NetTest::StepUntil(frames, completions, allDone, 100000)) {
      state.SkipWithError("request did not finish");
      break;
    }
    for (const auto& t : tasks) {
      const auto result = t.Result();
      if (!result.IsSuccessful() || result.Assignments()->size() != 24) {
        state.SkipWithError("request failed");
        return;
      }
      ++requests;
    }
  }
  std::size_t wire = 0;
  std::size_t replyBytes = 0;
  const auto seen = server.Requests();
  for (const auto& r : seen) { wire += std::stoul(r.Header("Content-Length").value_or("0")); }
  if (!seen.empty()) {
    // Every reply is the same: measure one.
    Loopback::ServicesRequest probe = seen.back();
    replyBytes = server.DefaultAnswer(probe).body.size();
  }
  state.counters["requests_per_second"] =
      benchmark::Counter(static_cast<double>(requests), benchmark::Counter::kIsRate);
  state.counters["request_bytes"] = seen.empty() ? 0.0 : static_cast<double>(wire) / static_cast<double>(seen.size());
  state.counters["uncompressed_request_bytes"] = seen.empty() ? 0.0 : static_cast<double>(seen.back().body.size());
  state.counters["reply_bytes"] = static_cast<double>(replyBytes);
  server.Stop();
}

// 1,000 requests: one at a time as the game sends them, and ten in flight.
BENCHMARK(BM_ExperimentRequests)->Arg(1)->Iterations(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_ExperimentRequests)->Arg(10)->Iterations(100)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
