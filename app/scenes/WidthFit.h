#pragma once

// Keeps a centred child inside a parent narrower than the child is drawn. On every change of the parent's
// size the child either takes the parent's width less a margin on each side, up to its own width (the
// default), or keeps its width and layout and is scaled down to that width (`scaleDown`, for a column whose
// rows are laid out for its width); it stays centred whatever its pivot. Sits on the parent; the child's anchors
// are at the parent's middle across (x of both 0.5). A scaled child stretched from the parent's bottom to
// `top` below its top edge keeps filling that height. Only x, the width and a scaled child's height are
// touched, so a slide that tweens the child's y goes on.

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/ui/RectTransform.h"

class WidthFit : public Engine::Component, public Engine::RectTransform::DimensionsListener {
 public:
  Engine::Handle<Engine::RectTransform> child;
  float width = 0;
  float margin = 0;
  bool scaleDown = false;
  float top = 0;

  void Fit();
  void OnRectTransformDimensionsChange() override { Fit(); }
  void Start() override { Fit(); }
};
