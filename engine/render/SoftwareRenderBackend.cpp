#include "engine/render/SoftwareRenderBackend.h"

#include "engine/camera/Camera.h"
#include "engine/platform/PlatformWindow.h"
#include "engine/platform/Screen.h"
#include "engine/render/PngFile.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/WorldDrawable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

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
  DrawCalls(renderer, h);
}

void SoftwareRenderBackend::DrawCalls(SoftwareRenderer& renderer, int h) {
  Camera* camera = Camera::Main();
  Color background = camera != nullptr ? camera->BackgroundColor() : Color::Black();
  renderer.Clear(Rgba8{Channel(background.r), Channel(background.g), Channel(background.b), 255});

  std::vector<UI::Canvas*> roots = UI::Canvas::SortedDrawRoots();
  std::vector<WorldDrawable*> lifted;
  if (camera != nullptr) {
    // World drawables and camera canvases share one back-to-front order.
    struct Item {
      WorldDrawable* drawable = nullptr;
      UI::Canvas* canvas = nullptr;
      int layer = 0;
      int order = 0;
      float distance = 0;
    };
    static const int liftedLayer = SortingLayers::IndexOf(SortingLayers::Lifted);
    std::vector<Item> items;
    for (WorldDrawable* d : WorldDrawable::Sorted(*camera)) {
      if (d->SortingLayerIndex() == liftedLayer) {
        lifted.push_back(d);
        continue;
      }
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
  // Screen canvases come in their sorting order; what the player holds goes between the game
  // screen's bars and the screens above them.
  bool liftedDrawn = lifted.empty();
  for (UI::Canvas* c : roots) {
    if (c->Projection() != nullptr) { continue; }
    if (!liftedDrawn && c->SortingOrder() >= SortingLayers::LiftedOverCanvasOrder) {
      for (WorldDrawable* d : lifted) { d->DrawWorld(renderer, *camera, h); }
      liftedDrawn = true;
    }
    UI::CanvasDrawer::Draw(*c, renderer, h);
  }
  if (!liftedDrawn) {
    for (WorldDrawable* d : lifted) { d->DrawWorld(renderer, *camera, h); }
  }
}

std::vector<RectI> SoftwareRenderBackend::Changes(const std::vector<SoftwareRenderer::DrawRecord>& previous,
                                                  const std::vector<SoftwareRenderer::DrawRecord>& next,
                                                  size_t maxRects) {
  // A call is the same in both frames when its hash and region are; equal calls pair up in order.
  auto key = [](const SoftwareRenderer::DrawRecord& r) {
    uint64_t k = r.hash;
    for (int v : {r.region.x, r.region.y, r.region.w, r.region.h}) {
      k = (k ^ static_cast<uint32_t>(v)) * 0x9E3779B97F4A7C15ull;
      k ^= k >> 29;
    }
    return k;
  };
  auto sortedKeys = [&](const std::vector<SoftwareRenderer::DrawRecord>& records) {
    std::vector<std::pair<uint64_t, size_t>> keys(records.size());
    for (size_t i = 0; i < records.size(); ++i) { keys[i] = {key(records[i]), i}; }
    std::sort(keys.begin(), keys.end());
    return keys;
  };
  std::vector<std::pair<uint64_t, size_t>> a = sortedKeys(previous), b = sortedKeys(next);
  std::vector<RectI> damage;
  constexpr size_t kNone = ~size_t{0};
  std::vector<size_t> matched(next.size(), kNone);
  size_t i = 0, j = 0;
  while (i < a.size() || j < b.size()) {
    if (j == b.size() || (i < a.size() && a[i].first < b[j].first)) {
      damage.push_back(previous[a[i++].second].region);
    } else if (i == a.size() || b[j].first < a[i].first) {
      damage.push_back(next[b[j++].second].region);
    } else {
      matched[b[j++].second] = a[i++].second;
    }
  }
  // A call that kept its place but now comes before one it used to follow changed the stacking
  // where it lies: its region is drawn again, in the new order.
  size_t latest = 0;
  bool any = false;
  for (size_t k = 0; k < next.size(); ++k) {
    if (matched[k] == kNone) { continue; }
    if (any && matched[k] < latest) {
      damage.push_back(next[k].region);
    } else {
      latest = matched[k];
      any = true;
    }
  }
  if (damage.size() > 64) {
    // Many small changes (a screen of new text): one rectangle around them all.
    RectI all = damage[0];
    for (const RectI& r : damage) {
      int l = std::min(all.x, r.x), t = std::min(all.y, r.y);
      all = RectI{l, t, std::max(all.Right(), r.Right()) - l, std::max(all.Bottom(), r.Bottom()) - t};
    }
    damage.assign(1, all);
  }
  // Merge overlapping rectangles, then the pair that grows least, until few enough remain.
  auto unite = [](const RectI& p, const RectI& q) {
    int l = std::min(p.x, q.x), t = std::min(p.y, q.y);
    return RectI{l, t, std::max(p.Right(), q.Right()) - l, std::max(p.Bottom(), q.Bottom()) - t};
  };
  auto area = [](const RectI& r) { return static_cast<int64_t>(r.w) * r.h; };
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t p = 0; p < damage.size() && !merged; ++p) {
      for (size_t q = p + 1; q < damage.size(); ++q) {
        bool overlap = !damage[p].Intersect(damage[q]).Empty();
        if (overlap || damage.size() > maxRects) {
          RectI u = unite(damage[p], damage[q]);
          if (overlap || area(u) <= area(damage[p]) + area(damage[q])) {
            damage[p] = u;
            damage.erase(damage.begin() + static_cast<ptrdiff_t>(q));
            merged = true;
            break;
          }
        }
      }
    }
  }
  while (damage.size() > maxRects) {
    size_t bp = 0, bq = 1;
    int64_t best = INT64_MAX;
    for (size_t p = 0; p < damage.size(); ++p) {
      for (size_t q = p + 1; q < damage.size(); ++q) {
        int64_t growth = area(unite(damage[p], damage[q])) - area(damage[p]) - area(damage[q]);
        if (growth < best) {
          best = growth;
          bp = p;
          bq = q;
        }
      }
    }
    damage[bp] = unite(damage[bp], damage[bq]);
    damage.erase(damage.begin() + static_cast<ptrdiff_t>(bq));
  }
  return damage;
}

void SoftwareRenderBackend::DrawChanged() {
  int w = std::max(1, Screen::Width());
  int h = std::max(1, Screen::Height());
  PrepareFrame(_frame, w, h);
  bool whole = _previous.empty() || _frame.Width() != w || _frame.Height() != h;
  if (_frame.Width() != w || _frame.Height() != h) { _frame.Resize(w, h); }
  _renderer.SetTarget(&_frame);
  _renderer.BeginFrame();
  _renderer.SetRecording(&_next);
  DrawCalls(_renderer, h);
  _renderer.SetRecording(nullptr);
  RectI full{0, 0, w, h};
  _damage.clear();
  if (!whole) {
    for (const RectI& r : Changes(_previous, _next)) {
      RectI c = r.Intersect(full);
      if (!c.Empty()) { _damage.push_back(c); }
    }
    int64_t damaged = 0;
    for (const RectI& r : _damage) { damaged += static_cast<int64_t>(r.w) * r.h; }
    whole = damaged * 10 > static_cast<int64_t>(w) * h * 6;
  }
  if (whole) {
    _damage.assign(1, full);
    DrawCalls(_renderer, h);
  } else {
    for (const RectI& r : _damage) {
      _renderer.PushClip(r);
      DrawCalls(_renderer, h);
      _renderer.PopClip();
    }
  }
  std::swap(_previous, _next);
  // An empty record list would read as "never drawn"; a frame with no calls has the clear at least.
  if (_previous.empty()) { _previous.push_back(SoftwareRenderer::DrawRecord{RectI{}, 0}); }
}

void SoftwareRenderBackend::DrawFrame() {
  if (_lazy) {
    _stale = true;
    return;
  }
  DrawChanged();
  _stale = false;
  ++_framesDrawn;
  if (!_damage.empty()) { Present(); }
}

void SoftwareRenderBackend::Resize(int width, int height) {
  if (width > 0 && height > 0 && (width != _frame.Width() || height != _frame.Height())) {
    _frame.Resize(width, height);
    _previous.clear();
    // The scaled copies were made for the old size and would not be used again: a window grown and
    // shrunk back gives their memory back instead of holding the larger size's copies.
    _renderer.Cache().Clear();
    _stale = true;
  }
}

bool SoftwareRenderBackend::SaveScreenshot(const std::string& path, std::string& error) {
  // The frame as drawn; a screen that changed since (or was never drawn) is drawn first.
  if (_stale || _frame.Empty() || _frame.Width() != Screen::Width() || _frame.Height() != Screen::Height()) {
    DrawChanged();
    _stale = false;
  }
  return PngFile::Save(_frame, path, &error);
}

void SoftwareRenderBackend::RegisterAsHeadlessRenderer() {
  PlatformWindow::SetHeadlessRendererFactory([] { return std::make_unique<SoftwareRenderBackend>(true); });
}

}  // namespace Engine::Render
