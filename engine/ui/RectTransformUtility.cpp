/*
 * Converts screen points to world points and to a rectangle's own space, each step building on the
 * one before, up to the containment test. With a null camera, screen coordinates are taken as
 * world coordinates.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenProjection.h"

namespace Engine::UI {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
  return camera != nullptr ? ScreenProjection::WorldToScreen(*camera, world) : Vector2{world.x, world.y};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
  // The plane has constant world z through the rectangle's position, whatever its rotation.
  float z = rect.Position().z;
  worldPoint = camera != nullptr ? ScreenProjection::ScreenToWorldOnPlane(*camera, screenPoint, z)
                                 : Vector3{screenPoint.x, screenPoint.y, z};
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) { return false; }
  Vector3 local = rect.InverseTransformPoint(world);
  localPoint = Vector2{local.x, local.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
  Vector2 local;
  // The test runs in the rectangle's own space, where its sides are parallel to the axes even if
  // it is rotated or scaled on screen.
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.GetRect().Contains(local);
}

}  // namespace Engine::UI
