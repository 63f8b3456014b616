// Throughput of the web client against the loopback server: 200 GET requests, 10 in flight, the
// frames and completions driven on this thread as the game's main thread would. Reports requests per
// second (wall clock) and the main thread's CPU time per completed request (frame steps, result
// building, events). The engine-level case measures the HTTP engine alone under the same load.
//
// The one-at-a-time cases send one request, wait for it, send the next, and report the client's CPU
// time per request (the calling thread and the HTTP engine's network thread), beside raw libcurl
// reusing one easy handle and its connection on the same server, request headers and reply. The web
// client's figure over raw libcurl's is the cost the client stack adds per request.

#include <benchmark/benchmark.h>

#include <curl/curl.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpService.h"
#include "sdk/foundation/net/EngineWebClient.h"
#include "sdk/foundation/net/NetTestSupport.h"
#include "sdk/services/common/Gzip.h"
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

// Runs `one` (a whole request, sent and finished) once per iteration and reports the client's CPU
// time per request: this thread's plus the HTTP engine's network thread's (the loopback server's
// threads are left out, they serve every case alike).
template <typename One>
void RunOneAtATime(benchmark::State& state, One one) {
  auto& service = Engine::Net::HttpService::Shared();
  for (int i = 0; i < 20; ++i) one();  // connection up, caches warm
  const double threadStart = ThreadCpuSeconds();
  const auto networkStart = service.NetworkThreadCpuTime();
  long completed = 0;
  for (auto _ : state) {
    if (!one()) state.SkipWithError("request failed");
    ++completed;
  }
  const double network = std::chrono::duration<double>(service.NetworkThreadCpuTime() - networkStart).count();
  const double cpu = ThreadCpuSeconds() - threadStart + network;
  state.counters["client_cpu_us_per_request"] = cpu * 1e6 / static_cast<double>(completed);
  state.counters["network_thread_us_per_request"] = network * 1e6 / static_cast<double>(completed);
}

void BM_OneAtATime_WebClient(benchmark::State& state) {
  using namespace Qavix::Core::Net;
  const std::string url = Server().Url("/time.php");
  NetTest::FrameStepper frames;
  NetTest::CompletionQueue completions;
  auto client = std::make_shared<EngineWebClient>(std::make_shared<NetSettings>(), nullptr);
  RunOneAtATime(state, [&] {
    auto task = client->CreateRequest(WebMethod::Get, url, std::nullopt)->Send();
    while (!task.IsCompleted()) {
      frames.Frame();
      completions.RunArrived(std::chrono::milliseconds(1));
    }
    return task.Result().PeekSuccessful();
  });
}
BENCHMARK(BM_OneAtATime_WebClient)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2.0);

void BM_OneAtATime_EngineHttp(benchmark::State& state) {
  const std::string url = Server().Url("/time.php");
  NetTest::CompletionQueue completions;
  RunOneAtATime(state, [&] {
    Engine::Net::HttpRequest request(url, "GET");
    request.Send();
    while (!request.IsDone()) completions.RunArrived(std::chrono::milliseconds(1));
    return request.ResponseCode() == 200;
  });
}
BENCHMARK(BM_OneAtATime_EngineHttp)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2.0);

std::size_t KeepBody(char* data, std::size_t size, std::size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

void BM_OneAtATime_RawLibcurl(benchmark::State& state) {
  const std::string url = Server().Url("/time.php");
  CURL* easy = curl_easy_init();
  std::string body;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &KeepBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // The same request headers as the HTTP engine's, so the server sends the same bytes.
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  RunOneAtATime(state, [&] {
    body.clear();
    long status = 0;
    const bool ok = curl_easy_perform(easy) == CURLE_OK;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return ok && status == 200 && !body.empty();
  });
  curl_easy_cleanup(easy);
}
BENCHMARK(BM_OneAtATime_RawLibcurl)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2.0);

// gzip of a 2 KB request body, as the services client compresses every body it sends.
void BM_Gzip_2KB_Body(benchmark::State& state) {
  std::string text;
  for (int i = 0; text.size() < 2048; ++i) {
    text += R"({"counter":"session","kingdom":"started","phylum":"cold_start","value":)" + std::to_string(i) + "},";
  }
  const std::vector<std::uint8_t> body(text.begin(), text.begin() + 2048);
  for (auto _ : state) benchmark::DoNotOptimize(Qavix::Qdk::Services::Common::GzipCompress(body));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_Gzip_2KB_Body);

}  // namespace

BENCHMARK_MAIN();
