#pragma once

// What the layout asks of an element: its minimum, preferred and flexible sizes per axis, worked
// out bottom-up (horizontal first, then vertical, since heights of wrapped text depend on widths).
// Values below 0 mean "no opinion"; among the elements of one object the highest priority with an
// opinion wins, and minimum and preferred sizes take the largest such value.

namespace Engine::UI {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float MinWidth() const { return -1; }
  virtual float PreferredWidth() const { return -1; }
  virtual float FlexibleWidth() const { return -1; }
  virtual float MinHeight() const { return -1; }
  virtual float PreferredHeight() const { return -1; }
  virtual float FlexibleHeight() const { return -1; }
  virtual int LayoutPriority() const { return 0; }
};

// What sets sizes and positions: layout groups (their children) and size fitters (their own
// rectangle), top-down, horizontal first.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

}  // namespace Engine::UI
