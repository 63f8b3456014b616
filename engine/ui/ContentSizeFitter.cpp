/*
 * Resizes an object's rectangle to its measured content, with a separate mode per axis. LateUpdate
 * decides whether this fitter should start a layout rebuild itself; the two SetLayout steps do the
 * sizing through HandleSelfFittingAlongAxis. Changing a mode resizes nothing at once and just
 * requests a redraw.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/runtime/Application.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
  _horizontal = mode;
  Application::RequestRedraw();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
  _vertical = mode;
  Application::RequestRedraw();
}

RectTransform* ContentSizeFitter::Rect() const {
  return dynamic_cast<RectTransform*>(GetTransform());
}

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
  RectTransform* rect = Rect();
  FitMode mode = axis == 0 ? _horizontal : _vertical;
  // An unconstrained axis keeps its present size, and an object without a RectTransform is left
  // alone.
  if (rect == nullptr || mode == FitMode::Unconstrained) { return; }
  float size =
      mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
  rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetLayoutHorizontal() {
  HandleSelfFittingAlongAxis(0);
}

void ContentSizeFitter::SetLayoutVertical() {
  HandleSelfFittingAlongAxis(1);
}

void ContentSizeFitter::OnEnable() {
  Application::RequestRedraw();
}

void ContentSizeFitter::LateUpdate() {
  RectTransform* rect = Rect();
  // A rectangle controlled by its parent's layout is left to that parent, so this fitter does not
  // start a competing rebuild.
  if (rect == nullptr || LayoutRebuilder::IsControlledByParent(rect)) { return; }
  // A group on the same object rebuilds the subtree itself.
  if (auto* group = GetComponent<HorizontalOrVerticalLayoutGroup>(); group != nullptr && group->IsActiveAndEnabled()) {
    return;
  }
  LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

}  // namespace Engine::UI
