#include "engine/ui/DrawContext.h"

#include "engine/ui/Canvas.h"

#include <cmath>

namespace Engine::UI {

std::array<Vector2, 4> DrawContext::ToTarget(const std::array<Vector3, 4>& world) const
{
    std::array<Vector2, 4> out;
    for (size_t k = 0; k < 4; ++k) {
        Vector2 s = canvas != nullptr ? canvas->WorldToScreen(world[k]) : Vector2{world[k].x, world[k].y};
        out[k] = Vector2{s.x, static_cast<float>(targetHeight) - s.y};
    }
    return out;
}

bool DrawContext::AxisAligned(const std::array<Vector2, 4>& c, Render::RectF& out)
{
    // On the target: bottom-left has the larger y.
    constexpr float eps = 0.01f;
    bool upright = std::abs(c[0].x - c[1].x) < eps && std::abs(c[2].x - c[3].x) < eps &&
                   std::abs(c[1].y - c[2].y) < eps && std::abs(c[0].y - c[3].y) < eps;
    if (!upright || !(c[2].x > c[1].x) || !(c[0].y > c[1].y)) {
        return false;
    }
    out = Render::RectF{c[1].x, c[1].y, c[2].x - c[1].x, c[0].y - c[1].y};
    return true;
}

Render::Affine DrawContext::UnitToCorners(const std::array<Vector2, 4>& c)
{
    // u runs top-left → top-right, v runs top-left → bottom-left.
    Render::Affine m;
    m.a = c[2].x - c[1].x;
    m.b = c[2].y - c[1].y;
    m.c = c[0].x - c[1].x;
    m.d = c[0].y - c[1].y;
    m.e = c[1].x;
    m.f = c[1].y;
    return m;
}

} // namespace Engine::UI
