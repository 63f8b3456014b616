#pragma once

// Draws laid-out text: glyph coverage in each character's colour, then underlines. `alpha`
// multiplies every colour (group fades). Rasterize() paints into a surface of its own, which the
// world-space text uses to draw under rotations and mirrors.

#include "engine/render/SoftwareRenderer.h"
#include "engine/text/TextLayout.h"

namespace Engine::Text {

class TextPainter {
 public:
  // (originX, originY): where the layout box's top-left corner lands, in target pixels.
  static void Draw(Render::SoftwareRenderer& renderer, const TextLayoutResult& layout, float originX, float originY,
                   float alpha = 1);
  // The ink of the layout in a surface; `offsetX`/`offsetY` receive the surface's position
  // relative to the box's top-left corner.
  static Render::Surface Rasterize(const TextLayoutResult& layout, float alpha, float& offsetX, float& offsetY);
};

}  // namespace Engine::Text
