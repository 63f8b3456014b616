#pragma once

// One pointer's gesture as the handlers see it. Positions in screen pixels, bottom-left origin.
// Objects are held by handle, so a destroyed one reads as nullptr.

#include "engine/math/Vector2.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"

namespace Engine {

class PointerEventData {
 public:
  int pointerId = 0;
  Vector2 position{};
  Vector2 delta{};
  Vector2 pressPosition{};
  int clickCount = 0;
  float clickTime = 0.0f;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  bool used = false;

  // The object that took the press, the drag, the hit under the pointer, the hovered one.
  GameObject* PointerPress() const { return _press.Get(); }
  GameObject* RawPointerPress() const { return _rawPress.Get(); }
  GameObject* PointerDrag() const { return _drag.Get(); }
  GameObject* PointerCurrentRaycast() const { return _hit.Get(); }
  GameObject* PointerEnter() const { return _enter.Get(); }
  bool Dragging() const { return _dragging; }
  // Cancels the drag of this pointer: no begin-drag, drag, drop or end-drag follow for this press.
  void CancelDrag() {
    _drag.Reset();
    _dragCancelled = true;
  }
  bool DragCancelled() const { return _dragCancelled; }
  void Use() { used = true; }

 private:
  friend class InputSystem;
  Handle<GameObject> _press;
  Handle<GameObject> _rawPress;
  Handle<GameObject> _drag;
  Handle<GameObject> _hit;
  Handle<GameObject> _enter;
  bool _dragging = false;
  bool _dragCancelled = false;
  bool _pressed = false;
};

}  // namespace Engine
