/*
 * Moves a content rectangle inside a viewport by drag, wheel, glide or a normalized position.
 * Limits gives the range in which the content's lower edge may lie, measured in viewport space;
 * Overshoot and MoveContent build on it to clamp or resist. A drag records its start in
 * OnBeginDrag, OnDrag places the content relative to that, and LateUpdate measures the velocity,
 * then glides and springs back once the drag has ended. Moves are reported through NotifyIfMoved,
 * which fires the event only when the anchored position differs from the last one reported.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/input/PointerEventData.h"
#include "engine/math/CornerBounds.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/ObjectRemap.h"

namespace Engine::UI {

namespace {

float& At(Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

float At(const Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

Canvas* CanvasOf(const GameObject* go) {
  for (const GameObject* o = go; o != nullptr; o = o->Parent()) {
    if (Canvas* c = o->GetComponent<Canvas>(); c != nullptr && c->Enabled()) { return c; }
  }
  return nullptr;
}

}  // namespace

ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other),
      IInitializePotentialDragHandler(other),
      IBeginDragHandler(other),
      IDragHandler(other),
      IEndDragHandler(other),
      IScrollHandler(other),
      _content(other._content),
      _viewport(other._viewport),
      _horizontal(other._horizontal),
      _vertical(other._vertical),
      _movement(other._movement),
      _inertia(other._inertia),
      _deceleration(other._deceleration),
      _sensitivity(other._sensitivity),
      _onValueChanged(other._onValueChanged) {}

RectTransform* ScrollRect::Content() const {
  return _content.Get();
}

void ScrollRect::SetContent(RectTransform* content) {
  _content = Handle<RectTransform>(content);
  // Makes the next NotifyIfMoved fire even if the new content has the same anchored position as
  // the old one.
  _havePrev = false;
}

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* v = _viewport.Get()) { return v; }
  // Without an explicit viewport the object's own rectangle serves; the result is null if its
  // transform is a plain one.
  return dynamic_cast<RectTransform*>(GetTransform());
}

void ScrollRect::SetViewport(RectTransform* viewport) {
  _viewport = Handle<RectTransform>(viewport);
}

void ScrollRect::SetInertia(bool on) {
  _inertia = on;
  if (!on) { _velocity = Vector2{}; }
}

Rect ScrollRect::ViewRect() const {
  RectTransform* v = Viewport();
  return v != nullptr ? v->GetRect() : Rect();
}

Rect ScrollRect::ContentRect() const {
  RectTransform* v = Viewport();
  RectTransform* c = Content();
  if (v == nullptr || c == nullptr) { return Rect(); }
  auto corners = c->GetWorldCorners();
  // Going through world space takes in any scale or rotation between content and viewport. The
  // result is the box around the corners in viewport space.
  return _detail::CornerBounds(corners, [&](const Vector3& corner) { return v->InverseTransformPoint(corner); });
}

float ScrollRect::NormalizedAxis(int axis) const {
  Rect view = ViewRect();
  Rect content = ContentRect();
  float viewMin = axis == 0 ? view.XMin() : view.YMin();
  float contentMin = axis == 0 ? content.XMin() : content.YMin();
  float range = At(content.Size(), axis) - At(view.Size(), axis);
  // Content that fits has no range to divide by, so the answer is just one of the two ends.
  if (range <= 0) { return viewMin > contentMin ? 1.0f : 0.0f; }
  // With the view from 0 to 100 and the content from -50 to 250, the range is 200 and the result
  // is 50 / 200 = 0.25.
  return (viewMin - contentMin) / range;
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
  RectTransform* c = Content();
  if (c == nullptr) { return; }
  Rect view = ViewRect();
  Rect content = ContentRect();
  float range = At(content.Size(), axis) - At(view.Size(), axis);
  float viewMin = axis == 0 ? view.XMin() : view.YMin();
  float contentMin = axis == 0 ? content.XMin() : content.YMin();
  float wanted = viewMin - value * range;
  if (range <= 0) {
    // Content no larger than the view has one place whatever the value: where it rests.
    float hi = 0, cMin = 0, viewSize = 0;
    // Limits writes its lower bound into wanted, replacing the value computed from the range.
    Limits(axis, wanted, hi, cMin, viewSize);
  }
  float delta = wanted - contentMin;
  // A move too small to matter ends here, without an event.
  if (std::abs(delta) < 1e-4f) { return; }
  Vector2 p = c->AnchoredPosition();
  At(p, axis) += delta;
  c->SetAnchoredPosition(p);
  NotifyIfMoved();
}

Vector2 ScrollRect::NormalizedPosition() const {
  return Vector2{NormalizedAxis(0), NormalizedAxis(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  // The axes move one after the other, so listeners can be called twice, the first time with the
  // old y.
  SetNormalizedAxis(0, p.x);
  SetNormalizedAxis(1, p.y);
}

float ScrollRect::HorizontalNormalizedPosition() const {
  return NormalizedAxis(0);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
  SetNormalizedAxis(0, v);
}

float ScrollRect::VerticalNormalizedPosition() const {
  return NormalizedAxis(1);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
  SetNormalizedAxis(1, v);
}

void ScrollRect::NotifyIfMoved() {
  RectTransform* c = Content();
  if (c == nullptr) { return; }
  Vector2 p = c->AnchoredPosition();
  if (!_havePrev || !(p == _lastContentPosition)) {
    // Stored before the event goes out: a listener that sets the position again then compares
    // against the current value, and the calls do not repeat without end.
    _havePrev = true;
    _lastContentPosition = p;
    Application::RequestRedraw();
    _onValueChanged.Invoke(NormalizedPosition());
  }
}

void ScrollRect::Limits(int axis, float& lo, float& hi, float& cMin, float& viewSize) const {
  Rect view = ViewRect();
  Rect content = ContentRect();
  float viewMin = axis == 0 ? view.XMin() : view.YMin();
  float viewMax = axis == 0 ? view.XMax() : view.YMax();
  cMin = axis == 0 ? content.XMin() : content.YMin();
  float size = axis == 0 ? content.width : content.height;
  viewSize = viewMax - viewMin;
  if (size <= viewSize) {
    // Content smaller than the view rests at the start (the top for vertical lists).
    lo = hi = axis == 1 ? viewMax - size : viewMin;
  } else {
    // A view from 0 to 100 and content of size 300 give lo = -200 and hi = 0: at -200 the
    // content's far edge meets the view's far edge. In both branches lo is no greater than hi, as
    // std::clamp requires.
    lo = viewMax - size;
    hi = viewMin;
  }
}

// Signed distance past the range, so subtracting it brings the content back. With limits -200 and
// 0, an edge at -210 gives -10 and one at 15 gives 15.
float ScrollRect::Overshoot(int axis) const {
  float lo = 0, hi = 0, cMin = 0, viewSize = 0;
  Limits(axis, lo, hi, cMin, viewSize);
  if (cMin < lo) { return cMin - lo; }
  if (cMin > hi) { return cMin - hi; }
  return 0;
}

void ScrollRect::MoveContent(Vector2 delta, bool clampToEnds) {
  RectTransform* c = Content();
  if (c == nullptr) { return; }
  Vector2 p = c->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    bool enabled = axis == 0 ? _horizontal : _vertical;
    if (!enabled) { continue; }
    float d = At(delta, axis);
    if (_movement != MovementType::Unrestricted) {
      float lo = 0, hi = 0, cMin = 0, viewSize = 0;
      Limits(axis, lo, hi, cMin, viewSize);
      float target = cMin + d;
      if (_movement == MovementType::Clamped || clampToEnds) {
        float clamped = std::clamp(target, lo, hi);
        // Reaching an end stops the glide on that axis, while the other axis keeps its speed.
        if (clamped != target) { At(_velocity, axis) = 0; }
        target = clamped;
      } else {
        // Elastic drag: the part beyond the ends is pulled in with growing resistance.
        auto rubber = [viewSize](float over) {
          // The result grows ever more slowly and stays below viewSize. For a view of 100, a pull
          // of 100 past the end gives (1 - 1 / 1.55) * 100, about 35.
          float k = viewSize > 0 ? (1.0f - 1.0f / (std::abs(over) * 0.55f / viewSize + 1.0f)) * viewSize : 0.0f;
          return over < 0 ? -k : k;
        };
        if (target < lo) {
          target = lo + rubber(target - lo);
        } else if (target > hi) {
          target = hi + rubber(target - hi);
        }
      }
      // Back to a step relative to the present place, after clamping or resistance.
      d = target - cMin;
    }
    At(p, axis) += d;
  }
  c->SetAnchoredPosition(p);
  NotifyIfMoved();
}

// True means that a viewport exists and local was filled in, not that the point lies inside it.
// Without a canvas, screen coordinates count as world coordinates.
bool ScrollRect::PointerInViewport(Vector2 screenPoint, Vector2& local) const {
  RectTransform* v = Viewport();
  if (v == nullptr) { return false; }
  Canvas* canvas = CanvasOf(GetGameObject());
  float z = v->Position().z;
  Vector3 world = canvas != nullptr ? canvas->ScreenToWorld(screenPoint, z) : Vector3{screenPoint.x, screenPoint.y, z};
  Vector3 l = v->InverseTransformPoint(world);
  local = Vector2{l.x, l.y};
  return true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  // A press stops a running glide even if no drag follows.
  _velocity = Vector2{};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (!IsActiveAndEnabled() || Content() == nullptr) { return; }
  Vector2 local;
  if (!PointerInViewport(eventData.position, local)) { return; }
  _dragging = true;
  // Kept in viewport space, so later pointer positions can be compared with it directly.
  _pointerStart = local;
  _contentStart = Content()->AnchoredPosition();
  _prevPosition = _contentStart;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!_dragging || !IsActiveAndEnabled() || Content() == nullptr) { return; }
  Vector2 local;
  if (!PointerInViewport(eventData.position, local)) { return; }
  // Measured from the start of the drag, not from the last event, so resistance already applied is
  // not fed into the next step.
  Vector2 wanted = _contentStart + (local - _pointerStart);
  if (_movement == MovementType::Elastic) {
    // Rubber-band from where the content would rest without resistance.
    RectTransform* c = Content();
    Vector2 before = c->AnchoredPosition();
    Vector2 free = before;
    for (int axis = 0; axis < 2; ++axis) {
      if (axis == 0 ? _horizontal : _vertical) { At(free, axis) = At(wanted, axis); }
    }
    float over[2] = {0, 0};
    // Overshoot reads the actual content, so the content is put at the unresisted place for the
    // measurement and then moved back. Direct setting keeps this detour from raising events.
    c->SetAnchoredPosition(free);
    for (int axis = 0; axis < 2; ++axis) { over[axis] = (axis == 0 ? _horizontal : _vertical) ? Overshoot(axis) : 0; }
    c->SetAnchoredPosition(before);
    Vector2 inside = free;
    At(inside, 0) -= over[0];
    At(inside, 1) -= over[1];
    // First the part inside the limits at full length, then the excess with resistance. Content at
    // its upper limit 0, dragged 100 further in a view of 100, has over = 100: the first call
    // leaves it at 0 and the second moves it to about 35.
    MoveContent(inside - before, true);
    MoveContent(Vector2{over[0], over[1]}, false);
    return;
  }
  Vector2 current = Content()->AnchoredPosition();
  MoveContent(wanted - current, true);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  // The velocity stays, and LateUpdate turns it into the glide.
  _dragging = false;
}

void ScrollRect::OnScroll(Vector2, Vector2 delta) {
  if (!IsActiveAndEnabled()) { return; }
  // The sign is reversed: a positive y delta moves the content down and brings what lies above
  // into view.
  Vector2 d{-delta.x * _sensitivity, -delta.y * _sensitivity};
  if (!_vertical && _horizontal && d.x == 0) {
    // A plain wheel scrolls a horizontal-only area sideways.
    d = Vector2{d.y, 0};
  }
  _velocity = Vector2{};
  // Wheel steps stop at the ends, also in elastic mode, unless movement is unrestricted.
  MoveContent(d, true);
}

void ScrollRect::LateUpdate() {
  RectTransform* c = Content();
  if (c == nullptr) { return; }
  float dt = Time::UnscaledDeltaTime();
  if (!_dragging && _movement == MovementType::Elastic && dt > 0) {
    Vector2 back{};
    bool out = false;
    for (int axis = 0; axis < 2; ++axis) {
      float over = (axis == 0 ? _horizontal : _vertical) ? Overshoot(axis) : 0;
      if (over != 0) {
        out = true;
        At(_velocity, axis) = 0;
        // Exponential return: about 95 % of the way back after Elasticity seconds.
        float keep = std::abs(over) < 0.5f ? 0.0f : std::exp(-3.0f * dt / std::max(0.01f, _elasticity));
        // A frame of 0.02 s with _elasticity 0.1 gives keep = exp(-0.6), about 0.55, so an
        // overshoot of 40 shrinks by 18. Below half a unit keep is 0 and the content lands exactly
        // on its limit.
        At(back, axis) = -over * (1.0f - keep);
      }
    }
    if (out) {
      Vector2 p = c->AnchoredPosition();
      c->SetAnchoredPosition(p + back);
      NotifyIfMoved();
    }
  }
  Vector2 position = c->AnchoredPosition();
  if (_dragging && _inertia && dt > 0) {
    Vector2 v = (position - _prevPosition) / dt;
    // Blending evens out jumps between frames: at 0.02 s the new speed counts for a fifth.
    _velocity = Vector2::Lerp(_velocity, v, dt * 10.0f);
  } else if (!_dragging && dt > 0 && (_velocity.x != 0 || _velocity.y != 0)) {
    if (!_inertia) {
      _velocity = Vector2{};
    } else {
      // The power of dt makes the slowdown independent of the frame rate: two frames of 0.5 s
      // leave the same share of the speed as one of 1 s.
      float k = std::pow(_deceleration, dt);
      _velocity = _velocity * k;
      // The power alone would only approach zero, so speeds below one unit per second are cut off
      // to let the glide end.
      if (std::abs(_velocity.x) < 1) { _velocity.x = 0; }
      if (std::abs(_velocity.y) < 1) { _velocity.y = 0; }
      MoveContent(_velocity * dt, true);
    }
  }
  // Read after all movement, so the next frame's speed covers exactly one frame.
  _prevPosition = c->AnchoredPosition();
  // Also reports content that other code moved since the last call.
  NotifyIfMoved();
  // Still gliding or springing back: the next frame goes on with it.
  if (!_dragging && (_velocity.x != 0 || _velocity.y != 0 ||
                     (_movement == MovementType::Elastic && ((_horizontal && std::abs(Overshoot(0)) >= 0.5f) ||
                                                             (_vertical && std::abs(Overshoot(1)) >= 0.5f))))) {
    Application::RequestFrame();
  }
}

void ScrollRect::OnDisable() {
  // Clears a drag in progress, so no stale drag or speed carries over when the component is
  // enabled again.
  _dragging = false;
  _velocity = Vector2{};
}

void ScrollRect::RemapReferences(const ObjectRemap& map) {
  // The copy constructor takes both handles as they are; here each is replaced by what the map
  // gives for its object.
  _content = Handle<RectTransform>(map(_content.Get()));
  _viewport = Handle<RectTransform>(map(_viewport.Get()));
}

}  // namespace Engine::UI
