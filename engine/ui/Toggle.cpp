/*
 * Holds an on/off state, shows it by enabling or disabling the check graphic, and flips it on a
 * click while the control is interactable.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

#include "engine/runtime/ObjectRemap.h"

namespace Engine::UI {

Toggle::Toggle(const Toggle& other)
    : Selectable(other),
      IPointerClickHandler(other),
      _isOn(other._isOn),
      _check(other._check),
      _onValueChanged(other._onValueChanged) {}

void Toggle::SetIsOn(bool on) {
  // Setting the current state again sends no event, so listeners can keep two toggles in step
  // without looping.
  if (on == _isOn) { return; }
  _isOn = on;
  Show();
  _onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  _isOn = on;
  Show();
}

Graphic* Toggle::CheckGraphic() const {
  return _check.Get();
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
  _check = Handle<Graphic>(graphic);
  Show();
}

void Toggle::Show() {
  if (Graphic* g = _check.Get()) { g->SetEnabled(_isOn); }
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) { SetIsOn(!_isOn); }
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  Show();
}

void Toggle::RemapReferences(const ObjectRemap& map) {
  Selectable::RemapReferences(map);
  // A copy shows and hides its own check.
  _check = Handle<Graphic>(map(_check.Get()));
}

}  // namespace Engine::UI
