/*
 * Evaluates one easing curve by formula, with progress at or outside the ends pinned to exactly 0
 * or 1, so a finished tween lands on its end value without rounding error.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace Engine {

float Easing::Evaluate(Ease ease, float t) {
  constexpr float halfPi = 1.57079632679f;
  constexpr float pi = 3.14159265359f;
  constexpr float s = BackOvershoot;
  if (t <= 0.0f) { return 0.0f; }
  if (t >= 1.0f) { return 1.0f; }
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::Unset:
    case Ease::OutQuad:
      return -t * (t - 2.0f);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1.0f;
      return u * u * u + 1.0f;
    }
    case Ease::InOutCubic:
      return t < 0.5f ? 4.0f * t * t * t : (t - 1.0f) * (2.0f * t - 2.0f) * (2.0f * t - 2.0f) + 1.0f;
    case Ease::InSine:
      return 1.0f - std::cos(t * halfPi);
    case Ease::OutSine:
      return std::sin(t * halfPi);
    case Ease::InOutSine:
      return -0.5f * (std::cos(pi * t) - 1.0f);
    // Dips below 0 before rising: t = 0.5 gives about -0.088, so values driven by it must tolerate
    // leaving their range.
    case Ease::InBack:
      return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: {
      float u = t - 1.0f;
      return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
    // Each half is a back curve on a doubled time scale, with the overshoot enlarged by 1.525; the
    // result leaves the range at both ends.
    case Ease::InOutBack: {
      float s2 = s * 1.525f;
      float u = t * 2.0f;
      if (u < 1.0f) { return 0.5f * (u * u * ((s2 + 1.0f) * u - s2)); }
      u -= 2.0f;
      return 0.5f * (u * u * ((s2 + 1.0f) * u + s2) + 2.0f);
    }
  }
  // Reached only for a value outside the enumerators, which is treated as linear.
  return t;
}

}  // namespace Engine
