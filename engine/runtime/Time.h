#pragma once

// Frame time as the game reads it. In headless runs every frame lasts exactly 1/60 s.

#include <cstdint>

namespace Engine {

class Time {
 public:
  // Last frame's duration in seconds, times the time scale (clamped to MaximumDeltaTime).
  static float DeltaTime();
  static float UnscaledDeltaTime();
  // Scaled game time since start.
  static float GameTime();
  static double GameTimeAsDouble();
  static float UnscaledTime();
  // Seconds since start-up, advancing also while the app is paused.
  static float RealtimeSinceStartup();
  static double RealtimeSinceStartupAsDouble();
  static int64_t FrameCount();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static float MaximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
};

}  // namespace Engine
