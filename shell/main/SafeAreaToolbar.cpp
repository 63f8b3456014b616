/*
 * Awake stores the rect and its starting height; each UpdateForSafeArea then sets the height to
 * that base plus the inset, or does nothing without a RectTransform.
 */
#include "shell/main/SafeAreaToolbar.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"

void SafeAreaToolbar::Awake() {
  _rectTransform = GetGameObject()->GetComponent<Engine::RectTransform>();
  _initialHeight = _rectTransform ? _rectTransform->GetRect().height : 0.0f;
}

void SafeAreaToolbar::UpdateForSafeArea(float safeAreaHeight) {
  if (!_rectTransform) { return; }
  _rectTransform->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, _initialHeight + safeAreaHeight);
}
