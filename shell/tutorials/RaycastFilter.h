#pragma once

// The touch filter of the tutorial overlay's touch-catching image: the image catches every touch
// except those inside the target of a live cut-out, which go on to the real control beneath. The
// target's own rectangle decides, not the cut-out's scaled shape.

#include "engine/runtime/Component.h"
#include "engine/ui/Graphic.h"

class RaycastFilter : public Engine::Component, public Engine::UI::ICanvasRaycastFilter {
 public:
  bool IsRaycastLocationValid(Engine::Vector2 screenPoint, const Engine::UI::Canvas* canvas) const override;
};
