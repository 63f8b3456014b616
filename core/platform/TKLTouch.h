#pragma once

#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

// One touch as the swipe detector reads it; positions in screen pixels, y growing upwards.
struct TKLTouch {
  int fingerId = 0;
  Engine::Vector2 position{};
  Engine::Vector2 deltaPosition{};
  float deltaTime = 0.0f;
  int tapCount = 0;
  Engine::TouchPhase phase = Engine::TouchPhase::Began;
};
