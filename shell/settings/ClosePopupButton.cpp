/*
 * Subscribes to the sibling button on waking and looks for the popup only when clicked.
 */
#include "shell/settings/ClosePopupButton.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"
#include "engine/ui/Button.h"
#include "shell/popups/PopupDisplayHandler.h"

void ClosePopupButton::Awake() {
  auto* button = GetGameObject()->GetComponent<Engine::UI::Button>();
  if (!button) { return; }
  // The listener holds a handle instead of this, so a click does nothing once the handle yields
  // null.
  Engine::Handle<ClosePopupButton> self(this);
  button->OnClick().AddListener([self] {
    ClosePopupButton* close = self.Get();
    PopupDisplayHandler* handler = close ? close->GetComponentInParent<PopupDisplayHandler>() : nullptr;
    if (handler) { handler->OnClose(); }
  });
}
