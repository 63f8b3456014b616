#pragma once

// Runs the layout of a subtree at once: layout inputs bottom-up and controllers top-down,
// horizontally first, then vertically. Layout roots (a group or fitter whose parent has no group)
// also run it themselves late in every frame, writing only values that changed.

namespace Engine {
class RectTransform;
}

namespace Engine::UI {

struct LayoutRebuilder {
  static void ForceRebuildLayoutImmediate(RectTransform* root);
  // Whether the object's parent lays it out (so the parent's rebuild covers it).
  static bool IsControlledByParent(const RectTransform* rect);
};

}  // namespace Engine::UI
