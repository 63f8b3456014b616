/*
 * Projects world quads to target pixels and describes the result as an upright rectangle or an
 * affine map. Corners stay in the order bottom-left, top-left, top-right, bottom-right, and the
 * indices below rely on it.
 */
#include "engine/render/WorldCorners.h"

#include "engine/camera/Camera.h"

#include <cmath>

namespace Engine::Render {

std::array<Vector2, 4> WorldCorners::ToTarget(const Camera& camera, const std::array<Vector3, 4>& world,
                                              int targetHeight) {
  std::array<Vector2, 4> out;
  for (size_t k = 0; k < 4; ++k) {
    Vector3 s = camera.WorldToScreenPoint(world[k]);
    // Screen y grows upwards and target y downwards: at height 600, y 100 becomes 500.
    out[k] = Vector2{s.x, static_cast<float>(targetHeight) - s.y};
  }
  return out;
}

bool WorldCorners::AxisAligned(const std::array<Vector2, 4>& c, RectF& out) {
  // On the target: bottom-left has the larger y.
  constexpr float eps = 0.01f;
  bool upright = std::abs(c[0].x - c[1].x) < eps && std::abs(c[2].x - c[3].x) < eps &&
                 std::abs(c[1].y - c[2].y) < eps && std::abs(c[0].y - c[3].y) < eps;
  // Mirrored and zero-sized quads fail here too, leaving `out` untouched.
  if (!upright || !(c[2].x > c[1].x) || !(c[0].y > c[1].y)) { return false; }
  out = RectF{c[1].x, c[1].y, c[2].x - c[1].x, c[0].y - c[1].y};
  return true;
}

Affine WorldCorners::UnitToCorners(const std::array<Vector2, 4>& c) {
  // u runs top-left → top-right, v runs top-left → bottom-left.
  Affine m;
  // Three corners fix the map; c[3] is not read, so the fit is exact only for a parallelogram.
  m.a = c[2].x - c[1].x;
  m.b = c[2].y - c[1].y;
  m.c = c[0].x - c[1].x;
  m.d = c[0].y - c[1].y;
  m.e = c[1].x;
  m.f = c[1].y;
  return m;
}

}  // namespace Engine::Render
