#pragma once

// The transform of every UI element: a rectangle anchored in its parent's rectangle (see
// RectMath for the arithmetic). It replaces the object's plain Transform
// (GameObject::AddComponent<RectTransform>()), keeping the local values and the hierarchy.
//
// The anchored values are the truth; the local position's x and y follow from them and from the
// parent's rectangle, and are refreshed whenever either changes (a parent resized refreshes its
// children). Setting the local or world position directly moves the anchored position along, and
// re-parenting with the world pose kept recomputes it against the new parent. A parent that is not
// a rectangle counts as a rectangle of size zero at its origin.

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/IRectTweenTarget.h"
#include "engine/ui/RectMath.h"

#include <array>
#include <cstdint>
#include <optional>

namespace Engine {

class RectTransform : public Transform, public IRectTweenTarget {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  RectTransform() = default;
  RectTransform(const RectTransform& other) = default;
  ~RectTransform() override = default;

  Vector2 AnchorMin() const { return _layout.anchorMin; }
  void SetAnchorMin(Vector2 v);
  Vector2 AnchorMax() const { return _layout.anchorMax; }
  void SetAnchorMax(Vector2 v);
  Vector2 Pivot() const { return _layout.pivot; }
  // Keeps the anchored position (the rectangle moves), as assigning the pivot does.
  void SetPivot(Vector2 v);
  Vector2 AnchoredPosition() const { return _layout.anchoredPosition; }
  void SetAnchoredPosition(Vector2 v);
  Vector3 AnchoredPosition3D() const;
  void SetAnchoredPosition3D(Vector3 v);
  Vector2 SizeDelta() const { return _layout.sizeDelta; }
  void SetSizeDelta(Vector2 v);
  Vector2 OffsetMin() const { return UI::RectMath::OffsetMin(_layout); }
  void SetOffsetMin(Vector2 v);
  Vector2 OffsetMax() const { return UI::RectMath::OffsetMax(_layout); }
  void SetOffsetMax(Vector2 v);
  const UI::RectLayout& Layout() const { return _layout; }
  void SetLayout(const UI::RectLayout& layout);

  // The rectangle in its own space: (−pivot × size, size); yMax = y + height.
  Rect GetRect() const;
  Vector2 Size() const { return GetRect().Size(); }
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one edge of the parent, `inset` from it, with the given size along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetWorldCorners() const;
  std::array<Vector3, 4> GetLocalCorners() const;
  // The axis-aligned bounds of the world corners.
  Rect WorldRect() const;

  // The parent's rectangle in the parent's space (zero size for a plain parent).
  Rect ParentRect() const;
  // Re-applies the anchored values (after a parent changed in a way we were not told about).
  void ForceUpdateRectTransforms();
  // Bumps whenever this rectangle's size or place in its parent changes; caches key on it.
  uint64_t RectVersion() const { return _rectVersion; }

  // Size changes reach the components that care (layouts, texts, masks) through this hook.
  class DimensionsListener {
   public:
    virtual ~DimensionsListener() = default;
    virtual void OnRectTransformDimensionsChange() = 0;
  };

  Vector2 TweenAnchoredPosition() const override { return AnchoredPosition(); }
  void SetTweenAnchoredPosition(Vector2 p) override { SetAnchoredPosition(p); }
  Vector2 TweenPivot() const override { return Pivot(); }
  void SetTweenPivot(Vector2 p) override { SetPivot(p); }
  Vector2 TweenSizeDelta() const override { return SizeDelta(); }
  void SetTweenSizeDelta(Vector2 s) override { SetSizeDelta(s); }

  // On-screen area through the canvas above (harness dump and taps); none outside a canvas.
  std::optional<Rect> ScreenRect() const override;

  // Canvases drive the root rectangle of a screen: size, position and scale straight from the screen.
  void DriveAsRoot(Vector2 size, Vector3 position, float scale);

 protected:
  void OnLocalChanged() override;
  void OnTransformParentChanged() override;

 private:
  void Apply(bool sizeChanged);
  void SyncFromLocal();
  void NotifyDimensions();

  UI::RectLayout _layout;
  Vector2 _lastSize{-1, -1};
  bool _applying = false;
  uint64_t _rectVersion = 0;
};

}  // namespace Engine
