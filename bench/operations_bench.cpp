// The main thread's cost of one analytics event of the game's catalogue, end to end up to the
// queue: the catalogue operation builds its taxonomy, looks up the batched service through the
// operations root and hands the count call over; the queue-file worker writes it later on a pool
// thread. The operations root is the real one of an offline app.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "operations/OperationServices.h"
#include "operations/QTrackEvents.h"
#include "operations/QTrackManager.h"
#include "sdk/services/track/TrackPackage.h"

namespace {

// An offline app whose queue files live in a folder of the benchmark.
class OfflineApp {
 public:
  OfflineApp()
      : _folder(std::filesystem::temp_directory_path() / ("ruzaruvi-operations-bench-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder);
    Engine::ApplicationOptions options;
    options.preferencesFolder = _folder;
    _app = std::make_unique<Engine::Application>(options);
    Launch();
  }
  ~OfflineApp() {
    Quit();
    _app.reset();
    std::filesystem::remove_all(_folder);
  }

  // A fresh launch on an empty queue, so the queue's own limits never drop the measured calls.
  void Relaunch() {
    Quit();
    std::filesystem::remove_all(_folder / "trackCallsNormal");
    std::filesystem::remove_all(_folder / "trackCallsHigh");
    Launch();
  }

 private:
  void Launch() {
    _object = Engine::GameObject::Create("Operations");
    _object->SetTag(OperationServices::Tag);
    _services = _object->AddComponent<OperationServices>();
    _app->Step();
  }
  void Quit() {
    if (!_object) return;
    _services->QTrackManager()->TrackPackage()->NormalPriorityStorage()->WaitForFileWork();
    Engine::GameObject::DestroyImmediate(_object);
    _object = nullptr;
  }

  std::filesystem::path _folder;
  std::unique_ptr<Engine::Application> _app;
  Engine::GameObject* _object = nullptr;
  OperationServices* _services = nullptr;
};

constexpr int EventsPerLaunch = 500;

void BM_CatalogueEventToTheQueue(benchmark::State& state) {
  OfflineApp app;
  int n = 0;
  for (auto _ : state) {
    QTrackEvents::SendGameEnd(true, false, "95", "57:1230", 123456);
    if (++n % EventsPerLaunch == 0) {
      state.PauseTiming();
      app.Relaunch();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CatalogueEventToTheQueue);

void BM_GameTypeEventToTheQueue(benchmark::State& state) {
  OfflineApp app;
  int n = 0;
  for (auto _ : state) {
    QTrackEvents::SendPopupSeen("hint", 3);
    if (++n % EventsPerLaunch == 0) {
      state.PauseTiming();
      app.Relaunch();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GameTypeEventToTheQueue);

}  // namespace

BENCHMARK_MAIN();
