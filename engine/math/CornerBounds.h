#pragma once

// The axis-aligned rect around four corners once each is mapped into another space (screen,
// canvas, a viewport's local space): what every "where is this on screen" query reduces to.

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace Engine::_detail {

// `project` maps a world corner to anything with x and y.
template <typename Project>
Rect CornerBounds(const std::array<Vector3, 4>& corners, Project project) {
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  for (size_t k = 0; k < 4; ++k) {
    auto s = project(corners[k]);
    if (k == 0) {
      x0 = x1 = s.x;
      y0 = y1 = s.y;
    }
    x0 = std::min(x0, s.x);
    x1 = std::max(x1, s.x);
    y0 = std::min(y0, s.y);
    y1 = std::max(y1, s.y);
  }
  return Rect::MinMax(x0, y0, x1, y1);
}

}  // namespace Engine::_detail
