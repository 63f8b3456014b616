/*
 * Gives panels an entrance animation in two steps: Show sets the starting pose and
 * PlayFadeInAnimation runs from there. A pop-up that calls Show alone stays transparent and tiny.
 */
#include "daily_challenge/ui/DailyChallengePopUpBase.h"

#include "core/board/DeviceMeasurements.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

void DailyChallengePopUpBase::Init() {
  DailyChallengePanelBase::Init();
  // A missing canvas group is added here, so Init has to come before Show for the fade to work.
  _group = GetGameObject()->GetComponent<Engine::UI::CanvasGroup>();
  if (!_group) { _group = GetGameObject()->AddComponent<Engine::UI::CanvasGroup>(); }
}

void DailyChallengePopUpBase::Show() {
  DailyChallengePanelBase::Show();
  if (_group) { _group->SetAlpha(0); }
  GetTransform()->SetLocalScale({0.1f, 0.1f, 1.0f});
  if (auto* rect = GetGameObject()->GetComponent<Engine::RectTransform>()) { rect->SetAnchoredPosition({0, 0}); }
}

// Jumps to the final look, since stopping the tweens alone would leave the pop-up half grown and
// half transparent.
void DailyChallengePopUpBase::KillAnimation() {
  _scaleTween.Kill();
  _fadeTween.Kill();
  if (_group) { _group->SetAlpha(1); }
  GetTransform()->SetLocalScale({1, 1, 1});
}

// Stops both tweens first, so that a restart does not have two of them driving the same value.
void DailyChallengePopUpBase::PlayFadeInAnimation(float scale) {
  _scaleTween.Kill();
  _fadeTween.Kill();
  _scaleTween =
      Engine::Tweens::Scale(*GetTransform(), scale, scaleAnimDuration).SetEase(Engine::Ease::OutBack).SetLink(this);
  if (_group) { _fadeTween = Engine::Tweens::Fade(*_group, 1.0f, fadeAnimDuration).SetLink(this); }
}

bool DailyChallengePopUpBase::IsAndroidLandscapePhone() {
  return DeviceMeasurements::IsAndroid() && !DeviceMeasurements::IsTablet() && DeviceMeasurements::IsLandscape();
}
