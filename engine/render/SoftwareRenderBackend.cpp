#include "engine/render/SoftwareRenderBackend.h"

#include "engine/camera/Camera.h"
#include "engine/platform/PlatformWindow.h"
#include "engine/platform/Screen.h"
#include "engine/render/PngFile.h"
#include "engine/render/WorldDrawable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawer.h"

#include <algorithm>
#include <cmath>

namespace Engine::Render {

namespace {

uint8_t Channel(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void SoftwareRenderBackend::DrawScene(Surface& target, SoftwareRenderer& renderer) {
  int w = std::max(1, Screen::Width());
  int h = std::max(1, Screen::Height());
  if (target.Width() != w || target.Height() != h) { target.Resize(w, h); }
  renderer.SetTarget(&target);
  renderer.BeginFrame();
  Camera* camera = Camera::Main();
  Color background = camera != nullptr ? camera->BackgroundColor() : Color::Black();
  renderer.Clear(Rgba8{Channel(background.r), Channel(background.g), Channel(background.b), 255});

  std::vector<UI::Canvas*> roots = UI::Canvas::SortedDrawRoots();
  if (camera != nullptr) {
    // World drawables and camera canvases share one back-to-front order.
    struct Item {
      WorldDrawable* drawable = nullptr;
      UI::Canvas* canvas = nullptr;
      int layer = 0;
      int order = 0;
      float distance = 0;
    };
    std::vector<Item> items;
    for (WorldDrawable* d : WorldDrawable::Sorted(*camera)) {
      items.push_back(Item{d, nullptr, d->SortingLayerIndex(), d->SortingOrder(), d->DrawDistance(*camera)});
    }
    for (UI::Canvas* c : roots) {
      if (c->Projection() != nullptr) { items.push_back(Item{nullptr, c, 0, c->SortingOrder(), c->PlaneDistance()}); }
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      if (a.layer != b.layer) { return a.layer < b.layer; }
      if (a.order != b.order) { return a.order < b.order; }
      return a.distance > b.distance;
    });
    for (const Item& item : items) {
      if (item.drawable != nullptr) {
        item.drawable->DrawWorld(renderer, *camera, h);
      } else {
        UI::CanvasDrawer::Draw(*item.canvas, renderer, h);
      }
    }
  }
  for (UI::Canvas* c : roots) {
    if (c->Projection() == nullptr) { UI::CanvasDrawer::Draw(*c, renderer, h); }
  }
}

void SoftwareRenderBackend::DrawFrame() {
  DrawScene(_frame, _renderer);
  ++_framesDrawn;
  Present();
}

void SoftwareRenderBackend::Resize(int width, int height) {
  if (width > 0 && height > 0) { _frame.Resize(width, height); }
}

bool SoftwareRenderBackend::SaveScreenshot(const std::string& path, std::string& error) {
  // The frame as drawn; a screen that changed since (or was never drawn) is drawn first.
  if (_frame.Empty() || _frame.Width() != Screen::Width() || _frame.Height() != Screen::Height()) {
    DrawScene(_frame, _renderer);
  }
  return PngFile::Save(_frame, path, &error);
}

void SoftwareRenderBackend::RegisterAsHeadlessRenderer() {
  PlatformWindow::SetHeadlessRendererFactory([] { return std::make_unique<SoftwareRenderBackend>(); });
}

}  // namespace Engine::Render
