#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger as the touch poll reports it; positions in screen pixels, bottom-left origin.
struct Touch {
  int fingerId = 0;
  Vector2 position{};
  Vector2 deltaPosition{};
  float deltaTime = 0.0f;
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace Engine
