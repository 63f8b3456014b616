#pragma once

// Keeps a child laid out at a fixed size inside this rectangle: the child sits at this rectangle's middle
// (its anchors there) and is scaled down, never up, so that it fits less `margin` on each side. A screen
// laid out as one block for a tall window stays whole, and keeps its proportions, in a short or a narrow one.
// Only the child's scale is touched; its position and size stay the layout's.

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/ui/RectTransform.h"

class ScaleToFit : public Engine::Component, public Engine::RectTransform::DimensionsListener {
 public:
  Engine::Handle<Engine::RectTransform> child;
  float margin = 0;

  void Fit();
  void OnRectTransformDimensionsChange() override { Fit(); }
  void Start() override { Fit(); }
};
