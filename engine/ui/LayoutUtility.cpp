/*
 * Reduces the layout elements on one object to a single number per axis. Minimum, preferred and
 * flexible sizes share one selection routine and differ in which value they read and how ties are
 * settled.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine::UI {

namespace {

// The highest priority that states a value wins, even with a smaller one: 80 at priority 0 loses
// to 50 at priority 1. Between 50 and 70 at equal priority, takeMax gives 70; without it the first
// component's value stays.
template <class Get>
float Combined(const RectTransform* rect, Get get, float fallback, bool takeMax) {
  if (rect == nullptr || rect->GetGameObject() == nullptr) { return fallback; }
  GameObject* go = rect->GetGameObject();
  int best = -1000000;
  float value = fallback;
  for (int i = 0; i < go->ComponentCount(); ++i) {
    Component* c = go->ComponentAt(i);
    auto* e = dynamic_cast<ILayoutElement*>(c);
    if (e == nullptr || !c->IsActiveAndEnabled()) { continue; }
    float v = get(*e);
    // Skipped before the priority is compared, so an unset value never hides one from a lower
    // priority.
    if (v < 0) { continue; }
    int priority = e->LayoutPriority();
    if (priority > best) {
      best = priority;
      value = v;
    } else if (priority == best && takeMax) {
      value = std::max(value, v);
    }
  }
  return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  return axis == 0 ? Combined(
                         rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0, true)
                   : Combined(
                         rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0, true);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  float min = GetMinSize(rect, axis);
  float pref = axis == 0 ? Combined(
                               rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0, true)
                         : Combined(
                               rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0, true);
  // A minimum of 60 lifts a preferred size of 40 to 60.
  return std::max(min, pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return axis == 0 ? Combined(
                         rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0, false)
                   : Combined(
                         rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0, false);
}

// With no rectangle or object there is nothing to place, so the answer is true. A disabled
// LayoutElement has no say.
bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
  if (rect == nullptr || rect->GetGameObject() == nullptr) { return true; }
  auto* e = rect->GetGameObject()->GetComponent<LayoutElement>();
  return e != nullptr && e->Enabled() && e->IgnoreLayout();
}

}  // namespace Engine::UI
