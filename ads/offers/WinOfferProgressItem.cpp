/*
 * Builds the tweens of one prize picture and returns them; the caller adds delays, callbacks and
 * the link to its own lifetime. Fill, percentage and both sliders take their duration from
 * CountUpSeconds and run linearly, which keeps the particles on the edge of the fill and the
 * number in step with it. GetFillSequence also resets the look that the shake and the fade-out
 * leave behind, so it has to come first in each showing.
 */
#include "ads/offers/WinOfferProgressItem.h"

#include "core/board/SolitaireOrientation.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

#include <algorithm>
#include <string>

using Engine::Sequence;
using Engine::Tween;
using Engine::Tweens;

void WinOfferProgressItem::DescribeReferences(Engine::References& refs) {
  refs.Required("fillImage", fillImage);
  refs.Required("percentageText", percentageText);
  refs.Required("canvasGroup", canvasGroup);
  refs.Required("mainSlider", mainSlider);
  refs.Required("subSlider", subSlider);
  refs.Required("mainParticles", mainParticles);
  refs.Required("subParticles", subParticles);
  refs.Required("particleGroup", particleGroup);
  refs.Required("subParticleGroup", subParticleGroup);
}

void WinOfferProgressItem::Awake() {
  _listeners.Add(SolitaireMessengerEvents::OrientationChanged,
                 Callback<SolitaireOrientation>(this, [this](SolitaireOrientation) { OnOrientationChanged(); }));
}

void WinOfferProgressItem::OnDestroy() {
  _listeners.RemoveAll();
}

// A particle system restarts when its object is activated again.
void WinOfferProgressItem::OnOrientationChanged() {
  // Only particles that are already on are restarted; those still waiting for their tween stay
  // off.
  if (subParticles && subParticles->ActiveSelf()) {
    subParticles->SetActive(false);
    subParticles->SetActive(true);
  }
}

Sequence WinOfferProgressItem::GetFillSequence(float initial, float target, float duration) {
  // The resets take effect at once, when the sequence is built: a previous completed prize has
  // left the groups and the percentage transparent and the picture enlarged.
  for (Engine::UI::CanvasGroup* group : {canvasGroup.Get(), particleGroup.Get(), subParticleGroup.Get()}) {
    if (group) { group->SetAlpha(1.0f); }
  }
  if (fillImage) { fillImage->SetFillAmount(0.0f); }
  if (percentageText) {
    percentageText->SetColor(Engine::Color::White());
    percentageText->SetText("");
  }
  Engine::Transform* self = GetGameObject()->GetTransform();
  self->SetLocalScale({0, 0, 0});
  Sequence sequence = Tweens::NewSequence();
  // OutBack goes a little past full size and settles back, so the picture pops in.
  sequence.Append(Tweens::Scale(*self, 1.0f, duration).SetEase(Engine::Ease::OutBack));
  // The text is appended, so counting waits for the pop-in; the joined tweens start together with
  // it. From 0.25 to 0.75 at the default fillSpeed of 2, all four last (0.75 - 0.25) * 2 = 1 s.
  sequence.Append(TextAnimation(initial, target));
  sequence.Join(Fill(initial, target));
  sequence.Join(ParticleAnimation(mainSlider.Get(), mainParticles.Get(), initial, target, true));
  sequence.Join(ParticleAnimation(subSlider.Get(), subParticles.Get(), initial, target, false));
  // Only a full picture loses its particles; a partial one keeps them at the edge of its fill.
  if (target >= 1.0f) {
    if (particleGroup) { sequence.Append(Tweens::Fade(*particleGroup, 0.0f, particleFadeDuration)); }
    if (subParticleGroup) { sequence.Join(Tweens::Fade(*subParticleGroup, 0.0f, particleFadeDuration)); }
  }
  return sequence;
}

Tween WinOfferProgressItem::TextAnimation(float initial, float target) {
  // Set while building, so PercentageValue gives the starting value before the tween runs.
  _percentage = initial * 100.0f;
  return Tweens::To([this] { return _percentage; },
                    [this](float value) {
                      _percentage = value;
                      // The cast cuts off the fraction: 66.7 is shown as %66, and %100 appears
                      // only once the value has really reached 100.
                      if (percentageText) { percentageText->SetText("%" + std::to_string(static_cast<int>(value))); }
                    },
                    target * 100.0f, CountUpSeconds(initial, target))
      .SetEase(Engine::Ease::Linear)
      .SetLink(this);
}

Tween WinOfferProgressItem::Fill(float initial, float target) {
  Engine::UI::Image* image = fillImage.Get();
  // The running value is shared by both callbacks and has to outlive this call, so it lives on the
  // heap for as long as the tween keeps them.
  auto amount = std::make_shared<float>(initial);
  return Tweens::To([amount] { return *amount; },
                    [amount, image](float value) {
                      *amount = value;
                      if (image) { image->SetFillAmount(value); }
                    },
                    target, CountUpSeconds(initial, target))
      .SetEase(Engine::Ease::Linear)
      .SetLink(this);
}

Tween WinOfferProgressItem::ParticleAnimation(Engine::UI::Slider* slider, Engine::GameObject* particles, float initial,
                                              float target, bool enableOnStart) {
  // With some progress already made, the main particles (enableOnStart) are visible from the
  // pop-in on. The sub particles, and both kinds at a start of 0, stay off until the tween starts.
  if (particles) { particles->SetActive(initial > 0.0f && enableOnStart); }
  if (slider) { slider->SetValue(initial); }
  Engine::Handle<Engine::UI::Slider> sliderHandle(slider);
  Engine::Handle<Engine::GameObject> particlesHandle(particles);
  auto value = std::make_shared<float>(initial);
  auto activate = [particlesHandle] {
    if (particlesHandle) { particlesHandle->SetActive(true); }
  };
  return Tweens::To([value] { return *value; },
                    [value, sliderHandle](float v) {
                      *value = v;
                      if (sliderHandle) { sliderHandle->SetValue(v); }
                    },
                    target, CountUpSeconds(initial, target))
      .SetEase(Engine::Ease::Linear)
      .OnStart(activate)
      .OnComplete(activate)
      .SetLink(this);
}

Sequence WinOfferProgressItem::GetShakeSequence() {
  Sequence sequence = Tweens::NewSequence();
  Engine::Transform* self = GetGameObject()->GetTransform();
  // The number fades before the picture grows and swings, so it is not shaken along.
  if (percentageText) {
    sequence.Append(Tweens::ColorTo(*percentageText, Engine::Color::White().WithAlpha(0.0f), textFadeOutDuration));
  }
  sequence.Append(Tweens::Scale(*self, shakeScaleInAmount, shakeScaleInDuration));
  sequence.Append(ShakeAnimation(shakeDuration, shakeCount, shakeStrength, false));
  return sequence;
}

// Swings to alternating sides, each swing shorter than the last, then returns upright. With count
// 6, angle 8 and 0.5 s, step is 0.083 s: five swings to 8, -8, 8, -8, 8 take from 0.125 s down to
// 0.069 s, and the return takes 0.042 s, about 0.53 s together. Damping would also shrink the
// angles, the second to -6.7. A count of 1 or less leaves only the return, and the max keeps the
// division valid.
Sequence WinOfferProgressItem::ShakeAnimation(float duration, int count, float angle, bool useDamping) {
  Sequence sequence = Tweens::NewSequence();
  Engine::Transform* self = GetGameObject()->GetTransform();
  const float n = static_cast<float>(std::max(count, 1));
  const float step = duration / n;
  int swing = 0;
  for (int k = count; k >= 2; --k, ++swing) {
    const float factor = useDamping ? static_cast<float>(k) / n : 1.0f;
    const float z = (swing % 2 == 0 ? angle : -angle) * factor;
    sequence.Append(Tweens::LocalRotate(*self, {0, 0, z}, step * (0.5f + static_cast<float>(k) / n)));
  }
  sequence.Append(Tweens::LocalRotate(*self, {0, 0, 0}, step * 0.5f));
  return sequence;
}

Sequence WinOfferProgressItem::GetFadeOutSequence() {
  Sequence sequence = Tweens::NewSequence();
  if (canvasGroup) { sequence.Append(Tweens::Fade(*canvasGroup, 0.0f, imageFadeOutDuration)); }
  // Joined, so the picture grows while it fades.
  sequence.Join(Tweens::Scale(*GetGameObject()->GetTransform(), fadeOutScaleOutAmount, fadeOutScaleOutDuration));
  return sequence;
}
