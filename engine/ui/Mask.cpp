#include "engine/ui/Mask.h"

#include "engine/runtime/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine::UI {

void Mask::SetShowMaskGraphic(bool value)
{
    _showMaskGraphic = value;
    Application::RequestRedraw();
}

Rect Mask::ScreenClip(const Canvas* canvas) const
{
    auto* rt = dynamic_cast<RectTransform*>(GetTransform());
    if (rt == nullptr) {
        return Rect(0, 0, 0, 0);
    }
    auto corners = rt->GetWorldCorners();
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (size_t k = 0; k < 4; ++k) {
        Vector2 s = canvas != nullptr ? canvas->WorldToScreen(corners[k]) : Vector2{corners[k].x, corners[k].y};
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

bool Mask::Contains(Vector2 screenPoint, const Canvas* canvas) const
{
    return ScreenClip(canvas).Contains(screenPoint);
}

void Mask::OnEnable()
{
    Application::RequestRedraw();
}

void Mask::OnDisable()
{
    Application::RequestRedraw();
}

} // namespace Engine::UI
