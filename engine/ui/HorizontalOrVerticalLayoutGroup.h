#pragma once

// Lays out the active children of its object in a row (horizontal) or a column (vertical): padding
// inside the rectangle, spacing between children, the block aligned by ChildAlignment when it does
// not fill the space. With child size control the children get sizes between their minimum and
// preferred sizes (plus a share of the surplus by flexibility); without it they keep their own size
// and are only placed. Force-expand counts every child as flexible. The group reports its own
// minimum, preferred and flexible sizes to whatever lays it out (a parent group, a size fitter).

#include "engine/runtime/Component.h"
#include "engine/ui/ILayoutElement.h"

#include <vector>

namespace Engine {
class RectTransform;
}

namespace Engine::UI {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct RectOffset {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
  bool operator==(const RectOffset&) const = default;
};

class HorizontalOrVerticalLayoutGroup : public Component, public ILayoutElement, public ILayoutController {
 public:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}
  HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup& other) = default;

  bool IsVertical() const { return _vertical; }
  RectOffset Padding() const { return _padding; }
  void SetPadding(RectOffset p);
  float Spacing() const { return _spacing; }
  void SetSpacing(float s);
  TextAnchor ChildAlignment() const { return _alignment; }
  void SetChildAlignment(TextAnchor a);
  bool ChildControlWidth() const { return _controlWidth; }
  void SetChildControlWidth(bool v);
  bool ChildControlHeight() const { return _controlHeight; }
  void SetChildControlHeight(bool v);
  bool ChildForceExpandWidth() const { return _expandWidth; }
  void SetChildForceExpandWidth(bool v);
  bool ChildForceExpandHeight() const { return _expandHeight; }
  void SetChildForceExpandHeight(bool v);
  bool ReverseArrangement() const { return _reverse; }
  void SetReverseArrangement(bool v);

  // ILayoutElement
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  float MinWidth() const override { return _totalMin[0]; }
  float PreferredWidth() const override { return _totalPreferred[0]; }
  float FlexibleWidth() const override { return _totalFlexible[0]; }
  float MinHeight() const override { return _totalMin[1]; }
  float PreferredHeight() const override { return _totalPreferred[1]; }
  float FlexibleHeight() const override { return _totalFlexible[1]; }
  // ILayoutController
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  RectTransform* Rect() const;
  std::vector<RectTransform*> Children() const;
  void CalcAlongAxis(int axis);
  void SetChildrenAlongAxis(int axis);
  void ChildSizes(RectTransform* child, int axis, bool control, bool expand, float& min, float& pref,
                  float& flex) const;
  float StartOffset(int axis, float requiredWithoutPadding) const;
  float AlignmentOnAxis(int axis) const;
  void Changed();

  bool _vertical;
  RectOffset _padding;
  float _spacing = 0;
  TextAnchor _alignment = TextAnchor::UpperLeft;
  bool _controlWidth = true;
  bool _controlHeight = true;
  bool _expandWidth = true;
  bool _expandHeight = true;
  bool _reverse = false;
  float _totalMin[2] = {0, 0};
  float _totalPreferred[2] = {0, 0};
  float _totalFlexible[2] = {0, 0};
};

}  // namespace Engine::UI
