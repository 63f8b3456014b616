#pragma once

// The 2D box touch area of a world object (a card, the stock): a rectangle in the object's local x/y plane,
// `offset` and `size` in local units. It takes part in pointer hit testing while enabled and active, seen
// through Camera::Main(); among world objects a higher sorting order wins, then the nearer one.

#include "engine/input/IPointerTarget.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Component.h"

namespace Engine {

class BoxCollider2D : public Component, public IPointerTarget {
 public:
  BoxCollider2D() = default;
  BoxCollider2D(const BoxCollider2D& other);
  ~BoxCollider2D() override;

  Vector2 Size() const { return _size; }
  void SetSize(Vector2 size) { _size = size; }
  Vector2 Offset() const { return _offset; }
  void SetOffset(Vector2 offset) { _offset = offset; }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  // Whether a world point lies inside the box (its projection onto the box's plane).
  bool OverlapPoint(Vector2 worldPoint) const;

  bool HitTest(Vector2 screenPoint) const override;
  PointerSortKey SortKey(Vector2 screenPoint) const override;
  GameObject* EventObject() const override { return GetGameObject(); }
  std::optional<Rect> ScreenRect() const override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool RayHit(Vector2 screenPoint, float& distance) const;
  Vector2 _size{1.0f, 1.0f};
  Vector2 _offset{};
  int _sortingOrder = 0;
  bool _registered = false;
};

}  // namespace Engine
