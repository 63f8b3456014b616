#pragma once

// Alpha, interactability and pointer blocking for a subtree. Alpha multiplies down the parents
// (up to a group that ignores its parents); a group that is not interactable switches every control
// beneath it off; one that does not block raycasts lets the pointer through all its graphics.

#include "engine/runtime/Component.h"
#include "engine/tween/IAlphaTweenTarget.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class CanvasGroup : public Component, public IAlphaTweenTarget {
 public:
  CanvasGroup() = default;
  CanvasGroup(const CanvasGroup& other) = default;

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha);
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool value);
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool value);
  bool IgnoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

  // The combined effect of the enabled groups on `object` and its parents.
  float TweenAlpha() const override { return _alpha; }
  void SetTweenAlpha(float alpha) override { SetAlpha(alpha); }

  static float EffectiveAlpha(const GameObject* object);
  static bool IsInteractable(const GameObject* object);
  static bool BlocksRaycastsAt(const GameObject* object);

  void OnEnable() override;
  void OnDisable() override;

 private:
  float _alpha = 1.0f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace Engine::UI
