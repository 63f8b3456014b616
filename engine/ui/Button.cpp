#include "engine/ui/Button.h"

#include "engine/input/PointerEventData.h"

namespace Engine::UI {

bool Button::Click() {
  if (!IsInteractable()) { return false; }
  _onClick.Invoke();
  return true;
}

void Button::OnPointerClick(PointerEventData& eventData) {
  // A press that became a drag (a list scrolled under the finger) is not a click.
  if (eventData.Dragging()) { return; }
  Click();
}

}  // namespace Engine::UI
