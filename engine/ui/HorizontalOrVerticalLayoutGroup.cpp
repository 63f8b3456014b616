/*
 * Measures and places the children one axis at a time, 0 for x and 1 for y, with the same code for
 * rows and columns. CalcAlongAxis gathers the child sizes into the _total arrays, and
 * SetChildrenAlongAxis reads those totals to give out space, so an axis must be measured before it
 * is placed. Both take their children from Children and their sizes from ChildSizes, which keeps
 * the two passes in agreement. The setters store a value and ask for a redraw; LateUpdate is what
 * starts a rebuild.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine::UI {

namespace {

float Axis(Vector2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}

}  // namespace

void HorizontalOrVerticalLayoutGroup::Changed() {
  Application::RequestRedraw();
}

void HorizontalOrVerticalLayoutGroup::SetPadding(RectOffset p) {
  _padding = p;
  Changed();
}
void HorizontalOrVerticalLayoutGroup::SetSpacing(float s) {
  _spacing = s;
  Changed();
}
void HorizontalOrVerticalLayoutGroup::SetChildAlignment(TextAnchor a) {
  _alignment = a;
  Changed();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool v) {
  _controlWidth = v;
  Changed();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool v) {
  _controlHeight = v;
  Changed();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool v) {
  _expandWidth = v;
  Changed();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool v) {
  _expandHeight = v;
  Changed();
}
void HorizontalOrVerticalLayoutGroup::SetReverseArrangement(bool v) {
  _reverse = v;
  Changed();
}

// Null when the object's transform is not a RectTransform. SetChildrenAlongAxis and LateUpdate
// test for that; StartOffset does not and relies on its caller having done so.
RectTransform* HorizontalOrVerticalLayoutGroup::Rect() const {
  return dynamic_cast<RectTransform*>(GetTransform());
}

std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::Children() const {
  std::vector<RectTransform*> out;
  GameObject* go = GetGameObject();
  for (int i = 0; i < go->ChildCount(); ++i) {
    GameObject* c = go->Child(i);
    auto* rt = dynamic_cast<RectTransform*>(c->GetTransform());
    // Inactive children and those that opt out of layout take neither space nor spacing.
    if (rt != nullptr && c->ActiveSelf() && !LayoutUtility::IgnoresLayout(rt)) { out.push_back(rt); }
  }
  // Reversing the list changes the order of placement only; the sums and maxima of the measuring
  // pass stay the same.
  if (_reverse) { std::reverse(out.begin(), out.end()); }
  return out;
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, bool control, bool expand, float& min,
                                                 float& pref, float& flex) const {
  // An uncontrolled child counts with its present size as both minimum and preferred, so shrinking
  // towards the minimum cannot change its slot.
  if (!control) {
    min = Axis(child->SizeDelta(), axis);
    pref = min;
    flex = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    pref = LayoutUtility::GetPreferredSize(child, axis);
    flex = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Force-expand raises flexibility to at least 1 and keeps a larger value: 0 becomes 1, 3 stays
  // 3.
  if (expand) { flex = std::max(flex, 1.0f); }
}

// Returns 0, 0.5 or 1 for start, middle or end. It depends on TextAnchor listing three columns per
// row: MiddleRight is 5, so x gives 5 % 3 = 2, hence 1, and y gives 5 / 3 = 1, hence 0.5.
float HorizontalOrVerticalLayoutGroup::AlignmentOnAxis(int axis) const {
  int a = static_cast<int>(_alignment);
  if (axis == 0) { return static_cast<float>(a % 3) * 0.5f; }
  return static_cast<float>(a / 3) * 0.5f;
}

// Finds the inset from the left or top edge for content of the given size. With 100 available,
// padding 10 on both sides and content of 50, the surplus is 30, so centred content starts at 10 +
// 15 = 25. Content that is too large makes the surplus negative and shifts the start back by the
// same share.
float HorizontalOrVerticalLayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
  float padding = axis == 0 ? _padding.left + _padding.right : _padding.top + _padding.bottom;
  float available = Axis(Rect()->GetRect().Size(), axis);
  float surplus = available - (requiredWithoutPadding + padding);
  return (axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentOnAxis(axis);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
  float padding = axis == 0 ? _padding.left + _padding.right : _padding.top + _padding.bottom;
  bool control = axis == 0 ? _controlWidth : _controlHeight;
  bool expand = axis == 0 ? _expandWidth : _expandHeight;
  // True when this axis runs across the direction of the row or column, as x does in a vertical
  // group. Sizes across take the largest child; sizes along the direction add up.
  bool alongOther = _vertical != (axis == 1);
  // Starting from the padding means a group without children still reports its padding as minimum
  // and preferred size.
  float totalMin = padding, totalPref = padding, totalFlex = 0;
  std::vector<RectTransform*> children = Children();
  for (RectTransform* child : children) {
    float min = 0, pref = 0, flex = 0;
    ChildSizes(child, axis, control, expand, min, pref, flex);
    if (alongOther) {
      totalMin = std::max(min + padding, totalMin);
      totalPref = std::max(pref + padding, totalPref);
      totalFlex = std::max(flex, totalFlex);
    } else {
      totalMin += min + _spacing;
      totalPref += pref + _spacing;
      totalFlex += flex;
    }
  }
  // The loop added a spacing after every child, so the one after the last is taken off. An empty
  // group added none and must not lose one.
  if (!alongOther && !children.empty()) {
    totalMin -= _spacing;
    totalPref -= _spacing;
  }
  _totalMin[axis] = totalMin;
  // Keeps preferred at or above minimum, which the interpolation in SetChildrenAlongAxis relies
  // on.
  _totalPreferred[axis] = std::max(totalMin, totalPref);
  _totalFlexible[axis] = totalFlex;
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
  RectTransform* rect = Rect();
  if (rect == nullptr) { return; }
  float size = Axis(rect->GetRect().Size(), axis);
  bool control = axis == 0 ? _controlWidth : _controlHeight;
  bool expand = axis == 0 ? _expandWidth : _expandHeight;
  float alignment = AlignmentOnAxis(axis);
  bool alongOther = _vertical != (axis == 1);
  float padding = axis == 0 ? _padding.left + _padding.right : _padding.top + _padding.bottom;
  RectTransform::Edge edge = axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top;
  std::vector<RectTransform*> children = Children();
  if (alongOther) {
    float inner = size - padding;
    for (RectTransform* child : children) {
      float min = 0, pref = 0, flex = 0;
      ChildSizes(child, axis, control, expand, min, pref, flex);
      // The upper limit is never below min, as std::clamp requires. With size 100, padding 20, min
      // 10 and pref 50, a rigid child gets 50 and a flexible one the whole inner 80.
      float required = std::clamp(inner, min, flex > 0 ? std::max(min, size) : std::max(min, pref));
      float start = StartOffset(axis, required);
      if (control) {
        child->SetInsetAndSizeFromParentEdge(edge, start, required);
      } else {
        float own = Axis(child->SizeDelta(), axis);
        // The child keeps its own size and is aligned inside the slot computed for it.
        child->SetInsetAndSizeFromParentEdge(edge, start + (required - own) * alignment, own);
      }
    }
    return;
  }
  float pos = axis == 0 ? _padding.left : _padding.top;
  float multiplier = 0;
  // Surplus is space beyond the preferred total. Without flexible children it moves the whole
  // block by the alignment; otherwise it is shared by flexibility. The padding is subtracted for
  // StartOffset because that method adds it again.
  float surplus = size - _totalPreferred[axis];
  if (surplus > 0) {
    if (_totalFlexible[axis] == 0) {
      pos = StartOffset(axis, _totalPreferred[axis] - padding);
    } else {
      multiplier = surplus / _totalFlexible[axis];
    }
  }
  // Below the preferred total, every child shrinks by the same fraction of its own range. Two
  // children of min 20 and pref 50 with spacing 10 total 50 and 110; at size 80 lerp is 0.5, so
  // each gets 35, and 35 + 10 + 35 = 80. Equal totals skip the division by zero.
  float lerp = 0;
  if (_totalMin[axis] != _totalPreferred[axis]) {
    lerp = std::clamp((size - _totalMin[axis]) / (_totalPreferred[axis] - _totalMin[axis]), 0.0f, 1.0f);
  }
  for (RectTransform* child : children) {
    float min = 0, pref = 0, flex = 0;
    ChildSizes(child, axis, control, expand, min, pref, flex);
    // In that example at size 300, lerp is 1 and the surplus 190; with flexibility 1 each, the
    // multiplier is 95 and each child gets 145.
    float childSize = min + (pref - min) * lerp + flex * multiplier;
    if (control) {
      child->SetInsetAndSizeFromParentEdge(edge, pos, childSize);
    } else {
      float own = Axis(child->SizeDelta(), axis);
      child->SetInsetAndSizeFromParentEdge(edge, pos + (childSize - own) * alignment, own);
    }
    // Advances by the slot, not by the child's own size, so uncontrolled children also spread over
    // the shared surplus.
    pos += childSize + _spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  CalcAlongAxis(0);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() {
  CalcAlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::SetLayoutHorizontal() {
  SetChildrenAlongAxis(0);
}

void HorizontalOrVerticalLayoutGroup::SetLayoutVertical() {
  SetChildrenAlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::OnEnable() {
  Changed();
}

void HorizontalOrVerticalLayoutGroup::OnDisable() {
  Changed();
}

void HorizontalOrVerticalLayoutGroup::LateUpdate() {
  RectTransform* rect = Rect();
  // A group whose rectangle is controlled by its parent leaves the rebuild to that parent, so
  // nested groups do not each start their own.
  if (rect != nullptr && !LayoutRebuilder::IsControlledByParent(rect)) {
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  }
}

}  // namespace Engine::UI
