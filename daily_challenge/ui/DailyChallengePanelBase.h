#pragma once

#include "core/platform/IBackButtonHandler.h"
#include "daily_challenge/ui/DailyChallengePanelType.h"
#include "engine/math/Color.h"
#include "engine/runtime/Component.h"
#include "engine/tween/Tween.h"

namespace Engine::UI {
class Image;
}
class BackButtonHandler;
class DailyChallengeCanvas;

// A full-screen panel of the daily-challenge canvas. The panel's object lies inside its tint, so
// the tint's object being off hides the whole panel; the tint fades in when the panel opens and out
// after it closed, while the panel itself switches at once.
class DailyChallengePanelBase : public Engine::Component, public IBackButtonHandler {
 public:
  void DescribeReferences(Engine::References& refs) override;
  // Scene values.
  Engine::UI::Image* TintImage = nullptr;
  Engine::Color tintColor{0, 0, 0, 0.6f};
  DailyChallengePanelType panelType = DailyChallengePanelType::None;
  BackButtonHandler* backButtonHandler = nullptr;
  Engine::GameObject* backgroundImage = nullptr;

  // Finds the host canvas among the parents.
  virtual void Init();
  virtual void Show();
  virtual void Hide();
  void HandleBackButton() override {}

  // Switches the tint, and with it the panel, without fades.
  void QuickHide(bool hide);
  bool IsActive() const { return IsActiveAndEnabled(); }
  DailyChallengePanelType PanelType() const { return panelType; }
  DailyChallengeCanvas* Canvas() const { return _canvas; }

 protected:
  void RegisterBack();
  void UnregisterBack();

  DailyChallengeCanvas* _canvas = nullptr;
  Engine::Tween _tintFadeTweener;

 private:
  float tintFadeAnimDuration = 0.3f;
};
