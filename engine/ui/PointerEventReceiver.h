#pragma once

// Pointer down, up and click of any element as events that scene code binds to (an element needs a
// raycast-target graphic to be hit; the receiver may sit on it or on a parent).

#include "engine/input/PointerEventHandlers.h"
#include "engine/runtime/Component.h"
#include "engine/ui/UIEvent.h"

namespace Engine::UI {

class PointerEventReceiver : public Component,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IPointerClickHandler {
 public:
  PointerEventReceiver() = default;
  PointerEventReceiver(const PointerEventReceiver& other) = default;

  UIEvent<PointerEventData&>& OnDown() { return _down; }
  UIEvent<PointerEventData&>& OnUp() { return _up; }
  UIEvent<PointerEventData&>& OnClick() { return _click; }

  void OnPointerDown(PointerEventData& e) override { _down.Invoke(e); }
  void OnPointerUp(PointerEventData& e) override { _up.Invoke(e); }
  void OnPointerClick(PointerEventData& e) override { _click.Invoke(e); }

 private:
  UIEvent<PointerEventData&> _down;
  UIEvent<PointerEventData&> _up;
  UIEvent<PointerEventData&> _click;
};

}  // namespace Engine::UI
