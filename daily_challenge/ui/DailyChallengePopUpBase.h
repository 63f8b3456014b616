#pragma once

#include "daily_challenge/ui/DailyChallengePanelBase.h"

namespace Engine::UI {
class CanvasGroup;
}

// A daily-challenge pop-up: it grows from a tenth of its size with an overshoot while it fades in.
class DailyChallengePopUpBase : public DailyChallengePanelBase {
 public:
  void Init() override;
  // Leaves the pop-up transparent, small and centred; the derived pop-up starts the animation.
  void Show() override;
  void KillAnimation();
  void PlayFadeInAnimation(float scale);
  // An Android phone (not a tablet) held in landscape.
  static bool IsAndroidLandscapePhone();

 protected:
  Engine::UI::CanvasGroup* _group = nullptr;
  Engine::Tween _scaleTween;
  Engine::Tween _fadeTween;

 private:
  float scaleAnimDuration = 0.5f;
  float fadeAnimDuration = 0.25f;
};
