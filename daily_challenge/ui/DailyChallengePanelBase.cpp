/*
 * Opens and closes a panel together with the tint around it. Show and Hide share one tint tween
 * and stop it before starting the next, so that quick switching leaves one fade running. The
 * panel's object switches at once in both directions, and the canvas is asked to check its banner
 * afterwards.
 */
#include "daily_challenge/ui/DailyChallengePanelBase.h"

#include "core/platform/BackButtonHandler.h"
#include "daily_challenge/ui/DailyChallengeCanvas.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

void DailyChallengePanelBase::DescribeReferences(Engine::References& refs) {
  refs.Required("TintImage", TintImage);
  refs.Required("backButtonHandler", backButtonHandler);
  refs.Required("backgroundImage", backgroundImage);
}

void DailyChallengePanelBase::Init() {
  _canvas = GetGameObject()->GetComponentInParent<DailyChallengeCanvas>();
  if (!_canvas) {
    // Inactive parents are not searched by the engine's lookup; walk them by hand.
    for (Engine::GameObject* o = GetGameObject()->Parent(); o && !_canvas; o = o->Parent()) {
      _canvas = o->GetComponent<DailyChallengeCanvas>();
    }
  }
}

void DailyChallengePanelBase::Show() {
  if (TintImage) {
    Engine::GameObject* tint = TintImage->GetGameObject();
    tint->GetTransform()->SetAsLastSibling();
    tint->SetActive(true);
  }
  if (backgroundImage) { backgroundImage->SetActive(true); }
  // A fade-out left over from Hide would end by switching the tint off, and the reopened panel
  // with it.
  _tintFadeTweener.Kill();
  if (TintImage) {
    _tintFadeTweener = Engine::Tweens::ColorTo(*TintImage, tintColor, tintFadeAnimDuration).SetLink(TintImage);
  }
  GetGameObject()->SetActive(true);
  if (_canvas) { _canvas->CheckBannerStatus(); }
}

void DailyChallengePanelBase::Hide() {
  _tintFadeTweener.Kill();
  if (backgroundImage) { backgroundImage->SetActive(false); }
  // A panel hidden while its tint is already off needs no fade. Otherwise only the alpha goes to
  // 0, and the tint's object goes off once the fade is complete.
  if (TintImage && TintImage->GetGameObject()->ActiveSelf()) {
    Engine::UI::Image* tint = TintImage;
    Engine::Color clear = tint->GetColor();
    clear.a = 0;
    _tintFadeTweener = Engine::Tweens::ColorTo(*tint, clear, tintFadeAnimDuration).SetLink(tint).OnComplete([tint] {
      tint->GetGameObject()->SetActive(false);
    });
  }
  GetGameObject()->SetActive(false);
  if (_canvas) { _canvas->CheckBannerStatus(); }
}

// The panel's own active flag stays as it was, so QuickHide(false) brings back a panel that was
// open.
void DailyChallengePanelBase::QuickHide(bool hide) {
  if (TintImage) { TintImage->GetGameObject()->SetActive(!hide); }
}

void DailyChallengePanelBase::RegisterBack() {
  if (backButtonHandler) { backButtonHandler->Register(this); }
}

void DailyChallengePanelBase::UnregisterBack() {
  if (backButtonHandler) { backButtonHandler->Unregister(this); }
}
