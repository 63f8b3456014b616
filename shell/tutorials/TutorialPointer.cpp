/*
 * Swings a hand graphic along a line through its target's pivot. Init stores the angle and
 * distance, hides the image and, if asked, starts an endless tween. FitTo then sizes the pointer
 * to the target, anchors the hand at the pivot and reveals the image unless HideIndicator asked
 * otherwise. A new Init, disabling or destruction kills the tween.
 */
#include "shell/tutorials/TutorialPointer.h"

#include "engine/math/Quaternion.h"
#include "engine/runtime/ObjectRemap.h"
#include "engine/runtime/References.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <numbers>

// The running tween is left out, so a copy has no motion of its own until Init is called on it.
TutorialPointer::TutorialPointer(const TutorialPointer& other)
    : TutorialCanvasItem(other),
      _pointerRectTransform(other._pointerRectTransform),
      _image(other._image),
      _rotation(other._rotation),
      _offset(other._offset),
      _hideIndicator(other._hideIndicator) {}

void TutorialPointer::DescribeReferences(Engine::References& refs) {
  refs.Required("_pointerRectTransform", _pointerRectTransform);
  refs.Required("_image", _image);
}

void TutorialPointer::Init(Engine::RectTransform* rect, float rotation, float offset, bool animate) {
  SetTarget(rect);
  GetTransform()->SetAsLastSibling();
  _rotation = rotation;
  _offset = offset;
  if (_image != nullptr) { _image->SetEnabled(false); }
  if (_pointerRectTransform == nullptr) { return; }
  const float radians = rotation * std::numbers::pi_v<float> / 180.0f;
  // Rotation 0 gives (0, -1) and 90 gives (1, 0); with rotation 0 and offset 50 the hand swings
  // between (0, -40) and (0, -60).
  const Engine::Vector2 direction{std::sin(radians), -std::cos(radians)};
  _pointerRectTransform->SetAnchoredPosition(direction * (offset - AnimationDistance));
  _tweener.Kill();
  if (animate) {
    _tweener =
        Engine::Tweens::AnchorPos(*_pointerRectTransform, direction * (offset + AnimationDistance), AnimationDuration)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Yoyo);
  }
}

void TutorialPointer::HideIndicator(bool hide) {
  if (_image != nullptr) { _image->SetEnabled(!hide); }
  // Kept as well as applied, because FitTo sets the image's visibility again from this flag.
  _hideIndicator = hide;
}

void TutorialPointer::FitTo(Engine::RectTransform& target) {
  TutorialCanvasItem::FitTo(target);
  // The pointer covers its target and holds the hand at the target's pivot: the hand sits where a
  // pointer of no size would put it, and the pointer itself marks what the hand points at.
  if (auto* own = dynamic_cast<Engine::RectTransform*>(GetTransform())) { own->SetSizeDelta(target.Size()); }
  if (_pointerRectTransform != nullptr) {
    _pointerRectTransform->SetAnchorMin(target.Pivot());
    _pointerRectTransform->SetAnchorMax(target.Pivot());
  }
  if (_image != nullptr) { _image->SetEnabled(!_hideIndicator); }
  if (_pointerRectTransform != nullptr) {
    _pointerRectTransform->SetRotation(Engine::Quaternion::Euler(0, 0, _rotation));
  }
}

void TutorialPointer::OnDisable() {
  _tweener.Kill();
}

void TutorialPointer::OnDestroy() {
  _tweener.Kill();
}
