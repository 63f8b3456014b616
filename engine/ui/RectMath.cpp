/*
 * Converts between the stored layout and actual rectangles without keeping any state. The setters
 * change position and size delta together where an edge or the whole rectangle has to stay put.
 */
#include "engine/ui/RectMath.h"

namespace Engine::UI {

// Anchors 0 to 1 in a parent 800 wide with a delta of -20 give 780.
Vector2 RectMath::Size(const RectLayout& l, Vector2 parentSize) {
  return Vector2::Scale(parentSize, l.anchorMax - l.anchorMin) + l.sizeDelta;
}

Rect RectMath::LocalRect(const RectLayout& l, Vector2 parentSize) {
  Vector2 size = Size(l, parentSize);
  return Rect(-l.pivot.x * size.x, -l.pivot.y * size.y, size.x, size.y);
}

Vector2 RectMath::PivotInParent(const RectLayout& l, const Rect& parentRect) {
  Vector2 anchorRef = l.anchorMin + Vector2::Scale(l.anchorMax - l.anchorMin, l.pivot);
  return parentRect.Min() + Vector2::Scale(parentRect.Size(), anchorRef) + l.anchoredPosition;
}

// The inverse of PivotInParent; both must blend the anchors in the same way.
Vector2 RectMath::AnchoredFromPivot(const RectLayout& l, const Rect& parentRect, Vector2 pivotInParent) {
  Vector2 anchorRef = l.anchorMin + Vector2::Scale(l.anchorMax - l.anchorMin, l.pivot);
  return pivotInParent - parentRect.Min() - Vector2::Scale(parentRect.Size(), anchorRef);
}

Rect RectMath::RectInParent(const RectLayout& l, const Rect& parentRect) {
  Rect local = LocalRect(l, parentRect.Size());
  Vector2 p = PivotInParent(l, parentRect);
  return Rect(p.x + local.x, p.y + local.y, local.width, local.height);
}

Vector2 RectMath::OffsetMin(const RectLayout& l) {
  return l.anchoredPosition - Vector2::Scale(l.sizeDelta, l.pivot);
}

Vector2 RectMath::OffsetMax(const RectLayout& l) {
  return l.anchoredPosition + Vector2::Scale(l.sizeDelta, Vector2::One() - l.pivot);
}

// Keeps the max corner still. Moving min by 10 with pivot 0.5 takes 10 off the size and shifts the
// pivot by 5; at size delta 100 and position 0, the max offset stays 50.
void RectMath::SetOffsetMin(RectLayout& l, Vector2 offsetMin) {
  Vector2 delta = offsetMin - OffsetMin(l);
  l.sizeDelta -= delta;
  l.anchoredPosition += Vector2::Scale(delta, Vector2::One() - l.pivot);
}

void RectMath::SetOffsetMax(RectLayout& l, Vector2 offsetMax) {
  Vector2 delta = offsetMax - OffsetMax(l);
  l.sizeDelta += delta;
  l.anchoredPosition += Vector2::Scale(delta, l.pivot);
}

// For a size of 300 in a parent of 800 with anchors 0 to 0.5, the delta is 300 - 400 = -100.
void RectMath::SetSizeWithCurrentAnchors(RectLayout& l, int axis, float size, Vector2 parentSize) {
  if (axis == 0) {
    l.sizeDelta.x = size - parentSize.x * (l.anchorMax.x - l.anchorMin.x);
  } else {
    l.sizeDelta.y = size - parentSize.y * (l.anchorMax.y - l.anchorMin.y);
  }
}

void RectMath::SetPivotKeepingRect(RectLayout& l, Vector2 pivot, Vector2 parentSize) {
  Vector2 size = Size(l, parentSize);
  Vector2 shift = Vector2::Scale(pivot - l.pivot, size);
  // With stretched anchors the anchor point moves with the pivot too, so that part is taken off.
  // If the child fills its parent, the two shifts cancel. Both need the old pivot, hence the
  // assignment afterwards.
  Vector2 anchorShift = Vector2::Scale(Vector2::Scale(l.anchorMax - l.anchorMin, pivot - l.pivot), parentSize);
  l.pivot = pivot;
  l.anchoredPosition += shift - anchorShift;
}

}  // namespace Engine::UI
