/*
 * Places a copy of a gained amount over the tail of the reference text, then runs one tween
 * sequence that scales, lifts and fades it. Play can be called again while a run is in progress;
 * it resets scale and colour and replaces the sequence. Stop ends the run and hides the object.
 */
#include "ads/offers/DoubleUpTextAnimation.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void DoubleUpTextAnimation::DescribeReferences(Engine::References& refs) {
  refs.Required("referenceText", referenceText);
  refs.Required("targetText", targetText);
}

void DoubleUpTextAnimation::Play(const std::string& s) {
  GetGameObject()->SetActive(true);
  auto* self = GetGameObject()->GetComponent<Engine::RectTransform>();
  if (self && referenceText) {
    // The reference is laid out by characters of equal share: the span of its last characters.
    auto* reference = referenceText->GetGameObject()->GetComponent<Engine::RectTransform>();
    // At least 1, so that an empty reference text does not divide by zero below.
    const std::size_t length = std::max<std::size_t>(referenceText->GetText().size(), 1);
    // An amount longer than the reference is held to the full reference width.
    const std::size_t tail = std::min(s.size(), length);
    if (reference) {
      const float width = reference->GetRect().width;
      const float left = reference->AnchoredPosition().x - width * 0.5f;
      const float share = width / static_cast<float>(length);
      const float start = left + share * static_cast<float>(length - tail);
      // The centre of the tail. For "1250" with width 200 at x 0 and an amount of "50", a share is
      // 50, the tail starts at 0 and ends at 100, so x becomes 50.
      self->SetAnchoredPosition({(start + left + width) * 0.5f, 0.0f});
    }
  }
  if (!targetText) { return; }
  targetText->SetText("+" + s);
  Engine::Transform* text = targetText->GetGameObject()->GetTransform();
  text->SetLocalScale({0, 0, 0});
  // A finished run leaves the text at alpha 0, so the colour has to be restored.
  targetText->SetColor(initialColor);
  _sequence.Kill();
  _sequence = Engine::Tweens::NewSequence();
  _sequence.Append(Engine::Tweens::Scale(*text, bounceScale, bounceDuration));
  _sequence.Join(Engine::Tweens::LocalMoveY(*text, fadeMoveHeight, fadeDuration));
  _sequence.Append(Engine::Tweens::ColorTo(*targetText, initialColor.WithAlpha(0.0f), fadeDuration * 0.5f));
  _sequence.SetLink(this);
}

void DoubleUpTextAnimation::Stop() {
  _sequence.Kill();
  GetGameObject()->SetActive(false);
}
