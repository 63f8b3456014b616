#pragma once

#include "core/board/BusListeners.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Label;
class CanvasGroup;
class Slider;
}  // namespace UI
}  // namespace Engine

// The prize picture of the progress screen: a radial fill and a percentage that count up, with
// particles carried along the fill's edge by two sliders, and the shake and fade-out of a
// completed prize. One for decks, one for backgrounds.
class WinOfferProgressItem : public Engine::Component {
 public:
  WinOfferProgressItem() = default;
  WinOfferProgressItem(const WinOfferProgressItem&) = default;

  // Scene data.
  Engine::Handle<Engine::UI::Image> fillImage;
  Engine::Handle<Engine::UI::Label> percentageText;
  Engine::Handle<Engine::UI::CanvasGroup> canvasGroup;
  float fillSpeed = 2.0f;  // seconds for the whole bar
  float textFadeOutDuration = 0.2f;
  Engine::Handle<Engine::UI::Slider> mainSlider;
  Engine::Handle<Engine::UI::Slider> subSlider;
  Engine::Handle<Engine::GameObject> mainParticles;
  Engine::Handle<Engine::GameObject> subParticles;
  Engine::Handle<Engine::UI::CanvasGroup> particleGroup;
  Engine::Handle<Engine::UI::CanvasGroup> subParticleGroup;

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void OnDestroy() override;

  Engine::Sequence GetFillSequence(float initialAmount, float targetAmount, float duration);
  Engine::Sequence GetShakeSequence();
  Engine::Sequence GetFadeOutSequence();
  Engine::Tween Fill(float initial, float target);

  float PercentageValue() const { return _percentage; }

 private:
  Engine::Tween TextAnimation(float initial, float target);
  Engine::Tween ParticleAnimation(Engine::UI::Slider* slider, Engine::GameObject* particles, float initial,
                                  float target, bool enableOnStart);
  Engine::Sequence ShakeAnimation(float duration, int shakeCount, float angle, bool useDamping);
  void OnOrientationChanged();
  float CountUpSeconds(float initial, float target) const { return (target - initial) * fillSpeed; }

  float shakeDuration = 0.5f;
  int shakeCount = 6;
  float shakeStrength = 8.0f;
  float shakeScaleInDuration = 0.2f;
  float shakeScaleInAmount = 1.1f;
  float imageFadeOutDuration = 0.3f;
  float fadeOutScaleOutDuration = 0.3f;
  float fadeOutScaleOutAmount = 1.4f;
  float particleFadeDuration = 0.3f;

  BusListeners _listeners;
  float _percentage = 0.0f;
};
