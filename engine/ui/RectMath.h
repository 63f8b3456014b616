#pragma once

// The arithmetic of anchored rectangles, as plain functions over values. A child rectangle lives
// in its parent's rectangle: its anchors (min, max) are fractions of the parent rectangle, its
// pivot a fraction of its own, the anchored position the pivot's offset from the anchor point
// (the anchors blended by the pivot), and the size delta what it adds to the anchors' span.
// Offsets min and max are the child's corners measured from the anchor corners.

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine::UI {

struct RectLayout {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{};
  Vector2 sizeDelta{100, 100};

  bool operator==(const RectLayout&) const = default;
};

struct RectMath {
  // The child's size inside a parent rectangle of `parentSize`.
  static Vector2 Size(const RectLayout& l, Vector2 parentSize);
  // The child's rectangle in its own space (origin at its pivot).
  static Rect LocalRect(const RectLayout& l, Vector2 parentSize);
  // Where the child's pivot lies in the parent's space, given the parent's own local rectangle.
  static Vector2 PivotInParent(const RectLayout& l, const Rect& parentRect);
  // The anchored position that puts the pivot at `pivotInParent`.
  static Vector2 AnchoredFromPivot(const RectLayout& l, const Rect& parentRect, Vector2 pivotInParent);
  // The child's rectangle in the parent's space.
  static Rect RectInParent(const RectLayout& l, const Rect& parentRect);

  static Vector2 OffsetMin(const RectLayout& l);
  static Vector2 OffsetMax(const RectLayout& l);
  static void SetOffsetMin(RectLayout& l, Vector2 offsetMin);
  static void SetOffsetMax(RectLayout& l, Vector2 offsetMax);
  // Sets the size along one axis (0 = x, 1 = y) keeping the anchors, as the layout groups do.
  static void SetSizeWithCurrentAnchors(RectLayout& l, int axis, float size, Vector2 parentSize);
  // Moves the pivot without moving the rectangle.
  static void SetPivotKeepingRect(RectLayout& l, Vector2 pivot, Vector2 parentSize);
};

}  // namespace Engine::UI
