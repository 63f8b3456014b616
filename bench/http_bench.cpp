// Throughput of the web client against the loopback server: 200 GET requests, 10 in flight, the
// frames and completions driven on this thread as the game's main thread would. Reports requests per
// second (wall clock) and the main thread's CPU time per completed request (frame steps, result
// building, events). The engine-level case measures the HTTP engine alone under the same load.
//
// The one-at-a-time cases send one request, wait for it, send the next, and report the client's CPU
// time per request (the calling thread and the HTTP engine's network thread), beside raw libcurl
// reusing one easy handle and its connection on the same server, request headers and reply: GET and
// POST, over plain HTTP and over TLS. The web client's figure over raw libcurl's is the cost the client
// stack adds per request. Run with --benchmark_filter=OneAtATime for the ratios alone.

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
#include "tests/engine/net/SelfSignedServer.h"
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

// The one-at-a-time peers: a GET or a POST of a 1 KB JSON body (a track batch's size once gzipped), over
// plain HTTP to the scripted server or over TLS to a local server with a certificate made at start; the
// HTTP engine trusts that certificate, as raw libcurl does.
enum Transport : int { Plain = 0, Tls = 1 };
enum Method : int { Get = 0, Post = 1 };

const std::string& PostBody() {
  static const std::string body = [] {
    std::string text = "[";
    for (int i = 0; text.size() < 1000; ++i) {
      text += R"({"counter":"session","kingdom":"started","value":)" + std::to_string(i) + "},";
    }
    text.back() = ']';
    return text;
  }();
  return body;
}

constexpr const char* Reply = R"({"timestamp":1766743200})";

TestSupport::SelfSignedServer& TlsServer() {
  static TestSupport::SelfSignedServer* server = new TestSupport::SelfSignedServer([](httplib::SSLServer& s) {
    // One connection for the whole run, as the scripted server keeps it: a handshake per request would
    // measure the handshake.
    s.set_keep_alive_max_count(1 << 30);
    s.set_tcp_nodelay(true);
    s.Get("/time.php",
          [](const httplib::Request&, httplib::Response& res) { res.set_content(Reply, "application/json"); });
    s.Post("/track/logBatch",
           [](const httplib::Request&, httplib::Response& res) { res.set_content(Reply, "application/json"); });
  });
  return *server;
}

std::string UrlOf(int transport, int method) {
  const char* path = method == Post ? "/track/logBatch" : "/time.php";
  if (transport == Tls) return TlsServer().Url(path);
  static bool routed = [] {
    Server().Route("POST", "/track/logBatch", Loopback::ScriptedReply::Status(200, Reply));
    return true;
  }();
  (void)routed;
  return Server().Url(path);
}

void TrustTlsServer(int transport) {
  Engine::Net::HttpService::Shared().SetCertificateAuthorities(transport == Tls ? TlsServer().CertificatePem() : "");
}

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
  const int transport = static_cast<int>(state.range(0));
  const int method = static_cast<int>(state.range(1));
  const std::string url = UrlOf(transport, method);
  TrustTlsServer(transport);
  NetTest::FrameStepper frames;
  NetTest::CompletionQueue completions;
  auto client = std::make_shared<EngineWebClient>(std::make_shared<NetSettings>(), nullptr);
  const std::vector<std::uint8_t> body(PostBody().begin(), PostBody().end());
  RunOneAtATime(state, [&] {
    auto request = method == Post ? client->CreateRequest(WebMethod::Post, url, body)
                                  : client->CreateRequest(WebMethod::Get, url, std::nullopt);
    if (method == Post) request->Headers()["Content-Type"] = "application/json";
    auto task = request->Send();
    // A frame, then (while the exchange runs) the wait for its completion, which ends as it arrives.
    for (;;) {
      frames.Frame();
      if (task.IsCompleted()) break;
      completions.RunArrived(std::chrono::milliseconds(50));
    }
    return task.Result().PeekSuccessful();
  });
  TrustTlsServer(Plain);
}

void BM_OneAtATime_EngineHttp(benchmark::State& state) {
  const int transport = static_cast<int>(state.range(0));
  const int method = static_cast<int>(state.range(1));
  const std::string url = UrlOf(transport, method);
  TrustTlsServer(transport);
  NetTest::CompletionQueue completions;
  RunOneAtATime(state, [&] {
    Engine::Net::HttpRequest request(url, method == Post ? "POST" : "GET");
    if (method == Post) {
      request.SetUploadBytes({PostBody().begin(), PostBody().end()});
      request.SetRequestHeader("Content-Type", "application/json");
    }
    request.Send();
    while (!request.IsDone()) completions.RunArrived(std::chrono::milliseconds(50));
    return request.ResponseCode() == 200;
  });
  TrustTlsServer(Plain);
}

std::size_t KeepBody(char* data, std::size_t size, std::size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

// Raw libcurl on the calling thread, one easy handle kept with its options and its connection: the
// least a request can cost through libcurl.
void BM_OneAtATime_RawLibcurl(benchmark::State& state) {
  const int transport = static_cast<int>(state.range(0));
  const int method = static_cast<int>(state.range(1));
  const std::string url = UrlOf(transport, method);
  const std::string pem = transport == Tls ? TlsServer().CertificatePem() : "";
  CURL* easy = curl_easy_init();
  std::string body;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &KeepBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // The same request headers as the HTTP engine's, so the server sends the same bytes.
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_slist* headers = nullptr;
  if (transport == Tls) {
    curl_blob authorities{const_cast<char*>(pem.data()), pem.size(), CURL_BLOB_COPY};
    curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &authorities);
  }
  if (method == Post) {
    headers = curl_slist_append(headers, "Content-Type: application/json");
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, PostBody().c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(PostBody().size()));
  }
  RunOneAtATime(state, [&] {
    body.clear();
    long status = 0;
    const bool ok = curl_easy_perform(easy) == CURLE_OK;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return ok && status == 200 && !body.empty();
  });
  curl_easy_cleanup(easy);
  curl_slist_free_all(headers);
}

// Each request kind's three peers run back to back, so their ratios come from the same minutes.
void OneAtATimeArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"tls", "post"});
  for (int transport : {Plain, Tls}) {
    for (int method : {Get, Post}) b->Args({transport, method});
  }
}
BENCHMARK(BM_OneAtATime_WebClient)->Apply(OneAtATimeArgs)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_OneAtATime_EngineHttp)->Apply(OneAtATimeArgs)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_OneAtATime_RawLibcurl)->Apply(OneAtATimeArgs)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2.0);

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
