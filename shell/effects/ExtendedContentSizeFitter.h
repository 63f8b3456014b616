#pragma once

// A content size fitter whose sizes are held between a minimum and a maximum (a maximum of 0 or less
// means none). Each axis is fitted at most once per frame, so a second layout pass in the same frame
// cannot undo the first.

#include "engine/ui/ContentSizeFitter.h"

class ExtendedContentSizeFitter : public Engine::UI::ContentSizeFitter {
 public:
  float MinWidth = 0, MaxWidth = 0, MinHeight = 0, MaxHeight = 0;

  ExtendedContentSizeFitter() = default;
  ExtendedContentSizeFitter(const ExtendedContentSizeFitter& other)
      : ContentSizeFitter(other),
        MinWidth(other.MinWidth),
        MaxWidth(other.MaxWidth),
        MinHeight(other.MinHeight),
        MaxHeight(other.MaxHeight) {}

  Engine::RectTransform* RectTransform();

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 private:
  void SetLayout(int axis, FitMode fitMode, float minSize, float maxSize);
  void FitAxis(int axis, float& nextAllowed);

  float _nextHorizontalUpdateAllowed = 0;
  float _nextVerticalUpdateAllowed = 0;
  Engine::RectTransform* _rectTransform = nullptr;
};
