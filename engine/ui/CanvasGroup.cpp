/*
 * Combines the settings of the enabled groups found on an object and its ancestors. The three
 * static queries share WalkGroups, which climbs from the object towards the root, and differ in
 * what they accumulate and when they stop. Changes that can affect interactability bump a shared
 * generation counter, which callers can compare before repeating the climb.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

#include <algorithm>

namespace Engine::UI {

namespace {

// The visitor returns false to end the climb early. A group that ignores its parents is itself
// visited before the climb ends there.
template <class F>
void WalkGroups(const GameObject* object, F&& visit) {
  for (const GameObject* o = object; o != nullptr; o = o->Parent()) {
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
      if (!g->Enabled()) { continue; }
      if (!visit(*g) || g->IgnoreParentGroups()) { return; }
    }
  }
}

}  // namespace

CanvasGroup::CanvasGroup(const CanvasGroup& other)
    : Component(other),
      IAlphaTweenTarget(other),
      _alpha(other._alpha),
      _interactable(other._interactable),
      _blocksRaycasts(other._blocksRaycasts),
      _ignoreParentGroups(other._ignoreParentGroups) {
  // The default constructor's count does not run for a copy, so the copy counts itself.
  Changed();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
  if (value != _ignoreParentGroups) {
    _ignoreParentGroups = value;
    Changed();
  }
}

void CanvasGroup::SetAlpha(float alpha) {
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  if (alpha != _alpha) {
    _alpha = alpha;
    // The generation stays untouched because alpha has no influence on IsInteractable.
    Application::RequestRedraw();
  }
}

void CanvasGroup::SetInteractable(bool value) {
  if (value != _interactable) {
    _interactable = value;
    Changed();
    Application::RequestRedraw();
  }
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
  // Needs no notification: BlocksRaycastsAt reads the flag afresh on each call.
  _blocksRaycasts = value;
}

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
  float alpha = 1.0f;
  WalkGroups(object, [&](const CanvasGroup& g) {
    alpha *= g._alpha;
    return true;
  });
  return alpha;
}

bool CanvasGroup::IsInteractable(const GameObject* object) {
  bool result = true;
  WalkGroups(object, [&](const CanvasGroup& g) {
    if (!g._interactable) {
      result = false;
      return false;
    }
    return true;
  });
  return result;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* object) {
  bool result = true;
  WalkGroups(object, [&](const CanvasGroup& g) {
    if (!g._blocksRaycasts) {
      result = false;
      return false;
    }
    return true;
  });
  return result;
}

void CanvasGroup::OnEnable() {
  Changed();
  Application::RequestRedraw();
}

void CanvasGroup::OnDisable() {
  Changed();
  Application::RequestRedraw();
}

}  // namespace Engine::UI
