#pragma once

// Sizes its own rectangle to its content's minimum or preferred size (from the layout elements on
// the same object: a layout group, a label), per axis. SetLayoutHorizontal and SetLayoutVertical are
// the two steps and may be overridden (a fitter with limits does so).

#include "engine/runtime/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {
class RectTransform;
}

namespace Engine::UI {

class ContentSizeFitter : public Component, public ILayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  ContentSizeFitter() = default;
  ContentSizeFitter(const ContentSizeFitter& other) = default;

  FitMode HorizontalFit() const { return _horizontal; }
  void SetHorizontalFit(FitMode mode);
  FitMode VerticalFit() const { return _vertical; }
  void SetVerticalFit(FitMode mode);

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

  void OnEnable() override;
  void LateUpdate() override;

 protected:
  // The fitter's own step for one axis (0 horizontal, 1 vertical).
  void HandleSelfFittingAlongAxis(int axis);
  RectTransform* Rect() const;

 private:
  FitMode _horizontal = FitMode::Unconstrained;
  FitMode _vertical = FitMode::Unconstrained;
};

}  // namespace Engine::UI
