#pragma once

// Walks a canvas's hierarchy in drawing order: active objects only, children after their parent
// in sibling order, nested canvases that sort on their own (or are disabled) skipped, masks
// clipping what lies beneath them. Drawing and the pointer's depth order use the same walk, so
// what is drawn on top is hit first.

#include "engine/render/SoftwareRenderer.h"

#include <cstdint>
#include <functional>

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class Canvas;
class Graphic;

class CanvasDrawer {
 public:
  // Draws one canvas (a sort root) into the renderer's target.
  static void Draw(Canvas& canvas, Render::SoftwareRenderer& renderer, int targetHeight);
  // Index of a graphic in its sorting canvas's drawing order (recomputed once per frame or when
  // the hierarchy was told to have changed).
  static int DepthOf(const Graphic* graphic);
  // Drop the cached depths (objects were added, moved or re-ordered).
  static void InvalidateDepths();
};

}  // namespace Engine::UI
