/*
 * Supplies what drawable UI elements share: colour, canvas lookup, pointer hit testing and
 * registration with the input system. Enabling registers the graphic as a pointer target and
 * disabling removes it; both also drop the cached drawing depths, because the set of drawn
 * graphics has changed. The input side then uses HitTest to see whether a point lands on it and
 * SortKey to rank it against other targets.
 */
#include "engine/ui/Graphic.h"

#include "engine/input/InputSystem.h"
#include "engine/math/CornerBounds.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

// The input registration is not copied, so the copy starts unregistered and signs itself up when
// enabled.
Graphic::Graphic(const Graphic& other)
    : Component(other),
      IPointerTarget(other),
      IAlphaTweenTarget(other),
      IColorTweenTarget(other),
      _color(other._color),
      _raycastTarget(other._raycastTarget),
      _material(other._material),
      _tint(other._tint) {}

Graphic::~Graphic() {
  Unregister();
}

void Graphic::SetColor(Color color) {
  // Setting an equal colour requests no redraw, so a tween resting on its value causes no extra
  // frames.
  if (!(color == _color)) {
    _color = color;
    SetDirty();
  }
}

void Graphic::SetTransitionTint(Color tint) {
  if (!(tint == _tint)) {
    _tint = tint;
    SetDirty();
  }
}

void Graphic::SetRaycastTarget(bool value) {
  // No redraw is needed, as the flag affects HitTest and not the picture.
  _raycastTarget = value;
}

void Graphic::SetMaterial(MaterialPtr material) {
  _material = std::move(material);
  SetDirty();
}

void Graphic::SetDirty() {
  Application::RequestRedraw();
}

RectTransform* Graphic::GetRectTransform() const {
  return dynamic_cast<RectTransform*>(GetTransform());
}

Canvas* Graphic::GetCanvas() const {
  for (GameObject* o = GetGameObject(); o != nullptr; o = o->Parent()) {
    // Disabled canvases are passed over, so the result can lie above a disabled one; HitTest
    // checks for that separately.
    if (Canvas* c = o->GetComponent<Canvas>(); c != nullptr && c->Enabled()) { return c; }
  }
  return nullptr;
}

Render::Rgba8 Graphic::DrawColor(const DrawContext& ctx, Color tint) const {
  // The three colours multiply per channel, and group alpha fades just the alpha channel. Alpha
  // 0.5 under groups at 0.5 gives 0.25, stored as 64.
  Color c = _color * _tint * tint;
  auto ch = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return Render::Rgba8{ch(c.r), ch(c.g), ch(c.b), ch(c.a * ctx.alpha)};
}

std::optional<Vector2> Graphic::ScreenToLocal(Vector2 screenPoint) const {
  return ScreenToLocal(screenPoint, GetCanvas());
}

std::optional<Vector2> Graphic::ScreenToLocal(Vector2 screenPoint, const Canvas* canvas) const {
  RectTransform* rt = GetRectTransform();
  if (rt == nullptr) { return std::nullopt; }
  // A screen point has no depth, so the rectangle's own world z picks the point to convert.
  // Without a canvas, screen pixels are taken as world units.
  float z = rt->Position().z;
  Vector3 world = canvas != nullptr ? canvas->ScreenToWorld(screenPoint, z) : Vector3{screenPoint.x, screenPoint.y, z};
  Vector3 local = rt->InverseTransformPoint(world);
  return Vector2{local.x, local.y};
}

bool Graphic::HitTest(Vector2 screenPoint) const {
  if (!_raycastTarget || !IsActiveAndEnabled()) { return false; }
  Canvas* canvas = GetCanvas();
  if (canvas == nullptr || !canvas->IsActiveAndEnabled()) { return false; }
  // The point test first: it is the cheap one, and most graphics a pointer moves over fail it.
  RectTransform* rt = GetRectTransform();
  std::optional<Vector2> local = ScreenToLocal(screenPoint, canvas);
  if (rt == nullptr || !local || !rt->GetRect().Contains(*local)) { return false; }
  // Lets a derived class narrow the hit area within the rectangle; the base accepts the whole of
  // it.
  if (!HitTestLocal(*local)) { return false; }
  // Every canvas above must be enabled too.
  for (GameObject* o = GetGameObject(); o != nullptr; o = o->Parent()) {
    if (Canvas* c = o->GetComponent<Canvas>(); c != nullptr && !c->Enabled()) { return false; }
  }
  if (!CanvasGroup::BlocksRaycastsAt(GetGameObject())) { return false; }
  // Starts at the parent because a mask does not clip its own object, matching the drawing walk.
  // The root canvas's object is still tested for a mask before the loop ends.
  for (GameObject* o = GetGameObject()->Parent(); o != nullptr; o = o->Parent()) {
    Mask* mask = o->GetComponent<Mask>();
    if (mask != nullptr && mask->IsActiveAndEnabled() && !mask->Contains(screenPoint, canvas)) { return false; }
    if (o->GetComponent<Canvas>() != nullptr && o->GetComponent<Canvas>()->IsRootCanvas()) { break; }
  }
  GameObject* go = GetGameObject();
  for (int i = 0; i < go->ComponentCount(); ++i) {
    Component* c = go->ComponentAt(i);
    // Filters are looked up on this object alone, and a single refusal rejects the hit.
    if (auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c); filter != nullptr && c->Enabled()) {
      if (!filter->IsRaycastLocationValid(screenPoint, canvas)) { return false; }
    }
  }
  return true;
}

PointerSortKey Graphic::SortKey(Vector2 /*screenPoint*/) const {
  PointerSortKey key;
  Canvas* canvas = GetCanvas();
  if (canvas != nullptr) {
    // Tier and order come from the canvas that this one sorts with, since a nested canvas without
    // its own sorting draws as part of another.
    Canvas* sorting = canvas->SortingCanvas();
    key.tier = sorting->PointerTier();
    key.order = sorting->SortingOrder();
  }
  key.depth = CanvasDrawer::DepthOf(this);
  return key;
}

GameObject* Graphic::EventObject() const {
  return GetGameObject();
}

std::optional<Rect> Graphic::ScreenRect() const {
  RectTransform* rt = GetRectTransform();
  if (rt == nullptr) { return std::nullopt; }
  Canvas* canvas = GetCanvas();
  auto corners = rt->GetWorldCorners();
  // Bounds all four projected corners, so a rotated rectangle yields its enclosing upright box.
  return _detail::CornerBounds(corners, [&](const Vector3& corner) {
    return canvas != nullptr ? canvas->WorldToScreen(corner) : Vector2{corner.x, corner.y};
  });
}

void Graphic::Register() {
  // The null check keeps repeated calls from registering twice.
  if (_input == nullptr && Application::HasCurrent()) {
    _input = &Application::Current().Input();
    _input->RegisterTarget(this);
  }
}

void Graphic::Unregister() {
  // Disabling, destruction and the destructor all come here, so a second call must do nothing.
  // Comparing addresses ensures that a different, newer application's input is not asked to remove
  // this target.
  if (_input != nullptr) {
    // The application may be gone already when its objects are torn down last.
    if (Application::HasCurrent() && &Application::Current().Input() == _input) { _input->UnregisterTarget(this); }
    _input = nullptr;
  }
}

void Graphic::OnEnable() {
  Register();
  // Depths may already have been built this frame without this graphic, so waiting for the next
  // frame would leave it at -1 until then.
  CanvasDrawer::InvalidateDepths();
  SetDirty();
}

void Graphic::OnDisable() {
  Unregister();
  CanvasDrawer::InvalidateDepths();
  SetDirty();
}

void Graphic::OnDestroy() {
  Unregister();
}

}  // namespace Engine::UI
