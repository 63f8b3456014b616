/*
 * Turns a canvas's object tree into one ordered sequence of graphics and uses it twice: to paint
 * them, and to number them for pointer sorting. Walk holds the order and takes callbacks for
 * visiting a graphic and for entering and leaving a mask; Draw passes callbacks that render,
 * Rebuild passes ones that count. The numbers sit in a single static cache that DepthOf refreshes
 * lazily.
 */
#include "engine/ui/CanvasDrawer.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

#include <cmath>
#include <unordered_map>

namespace Engine::UI {

namespace {

// The first three fields record the state the depths were built for; DepthOf rebuilds when one of
// them no longer matches. The map's keys serve as identities and are not dereferenced.
struct DepthCache {
  int64_t frame = -1;
  uint64_t orderVersion = 0;
  uint64_t invalidations = 0;
  uint64_t builtAt = ~uint64_t{0};
  std::unordered_map<const Graphic*, int> depth;
};

uint64_t& Invalidations() {
  static uint64_t n = 0;
  return n;
}

DepthCache& Cache() {
  static DepthCache cache;
  return cache;
}

// Visits the graphics of one sort root in drawing order. `enter` is told about masks and groups.
template <class Visit, class PushClip, class PopClip>
void Walk(GameObject* go, bool isRoot, float alpha, Visit& visit, PushClip& pushClip, PopClip& popClip) {
  if (go == nullptr || !go->ActiveInHierarchy()) { return; }
  // The starting object is exempt, since a sort root may itself override sorting and would
  // otherwise be rejected by its own walk.
  if (!isRoot) {
    if (Canvas* nested = go->GetComponent<Canvas>()) {
      if (!nested->Enabled() || nested->OverrideSorting()) { return; }
    }
  }
  // Alpha is a by-value parameter, so a group affects this object and its subtree but not
  // siblings. With 0.5 from above and 0.8 here the result is 0.4, or 0.8 if this group ignores its
  // parents.
  for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
    if (g->Enabled()) { alpha = g->IgnoreParentGroups() ? g->Alpha() : alpha * g->Alpha(); }
  }
  Mask* mask = go->GetComponent<Mask>();
  bool masking = mask != nullptr && mask->IsActiveAndEnabled();
  for (int i = 0; i < go->ComponentCount(); ++i) {
    if (auto* graphic = dynamic_cast<Graphic*>(go->ComponentAt(i));
        graphic != nullptr && graphic->IsActiveAndEnabled()) {
      if (!masking || mask->ShowMaskGraphic()) { visit(*graphic, alpha); }
    }
  }
  // Pushed after this object's own graphics, so a mask clips its descendants but not itself. The
  // pop must stay paired with it, or later siblings would be clipped too.
  if (masking) { pushClip(*mask); }
  for (int i = 0; i < go->ChildCount(); ++i) { Walk(go->Child(i), false, alpha, visit, pushClip, popClip); }
  if (masking) { popClip(); }
}

void Rebuild(DepthCache& cache) {
  cache.depth.clear();
  for (Canvas* root : Canvas::SortedDrawRoots()) {
    // Numbering restarts for each root, so depths compare meaningfully only within one sorting
    // canvas.
    int depth = 0;
    auto visit = [&](Graphic& g, float) { cache.depth[&g] = depth++; };
    auto push = [](Mask&) {};
    auto pop = [] {};
    Walk(root->GetGameObject(), true, 1.0f, visit, push, pop);
  }
}

}  // namespace

void CanvasDrawer::Draw(Canvas& canvas, Render::SoftwareRenderer& renderer, int targetHeight) {
  DrawContext ctx;
  ctx.renderer = &renderer;
  ctx.canvas = &canvas;
  ctx.targetHeight = targetHeight;
  auto visit = [&](Graphic& g, float alpha) {
    // Fully faded graphics are skipped here but still receive a depth in Rebuild.
    if (alpha <= 0) { return; }
    ctx.alpha = alpha;
    g.Draw(ctx);
  };
  auto push = [&](Mask& m) {
    Rect clip = m.ScreenClip(&canvas);
    // Renderer space: y down.
    int l = static_cast<int>(std::lround(clip.XMin()));
    int r = static_cast<int>(std::lround(clip.XMax()));
    // The vertical flip swaps the edges: on a 600-pixel target, a clip from y 400 to 500 gives t =
    // 100 and b = 200.
    int t = static_cast<int>(std::lround(static_cast<float>(targetHeight) - clip.YMax()));
    int b = static_cast<int>(std::lround(static_cast<float>(targetHeight) - clip.YMin()));
    renderer.PushClip(Render::RectI{l, t, r - l, b - t});
  };
  auto pop = [&] { renderer.PopClip(); };
  Walk(canvas.GetGameObject(), true, 1.0f, visit, push, pop);
}

int CanvasDrawer::DepthOf(const Graphic* graphic) {
  DepthCache& cache = Cache();
  int64_t frame = Time::FrameCount();
  if (cache.frame != frame || cache.orderVersion != Canvas::OrderVersion() || cache.invalidations != Invalidations()) {
    cache.frame = frame;
    cache.orderVersion = Canvas::OrderVersion();
    cache.invalidations = Invalidations();
    Rebuild(cache);
  }
  auto it = cache.depth.find(graphic);
  // -1 means the walk did not reach the graphic, for example because it is inactive or hidden by
  // its mask.
  return it == cache.depth.end() ? -1 : it->second;
}

void CanvasDrawer::InvalidateDepths() {
  ++Invalidations();
}

}  // namespace Engine::UI
