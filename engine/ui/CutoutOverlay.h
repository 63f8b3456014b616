#pragma once

// A tint with holes: draws its colour over its rectangle except where the hole images of its canvas
// lie (images marked with SetCutsHole, shaped by their sprites, simple or sliced, at their own
// rectangles). Hole images draw nothing themselves. Which touches pass through the holes is decided
// by a raycast filter on the overlay's object (ICanvasRaycastFilter).

#include "engine/ui/Image.h"

#include <vector>

namespace Engine::UI {

class CutoutOverlay : public Image {
 public:
  CutoutOverlay() = default;
  CutoutOverlay(const CutoutOverlay& other) = default;

  // The hole images currently in effect (active, enabled, in this overlay's canvas).
  std::vector<Image*> Holes() const;
  void Draw(DrawContext& ctx) override;
};

}  // namespace Engine::UI
