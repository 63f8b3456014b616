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
  CanvasGroup() { Changed(); }
  CanvasGroup(const CanvasGroup& other);
  ~CanvasGroup() override { Changed(); }

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha);
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool value);
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool value);
  bool IgnoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool value);

  // The combined effect of the enabled groups on `object` and its parents.
  float TweenAlpha() const override { return _alpha; }
  void SetTweenAlpha(float alpha) override { SetAlpha(alpha); }

  static float EffectiveAlpha(const GameObject* object);
  static bool IsInteractable(const GameObject* object);
  static bool BlocksRaycastsAt(const GameObject* object);
  // Counts every change that can alter IsInteractable() of some object (groups made, destroyed,
  // switched on or off, their flags), so controls re-read it only when it may differ.
  static uint64_t Generation() { return s_generation; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  static void Changed() { ++s_generation; }
  static inline uint64_t s_generation = 0;
  float _alpha = 1.0f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace Engine::UI
