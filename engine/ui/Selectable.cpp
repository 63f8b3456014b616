/*
 * Boils pointer events, the control's own flag and the groups above it down to one selection
 * state, and tints the target graphic to match. Event handlers and setters change a field and then
 * call ApplyState, which leaves the graphic alone when the state has not changed. Update calls it
 * too, to catch changes made in groups or the hierarchy.
 */
#include "engine/ui/Selectable.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include "engine/runtime/ObjectRemap.h"

namespace Engine::UI {

// The copy starts neither pressed nor hovered and with nothing applied, so its first ApplyState
// sets the tint afresh.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      IPointerDownHandler(other),
      IPointerUpHandler(other),
      IPointerEnterHandler(other),
      IPointerExitHandler(other),
      _interactable(other._interactable),
      _targetGraphic(other._targetGraphic),
      _transition(other._transition),
      _colors(other._colors) {}

void Selectable::SetInteractable(bool value) {
  _interactable = value;
  ApplyState();
}

bool Selectable::IsInteractable() const {
  return _interactable && IsActiveAndEnabled() && CanvasGroup::IsInteractable(GetGameObject());
}

Graphic* Selectable::TargetGraphic() const {
  return _targetGraphic.Get();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  _targetGraphic = Handle<Graphic>(graphic);
  // The state may be the same, but the new graphic has not had its tint yet; clearing the flag
  // forces one.
  _appliedOnce = false;
  ApplyState();
}

void Selectable::SetTransition(Transition t) {
  _transition = t;
  _appliedOnce = false;
  ApplyState();
}

void Selectable::SetColors(const ColorBlock& colors) {
  _colors = colors;
  _appliedOnce = false;
  ApplyState();
}

Selectable::SelectionState Selectable::CurrentState() const {
  // The order sets the precedence: a switched-off control shows as disabled even while held, and
  // pressed wins over highlighted.
  if (!IsInteractable()) { return SelectionState::Disabled; }
  if (_pressed) { return SelectionState::Pressed; }
  if (_hovered) { return SelectionState::Highlighted; }
  return SelectionState::Normal;
}

void Selectable::ApplyState() {
  SelectionState state = CurrentState();
  if (_appliedOnce && state == _applied) { return; }
  _applied = state;
  _appliedOnce = true;
  Graphic* g = TargetGraphic();
  if (g == nullptr || _transition != Transition::ColorTint) { return; }
  Color tint = _colors.normalColor;
  switch (state) {
    case SelectionState::Normal:
      tint = _colors.normalColor;
      break;
    case SelectionState::Highlighted:
      tint = _colors.highlightedColor;
      break;
    case SelectionState::Pressed:
      tint = _colors.pressedColor;
      break;
    case SelectionState::Disabled:
      tint = _colors.disabledColor;
      break;
  }
  float k = _colors.colorMultiplier;
  // The multiplier leaves alpha alone: 0.5 turns a tint of (0.8, 0.8, 0.8, 1) into (0.4, 0.4, 0.4,
  // 1).
  g->SetTransitionTint(Color{tint.r * k, tint.g * k, tint.b * k, tint.a});
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) { return; }
  _pressed = true;
  ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
  // There is no interactable check here, so a control switched off while held still drops its
  // pressed flag.
  _pressed = false;
  ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  _hovered = true;
  ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  _hovered = false;
  ApplyState();
}

void Selectable::Awake() {
  // A graphic already set is kept; otherwise the first one on the same object is taken.
  if (TargetGraphic() == nullptr) {
    GameObject* go = GetGameObject();
    for (int i = 0; i < go->ComponentCount(); ++i) {
      if (auto* g = dynamic_cast<Graphic*>(go->ComponentAt(i))) {
        _targetGraphic = Handle<Graphic>(g);
        break;
      }
    }
  }
}

void Selectable::OnEnable() {
  ApplyState();
}

void Selectable::OnDisable() {
  // Without this, a control disabled while held could come back pressed.
  _pressed = false;
  _hovered = false;
}

void Selectable::Update() {
  // Groups above may switch interactability without telling us; walking the parents for them every
  // frame is most of an idle frame, so the walk waits for a change to some group or to the hierarchy.
  uint64_t groups = CanvasGroup::Generation(), hierarchy = GameObject::HierarchyVersion();
  if (_appliedOnce && groups == _groupsSeen && hierarchy == _hierarchySeen) { return; }
  _groupsSeen = groups;
  _hierarchySeen = hierarchy;
  ApplyState();
}

std::optional<Rect> Selectable::ScreenRect() const {
  if (Graphic* g = TargetGraphic()) { return g->ScreenRect(); }
  return std::nullopt;
}

void Selectable::RemapReferences(const ObjectRemap& map) {
  // A copy tints its own graphic, not the template's.
  _targetGraphic = Handle<Graphic>(map(_targetGraphic.Get()));
}

}  // namespace Engine::UI
