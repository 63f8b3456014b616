#pragma once

// World ↔ screen through a camera, as the UI and the drawing need it: screen points in pixels with
// the origin at the bottom left, and the world point under a screen point on a plane of constant z.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

struct ScreenProjection {
  static Vector2 WorldToScreen(const Camera& camera, Vector3 world);
  // The point on the plane z = worldZ seen under the screen point (the plane's own point straight
  // ahead when the view runs parallel to it).
  static Vector3 ScreenToWorldOnPlane(const Camera& camera, Vector2 screen, float worldZ);
  // World units one screen pixel spans at `distance` in front of the camera.
  static float UnitsPerPixel(const Camera& camera, float distance);
};

}  // namespace Engine::UI
