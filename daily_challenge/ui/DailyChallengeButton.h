#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class RectTransform;
}
namespace Engine::UI {
class Image;
}

// One attention animation of the home screen's daily button.
class IDailyChallengeButtonAnimation {
 public:
  virtual ~IDailyChallengeButtonAnimation() = default;
  virtual void PlayAnimation() = 0;
  virtual void ResetAnimation() = 0;
};

// The cup hops a few times, each hop lower and quicker than the one before.
class DailyChallengeButtonBounceAnimation : public IDailyChallengeButtonAnimation {
 public:
  Engine::RectTransform* cupBackground = nullptr;
  float _moveHeight = 14.0f;
  float _bounceDuration = 0.18f;
  int _bounceCount = 3;
  float _heightDampAmount = 0.6f;
  float _durationDampAmount = 0.8f;

  void PlayAnimation() override;
  void ResetAnimation() override;

 private:
  Engine::Tween _sequence;
};

// The cup rises, turns edge-on into the plain face and back, and settles again.
class DailyChallengeButtonKingAnimation : public IDailyChallengeButtonAnimation {
 public:
  Engine::RectTransform* cupBackground = nullptr;
  Engine::RectTransform* plainBackground = nullptr;
  float _rotateDuration = 0.15f;
  float _moveUpDuration = 0.25f;
  float _moveDownDuration = 0.25f;
  float _moveHeight = 16.0f;
  float _holdDuration = 0.6f;

  void PlayAnimation() override;
  void ResetAnimation() override;

 private:
  Engine::Tween _sequence;
};

// The home screen's daily-challenge button: its look, its notification dot and its animations.
class DailyChallengeButton : public Engine::Component {
 public:
  void DescribeReferences(Engine::References& refs) override;
  enum class ButtonStyle : int { None = 0, Orange = 1, Yellow = 2 };
  enum class AnimationStyle : int { None = 0, Bounce = 1, King = 2 };

  Engine::UI::Image* _buttonCupBackgroundImage = nullptr;
  Engine::UI::Image* _buttonPlainBackgroundImage = nullptr;
  Engine::Color _orangeColor{1.0f, 0.62f, 0.18f, 1};
  Engine::Color _yellowColor{1.0f, 0.84f, 0.25f, 1};
  Engine::GameObject* _notificationIcon = nullptr;
  DailyChallengeButtonBounceAnimation _bounceAnimation;
  DailyChallengeButtonKingAnimation _kingAnimation;

  void UpdateNotificationImage();
  void SetButtonStyle(ButtonStyle style, AnimationStyle animation);
  void PlayAnimation();
  void ResetAnimation();
  // The button's centre as a local point of `rect`.
  Engine::Vector2 GetRelativeAnchoredPosition(const Engine::RectTransform& rect) const;
  IDailyChallengeButtonAnimation* SelectedAnimation() const { return _animation; }

 private:
  IDailyChallengeButtonAnimation* _animation = nullptr;
};
