// One frame of the game scene's board: during the deal animation and during a drag (update, tweens and
// layout; the null renderer draws nothing), and the same frames drawn by the software renderer at
// 1080 × 1920. The update part must stay far below the 16.7 ms frame budget.

#include "app/AppScenes.h"
#include "core/art/ArtLibrary.h"
#include "core/board/Board.h"
#include "core/board/Tableau.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/cards/Card.h"
#include "engine/camera/Camera.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Transform.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct GameScene {
  std::unique_ptr<Engine::Application> app;

  explicit GameScene(bool drawn) {
    SolitaireMessenger::ClearRegistrations();
    Engine::ApplicationOptions options;
    options.headless = true;
    options.screenWidth = 1080;
    options.screenHeight = 1920;
    options.dpi = 420.0f;
    app = std::make_unique<Engine::Application>(options);
    if (drawn) { app->SetRenderBackend(std::make_unique<Engine::Render::SoftwareRenderBackend>()); }
    ArtLibrary::Instance().BuildAll();
    AppScenes::Register();
    app->Launch(AppScenes::BootScene);
    app->StepFrames(120);
  }
  ~GameScene() { SolitaireMessenger::ClearRegistrations(); }

  Board* board() { return Board::MainBoard(); }
};

void DealFrames(benchmark::State& state, bool drawn) {
  GameScene scene(drawn);
  int frame = 0;
  for (auto _ : state) {
    if (frame % 80 == 0) {
      state.PauseTiming();
      scene.board()->NewGame();
      state.ResumeTiming();
    }
    scene.app->Step(1.0f / 60.0f);
    ++frame;
  }
}

void DragFrames(benchmark::State& state, bool drawn) {
  GameScene scene(drawn);
  Tableau* tableau = scene.board()->tableaus[6];
  Card* card = tableau->GetFirstOpenCard();
  Engine::Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(card->GetTransform()->Position());
  Engine::Vector2 start{screen.x, screen.y};
  Engine::Vector3 rest = card->GetTransform()->Position();
  scene.app->PostEvent(Engine::PlatformEvent::Pointer(Engine::PlatformEvent::Type::PointerDown, 0, start));
  scene.app->Step(1.0f / 60.0f);
  int frame = 0;
  for (auto _ : state) {
    float dx = static_cast<float>((frame % 120) - 60) * 6.0f;
    Engine::Vector2 at{start.x + dx, start.y - 300.0f + dx};
    scene.app->PostEvent(Engine::PlatformEvent::Pointer(Engine::PlatformEvent::Type::PointerMove, 0, at));
    scene.app->Step(1.0f / 60.0f);
    ++frame;
  }
  // World units the dragged card is away from its rest: proof that the frames did drag it.
  Engine::Vector3 now = card->GetTransform()->Position();
  state.counters["dragged_away"] = static_cast<double>(rest.y - now.y);
}

void BM_BoardFrameDuringDeal(benchmark::State& state) {
  DealFrames(state, false);
}
void BM_BoardFrameDuringDrag(benchmark::State& state) {
  DragFrames(state, false);
}
void BM_BoardFrameDuringDealDrawn(benchmark::State& state) {
  DealFrames(state, true);
}
void BM_BoardFrameDuringDragDrawn(benchmark::State& state) {
  DragFrames(state, true);
}

BENCHMARK(BM_BoardFrameDuringDeal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardFrameDuringDrag)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardFrameDuringDealDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardFrameDuringDragDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
