#pragma once

// Projection of world quads onto the render target through a camera, shared by the world
// drawables: pixels, top-left origin, as the software renderer wants them.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Geometry.h"

#include <array>

namespace Engine {
class Camera;
}

namespace Engine::Render {

struct WorldCorners {
  // World corners (bottom-left, top-left, top-right, bottom-right) onto the target.
  static std::array<Vector2, 4> ToTarget(const Camera& camera, const std::array<Vector3, 4>& world, int targetHeight);
  static bool AxisAligned(const std::array<Vector2, 4>& c, RectF& out);
  static Affine UnitToCorners(const std::array<Vector2, 4>& c);
};

}  // namespace Engine::Render
