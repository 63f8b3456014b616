#pragma once

// The hit-testing seam. Everything the pointer can hit registers an IPointerTarget with the InputSystem
// (InputSystem::RegisterTarget, usually on enable, unregistered on disable): UI graphics with their
// rectangles, world objects with their 2D boxes (BoxCollider2D). For a pointer position the system asks
// every target and takes the top-most hit by SortKey; events then go to the target's EventObject() and, for
// each kind of event, to the nearest object from there up the parents that has a handler for it.
//
// A target that HitTest()s true but should let hits through (a group that does not block) simply answers
// false; a target that blocks without handling anything (a dimming background) answers true and has no
// handler, so the pointer stops there.

#include "engine/math/Vector2.h"

#include <tuple>

namespace Engine {

class GameObject;

// Larger is nearer the viewer, compared field by field: tier (world 0, camera-space UI 1, overlay UI 2),
// then order (canvas sort order, or a world object's sorting order), then depth (drawing order within the
// canvas), and last the smaller distance from the camera.
struct PointerSortKey {
  int tier = 0;
  int order = 0;
  int depth = 0;
  float distance = 0.0f;

  bool IsAbove(const PointerSortKey& o) const {
    return std::tie(tier, order, depth) != std::tie(o.tier, o.order, o.depth)
               ? std::tie(tier, order, depth) > std::tie(o.tier, o.order, o.depth)
               : distance < o.distance;
  }
};

class IPointerTarget {
 public:
  virtual ~IPointerTarget() = default;
  // Screen pixels, bottom-left origin.
  virtual bool HitTest(Vector2 screenPoint) const = 0;
  virtual PointerSortKey SortKey(Vector2 screenPoint) const = 0;
  virtual GameObject* EventObject() const = 0;
};

}  // namespace Engine
