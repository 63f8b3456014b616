#include "engine/ui/DrawContext.h"

#include "engine/render/WorldCorners.h"
#include "engine/ui/Canvas.h"

namespace Engine::UI {

std::array<Vector2, 4> DrawContext::ToTarget(const std::array<Vector3, 4>& world) const {
  std::array<Vector2, 4> out;
  for (size_t k = 0; k < 4; ++k) {
    Vector2 s = canvas != nullptr ? canvas->WorldToScreen(world[k]) : Vector2{world[k].x, world[k].y};
    out[k] = Vector2{s.x, static_cast<float>(targetHeight) - s.y};
  }
  return out;
}

// Canvas corners on the target follow the world drawables' layout, so both read them one way.
bool DrawContext::AxisAligned(const std::array<Vector2, 4>& c, Render::RectF& out) {
  return Render::WorldCorners::AxisAligned(c, out);
}

Render::Affine DrawContext::UnitToCorners(const std::array<Vector2, 4>& c) {
  return Render::WorldCorners::UnitToCorners(c);
}

}  // namespace Engine::UI
