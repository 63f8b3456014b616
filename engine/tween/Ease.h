#pragma once

// Easing curves: progress t in [0, 1] to eased progress (OutBack overshoots above 1 on the way).
// Unset means "the default", which is OutQuad.

namespace Engine {

enum class Ease {
  Unset,
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack
};

class Easing {
 public:
  static constexpr Ease Default = Ease::OutQuad;
  static constexpr float BackOvershoot = 1.70158f;
  static float Evaluate(Ease ease, float t);
};

}  // namespace Engine
