/*
 * Turns a sprite's size, pivot and flips into four world corners and paints the quad they span
 * through a camera. DrawWorld projects the corners, then draws an upright rectangle, plain or
 * nine-sliced, or falls back to an affine mapping for a quad that is turned or mirrored. Enabling
 * puts the renderer on the list that WorldDrawable sorts, and disabling or destroying takes it
 * off. The setters request a redraw, so a change shows without the caller asking for one.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/camera/Camera.h"
#include "engine/math/CornerBounds.h"
#include "engine/render/WorldCorners.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Engine {

SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Component(other),
      Render::WorldDrawable(other),
      IAlphaTweenTarget(other),
      IColorTweenTarget(other),
      _sprite(other._sprite),
      _color(other._color),
      _drawMode(other._drawMode),
      _size(other._size),
      _flipX(other._flipX),
      _flipY(other._flipY) {}

void SpriteRenderer::SetSprite(Render::SpritePtr sprite) {
  if (sprite != _sprite) {
    _sprite = std::move(sprite);
    Application::RequestRedraw();
  }
}

void SpriteRenderer::SetColor(Color color) {
  // Alpha and colour tweens land here too; a step that leaves the colour equal costs no redraw.
  if (!(color == _color)) {
    _color = color;
    Application::RequestRedraw();
  }
}

void SpriteRenderer::SetDrawMode(DrawMode mode) {
  _drawMode = mode;
  Application::RequestRedraw();
}

// A sprite 150 pixels wide at 100 pixels per unit is 1.5 units wide. With neither a set size nor a
// sprite the quad collapses onto the pivot.
Vector2 SpriteRenderer::Size() const {
  if (_size) { return *_size; }
  if (_sprite) {
    return Vector2{_sprite->Width() / _sprite->PixelsPerUnit(), _sprite->Height() / _sprite->PixelsPerUnit()};
  }
  return Vector2{0, 0};
}

void SpriteRenderer::SetSize(Vector2 size) {
  _size = size;
  Application::RequestRedraw();
}

void SpriteRenderer::SetFlipX(bool flip) {
  _flipX = flip;
  Application::RequestRedraw();
}

void SpriteRenderer::SetFlipY(bool flip) {
  _flipY = flip;
  Application::RequestRedraw();
}

std::array<Vector3, 4> SpriteRenderer::WorldCorners() const {
  Vector2 size = Size();
  float px = _sprite ? _sprite->PivotX() : 0.5f;
  float py = _sprite ? _sprite->PivotY() : 0.5f;
  // The pivot sits at the local origin: with pivot 0.25 and width 2, x runs from -0.5 to 1.5, and
  // a flip turns that into 0.5 to -1.5.
  float x0 = -px * size.x, x1 = x0 + size.x;
  float y0 = -py * size.y, y1 = y0 + size.y;
  std::array<Vector3, 4> c = {Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}, Vector3{x1, y0, 0}};
  // A flip mirrors the corners about the pivot; the image's left column then lands on the right.
  for (Vector3& p : c) {
    p.x = _flipX ? -p.x : p.x;
    p.y = _flipY ? -p.y : p.y;
  }
  Transform* t = GetTransform();
  for (Vector3& p : c) { p = t->TransformPoint(p); }
  return c;
}

float SpriteRenderer::DrawDistance(const Camera& camera) const {
  return camera.WorldToScreenPoint(GetTransform()->Position()).z;
}

bool SpriteRenderer::ShouldDraw() const {
  return _sprite != nullptr && _color.a > 0 && IsActiveAndEnabled();
}

// Needs a sprite, which it dereferences unchecked; ShouldDraw must have returned true first, as it
// has for whatever Sorted returns.
void SpriteRenderer::DrawWorld(Render::SoftwareRenderer& renderer, const Camera& camera, int targetHeight) {
  std::array<Vector2, 4> corners = Render::WorldCorners::ToTarget(camera, WorldCorners(), targetHeight);
  // Clamped before the cast, since a value outside 0 to 1 would not fit a byte; 0.5 becomes 128.
  auto ch = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  Render::Rgba8 tint{ch(_color.r), ch(_color.g), ch(_color.b), ch(_color.a)};
  const Render::Surface& tex = _sprite->Texture();
  Render::RectF dst;
  if (Render::WorldCorners::AxisAligned(corners, dst)) {
    if (_drawMode == DrawMode::Sliced) {
      // Target pixels per texture pixel scale the borders: 2 units over 300 target pixels make 150
      // per unit, and at 100 sprite pixels per unit the scale is 1.5. The floor of 1e-6 avoids
      // dividing by zero.
      float pxPerUnit = dst.w / std::max(1e-6f, Size().x);
      renderer.DrawSliced(tex, _sprite->Rect(), _sprite->Border(), dst, pxPerUnit / _sprite->PixelsPerUnit(), tint);
    } else {
      renderer.DrawImage(tex, _sprite->Rect(), dst, tint);
    }
    return;
  }
  renderer.DrawImageTransformed(tex, _sprite->Rect(), Render::WorldCorners::UnitToCorners(corners), tint);
}

void SpriteRenderer::OnEnable() {
  JoinWorld();
}

void SpriteRenderer::OnDisable() {
  LeaveWorld();
}

void SpriteRenderer::OnDestroy() {
  // Harmless after OnDisable, because LeaveWorld does nothing once the renderer is off the list.
  LeaveWorld();
}

std::optional<Rect> SpriteRenderer::ScreenRect() const {
  Camera* camera = Camera::Main();
  if (camera == nullptr) { return std::nullopt; }
  std::array<Vector3, 4> c = WorldCorners();
  return _detail::CornerBounds(c, [&](const Vector3& corner) { return camera->WorldToScreenPoint(corner); });
}

}  // namespace Engine
