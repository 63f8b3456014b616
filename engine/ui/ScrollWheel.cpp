/*
 * Finds the object under the pointer and climbs its parents until an enabled scroll handler takes
 * the wheel steps.
 */
#include "engine/ui/ScrollWheel.h"

#include "engine/input/InputSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

namespace Engine::UI {

bool ScrollWheel::Post(Vector2 screenPoint, Vector2 delta) {
  if (!Application::HasCurrent()) { return false; }
  GameObject* hit = Application::Current().Input().ObjectAt(screenPoint);
  for (GameObject* o = hit; o != nullptr; o = o->Parent()) {
    for (int i = 0; i < o->ComponentCount(); ++i) {
      Component* c = o->ComponentAt(i);
      // A disabled handler is passed over, so the steps can still reach an enabled one further up
      // the hierarchy.
      if (auto* h = dynamic_cast<IScrollHandler*>(c); h != nullptr && c->IsActiveAndEnabled()) {
        h->OnScroll(screenPoint, delta);
        Application::RequestRedraw();
        return true;
      }
    }
  }
  return false;
}

}  // namespace Engine::UI
