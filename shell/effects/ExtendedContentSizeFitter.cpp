#include "shell/effects/ExtendedContentSizeFitter.h"

#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"

Engine::RectTransform* ExtendedContentSizeFitter::RectTransform() {
  if (!_rectTransform) { _rectTransform = Rect(); }
  return _rectTransform;
}

void ExtendedContentSizeFitter::SetLayoutHorizontal() {
  float now = Engine::Time::GameTime();
  if (now < _nextHorizontalUpdateAllowed) { return; }
  ContentSizeFitter::SetLayoutHorizontal();
  SetLayout(0, HorizontalFit(), MinWidth, MaxWidth);
  _nextHorizontalUpdateAllowed = now + Engine::Time::DeltaTime();
}

void ExtendedContentSizeFitter::SetLayoutVertical() {
  float now = Engine::Time::GameTime();
  if (now < _nextVerticalUpdateAllowed) { return; }
  ContentSizeFitter::SetLayoutVertical();
  SetLayout(1, VerticalFit(), MinHeight, MaxHeight);
  _nextVerticalUpdateAllowed = now + Engine::Time::DeltaTime();
}

void ExtendedContentSizeFitter::SetLayout(int axis, FitMode fitMode, float minSize, float maxSize) {
  Engine::RectTransform* rect = RectTransform();
  if (!rect || fitMode == FitMode::Unconstrained) { return; }
  float size = axis == 0 ? rect->Size().x : rect->Size().y;
  float fitted = size < minSize ? minSize : (maxSize > 0 && size > maxSize ? maxSize : size);
  rect->SetSizeWithCurrentAnchors(
      axis == 0 ? Engine::RectTransform::Axis::Horizontal : Engine::RectTransform::Axis::Vertical, fitted);
}
