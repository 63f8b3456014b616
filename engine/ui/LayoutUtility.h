#pragma once

// The combined layout sizes of an object from all its layout elements (see ILayoutElement).

namespace Engine {
class RectTransform;
}

namespace Engine::UI {

struct LayoutUtility {
  // axis 0 = horizontal, 1 = vertical.
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
  // Whether a LayoutElement on the object asks to be left out of its parent's layout.
  static bool IgnoresLayout(const RectTransform* rect);
};

}  // namespace Engine::UI
