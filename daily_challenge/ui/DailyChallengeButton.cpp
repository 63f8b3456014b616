/*
 * Paints the daily button, selects one of two tweened attention animations and plays or rewinds it
 * on request. SetButtonStyle has to run first, because it sets the selected animation and until
 * then PlayAnimation and ResetAnimation do nothing. Both animations keep their running sequence in
 * a member, so a new play or a change of style can kill the old run and put the cup back at rest.
 */
#include "daily_challenge/ui/DailyChallengeButton.h"

#include "daily_challenge/DailyChallengeManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>

void DailyChallengeButtonBounceAnimation::ResetAnimation() {
  // The kill comes before the move, since a sequence still running would overwrite the rest
  // position on its next step.
  _sequence.Kill();
  if (cupBackground) { cupBackground->SetAnchoredPosition({0, 0}); }
}

void DailyChallengeButtonBounceAnimation::PlayAnimation() {
  ResetAnimation();
  // The reset above has already happened, so a bounce count of zero still ends an earlier run and
  // leaves the cup at rest.
  if (!cupBackground || _bounceCount <= 0) { return; }
  Engine::Sequence s = Engine::Tweens::NewSequence();
  float height = _moveHeight;
  float duration = _bounceDuration;
  for (int i = 0; i < _bounceCount; ++i) {
    s.Append(Engine::Tweens::AnchorPos(*cupBackground, {0, height}, duration));
    s.Append(Engine::Tweens::AnchorPos(*cupBackground, {0, 0}, duration).SetEase(Engine::Ease::InQuad));
    // Damping applies after both halves of a hop, so up and down take equal time. With the
    // defaults the heights are 14, 8.4 and 5.04, and the times each way are 0.18, 0.144 and 0.1152
    // seconds.
    height *= _heightDampAmount;
    duration *= _durationDampAmount;
  }
  _sequence = s;
}

void DailyChallengeButtonKingAnimation::ResetAnimation() {
  _sequence.Kill();
  if (cupBackground) {
    // A run killed midway may have left the cup hidden, raised or turned, so visibility, position
    // and angle are all restored.
    cupBackground->GetGameObject()->SetActive(true);
    cupBackground->SetAnchoredPosition({0, 0});
    cupBackground->GetTransform()->SetLocalEulerAngles({0, 0, 0});
  }
  if (plainBackground) { plainBackground->GetGameObject()->SetActive(false); }
}

void DailyChallengeButtonKingAnimation::PlayAnimation() {
  ResetAnimation();
  if (!cupBackground) { return; }
  Engine::RectTransform* cup = cupBackground;
  Engine::RectTransform* plain = plainBackground;
  const Engine::Vector3 turn{0, 90, 0};
  Engine::Sequence s = Engine::Tweens::NewSequence();
  s.Append(Engine::Tweens::AnchorPos(*cup, {0, _moveHeight}, _moveUpDuration).SetEase(Engine::Ease::OutSine));
  // The delay makes the turn end together with the rise: 0.25 - 0.15 starts it at 0.10 s and ends
  // it at 0.25 s. The rise must therefore last at least as long as the turn.
  s.Join(Engine::Tweens::LocalRotate(*cup->GetTransform(), turn, _rotateDuration)
             .SetDelay(_moveUpDuration - _rotateDuration)
             .OnComplete([cup, plain, this] {
               if (!plain) { return; }
               // The faces swap while edge-on at 90 degrees, which hides the change. The plain
               // face takes over the cup's height and angle so that the motion carries on.
               cup->GetGameObject()->SetActive(false);
               plain->GetGameObject()->SetActive(true);
               plain->SetAnchoredPosition({0, _moveHeight});
               plain->GetTransform()->SetLocalEulerAngles({0, 90, 0});
             }));
  if (plain) {
    s.Append(Engine::Tweens::LocalRotate(*plain->GetTransform(), {0, 0, 0}, _rotateDuration));
    s.AppendInterval(_holdDuration);
    s.Append(Engine::Tweens::LocalRotate(*plain->GetTransform(), turn, _rotateDuration).OnComplete([cup, plain] {
      plain->GetGameObject()->SetActive(false);
      cup->GetGameObject()->SetActive(true);
    }));
  }
  // The cup is still at 90 degrees from its first turn, so it opens from edge-on while it sinks.
  // Without a plain face it simply turns away and back.
  s.Append(Engine::Tweens::LocalRotate(*cup->GetTransform(), {0, 0, 0}, _rotateDuration));
  s.Join(Engine::Tweens::AnchorPos(*cup, {0, 0}, _moveDownDuration).SetEase(Engine::Ease::InSine));
  _sequence = s;
}

void DailyChallengeButton::DescribeReferences(Engine::References& refs) {
  refs.Required("_buttonCupBackgroundImage", _buttonCupBackgroundImage);
  refs.Required("_buttonPlainBackgroundImage", _buttonPlainBackgroundImage);
  refs.Required("_notificationIcon", _notificationIcon);
}

void DailyChallengeButton::UpdateNotificationImage() {
  if (_notificationIcon) {
    _notificationIcon->SetActive(DailyChallengeManager::Instance().IsDailyButtonNotificationAvailable());
  }
}

void DailyChallengeButton::SetButtonStyle(ButtonStyle style, AnimationStyle animation) {
  Engine::Color color;
  switch (style) {
    case ButtonStyle::None:
    case ButtonStyle::Orange:
      color = _orangeColor;
      break;
    case ButtonStyle::Yellow:
      color = _yellowColor;
      break;
    default:
      // Thrown before any image or animation is touched, so an unknown style leaves the button as
      // it was.
      throw std::out_of_range("style");
  }
  for (Engine::UI::Image* image : {_buttonCupBackgroundImage, _buttonPlainBackgroundImage}) {
    if (image) { image->SetColor(color); }
  }
  // The old animation is rewound before the pointer moves on, because afterwards ResetAnimation
  // would reach only the new one.
  if (_animation) { _animation->ResetAnimation(); }
  // Anything but King selects the bounce, including AnimationStyle::None.
  _animation = animation == AnimationStyle::King ? static_cast<IDailyChallengeButtonAnimation*>(&_kingAnimation)
                                                 : &_bounceAnimation;
}

void DailyChallengeButton::PlayAnimation() {
  if (_animation) { _animation->PlayAnimation(); }
}

void DailyChallengeButton::ResetAnimation() {
  if (_animation) { _animation->ResetAnimation(); }
}

Engine::Vector2 DailyChallengeButton::GetRelativeAnchoredPosition(const Engine::RectTransform& rect) const {
  auto* own = GetGameObject()->GetComponent<Engine::RectTransform>();
  if (!own) { return {0, 0}; }
  const Engine::Rect mine = own->WorldRect();
  const Engine::Rect theirs = rect.WorldRect();
  // Subtracts the centres of the two world rectangles. If this one starts at x 100 with width 40
  // and the other at 0 with width 200, x is 120 - 100 = 20. A button without a RectTransform gives
  // (0, 0), the same result as matching centres.
  return {mine.x + mine.width / 2 - (theirs.x + theirs.width / 2),
          mine.y + mine.height / 2 - (theirs.y + theirs.height / 2)};
}
