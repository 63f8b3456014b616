/*
 * Checks Easing::Evaluate at known points and at both ends of the curves.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace {

using Engine::Ease;
using Engine::Easing;

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

// Unset behaves as OutQuad: 1 - (1 - 0.5)^2 = 0.75. The Back curves leave the 0 to 1 range on the
// way, so results must not be clamped.
constexpr EaseCase kCases[] = {
    {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::Unset, 0.5f, 0.75f},       {Ease::InSine, 0.5f, 0.292893f},  {Ease::OutSine, 0.5f, 0.707107f},
    {Ease::OutBack, 0.5f, 1.087698f}, {Ease::OutBack, 0.9f, 1.014314f}, {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::OutQuad, 0.0f, 0.0f},      {Ease::OutBack, 1.0f, 1.0f},      {Ease::InBack, 0.5f, -0.087698f},
};

TEST(Easing, ValuesAtKnownPoints) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    SCOPED_TRACE(c.t);
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f);
  }
}

TEST(Easing, EveryCurveRunsFromZeroToOneAndClampsOutside) {
  // Walks the enum by number up to InOutBack, so a curve added after it is not covered. The ends
  // are compared exactly, without a tolerance.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBack); ++e) {
    SCOPED_TRACE(e);
    EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f);
    EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(e), -0.5f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(e), 1.5f), 1.0f);
  }
}

}  // namespace
