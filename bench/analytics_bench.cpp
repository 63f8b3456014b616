// The per-frame frame-time report of the analytics service, with the allocations it makes counted:
// once a phase's histogram exists a frame must allocate nothing.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "sdk/foundation/util/InMemoryPreferences.h"
#include "sdk/services/analytics/AnalyticsPackage.h"

// The replaced allocation functions pair malloc with free on purpose.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {

// Atomic because any thread of the program may allocate. Its constant initialization makes it
// ready before static constructors that allocate.
std::atomic<long long> gAllocations{0};

}  // namespace

// Replaces the global allocator for the whole binary. The default array form calls this one, so
// arrays are counted too; over-aligned requests use other overloads and are not.
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  // malloc may return null for size 0, which would look like running out of memory, while operator
  // new must return a usable pointer even then.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

using namespace Qavix::Metrics::Analytics;
using namespace Qavix::Metrics::Analytics::Adapters;

// Takes every record and drops it.
class NullTrackService : public TrackServiceBase {
 public:
  void LogCount(const std::string&, std::int64_t, const OptTaxonomy&, const OptText&, OnSuccess) override {}
  void LogCount(const std::string&, std::int64_t, const OptTaxonomy&, const OptDateTime&, const OptText&,
                OnSuccess) override {}
  void LogLevel(const std::string&, OnSuccess, const OptDateTime&) override {}
  void LogMessage(const std::string&, const std::string&, const OptDateTime&, const OptTaxonomy&, OnSuccess) override {}
  void LogMessageClick(const std::string&, const std::string&, const OptTaxonomy&, OnSuccess,
                       const OptDateTime&) override {}
  void LogMessageClickSendKey(const std::string&, const std::string&, OnSuccess, const OptDateTime&) override {}
  void LogInstall(const std::string&, const OptDateTime&, OnSuccess) override {}
  void LogLanguage(const std::string&, bool, const OptTaxonomy&, OnSuccess, const OptDateTime&) override {}
  void LogVisit(const std::string&, bool, OnSuccess, const OptDateTime&) override {}
  void LogSession(const DateTime&, const DateTime&, const OptDateTime&, const OptTaxonomy&, const OptText&, OnSuccess,
                  const OptDateTime&) override {}
  void LogAssociate(const std::string&, const std::string&, const OptTaxonomy&, OnSuccess,
                    const OptDateTime&) override {}
  void LogEconomy(double, const std::string&, const std::string&, double, double, double, const OptTaxonomy&, OnSuccess,
                  const OptDateTime&) override {}
  void LogPayment(const std::string&, const std::string&, double, const std::string&, double, OnSuccess,
                  const OptDateTime&) override {}
  void LogDemographic(const Demographic&, OnSuccess, const OptDateTime&) override {}
  void SendImmediately() override {}
  // The three id calls give the same id with a value present, so a caller does not meet an empty
  // optional here.
  std::optional<std::int64_t> AppLoadId() override { return 1; }
  std::optional<std::int64_t> InitializeAppLoadId() override { return 1; }
  std::optional<std::int64_t> RefreshAppLoadId() override { return 1; }
};

// Times a report for a phase that was already seen, and counts allocations over the same loop.
void BM_DoTrackFrameTime(benchmark::State& state) {
  auto settings = AnalyticsSettings::Builder(std::string("bench"), std::string("1.0")).Build();
  AnalyticsPackage package(settings, std::make_shared<NullTrackService>(),
                           std::make_shared<Qavix::Core::Util::InMemoryPreferences>());
  // A fixed wall clock: the report interval never runs out, which is the every-frame case.
  const DateTime now = DateTime::FromParts(2026, 3, 1, 12, 0, 0, 0, DateTime::Kind::Utc);
  package.SharedState()->UtcNowFunction = [now] { return now; };
  auto service = package.AnalyticsService();
  service->OnAppStarted();
  // Creates the histogram of this phase before the baseline is read, so its allocations stay out
  // of the count.
  service->DoTrackFrameTime(GamePhase::InGame, 16.0);
  const long long before = gAllocations.load();
  double frame = 15.0;
  for (auto _ : state) {
    // Varies the frame time so that the calls do not all report one value: it climbs from 15 by
    // 0.37 until it passes 40, at about 40.16, then returns to 15, a cycle of 69 values.
    frame = frame > 40.0 ? 15.0 : frame + 0.37;
    benchmark::DoNotOptimize(service->DoTrackFrameTime(GamePhase::InGame, frame));
  }
  // The average over the loop, so a few stray allocations show as a small fraction: 5 in 1000
  // frames give 0.005, and only a count of none gives exactly 0.
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DoTrackFrameTime);

}  // namespace

BENCHMARK_MAIN();
