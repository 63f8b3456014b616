#pragma once

// Column-vector 4x4 matrices (p' = M p), stored row-major as m[row][col]. Used for the transform chain and
// the camera's projection.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <array>

namespace Engine {

struct Matrix4x4 {
  std::array<std::array<float, 4>, 4> m{};

  static Matrix4x4 Identity();
  static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector3 MultiplyPoint(Vector3 p) const;  // with the perspective divide
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  Vector3 MultiplyVector(Vector3 v) const;
  // General inverse; a singular matrix gives the identity.
  Matrix4x4 Inverse() const;
};

}  // namespace Engine
