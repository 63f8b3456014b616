/*
 * Projects world points to the screen and casts screen points back onto a plane.
 */
#include "engine/ui/ScreenProjection.h"

#include "engine/camera/Camera.h"

#include <cmath>

namespace Engine::UI {

Vector2 ScreenProjection::WorldToScreen(const Camera& camera, Vector3 world) {
  Vector3 s = camera.WorldToScreenPoint(world);
  return Vector2{s.x, s.y};
}

Vector3 ScreenProjection::ScreenToWorldOnPlane(const Camera& camera, Vector2 screen, float worldZ) {
  Ray ray = camera.ScreenPointToRay(screen);
  // A ray nearly parallel to the plane would divide by almost zero.
  if (std::abs(ray.direction.z) < 1e-6f) { return Vector3{ray.origin.x, ray.origin.y, worldZ}; }
  // Origin z -10, direction z 0.5 and plane z 0 give t = 20.
  float t = (worldZ - ray.origin.z) / ray.direction.z;
  return ray.GetPoint(t);
}

float ScreenProjection::UnitsPerPixel(const Camera& camera, float distance) {
  Vector3 a = camera.ScreenToWorldPoint(Vector3{0, 0, distance});
  Vector3 b = camera.ScreenToWorldPoint(Vector3{1, 0, distance});
  return (b - a).Magnitude();
}

}  // namespace Engine::UI
