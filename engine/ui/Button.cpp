#include "engine/ui/Button.h"

#include "engine/input/PointerEventData.h"

namespace Engine::UI {

bool Button::Click()
{
    if (!IsInteractable()) {
        return false;
    }
    _onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData& eventData)
{
    (void)eventData;
    Click();
}

} // namespace Engine::UI
