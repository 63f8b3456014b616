#pragma once

// Screen ↔ rectangle conversions. `camera` is the camera of a camera canvas; null for overlays,
// where world units are screen pixels.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <optional>

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace Engine::UI {

struct RectTransformUtility {
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
  // The point in the rectangle's own space under a screen point (on the rectangle's plane).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector3& worldPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                           const Camera* camera = nullptr);
};

}  // namespace Engine::UI
