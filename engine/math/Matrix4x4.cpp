/*
 * Builds, combines, applies and inverts the 4x4 transforms declared in the header. TRS packs a
 * translation, rotation and scale into one matrix, and operator* chains such matrices so that the
 * right-hand one acts on a point first. The Multiply methods then carry points or directions
 * through the result. Inverse gives the way back, working in double and narrowing to float at the
 * end.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace Engine {

Matrix4x4 Matrix4x4::Identity() {
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i) { r.m[i][i] = 1.0f; }
  return r;
}

// Each of the first three columns is one axis scaled and then rotated, and the last column is the
// translation, so a point is scaled, rotated and moved in that order. With a 90 degree turn about
// z and s.x = 2, column 0 becomes (0, 2, 0).
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
  Vector3 cx = q * Vector3{s.x, 0, 0};
  Vector3 cy = q * Vector3{0, s.y, 0};
  Vector3 cz = q * Vector3{0, 0, s.z};
  Matrix4x4 r;
  r.m[0] = {cx.x, cy.x, cz.x, t.x};
  r.m[1] = {cx.y, cy.y, cz.y, t.y};
  r.m[2] = {cx.z, cy.z, cz.z, t.z};
  r.m[3] = {0, 0, 0, 1};
  return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      float s = 0.0f;
      for (int k = 0; k < 4; ++k) { s += m[i][k] * o.m[k][j]; }
      r.m[i][j] = s;
    }
  }
  return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  float x = m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3];
  float y = m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3];
  float z = m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3];
  float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
  // A w this close to zero has no usable quotient, so the undivided coordinates are returned.
  if (std::fabs(w) < 1e-12f) { return {x, y, z}; }
  return {x / w, y / w, z / w};
}

// Skips the bottom row and the divide, so it matches MultiplyPoint only when that row is (0, 0, 0,
// 1), as TRS leaves it.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
          m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
          m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Leaves out column 3, so translation has no effect on directions.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
  // Gauss-Jordan with partial pivoting; plenty for 4x4 transforms.
  double a[4][8];
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      a[i][j] = m[i][j];
      a[i][j + 4] = (i == j) ? 1.0 : 0.0;
    }
  }
  for (int c = 0; c < 4; ++c) {
    int pivot = c;
    for (int r = c + 1; r < 4; ++r) {
      if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) { pivot = r; }
    }
    // No usable pivot remains in this column, so the matrix counts as singular. Callers get no
    // other signal than the identity.
    if (std::fabs(a[pivot][c]) < 1e-12) { return Identity(); }
    if (pivot != c) {
      // All eight columns move together, because the right half records the row operations that
      // become the inverse.
      for (int j = 0; j < 8; ++j) { std::swap(a[c][j], a[pivot][j]); }
    }
    double inv = 1.0 / a[c][c];
    for (int j = 0; j < 8; ++j) { a[c][j] *= inv; }
    for (int r = 0; r < 4; ++r) {
      if (r != c && a[r][c] != 0.0) {
        double f = a[r][c];
        for (int j = 0; j < 8; ++j) { a[r][j] -= f * a[c][j]; }
      }
    }
  }
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) { r.m[i][j] = static_cast<float>(a[i][j + 4]); }
  }
  return r;
}

}  // namespace Engine
