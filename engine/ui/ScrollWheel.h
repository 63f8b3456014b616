#pragma once

// Mouse-wheel scrolling: the window hands wheel steps here, and they go to the nearest IScrollHandler
// at or above the object under the pointer (a scroll area). Positive steps scroll up or left.

#include "engine/math/Vector2.h"

namespace Engine::UI {

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  // `delta` in wheel steps: y up, x right.
  virtual void OnScroll(Vector2 screenPoint, Vector2 delta) = 0;
};

struct ScrollWheel {
  // True when some handler took the steps.
  static bool Post(Vector2 screenPoint, Vector2 delta);
};

}  // namespace Engine::UI
