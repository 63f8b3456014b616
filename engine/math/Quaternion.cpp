/*
 * Turns degrees into quaternions and back, and blends, measures and applies rotations. Euler
 * composes three AngleAxis turns, and EulerAngles undoes that same order, so the two must change
 * together. Normalized supports the readers that cannot rely on unit input, while Slerp and the
 * vector product use their operands as given.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace Engine {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.Normalized();
  // A quaternion holds half the turn: 90 degrees about z gives roughly (0, 0, 0.707, 0.707).
  float half = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 d) {
  Quaternion qx = AngleAxis(d.x, Vector3::Right());
  Quaternion qy = AngleAxis(d.y, Vector3::Up());
  Quaternion qz = AngleAxis(d.z, Vector3::Forward());
  return qy * qx * qz;
}

// fmod keeps the sign of its input, so -90 stays -90 and is then lifted to 270.
static float Wrap360(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0.0f) { r += 360.0f; }
  // fmod of a value a hair below 0 can round back up to exactly 360.
  return r >= 360.0f ? 0.0f : r;
}

Vector3 Quaternion::EulerAngles() const {
  // Inverse of Ry * Rx * Rz: read pitch from the rotated forward vector's height.
  Quaternion q = Normalized();
  float sinX = 2.0f * (q.w * q.x - q.y * q.z);
  float ex;
  float ey;
  float ez;
  // Near 90 degrees of pitch, yaw and roll turn about the same axis and cannot be told apart. Roll
  // is set to 0 and yaw takes the whole turn: Euler(90, 30, 10) reads back as about (90, 20, 0).
  // The branch also keeps asin within its domain.
  if (std::fabs(sinX) >= 0.99999f) {
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * Mathf::Rad2Deg;
    ez = 0.0f;
  } else {
    ex = std::asin(sinX) * Mathf::Rad2Deg;
    ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * Mathf::Rad2Deg;
    ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * Mathf::Rad2Deg;
  }
  return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Quaternion Quaternion::Normalized() const {
  float m = std::sqrt(x * x + y * y + z * z + w * w);
  if (m < 1e-12f) { return Identity(); }
  return {x / m, y / m, z / m, w / m};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped. The fmin below
  // stops rounding above 1 from making acos return NaN.
  float d = std::fabs(Dot(a.Normalized(), b.Normalized()));
  return 2.0f * std::acos(std::fmin(d, 1.0f)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float d = Dot(a, b);
  // Negating b keeps its rotation but makes the blend take the shorter arc.
  if (d < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // For nearly equal inputs sin(theta) approaches 0 and the weights below would lose precision, so
  // a renormalised straight blend stands in.
  if (d > 0.9995f) {
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .Normalized();
  }
  float theta = std::acos(d);
  float s = std::sin(theta);
  float wa = std::sin((1.0f - t) * theta) / s;
  float wb = std::sin(t * theta) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// Rotates without building a matrix, and preserves length only for a unit quaternion.
Vector3 Quaternion::operator*(Vector3 v) const {
  // v' = v + 2w(u x v) + 2u x (u x v)
  Vector3 u{x, y, z};
  Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

}  // namespace Engine
