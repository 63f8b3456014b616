/*
 * Loops a hand across its target as a swipe. Init places the hand at the right end and builds a
 * sequence that moves it left while it turns; the image stays hidden until FitTo shows it. A new
 * Init kills the earlier sequence before building another, and disabling or destroying the
 * component kills it too.
 */
#include "shell/tutorials/TutorialSwipePointer.h"

#include "engine/math/Quaternion.h"
#include "engine/runtime/ObjectRemap.h"
#include "engine/runtime/References.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

TutorialSwipePointer::TutorialSwipePointer(const TutorialSwipePointer& other)
    : TutorialCanvasItem(other),
      _pointerRectTransform(other._pointerRectTransform),
      _image(other._image),
      _offset(other._offset) {}

void TutorialSwipePointer::DescribeReferences(Engine::References& refs) {
  refs.Required("_pointerRectTransform", _pointerRectTransform);
  refs.Required("_image", _image);
}

// Keeps the angle in _tilt as well as on the hand, because the tween built in Init reads its
// current value from there.
void TutorialSwipePointer::SetTilt(float degrees) {
  _tilt = degrees;
  if (_pointerRectTransform != nullptr) {
    _pointerRectTransform->SetLocalRotation(Engine::Quaternion::Euler(0, 0, degrees));
  }
}

void TutorialSwipePointer::Init(Engine::RectTransform* rect, Engine::Vector2 offset, float distance, float rotation,
                                float duration) {
  SetTarget(rect);
  GetTransform()->SetAsLastSibling();
  _offset = offset;
  if (_image != nullptr) { _image->SetEnabled(false); }
  _sequence.Kill();
  if (_pointerRectTransform == nullptr) { return; }
  Engine::RectTransform* hand = _pointerRectTransform;
  _pointerRectTransform->SetAnchoredPosition(offset);
  // The start values are put in place before the first step, so the looping sequence (which reads
  // its tweens' start values once) restarts every sweep from them.
  if (_image != nullptr) { _image->SetColor(Engine::Color::White()); }
  SetTilt(-rotation);
  // With offset (0, 0) and distance 200 the sweep runs from x = 100 to x = -100.
  hand->SetAnchoredPosition({offset.x + distance * 0.5f, offset.y});
  Engine::Sequence sequence = Engine::Tweens::NewSequence();
  sequence.Append(
      Engine::Tweens::AnchorPos(*hand, {offset.x - distance * 0.5f, offset.y}, duration).SetEase(Engine::Ease::Linear));
  // Joined rather than appended, so the turn runs alongside the sweep and ends with it.
  sequence.Join(Engine::Tweens::To([this] { return _tilt; }, [this](float v) { SetTilt(v); }, rotation, duration)
                    .SetEase(Engine::Ease::Linear));
  sequence.AppendInterval(RestSeconds);
  sequence.SetLoops(-1, Engine::LoopType::Restart);
  // The tilt callbacks capture this, so the sequence is tied to the component's lifetime.
  sequence.SetLink(this);
  _sequence = sequence;
}

void TutorialSwipePointer::FitTo(Engine::RectTransform& target) {
  TutorialCanvasItem::FitTo(target);
  if (_image != nullptr) { _image->SetEnabled(true); }
}

void TutorialSwipePointer::OnDisable() {
  _sequence.Kill();
}

void TutorialSwipePointer::OnDestroy() {
  _sequence.Kill();
}
