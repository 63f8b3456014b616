/*
 * Checks the conventions that rotations and transforms keep: angles in degrees, Euler angles
 * reported from 0 upwards, counter-clockwise turns about z, and an inverse that undoes a
 * transform.
 */
#include "engine/math/Quaternion.h"

#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

namespace {

using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Vector3;

TEST(Quaternion, EulerAnglesRoundTripInTheirRange) {
  const Vector3 angles[] = {{0, 0, 0}, {0, 0, 90}, {0, 0, 270}, {30, 45, 60}, {10, 350, 5}, {0, 180, 0}};
  for (const Vector3& a : angles) {
    SCOPED_TRACE(testing::Message() << a.x << "," << a.y << "," << a.z);
    Quaternion q = Quaternion::Euler(a);
    // Compares the rotations and not the angles, because different Euler triples can describe the
    // same rotation.
    Quaternion back = Quaternion::Euler(q.EulerAngles());
    EXPECT_LT(Quaternion::Angle(q, back), 0.01f);
  }
  EXPECT_NEAR(Quaternion::Euler(0, 0, -90).EulerAngles().z, 270.0f, 1e-3f);
}

TEST(Quaternion, ARotationAboutZTurnsCounterClockwise) {
  Vector3 v = Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0};
  EXPECT_NEAR(v.x, 0.0f, 1e-6f);
  EXPECT_NEAR(v.y, 1.0f, 1e-6f);
}

TEST(Matrix4x4, InverseUndoesATransform) {
  // The uneven scale makes the inverse undo scale, rotation and translation in the right order.
  Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
  Vector3 p{0.5f, -1.0f, 2.0f};
  Vector3 back = m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p));
  EXPECT_NEAR(back.x, p.x, 1e-4f);
  EXPECT_NEAR(back.y, p.y, 1e-4f);
  EXPECT_NEAR(back.z, p.z, 1e-4f);
}

}  // namespace
