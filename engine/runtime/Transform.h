#pragma once

// Position, rotation and scale of a GameObject, local to its parent.
//
// Every GameObject has exactly one Transform. A subclass (the UI's rectangle transform) replaces it through
// GameObject::AddComponent<Subclass>(), which keeps the local values and the hierarchy. The hierarchy itself
// (parent, ordered children) is kept by the GameObject; the Transform's hierarchy calls forward there.
//
// World values are computed from the parent chain on demand and kept until any transform in the process
// changes or moves in the hierarchy: one counter for all of them, so a query never walks a stale chain,
// and a frame where nothing moved (or many queries after one move) computes each chain once. Each change
// bumps Version() and asks the host for a redraw.

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Component.h"

#include <cstdint>
#include <string_view>

namespace Engine {

class Transform : public Component {
 public:
  Transform() = default;
  Transform(const Transform& other);
  ~Transform() override = default;

  Vector3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 p);
  Quaternion LocalRotation() const { return _localRotation; }
  void SetLocalRotation(Quaternion q);
  // The angles last set (so a tween past 360 degrees reads back what it wrote), else derived from the
  // rotation, in [0, 360).
  Vector3 LocalEulerAngles() const;
  void SetLocalEulerAngles(Vector3 degrees);
  Vector3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vector3 s);

  Vector3 Position() const;
  void SetPosition(Vector3 p);
  Quaternion Rotation() const;
  void SetRotation(Quaternion q);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  Vector3 LossyScale() const;

  Matrix4x4 LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const;
  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  Vector3 TransformDirection(Vector3 d) const;
  Vector3 InverseTransformDirection(Vector3 d) const;
  void Translate(Vector3 delta) { SetLocalPosition(_localPosition + delta); }
  void Rotate(Vector3 eulerDegrees) { SetLocalRotation(_localRotation * Quaternion::Euler(eulerDegrees)); }

  Transform* Parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const;
  Transform* GetChild(int index) const;
  // A child path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* ancestor) const;

  uint64_t Version() const { return _version; }
  // Counts the changes of any transform's world values in the process (local changes, changes of
  // parent): what was worked out from world values stays right while this stays the same.
  static uint64_t WorldVersion() { return s_worldVersion; }

 protected:
  // Called after any local value changed; the UI's transform hooks its layout here.
  virtual void OnLocalChanged() {}
  void Touch();

 private:
  friend class GameObject;
  // Every local change and every change of parent anywhere: the world values kept are stale.
  static void WorldChanged() { ++s_worldVersion; }
  static inline uint64_t s_worldVersion = 1;

  Vector3 _localPosition{};
  Quaternion _localRotation{};
  Vector3 _localScale = Vector3::One();
  Vector3 _eulerHint{};
  bool _hasEulerHint = false;
  uint64_t _version = 0;
  mutable uint64_t _worldSeen = 0;
  mutable Matrix4x4 _world;
  mutable uint64_t _inverseSeen = 0;
  mutable Matrix4x4 _worldInverse;
  mutable uint64_t _rotationSeen = 0;
  mutable Quaternion _worldRotation;
};

}  // namespace Engine
