// Throughput of the web client against the loopback server: 200 GET requests, 10 in flight, the
// frames and completions driven on this thread as the game's main thread would. Reports requests per
// second (wall clock) and the main thread's CPU time per completed request (frame steps, result
// building, events). The engine-level case measures the HTTP engine alone under the same load.

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpService.h"
#include "sdk/foundation/net/EngineWebClient.h"
#include "sdk/foundation/net/NetTestSupport.h"
#include "tools/loopback/ScriptedHttpServer.h"

namespace {

constexpr int kRequests = 200;
constexpr int kInFlight = 10;

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

Loopback::ScriptedHttpServer& Server() {
  static Loopback::ScriptedHttpServer* server = [] {
    auto* s = new Loopback::ScriptedHttpServer();
    s->Start();
    s->Route("GET", "/time.php", Loopback::ScriptedReply::Status(200, R"({"timestamp":1766743200})"));
    return s;
  }();
  return *server;
}

// One measured pass: keeps kInFlight requests running until kRequests have finished, `drive`
// running the main thread's share before each look at them, and adds the pass's requests and
// this thread's CPU time to the totals.
template <typename Request, typename Start, typename Finished, typename Succeeded, typename Drive>
void RunPass(benchmark::State& state, Start start, Finished finished, Succeeded succeeded, Drive drive, double& cpu,
             long& completed) {
  std::vector<Request> running;
  int sent = 0;
  int done = 0;
  const double cpuStart = ThreadCpuSeconds();
  auto top = [&] {
    while (sent < kRequests && static_cast<int>(running.size()) < kInFlight) {
      running.push_back(start());
      ++sent;
    }
  };
  top();
  while (done < kRequests) {
    drive();
    for (auto it = running.begin(); it != running.end();) {
      if (finished(*it)) {
        if (!succeeded(*it)) state.SkipWithError("request failed");
        it = running.erase(it);
        ++done;
      } else {
        ++it;
      }
    }
    top();
  }
  cpu += ThreadCpuSeconds() - cpuStart;
  completed += done;
}

void ReportRates(benchmark::State& state, double cpu, long completed) {
  state.counters["requests_per_second"] =
      benchmark::Counter(static_cast<double>(completed), benchmark::Counter::kIsRate);
  state.counters["main_thread_us_per_request"] = cpu * 1e6 / static_cast<double>(completed);
}

void BM_WebClientRequests(benchmark::State& state) {
  using namespace Qavix::Core::Net;
  auto& server = Server();
  const std::string url = server.Url("/time.php");
  NetTest::FrameStepper frames;
  NetTest::CompletionQueue completions;
  auto client = std::make_shared<EngineWebClient>(std::make_shared<NetSettings>(), nullptr);
  double cpu = 0;
  long completed = 0;
  using Request = Engine::Tasks::Task<WebResult>;
  for (auto _ : state) {
    RunPass<Request>(
        state, [&] { return client->CreateRequest(WebMethod::Get, url, std::nullopt)->Send(); },
        [](const Request& r) { return r.IsCompleted(); }, [](const Request& r) { return r.Result().PeekSuccessful(); },
        [&] {
          frames.Frame();
          completions.RunArrived(std::chrono::milliseconds(1));
        },
        cpu, completed);
  }
  ReportRates(state, cpu, completed);
}
BENCHMARK(BM_WebClientRequests)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_EngineHttpRequests(benchmark::State& state) {
  auto& server = Server();
  const std::string url = server.Url("/time.php");
  NetTest::CompletionQueue completions;
  double cpu = 0;
  long completed = 0;
  using Request = std::unique_ptr<Engine::Net::HttpRequest>;
  for (auto _ : state) {
    RunPass<Request>(
        state,
        [&] {
          auto request = std::make_unique<Engine::Net::HttpRequest>(url, "GET");
          request->Send();
          return request;
        },
        [](const Request& r) { return r->IsDone(); }, [](const Request& r) { return r->ResponseCode() == 200; },
        [&] { completions.RunArrived(std::chrono::milliseconds(1)); }, cpu, completed);
  }
  ReportRates(state, cpu, completed);
}
BENCHMARK(BM_EngineHttpRequests)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
