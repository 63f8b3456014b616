// Cost of the asynchronous core: chaining continuations and posting to the main-thread dispatcher
// from several threads at once.

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>

#include "engine/runtime/Application.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "sdk/foundation/tasks/QTaskExtensions.h"
#include "sdk/foundation/tasks/TaskLock.h"
#include "sdk/foundation/threading/EngineThreadDispatcher.h"

using Engine::Tasks::Task;
using Engine::Tasks::TaskCompletionSource;
using Qavix::Core::Tasks::QTaskExtensions;

namespace {

constexpr int kChain = 64;

// Continuations registered on a pending task, then run by its completion.
void BM_ContinueWithChainPending(benchmark::State& state) {
  for (auto _ : state) {
    TaskCompletionSource<int> source;
    Task<int> task = source.Task();
    for (int i = 0; i < kChain; ++i) task = task.ContinueWith([](const Task<int>& t) { return t.Result() + 1; });
    source.SetResult(0);
    benchmark::DoNotOptimize(task.Result());
  }
  state.SetItemsProcessed(state.iterations() * kChain);
}
BENCHMARK(BM_ContinueWithChainPending);

// Continuations registered on tasks that have already finished run at once.
void BM_ContinueWithChainFinished(benchmark::State& state) {
  for (auto _ : state) {
    Task<int> task = Task<int>::FromResult(0);
    for (int i = 0; i < kChain; ++i) task = task.ContinueWith([](const Task<int>& t) { return t.Result() + 1; });
    benchmark::DoNotOptimize(task.Result());
  }
  state.SetItemsProcessed(state.iterations() * kChain);
}
BENCHMARK(BM_ContinueWithChainFinished);

// The SDK's forwarding family, as every service reply is chained.
void BM_CallbackOrForwardErrorsChain(benchmark::State& state) {
  for (auto _ : state) {
    TaskCompletionSource<int> source;
    Task<int> task = source.Task();
    for (int i = 0; i < kChain; ++i) {
      task = QTaskExtensions::CallbackOrForwardErrors(
          task, [](const Task<int>& t) { return t.Result() + 1; }, "Bench");
    }
    source.SetResult(0);
    benchmark::DoNotOptimize(task.Result());
  }
  state.SetItemsProcessed(state.iterations() * kChain);
}
BENCHMARK(BM_CallbackOrForwardErrorsChain);

// Jobs through a task lock whose creators return finished tasks (the file log's pattern).
void BM_TaskLockFinishedJobs(benchmark::State& state) {
  Qavix::Core::Tasks::TaskLock lock;
  for (auto _ : state) {
    auto task = lock.Lock([] { return Task<bool>::FromResult(true); });
    benchmark::DoNotOptimize(task.IsCompleted());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TaskLockFinishedJobs);

// Posting from worker threads to the main-thread dispatcher. Thread 0 also plays the main thread:
// every 1024 posts it runs the per-frame drain, so the figure includes delivery.
struct DispatcherFixture {
  DispatcherFixture() {
    dispatcher = std::make_unique<Qavix::Core::Threading::EngineThreadDispatcher>();
    // The benchmark's own threads must all take the posting path.
    Qavix::Core::Threading::EngineThreadDispatcherScript::SetIsEngineThread(false);
  }
  Engine::Application app;
  std::unique_ptr<Qavix::Core::Threading::EngineThreadDispatcher> dispatcher;
  std::atomic<long> delivered{0};
};

DispatcherFixture& Fixture() {
  static DispatcherFixture* fixture = new DispatcherFixture();
  return *fixture;
}

void BM_PostToMainThreadDispatcher(benchmark::State& state) {
  auto& fixture = Fixture();
  auto* script = fixture.dispatcher->Script();
  long posted = 0;
  for (auto _ : state) {
    fixture.dispatcher->Invoke([&fixture] { fixture.delivered.fetch_add(1, std::memory_order_relaxed); });
    if (state.thread_index() == 0 && (++posted & 1023) == 0) script->Update();
  }
  if (state.thread_index() == 0) script->Update();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PostToMainThreadDispatcher)->Threads(1)->Threads(4)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
