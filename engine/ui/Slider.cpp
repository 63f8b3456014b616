/*
 * Keeps a value inside its range and converts between it and a 0..1 position along the rectangle.
 * Presses and drags become a position, then a value; Set limits the value, moves the fill and
 * handle anchors, and then tells listeners. The setters for direction, fill and handle touch the
 * anchors but not the value.
 */
#include "engine/ui/Slider.h"

#include "engine/input/PointerEventData.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/ObjectRemap.h"

namespace Engine::UI {

Slider::Slider(const Slider& other)
    : Selectable(other),
      IDragHandler(other),
      IInitializePotentialDragHandler(other),
      _value(other._value),
      _min(other._min),
      _max(other._max),
      _wholeNumbers(other._wholeNumbers),
      _direction(other._direction),
      _fill(other._fill),
      _handle(other._handle),
      _onValueChanged(other._onValueChanged) {}

float Slider::NormalizedValue() const {
  // Equal ends would divide by zero. A range may run backwards: value 4 from 10 to 0 gives (4 -
  // 10) / (0 - 10) = 0.6.
  return _max == _min ? 0.0f : (_value - _min) / (_max - _min);
}

void Slider::SetNormalizedValue(float v) {
  SetValue(_min + (_max - _min) * std::clamp(v, 0.0f, 1.0f));
}

void Slider::SetValue(float v) {
  Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
  Set(v, false);
}

void Slider::Set(float v, bool notify) {
  // std::clamp needs its bounds in order, and SetRange accepts them either way round.
  float lo = std::min(_min, _max), hi = std::max(_min, _max);
  v = std::clamp(v, lo, hi);
  if (_wholeNumbers) { v = std::round(v); }
  if (v == _value) {
    // An unchanged value can still sit elsewhere after SetRange: 5 moves from 0.5 to 0.25 when
    // 0..10 becomes 0..20. No event is sent for that.
    UpdateVisuals();
    return;
  }
  _value = v;
  UpdateVisuals();
  if (notify) { _onValueChanged.Invoke(v); }
}

void Slider::SetRange(float min, float max) {
  _min = min;
  _max = max;
  Set(_value, true);
}

void Slider::SetWholeNumbers(bool v) {
  _wholeNumbers = v;
  Set(_value, true);
}

void Slider::SetDirection(Direction d) {
  _direction = d;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
  _fill = Handle<RectTransform>(fill);
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
  _handle = Handle<RectTransform>(handle);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float n = NormalizedValue();
  bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
  bool reverse = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
  int axis = vertical ? 1 : 0;
  // Changes one axis of a copy, so the anchors across the slider keep their values.
  auto set = [axis](Vector2 v, float value) {
    (axis == 0 ? v.x : v.y) = value;
    return v;
  };
  if (RectTransform* fill = _fill.Get()) {
    Vector2 mn = fill->AnchorMin(), mx = fill->AnchorMax();
    // At n = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed, with the handle at its
    // moving end.
    fill->SetAnchorMin(set(mn, reverse ? 1 - n : 0));
    fill->SetAnchorMax(set(mx, reverse ? 1 : n));
  }
  if (RectTransform* handle = _handle.Get()) {
    Vector2 mn = handle->AnchorMin(), mx = handle->AnchorMax();
    float at = reverse ? 1 - n : n;
    handle->SetAnchorMin(set(mn, at));
    handle->SetAnchorMax(set(mx, at));
  }
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
  Graphic* g = TargetGraphic();
  auto* rt = dynamic_cast<RectTransform*>(GetTransform());
  if (rt == nullptr) { return; }
  std::optional<Vector2> local;
  if (g != nullptr && g->GetTransform() == rt) {
    local = g->ScreenToLocal(eventData.position);
  } else {
    Vector3 l = rt->InverseTransformPoint(Vector3{eventData.position.x, eventData.position.y, rt->Position().z});
    local = Vector2{l.x, l.y};
  }
  if (!local) { return; }
  Rect r = rt->GetRect();
  bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
  bool reverse = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
  float n = vertical ? (r.height > 0 ? (local->y - r.YMin()) / r.height : 0)
                     : (r.width > 0 ? (local->x - r.XMin()) / r.width : 0);
  // A drag past the rectangle holds at the nearest end. With XMin -100 and width 200, a pointer at
  // -50 gives 0.25, or 0.75 when reversed.
  n = std::clamp(n, 0.0f, 1.0f);
  SetNormalizedValue(reverse ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (IsInteractable()) { SetFromPointer(eventData); }
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (IsInteractable()) { SetFromPointer(eventData); }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
  // Even a small movement should move the handle, so the drag threshold is turned off.
  eventData.useDragThreshold = false;
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::RemapReferences(const ObjectRemap& map) {
  Selectable::RemapReferences(map);
  // Without the remap a copy would move the template's fill and handle.
  _fill = Handle<RectTransform>(map(_fill.Get()));
  _handle = Handle<RectTransform>(map(_handle.Get()));
}

}  // namespace Engine::UI
