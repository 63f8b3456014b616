/*
 * Keeps a UI rectangle's anchored values and its local position in step. The setters write to
 * _layout and call Apply, which moves the local position to where the pivot belongs in the
 * parent's rectangle, bumps the version and, when the size may have changed, tells the listeners
 * and re-applies the children. The opposite path starts in OnLocalChanged, where a position set
 * from elsewhere is turned back into an anchored position. The _applying flag separates the two
 * directions, so a write made by Apply is not read back as an outside move.
 */
#include "engine/ui/RectTransform.h"

#include "engine/math/CornerBounds.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

RectTransform* AsRect(Transform* t) {
  return dynamic_cast<RectTransform*>(t);
}

}  // namespace

// GetRect and ParentRect call each other up the hierarchy until a parent is not a rectangle.
// Nothing is cached, so the cost grows with the depth.
Rect RectTransform::ParentRect() const {
  if (RectTransform* parent = AsRect(Parent())) { return parent->GetRect(); }
  return Rect(0, 0, 0, 0);
}

Rect RectTransform::GetRect() const {
  return UI::RectMath::LocalRect(_layout, ParentRect().Size());
}

void RectTransform::SetAnchorMin(Vector2 v) {
  if (v == _layout.anchorMin) { return; }
  _layout.anchorMin = v;
  Apply(true);
}

void RectTransform::SetAnchorMax(Vector2 v) {
  if (v == _layout.anchorMax) { return; }
  _layout.anchorMax = v;
  Apply(true);
}

void RectTransform::SetPivot(Vector2 v) {
  if (v == _layout.pivot) { return; }
  _layout.pivot = v;
  // The rectangle's own space moves with the pivot, so children move too.
  Apply(true);
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  if (v == _layout.anchoredPosition) { return; }
  _layout.anchoredPosition = v;
  Apply(false);
}

Vector3 RectTransform::AnchoredPosition3D() const {
  return Vector3{_layout.anchoredPosition.x, _layout.anchoredPosition.y, LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
  _layout.anchoredPosition = Vector2{v.x, v.y};
  Vector3 local = LocalPosition();
  // Without the flag, OnLocalChanged would recompute the anchored position from the old x and y
  // and undo the assignment above.
  _applying = true;
  SetLocalPosition(Vector3{local.x, local.y, v.z});
  _applying = false;
  Apply(false);
}

void RectTransform::SetSizeDelta(Vector2 v) {
  if (v == _layout.sizeDelta) { return; }
  _layout.sizeDelta = v;
  Apply(true);
}

void RectTransform::SetOffsetMin(Vector2 v) {
  UI::RectMath::SetOffsetMin(_layout, v);
  Apply(true);
}

void RectTransform::SetOffsetMax(Vector2 v) {
  UI::RectMath::SetOffsetMax(_layout, v);
  Apply(true);
}

void RectTransform::SetLayout(const UI::RectLayout& layout) {
  if (layout == _layout) { return; }
  _layout = layout;
  Apply(true);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  UI::RectMath::SetSizeWithCurrentAnchors(_layout, static_cast<int>(axis), size, ParentRect().Size());
  Apply(true);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  float anchor = fromEnd ? 1.0f : 0.0f;
  auto set = [&](Vector2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
  set(_layout.anchorMin, anchor);
  set(_layout.anchorMax, anchor);
  set(_layout.sizeDelta, size);
  float pivot = axis == 0 ? _layout.pivot.x : _layout.pivot.y;
  // Distance from the chosen edge to the pivot. For Right with inset 10, size 100 and pivot 0.5 it
  // is -10 - 50 = -60, so the rectangle spans -110 to -10 from the parent's right edge.
  float pos = fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot;
  set(_layout.anchoredPosition, pos);
  Apply(true);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = GetRect();
  return {Vector3{r.XMin(), r.YMin(), 0}, Vector3{r.XMin(), r.YMax(), 0}, Vector3{r.XMax(), r.YMax(), 0},
          Vector3{r.XMax(), r.YMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  Matrix4x4 m = LocalToWorldMatrix();
  for (Vector3& c : corners) { c = m.MultiplyPoint3x4(c); }
  return corners;
}

Rect RectTransform::WorldRect() const {
  std::array<Vector3, 4> c = GetWorldCorners();
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  // Rotation or a negative scale can make any corner the extreme one, so all of them are compared.
  for (const Vector3& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return Rect::MinMax(x0, y0, x1, y1);
}

std::optional<Rect> RectTransform::ScreenRect() const {
  const UI::Canvas* canvas = nullptr;
  for (GameObject* o = GetGameObject(); o != nullptr; o = o->Parent()) {
    // A disabled canvas is passed over and the search goes on above it.
    if (auto* c = o->GetComponent<UI::Canvas>(); c != nullptr && c->Enabled()) {
      canvas = c;
      break;
    }
  }
  if (canvas == nullptr) { return std::nullopt; }
  std::array<Vector3, 4> corners = GetWorldCorners();
  return _detail::CornerBounds(corners, [&](const Vector3& corner) { return canvas->WorldToScreen(corner); });
}

void RectTransform::ForceUpdateRectTransforms() {
  Apply(true);
}

void RectTransform::DriveAsRoot(Vector2 size, Vector3 position, float scale) {
  UI::RectLayout layout = _layout;
  layout.anchorMin = Vector2{0, 0};
  layout.anchorMax = Vector2{0, 0};
  layout.pivot = Vector2{0.5f, 0.5f};
  layout.sizeDelta = size;
  bool changed = !(layout == _layout);
  _layout = layout;
  _applying = true;
  if (!(LocalScale() == Vector3{scale, scale, scale})) {
    SetLocalScale(Vector3{scale, scale, scale});
    changed = true;
  }
  if (!(Position() == position)) {
    SetPosition(position);
    changed = true;
  }
  _applying = false;
  // The position was set under _applying, so the anchored position is still the old one here.
  // Calling Apply before this sync would move the rectangle back.
  SyncFromLocal();
  if (changed) { Apply(true); }
}

// A true sizeChanged forces the notification even if the size comes out equal, as after a pivot
// change. Children get false, so the descent stops at a child whose own size stayed the same.
void RectTransform::Apply(bool sizeChanged) {
  Vector2 pivotInParent = UI::RectMath::PivotInParent(_layout, ParentRect());
  Vector3 local = LocalPosition();
  _applying = true;
  if (local.x != pivotInParent.x || local.y != pivotInParent.y) {
    SetLocalPosition(Vector3{pivotInParent.x, pivotInParent.y, local.z});
  }
  _applying = false;
  ++_rectVersion;
  Application::RequestRedraw();
  Vector2 size = Size();
  if (sizeChanged || !(size == _lastSize)) {
    _lastSize = size;
    NotifyDimensions();
    // Children are anchored in this rectangle: their local positions follow it.
    if (GameObject* go = GetGameObject()) {
      for (int i = 0; i < go->ChildCount(); ++i) {
        if (RectTransform* child = AsRect(go->Child(i)->GetTransform())) { child->Apply(false); }
      }
    }
  }
}

void RectTransform::NotifyDimensions() {
  GameObject* go = GetGameObject();
  if (go == nullptr) { return; }
  for (int i = 0; i < go->ComponentCount(); ++i) {
    if (auto* listener = dynamic_cast<DimensionsListener*>(go->ComponentAt(i))) {
      listener->OnRectTransformDimensionsChange();
    }
  }
}

// Inverse of the placement in Apply: it changes the anchored position alone and notifies nobody.
void RectTransform::SyncFromLocal() {
  Vector3 local = LocalPosition();
  _layout.anchoredPosition = UI::RectMath::AnchoredFromPivot(_layout, ParentRect(), Vector2{local.x, local.y});
}

void RectTransform::OnLocalChanged() {
  if (_applying) { return; }
  // Someone moved the local or world position: the anchored position follows.
  SyncFromLocal();
  // Size and own space do not depend on the position, so neither listeners nor children need an
  // update.
  ++_rectVersion;
}

void RectTransform::OnTransformParentChanged() {
  // Sync first: applying the old anchored position against the new parent would make the rectangle
  // jump. Apply then handles a size that stretches with the parent.
  SyncFromLocal();
  Apply(true);
}

}  // namespace Engine
