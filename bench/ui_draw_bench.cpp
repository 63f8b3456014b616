// A busy game screen at 1080 × 1920: the table, 52 cards (faces, backs, a fanned tableau), a toolbar
// of five buttons with icons and captions, and 30 text labels; drawn with the software renderer, and
// laid out without drawing. Text layouts and scaled images are cached, and a frame is redrawn only
// where it changed: an unchanged frame costs one walk of the scene, a new score its label's rectangle.

#include "core/art/ArtLibrary.h"
#include "engine/camera/Camera.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Engine;

// Builds one scene of cards, a camera-space background and an overlay canvas once, then times five
// kinds of work on it through Google Benchmark. The constructor ends by stepping the application
// and drawing a frame, so the first full draw falls outside the timings. Each benchmark fetches
// the same scene before its loop and changes it only through the renderer's invalidation, the
// label texts or a forced layout. Label texts set by one benchmark are still there for the next,
// so the order of the runs decides what each one finds.
struct BusyScreen {
  std::unique_ptr<Application> app;
  // Declared after app, so it is destroyed first, while the application still exists.
  Render::SoftwareRenderBackend backend;
  // Borrowed pointers into the scene: this struct never deletes them.
  RectTransform* canvasRect = nullptr;
  std::vector<UI::Label*> labels;

  BusyScreen() {
    ApplicationOptions options;
    options.screenWidth = 1080;
    options.screenHeight = 1920;
    app = std::make_unique<Application>(options);
    ArtLibrary& art = ArtLibrary::Instance();
    // Every sprite below is fetched by name from this library, so it is built before the first
    // lookup.
    art.BuildAll();

    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->SetTag(Camera::MainCameraTag);
    auto* camera = camObject->AddComponent<Camera>();
    camera->SetBackgroundColor(Color::FromBytes(10, 60, 30));
    camObject->GetTransform()->SetPosition(Vector3{0, 0, -3.5f});

    // Background canvas behind the cards.
    GameObject* bg = GameObject::Create("Background");
    bg->AddComponent<RectTransform>();
    auto* bgCanvas = bg->AddComponent<UI::Canvas>();
    bgCanvas->SetRenderMode(UI::RenderMode::ScreenSpaceCamera);
    bgCanvas->SetWorldCamera(camera);
    GameObject* table = GameObject::Create("Table", bg);
    auto* tr = table->AddComponent<RectTransform>();
    // Anchors at opposite corners with a zero size delta stretch the table over its whole parent,
    // whatever the screen size.
    tr->SetAnchorMin({0, 0});
    tr->SetAnchorMax({1, 1});
    tr->SetSizeDelta({0, 0});
    table->AddComponent<UI::Image>()->SetSprite(art.GetSprite("Backgrounds", "table_default"));

    // 52 cards: 7 tableaus fanned, 4 foundations, the stock and the waste.
    int raw = 1;
    // Deals the next card: raw is both the number in the object's name and the face index, and it
    // goes up by one on each call, so the order of the calls decides which face lands where.
    auto card = [&](float x, float y, bool open, int order) {
      GameObject* go = GameObject::Create("Card" + std::to_string(raw));
      auto* sr = go->AddComponent<SpriteRenderer>();
      sr->SetSprite(open ? art.GetSprite("CardFaces", "face_" + std::to_string(raw)) : art.GetSprite("Cards", "back"));
      sr->SetSortingLayerName("Card");
      sr->SetSortingOrder(order);
      go->GetTransform()->SetPosition(Vector3{x, y, 0});
      ++raw;
    };
    for (int t = 0; t < 7; ++t) {
      // Column t gets t + 1 cards, 28 in all, with only the last one (k == t) face up. Later cards
      // lie 0.12 lower and sort 3 higher, so each overlaps the one before: in column 6 the last is
      // at y = 0.18 with order 18.
      for (int k = 0; k <= t; ++k) { card(-1.05f + t * 0.35f, 0.9f - k * 0.12f, k == t, k * 3); }
    }
    // The four foundations take numbers 29 to 32.
    for (int f = 0; f < 4; ++f) { card(-1.05f + f * 0.35f, 1.5f, true, 0); }
    // The remaining 20 cards, 33 to 52, lie face down on one spot. The number doubles as the
    // sorting order, which gives the stacked backs a fixed order.
    while (raw <= 52) { card(1.05f, 1.5f, false, raw); }

    // Overlay: toolbar of five buttons and 30 labels.
    GameObject* screen = GameObject::Create("ScreenCanvas");
    canvasRect = screen->AddComponent<RectTransform>();
    screen->AddComponent<UI::Canvas>();
    auto* scaler = screen->AddComponent<UI::CanvasScaler>();
    // A factor of 1.44 makes the 1080 pixel width 750 canvas units, the unit of the sizes below.
    scaler->SetScaleFactor(1080.0f / 750.0f);
    GameObject* bar = GameObject::Create("Toolbar", screen);
    auto* br = bar->AddComponent<RectTransform>();
    br->SetAnchorMin({0, 0});
    br->SetAnchorMax({1, 0});
    br->SetPivot({0.5f, 0});
    br->SetSizeDelta({0, 150});
    auto* barImage = bar->AddComponent<UI::Image>();
    barImage->SetSprite(art.GetSprite("UI", "panel"));
    barImage->SetType(UI::Image::Type::Sliced);
    barImage->SetColor(Color::FromBytes(20, 20, 30, 230));
    auto* group = bar->AddComponent<UI::HorizontalLayoutGroup>();
    group->SetPadding(UI::RectOffset{20, 20, 15, 15});
    group->SetSpacing(10);
    const char* icons[] = {"icon_settings", "icon_new_game", "icon_hint", "icon_shuffle", "icon_undo"};
    const char* captions[] = {"Settings", "New game", "Hint", "Shuffle", "Undo"};
    for (int i = 0; i < 5; ++i) {
      GameObject* b = GameObject::Create(captions[i], bar);
      b->AddComponent<RectTransform>();
      GameObject* icon = GameObject::Create("Icon", b);
      auto* ir = icon->AddComponent<RectTransform>();
      ir->SetAnchorMin({0.5f, 1});
      ir->SetAnchorMax({0.5f, 1});
      ir->SetPivot({0.5f, 1});
      ir->SetSizeDelta({70, 70});
      icon->AddComponent<UI::Image>()->SetSprite(art.GetSprite("UI", icons[i]));
      GameObject* caption = GameObject::Create("Caption", b);
      auto* cr = caption->AddComponent<RectTransform>();
      cr->SetAnchorMin({0, 0});
      cr->SetAnchorMax({1, 0});
      cr->SetPivot({0.5f, 0});
      cr->SetSizeDelta({0, 40});
      auto* label = caption->AddComponent<UI::Label>();
      label->SetText(captions[i]);
      label->SetFontSize(24);
      label->SetAlignment(UI::HorizontalAlignment::Center, UI::VerticalAlignment::Middle);
      // The captions go into the list first, as entries 0 to 4, and so count towards the 30
      // labels.
      labels.push_back(label);
    }
    // The five captions are already in the list, so this adds 25 labels, i = 0 to 24.
    for (int i = 0; labels.size() < 30; ++i) {
      GameObject* go = GameObject::Create("Label" + std::to_string(i), screen);
      auto* rt = go->AddComponent<RectTransform>();
      rt->SetAnchorMin({0, 1});
      rt->SetAnchorMax({0, 1});
      rt->SetPivot({0, 1});
      rt->SetSizeDelta({360, 36});
      // Two columns, filled row by row: i = 3 gives x = 390 and y = -60. The right column ends at
      // 390 + 360 = 750, the canvas's full width.
      rt->SetAnchoredPosition({20.0f + (i % 2) * 370.0f, -20.0f - (i / 2) * 40.0f});
      auto* label = go->AddComponent<UI::Label>();
      label->SetText("<b>Score</b> " + std::to_string(1000 + i * 37) + " <color=#FFD040>moves " + std::to_string(i) +
                     "</color>");
      label->SetFontSize(26);
      labels.push_back(label);
    }
    // The step comes before the draw so that the new objects have been through one application
    // frame when they are first rendered.
    app->Step();
    backend.DrawFrame();
    // RUZARUVI_BENCH_SCREENSHOT=FILE.png keeps a picture of the measured frame.
    if (const char* shot = std::getenv("RUZARUVI_BENCH_SCREENSHOT"); shot != nullptr && *shot != 0) {
      std::string error;
      backend.SaveScreenshot(shot, error);
    }
  }
};

BusyScreen& Screen() {
  // Built on the first call and kept until exit, because the library may call a benchmark function
  // several times while it settles the iteration count.
  static BusyScreen screen;
  return screen;
}

void BM_DrawUnchangedFrame(benchmark::State& state) {
  BusyScreen& s = Screen();
  for (auto _ : state) {
    s.backend.DrawFrame();
    benchmark::DoNotOptimize(s.backend.Frame().Data());
  }
  // The size of the whole frame, 2,073,600 pixels, not the number redrawn.
  state.counters["pixels/frame"] = static_cast<double>(1080 * 1920);
}
BENCHMARK(BM_DrawUnchangedFrame)->Unit(benchmark::kMillisecond);

// The same frame drawn whole, as after a resize: every pixel written again.
void BM_DrawWholeFrame(benchmark::State& state) {
  BusyScreen& s = Screen();
  for (auto _ : state) {
    // Without this the draw would find nothing changed and measure the same as the unchanged
    // frame.
    s.backend.InvalidateAll();
    s.backend.DrawFrame();
    benchmark::DoNotOptimize(s.backend.Frame().Data());
  }
}
BENCHMARK(BM_DrawWholeFrame)->Unit(benchmark::kMillisecond);

void BM_DrawFrameWithChangingScore(benchmark::State& state) {
  BusyScreen& s = Screen();
  int score = 0;
  for (auto _ : state) {
    // The count rises on every pass, so the text differs from the previous one each time. The last
    // label is the one with i = 24, alone in the bottom row.
    s.labels.back()->SetText("<b>Score</b> " + std::to_string(++score));
    s.backend.DrawFrame();
    benchmark::DoNotOptimize(s.backend.Frame().Data());
  }
}
BENCHMARK(BM_DrawFrameWithChangingScore)->Unit(benchmark::kMillisecond);

void BM_LayoutWithoutDrawing(benchmark::State& state) {
  BusyScreen& s = Screen();
  for (auto _ : state) {
    // The rectangles are laid out before the labels are updated. The texts stay as they were, so
    // this measures a repeated layout and not new text.
    UI::LayoutRebuilder::ForceRebuildLayoutImmediate(s.canvasRect);
    for (UI::Label* label : s.labels) {
      label->ForceMeshUpdate();
      benchmark::DoNotOptimize(label->PreferredHeight());
    }
  }
}
BENCHMARK(BM_LayoutWithoutDrawing)->Unit(benchmark::kMicrosecond);

void BM_LayoutAllTextFromScratch(benchmark::State& state) {
  BusyScreen& s = Screen();
  int k = 0;
  for (auto _ : state) {
    ++k;
    for (UI::Label* label : s.labels) {
      // Odd passes show 1250 and even ones 1251, so within a run each pass replaces the text of
      // the one before. The toolbar captions are overwritten too and are not restored.
      label->SetText((k % 2 ? "<b>Score</b> 1250 <color=#FFD040>moves 42</color>"
                            : "<b>Score</b> 1251 <color=#FFD040>moves 43</color>"));
      label->ForceMeshUpdate();
    }
    // Runs after the texts are set, so the layout works with the new ones.
    UI::LayoutRebuilder::ForceRebuildLayoutImmediate(s.canvasRect);
  }
}
BENCHMARK(BM_LayoutAllTextFromScratch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
