/*
 * Makes a flat rectangle on a GameObject a target for the pointer. While enabled it is registered
 * with the input system; HitTest and SortKey both cast a ray from the main camera onto the
 * rectangle's plane through RayHit. Size and offset are in local units, so the bounds are checked
 * after transforming the point back into local space.
 */
#include "engine/input/BoxCollider2D.h"

#include "engine/camera/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// The registered flag is left out: the copy has not registered itself and does so in its own
// OnEnable.
BoxCollider2D::BoxCollider2D(const BoxCollider2D& other)
    : Component(other),
      IPointerTarget(other),
      _size(other._size),
      _offset(other._offset),
      _sortingOrder(other._sortingOrder) {}

BoxCollider2D::~BoxCollider2D() {
  // The application may already be gone when this runs, so it is checked before use.
  if (_registered && Application::HasCurrent()) { Application::Current().Input().UnregisterTarget(this); }
}

void BoxCollider2D::OnEnable() {
  Application::Current().Input().RegisterTarget(this);
  _registered = true;
}

void BoxCollider2D::OnDisable() {
  Application::Current().Input().UnregisterTarget(this);
  _registered = false;
}

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
  const Transform* t = GetTransform();
  Vector3 local = t->InverseTransformPoint(Vector3{worldPoint.x, worldPoint.y, t->Position().z});
  // Edges count as inside: size 2 with offset 1 covers local x from 0 to 2.
  return std::fabs(local.x - _offset.x) <= _size.x * 0.5f && std::fabs(local.y - _offset.y) <= _size.y * 0.5f;
}

bool BoxCollider2D::RayHit(Vector2 screenPoint, float& distance) const {
  Camera* cam = Camera::Main();
  const Transform* t = GetTransform();
  if (cam == nullptr || t == nullptr) { return false; }
  Ray ray = cam->ScreenPointToRay(screenPoint);
  Vector3 normal = t->TransformDirection(Vector3::Forward());
  float denom = Vector3::Dot(normal, ray.direction);
  // A ray almost parallel to the plane has no usable crossing, and dividing by this would blow up.
  if (std::fabs(denom) < 1e-6f) { return false; }
  // As the ray direction has unit length, this is a true distance: a camera at z = -10 facing a
  // box at z = 0 gives 10. Negative means the plane lies behind the camera.
  float d = Vector3::Dot(t->Position() - ray.origin, normal) / denom;
  if (d < 0.0f) { return false; }
  Vector3 local = t->InverseTransformPoint(ray.GetPoint(d));
  if (std::fabs(local.x - _offset.x) > _size.x * 0.5f || std::fabs(local.y - _offset.y) > _size.y * 0.5f) {
    return false;
  }
  // Written only on a hit, so SortKey keeps its starting 0 on a miss.
  distance = d;
  return true;
}

bool BoxCollider2D::HitTest(Vector2 screenPoint) const {
  float d = 0.0f;
  return IsActiveAndEnabled() && RayHit(screenPoint, d);
}

PointerSortKey BoxCollider2D::SortKey(Vector2 screenPoint) const {
  float d = 0.0f;
  RayHit(screenPoint, d);
  return PointerSortKey{0, _sortingOrder, 0, d};
}

std::optional<Rect> BoxCollider2D::ScreenRect() const {
  Camera* cam = Camera::Main();
  const Transform* t = GetTransform();
  if (cam == nullptr || t == nullptr) { return std::nullopt; }
  float hx = _size.x * 0.5f;
  float hy = _size.y * 0.5f;
  float xmin = 1e30f, ymin = 1e30f, xmax = -1e30f, ymax = -1e30f;
  // All four corners are projected because rotation or perspective can make any of them the
  // extreme; the result is the upright box around them and may be larger than the shape itself.
  for (Vector2 corner : {Vector2{-hx, -hy}, Vector2{hx, -hy}, Vector2{hx, hy}, Vector2{-hx, hy}}) {
    Vector3 s = cam->WorldToScreenPoint(t->TransformPoint(Vector3{corner.x + _offset.x, corner.y + _offset.y, 0}));
    xmin = std::min(xmin, s.x);
    ymin = std::min(ymin, s.y);
    xmax = std::max(xmax, s.x);
    ymax = std::max(ymax, s.y);
  }
  return Rect::MinMax(xmin, ymin, xmax, ymax);
}

}  // namespace Engine
