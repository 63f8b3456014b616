/*
 * Builds float tweens over a property of a UI object. Each public method hands Make a getter and a
 * setter lambda for its property; Make routes both through a handle and sets the object as the
 * tween's target and link. Callers give only the end value and the seconds, as the current value
 * comes from the getter.
 */
#include "engine/ui/UiTweens.h"

#include "engine/runtime/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"

namespace Engine::UI {

namespace {

// The tween reads and writes through a handle, so a destroyed object is never touched.
template <class T, class Get, class Set>
Tween Make(T& target, Get get, Set set, float end, float seconds) {
  Handle<T> h(&target);
  // Both lambdas hold their own copy of the handle, so they stay valid after Make returns. With
  // the object gone, the getter gives 0 and the setter does nothing.
  Tween t = Tweens::To([h, get] { return h ? get(*h.Get()) : 0.0f; },
                       [h, set](float v) {
                         if (h) { set(*h.Get(), v); }
                       },
                       end, seconds);
  t.SetTarget(&target);
  // The cast needs T's full definition, hence the widget headers above, and a T that is a
  // Component.
  t.SetLink(static_cast<const Component*>(&target));
  return t;
}

}  // namespace

Tween UiTweens::VerticalNormalizedPosition(ScrollRect& scroll, float end, float seconds) {
  return Make(
      scroll, [](ScrollRect& s) { return s.VerticalNormalizedPosition(); },
      [](ScrollRect& s, float v) { s.SetVerticalNormalizedPosition(v); }, end, seconds);
}

Tween UiTweens::HorizontalNormalizedPosition(ScrollRect& scroll, float end, float seconds) {
  return Make(
      scroll, [](ScrollRect& s) { return s.HorizontalNormalizedPosition(); },
      [](ScrollRect& s, float v) { s.SetHorizontalNormalizedPosition(v); }, end, seconds);
}

Tween UiTweens::ScrollPosition(RecyclingListView& list, float end, float seconds) {
  return Make(
      list, [](RecyclingListView& l) { return l.ScrollPosition(); },
      [](RecyclingListView& l, float v) { l.SetScrollPosition(v); }, end, seconds);
}

Tween UiTweens::PreferredHeight(LayoutElement& element, float end, float seconds) {
  return Make(
      element, [](LayoutElement& e) { return e.PreferredHeight(); },
      [](LayoutElement& e, float v) { e.SetPreferredHeight(v); }, end, seconds);
}

Tween UiTweens::FontSize(Label& label, float end, float seconds) {
  return Make(
      label, [](Label& l) { return l.FontSize(); }, [](Label& l, float v) { l.SetFontSize(v); }, end, seconds);
}

}  // namespace Engine::UI
