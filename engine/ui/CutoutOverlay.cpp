/*
 * Paints a coloured rectangle with openings where marked images lie. Draw gathers those images
 * from the overlay's canvas, converts them to target-space shapes and hands them to the renderer
 * in one call. It falls back to plain image drawing when there is nothing to cut or the overlay
 * itself is not axis-aligned.
 */
#include "engine/ui/CutoutOverlay.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {

void CollectHoles(GameObject* go, std::vector<Image*>& out) {
  // Stopping here prunes the whole subtree of an inactive object.
  if (go == nullptr || !go->ActiveInHierarchy()) { return; }
  for (Image* image : go->GetComponents<Image>()) {
    if (image->CutsHole() && image->IsActiveAndEnabled()) { out.push_back(image); }
  }
  for (int i = 0; i < go->ChildCount(); ++i) { CollectHoles(go->Child(i), out); }
}

}  // namespace

std::vector<Image*> CutoutOverlay::Holes() const {
  std::vector<Image*> out;
  Canvas* canvas = GetCanvas();
  CollectHoles(canvas != nullptr ? canvas->GetGameObject() : GetGameObject(), out);
  return out;
}

void CutoutOverlay::Draw(DrawContext& ctx) {
  RectTransform* rt = GetRectTransform();
  if (rt == nullptr) { return; }
  std::vector<Image*> holes = Holes();
  if (holes.empty()) {
    Image::Draw(ctx);
    return;
  }
  Render::RectF area;
  if (!DrawContext::AxisAligned(ctx.ToTarget(rt->GetWorldCorners()), area)) {
    Image::Draw(ctx);
    return;
  }
  std::vector<Render::SoftwareRenderer::Hole> shapes;
  for (Image* image : holes) {
    RectTransform* hr = image->GetRectTransform();
    Render::RectF dst;
    // A rotated or mirrored hole is left out, so the tint covers that spot.
    if (hr == nullptr || !DrawContext::AxisAligned(ctx.ToTarget(hr->GetWorldCorners()), dst)) { continue; }
    Render::SoftwareRenderer::Hole hole;
    hole.dst = dst;
    if (const Render::SpritePtr& sprite = image->GetSprite()) {
      hole.texture = &sprite->Texture();
      hole.src = sprite->Rect();
      hole.border = sprite->Border();
      hole.sliced = image->GetType() == Type::Sliced;
      Rect local = hr->GetRect();
      // Target pixels per local unit: 100 units drawn 200 pixels wide give 2. If the image's two
      // pixels-per-unit values multiply to 4, borders are scaled by 0.5. A zero-width rectangle
      // uses 1 to avoid dividing by zero.
      float pxPerUnit = local.width > 0 ? dst.w / local.width : 1.0f;
      hole.borderScale = pxPerUnit / (image->PixelsPerUnit() * image->PixelsPerUnitMultiplier());
    }
    shapes.push_back(hole);
  }
  ctx.renderer->FillRectWithHoles(area, DrawColor(ctx), shapes);
}

}  // namespace Engine::UI
