#pragma once

// The time state of the frame loop. Advanced only by the frame delta the loop hands in (the headless loop
// hands exactly 1/60 s), never read from a wall clock, so a headless run replays exactly.

#include <cstdint>

namespace Engine {

struct FrameClock {
  double time = 0.0;          // game time since start, scaled
  double unscaledTime = 0.0;  // game time since start, unscaled
  double realtime = 0.0;      // since start, also while paused
  double deltaTime = 0.0;     // last frame, scaled and clamped
  double unscaledDeltaTime = 0.0;
  float timeScale = 1.0f;
  float maximumDeltaTime = 1.0f / 3.0f;
  int64_t frameCount = 0;
};

}  // namespace Engine
