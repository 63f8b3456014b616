#pragma once

// What a graphic needs while its canvas is drawn: the renderer, the canvas (for world → screen),
// the alpha of the groups above it and the target's height (the renderer's y points down).

#include "engine/math/Vector3.h"
#include "engine/render/Geometry.h"
#include "engine/render/SoftwareRenderer.h"

#include <array>

namespace Engine::UI {

class Canvas;

struct DrawContext {
  Render::SoftwareRenderer* renderer = nullptr;
  const Canvas* canvas = nullptr;
  float alpha = 1.0f;
  int targetHeight = 0;

  // World corners (bottom-left, top-left, top-right, bottom-right) on the target in pixels.
  std::array<Vector2, 4> ToTarget(const std::array<Vector3, 4>& world) const;
  // When the corners form an upright, unmirrored rectangle: that rectangle.
  static bool AxisAligned(const std::array<Vector2, 4>& c, Render::RectF& out);
  // The map of the unit square (u right, v down) onto the corners.
  static Render::Affine UnitToCorners(const std::array<Vector2, 4>& c);
};

}  // namespace Engine::UI
