/*
 * Stores local position, rotation and scale, and works out world values by recursing up the parent
 * chain. Setters end in Touch(), which raises the process-wide counter; the cached matrix, inverse
 * and world rotation each remember the counter value they were computed at and are rebuilt when it
 * differs. World setters convert into the parent's space and reuse the local setters, while
 * hierarchy calls go to the owning GameObject.
 */
#include "engine/runtime/Transform.h"

#include "engine/platform/Debug.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

namespace Engine {

// Caches and the version are not copied: they start at 0 while the shared counter starts at 1, so
// the first query computes afresh.
Transform::Transform(const Transform& other)
    : Component(other),
      _localPosition(other._localPosition),
      _localRotation(other._localRotation),
      _localScale(other._localScale),
      _eulerHint(other._eulerHint),
      _hasEulerHint(other._hasEulerHint) {}

// The counter rises before the hook runs, so an OnLocalChanged() override that reads world values
// gets the new ones.
void Transform::Touch() {
  ++_version;
  WorldChanged();
  Application::RequestRedraw();
  OnLocalChanged();
}

void Transform::SetLocalPosition(Vector3 p) {
  // An unchanged value must not raise the shared counter, which would make every transform's cache
  // stale.
  if (p == _localPosition) { return; }
  _localPosition = p;
  Touch();
}

void Transform::SetLocalRotation(Quaternion q) {
  _localRotation = q.Normalized();
  // The hint no longer describes this rotation. After SetLocalEulerAngles with z = 370,
  // LocalEulerAngles() gives 370; after a call here it gives angles derived from the quaternion.
  _hasEulerHint = false;
  Touch();
}

Vector3 Transform::LocalEulerAngles() const {
  return _hasEulerHint ? _eulerHint : _localRotation.EulerAngles();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
  _localRotation = Quaternion::Euler(degrees);
  _eulerHint = degrees;
  _hasEulerHint = true;
  Touch();
}

void Transform::SetLocalScale(Vector3 s) {
  if (s == _localScale) { return; }
  _localScale = s;
  Touch();
}

Transform* Transform::Parent() const {
  GameObject* o = GetGameObject();
  return (o && o->Parent()) ? o->Parent()->GetTransform() : nullptr;
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
  if (_worldSeen != s_worldVersion) {
    Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    Transform* p = Parent();
    // The parent goes on the left, so a point takes this transform's local values first, then the
    // parent's.
    _world = p != nullptr ? p->LocalToWorldMatrix() * local : local;
    _worldSeen = s_worldVersion;
  }
  return _world;
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
  if (_inverseSeen != s_worldVersion) {
    _worldInverse = LocalToWorldMatrix().Inverse();
    _inverseSeen = s_worldVersion;
  }
  return _worldInverse;
}

Vector3 Transform::Position() const {
  if (Transform* p = Parent()) { return p->TransformPoint(_localPosition); }
  return _localPosition;
}

void Transform::SetPosition(Vector3 p) {
  if (Transform* parent = Parent()) {
    SetLocalPosition(parent->InverseTransformPoint(p));
  } else {
    SetLocalPosition(p);
  }
}

Quaternion Transform::Rotation() const {
  if (_rotationSeen != s_worldVersion) {
    Transform* p = Parent();
    _worldRotation = p != nullptr ? p->Rotation() * _localRotation : _localRotation;
    _rotationSeen = s_worldVersion;
  }
  return _worldRotation;
}

void Transform::SetRotation(Quaternion q) {
  if (Transform* p = Parent()) {
    // Solves Rotation() = parent * local for local, hence the inverse on the left.
    SetLocalRotation(p->Rotation().Inverse() * q);
  } else {
    SetLocalRotation(q);
  }
}

// Multiplies scales per axis and ignores rotations between levels: a parent of (2, 2, 2) and a
// local (1, 3, 1) give (2, 6, 2).
Vector3 Transform::LossyScale() const {
  if (Transform* p = Parent()) { return Vector3::Scale(p->LossyScale(), _localScale); }
  return _localScale;
}

Vector3 Transform::TransformPoint(Vector3 p) const {
  return LocalToWorldMatrix().MultiplyPoint3x4(p);
}
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  return WorldToLocalMatrix().MultiplyPoint3x4(p);
}
// Only rotation applies, so position and scale leave a direction's length alone.
Vector3 Transform::TransformDirection(Vector3 d) const {
  return Rotation() * d;
}
Vector3 Transform::InverseTransformDirection(Vector3 d) const {
  return Rotation().Inverse() * d;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (GameObject* o = GetGameObject()) { o->SetParent(parent ? parent->GetGameObject() : nullptr, worldPositionStays); }
}

int Transform::ChildCount() const {
  GameObject* o = GetGameObject();
  return o ? o->ChildCount() : 0;
}

Transform* Transform::GetChild(int index) const {
  GameObject* o = GetGameObject();
  GameObject* c = o ? o->Child(index) : nullptr;
  return c ? c->GetTransform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  GameObject* o = GetGameObject();
  GameObject* c = o ? o->FindChild(path) : nullptr;
  return c ? c->GetTransform() : nullptr;
}

int Transform::SiblingIndex() const {
  GameObject* o = GetGameObject();
  return o ? o->SiblingIndex() : 0;
}

void Transform::SetSiblingIndex(int index) {
  if (GameObject* o = GetGameObject()) { o->SetSiblingIndex(index); }
}

void Transform::SetAsLastSibling() {
  if (GameObject* o = GetGameObject()) { o->SetSiblingIndex(1 << 30); }
}

// A transform counts as its own child here; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->Parent()) {
    if (t == ancestor) { return true; }
  }
  return false;
}

}  // namespace Engine
