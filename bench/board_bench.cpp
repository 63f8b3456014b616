// One frame of the game scene's board: during the deal animation and during a drag (update, tweens and
// layout; the null renderer draws nothing), and the same frames drawn by the software renderer at
// 1080 × 1920 and, for the drag, at other window sizes. A drawn drag frame must stay near 1 ms.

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

  explicit GameScene(bool drawn, int width = 1080, int height = 1920) {
    SolitaireMessenger::ClearRegistrations();
    Engine::ApplicationOptions options;
    options.headless = true;
    options.screenWidth = width;
    options.screenHeight = height;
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

void DragFrames(benchmark::State& state, bool drawn, int width = 1080, int height = 1920) {
  GameScene scene(drawn, width, height);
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
    float reach = static_cast<float>(height) / 6.4f;
    Engine::Vector2 at{start.x + dx * static_cast<float>(width) / 1080.0f,
                       start.y - reach + dx * static_cast<float>(height) / 1920.0f};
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

// The main thread's whole frame (update and drawing only what changed) while a card is dragged, at the
// window sizes players use: 540 x 960 (the default window), 1080 x 1920 and 1280 x 720.
void BM_BoardFrameDuringDragDrawnAtSize(benchmark::State& state) {
  DragFrames(state, true, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

BENCHMARK(BM_BoardFrameDuringDeal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardFrameDuringDrag)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardFrameDuringDealDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardFrameDuringDragDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardFrameDuringDragDrawnAtSize)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Args({1280, 720})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
