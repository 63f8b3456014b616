/*
 * Small value types for 2D arithmetic, defined inline and mostly usable in constant expressions.
 * The float vector gets its square root and clamping from Mathf, and its operators work component
 * by component. The integer pair offers only storage and comparison.
 */
#pragma once

#include "engine/math/Mathf.h"

namespace Engine {

// A point or direction in 2D: screen pixels, canvas units or world units, as the caller says.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 One() { return {1.0f, 1.0f}; }
  static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

  float Magnitude() const { return Mathf::Sqrt(x * x + y * y); }
  // Avoids the square root, which is enough for comparing lengths against a squared limit: (3, 4)
  // gives 25 where Magnitude gives 5.
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  // Vectors no longer than 1e-5 become zero instead of being divided by a tiny length, so the
  // result is not always of unit length.
  Vector2 Normalized() const {
    float m = Magnitude();
    return m > 1e-5f ? Vector2{x / m, y / m} : Zero();
  }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.Magnitude(); }
  // t is held to 0..1, so the result never runs past an endpoint: from (0, 0) to (10, 0), t = 1.5
  // gives (10, 0), while LerpUnclamped gives (15, 0).
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // Does not check the divisor; a zero s gives infinities or NaN under the usual float rules.
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Compares components exactly, with no tolerance, so results reached by different arithmetic may
  // differ in the last bit.
  constexpr bool operator==(const Vector2&) const = default;
};

// Lets the scalar stand on the left, which a member operator cannot do.
constexpr Vector2 operator*(float s, Vector2 v) {
  return v * s;
}

// Whole-pixel sizes and positions (screen and window sizes).
struct Vector2Int {
  int x = 0;
  int y = 0;
  constexpr bool operator==(const Vector2Int&) const = default;
};

}  // namespace Engine
