#pragma once

// Pixel-space rectangles and 2-D affine maps of the renderer. Renderer space has its origin at the
// top-left corner of the target with y pointing down; the UI converts from its own convention.

#include <algorithm>
#include <cmath>

namespace Engine::Render {

struct RectI {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  friend bool operator==(const RectI&, const RectI&) = default;
  bool Empty() const { return w <= 0 || h <= 0; }
  int Right() const { return x + w; }
  int Bottom() const { return y + h; }
  RectI Intersect(const RectI& o) const {
    int l = std::max(x, o.x);
    int t = std::max(y, o.y);
    int r = std::min(Right(), o.Right());
    int b = std::min(Bottom(), o.Bottom());
    return RectI{l, t, std::max(0, r - l), std::max(0, b - t)};
  }
};

struct RectF {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;

  friend bool operator==(const RectF&, const RectF&) = default;
  bool Empty() const { return !(w > 0) || !(h > 0); }
  float Right() const { return x + w; }
  float Bottom() const { return y + h; }
  bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  // Pixels whose centres lie inside the rectangle.
  RectI Pixels() const {
    int l = static_cast<int>(std::lround(x));
    int t = static_cast<int>(std::lround(y));
    int r = static_cast<int>(std::lround(x + w));
    int b = static_cast<int>(std::lround(y + h));
    return RectI{l, t, std::max(0, r - l), std::max(0, b - t)};
  }
};

// Maps (u, v) to (a*u + c*v + e, b*u + d*v + f).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  float X(float u, float v) const { return a * u + c * v + e; }
  float Y(float u, float v) const { return b * u + d * v + f; }
  float Determinant() const { return a * d - b * c; }
  bool IsAxisAligned() const { return b == 0 && c == 0 && a > 0 && d > 0; }
  Affine Inverse() const {
    float det = Determinant();
    if (det == 0) { return Affine{0, 0, 0, 0, 0, 0}; }
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return Affine{ia, ib, ic, id, -(ia * e + ic * f), -(ib * e + id * f)};
  }
};

}  // namespace Engine::Render
