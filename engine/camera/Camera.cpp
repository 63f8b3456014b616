/*
 * Converts points between world, viewport and screen pixels for a perspective view, and finds the
 * main camera. The screen methods scale by the display size and hand on to the viewport ones,
 * which apply field of view and aspect around a cached pair of view matrices. ScreenPointToRay
 * uses the same chain, so a change to the viewport maths reaches it too.
 */
#include "engine/camera/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

#include <cmath>

namespace Engine {

Camera* Camera::Main() {
  static Handle<Camera> cached;
  Camera* c = cached.Get();
  // Tested on each call, as the cached camera may have been disabled or retagged since.
  if (c != nullptr && c->IsActiveAndEnabled() && c->CompareTag(MainCameraTag)) { return c; }
  Camera* found = nullptr;
  GameObject::ForEachObject(
      [&](GameObject* o) {
        if (o->CompareTag(MainCameraTag)) {
          if (auto* cam = o->GetComponent<Camera>(); cam != nullptr && cam->Enabled()) {
            found = cam;
            return false;
          }
        }
        return true;
      },
      false);
  cached = Handle<Camera>(found);
  return found;
}

int Camera::PixelWidth() const {
  return Screen::Width();
}
int Camera::PixelHeight() const {
  return Screen::Height();
}

float Camera::Aspect() const {
  if (_aspect) { return *_aspect; }
  int h = PixelHeight();
  return h > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(h) : 1.0f;
}

float Camera::TanHalfFov() const {
  return std::tan(_fieldOfView * Mathf::Deg2Rad * 0.5f);
}

Matrix4x4 Camera::CameraToWorldMatrix() const {
  // Both matrices are rebuilt together when the world version changes, so WorldToCameraMatrix must
  // call this first. Scale is held at one so that the object's own scale does not stretch depths.
  if (_viewSeen != Transform::WorldVersion()) {
    const Transform* t = GetTransform();
    _cameraToWorld = t ? Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::One()) : Matrix4x4::Identity();
    _worldToCamera = _cameraToWorld.Inverse();
    _viewSeen = Transform::WorldVersion();
  }
  return _cameraToWorld;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  CameraToWorldMatrix();
  return _worldToCamera;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 c = WorldToCameraMatrix().MultiplyPoint3x4(world);
  float tanHalf = TanHalfFov();
  // Keeps the divisions below finite for a point in the camera's own plane. The true z is still
  // returned: it is negative behind the camera, where x and y come out mirrored.
  float depth = std::fabs(c.z) < 1e-6f ? 1e-6f : c.z;
  float nx = c.x / (depth * tanHalf * Aspect());
  float ny = c.y / (depth * tanHalf);
  return {(nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, c.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  float tanHalf = TanHalfFov();
  float d = viewport.z;
  float nx = viewport.x * 2.0f - 1.0f;
  float ny = viewport.y * 2.0f - 1.0f;
  Vector3 c{nx * d * tanHalf * Aspect(), ny * d * tanHalf, d};
  return CameraToWorldMatrix().MultiplyPoint3x4(c);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(PixelWidth()), v.y * static_cast<float>(PixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  float w = static_cast<float>(PixelWidth());
  float h = static_cast<float>(PixelHeight());
  return ViewportToWorldPoint({w > 0 ? screen.x / w : 0.0f, h > 0 ? screen.y / h : 0.0f, screen.z});
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  Vector3 origin = GetTransform() ? GetTransform()->Position() : Vector3::Zero();
  Vector3 far = ScreenToWorldPoint({screen.x, screen.y, 1.0f});
  return Ray{origin, (far - origin).Normalized()};
}

}  // namespace Engine
