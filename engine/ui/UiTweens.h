#pragma once

// Tweens of UI values that have no tween target of their own: a scroll area's normalized
// positions, a list view's scroll position, a layout element's preferred height, a label's font
// size. Alpha, colour, anchored position, pivot and size delta go through Tweens directly (groups,
// graphics and rectangles are tween targets). Each tween is linked to the object it changes.

#include "engine/tween/Tween.h"

namespace Engine::UI {

class ScrollRect;
class RecyclingListView;
class LayoutElement;
class Label;

struct UiTweens {
  static Tween VerticalNormalizedPosition(ScrollRect& scroll, float end, float seconds);
  static Tween HorizontalNormalizedPosition(ScrollRect& scroll, float end, float seconds);
  static Tween ScrollPosition(RecyclingListView& list, float end, float seconds);
  static Tween PreferredHeight(LayoutElement& element, float end, float seconds);
  static Tween FontSize(Label& label, float end, float seconds);
};

}  // namespace Engine::UI
