#pragma once

// Sizes an element states for its parent's layout, above what its graphics say (priority 1).
// −1 leaves a value to the other elements; IgnoreLayout takes the object out of the layout.

#include "engine/runtime/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine::UI {

class LayoutElement : public Component, public ILayoutElement {
 public:
  LayoutElement() = default;
  LayoutElement(const LayoutElement& other) = default;

  bool IgnoreLayout() const { return _ignore; }
  void SetIgnoreLayout(bool v);
  float MinWidth() const override { return _minWidth; }
  void SetMinWidth(float v);
  float MinHeight() const override { return _minHeight; }
  void SetMinHeight(float v);
  float PreferredWidth() const override { return _preferredWidth; }
  void SetPreferredWidth(float v);
  float PreferredHeight() const override { return _preferredHeight; }
  void SetPreferredHeight(float v);
  float FlexibleWidth() const override { return _flexibleWidth; }
  void SetFlexibleWidth(float v);
  float FlexibleHeight() const override { return _flexibleHeight; }
  void SetFlexibleHeight(float v);
  int LayoutPriority() const override { return _priority; }
  void SetLayoutPriority(int p);

 private:
  void Changed();
  bool _ignore = false;
  float _minWidth = -1, _minHeight = -1, _preferredWidth = -1, _preferredHeight = -1, _flexibleWidth = -1,
        _flexibleHeight = -1;
  int _priority = 1;
};

}  // namespace Engine::UI
