/*
 * Drawing and hit tests can share one clip: the upright bounds of the rectangle's four corners on
 * screen. A rotated mask therefore covers more than its own shape.
 */
#include "engine/ui/Mask.h"

#include "engine/math/CornerBounds.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine::UI {

void Mask::SetShowMaskGraphic(bool value) {
  _showMaskGraphic = value;
  Application::RequestRedraw();
}

// Without a RectTransform the clip is empty; without a canvas, world x and y serve as screen
// coordinates.
Rect Mask::ScreenClip(const Canvas* canvas) const {
  auto* rt = dynamic_cast<RectTransform*>(GetTransform());
  if (rt == nullptr) { return Rect(0, 0, 0, 0); }
  auto corners = rt->GetWorldCorners();
  return _detail::CornerBounds(corners, [&](const Vector3& corner) {
    return canvas != nullptr ? canvas->WorldToScreen(corner) : Vector2{corner.x, corner.y};
  });
}

bool Mask::Contains(Vector2 screenPoint, const Canvas* canvas) const {
  return ScreenClip(canvas).Contains(screenPoint);
}

void Mask::OnEnable() {
  Application::RequestRedraw();
}

void Mask::OnDisable() {
  Application::RequestRedraw();
}

}  // namespace Engine::UI
