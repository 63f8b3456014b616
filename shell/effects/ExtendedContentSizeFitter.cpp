/*
 * Runs the base class's fit on an axis and then holds the resulting size within its limits, with a
 * time gate for each axis.
 */
#include "shell/effects/ExtendedContentSizeFitter.h"

#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"

Engine::RectTransform* ExtendedContentSizeFitter::RectTransform() {
  if (!_rectTransform) { _rectTransform = Rect(); }
  return _rectTransform;
}

void ExtendedContentSizeFitter::SetLayoutHorizontal() {
  FitAxis(0, _nextHorizontalUpdateAllowed);
}

void ExtendedContentSizeFitter::SetLayoutVertical() {
  FitAxis(1, _nextVerticalUpdateAllowed);
}

void ExtendedContentSizeFitter::FitAxis(int axis, float& nextAllowed) {
  float now = Engine::Time::GameTime();
  if (now < nextAllowed) { return; }
  if (axis == 0) {
    // The base fit goes first, because SetLayout limits the size it leaves behind.
    ContentSizeFitter::SetLayoutHorizontal();
    SetLayout(0, HorizontalFit(), MinWidth, MaxWidth);
  } else {
    ContentSizeFitter::SetLayoutVertical();
    SetLayout(1, VerticalFit(), MinHeight, MaxHeight);
  }
  // At time 10 with a delta of 0.02 the gate becomes 10.02, so another pass at time 10 returns
  // early.
  nextAllowed = now + Engine::Time::DeltaTime();
}

void ExtendedContentSizeFitter::SetLayout(int axis, FitMode fitMode, float minSize, float maxSize) {
  Engine::RectTransform* rect = RectTransform();
  if (!rect || fitMode == FitMode::Unconstrained) { return; }
  float size = axis == 0 ? rect->Size().x : rect->Size().y;
  // With limits 100 and 300, 50 becomes 100 and 400 becomes 300; with a maximum of 0, 400 stays.
  // The minimum is tested first.
  float fitted = size < minSize ? minSize : (maxSize > 0 && size > maxSize ? maxSize : size);
  rect->SetSizeWithCurrentAnchors(
      axis == 0 ? Engine::RectTransform::Axis::Horizontal : Engine::RectTransform::Axis::Vertical, fitted);
}
