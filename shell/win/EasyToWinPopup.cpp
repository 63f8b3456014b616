/*
 * Runs a popup that offers extra hands for a rewarded ad, from its fade-in to the release of its
 * place in the task queue. ShowPopup fills in the reward text and hands over to PresentPopup,
 * which activates the objects, starts the fades and registers for the back key. The close control
 * and the back key both go through DismissPopup, which reports to the main queue once the popup is
 * inactive. _shown and _dismissing tell these paths whether the popup is up and whether it is
 * already closing.
 */
#include "shell/win/EasyToWinPopup.h"

#include "ads/AdSdkHelper.h"
#include "core/aids/EasyToWinManager.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "core/platform/BackButtonHandler.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "operations/QTrackEvents.h"
#include "ui/RewardedAdButton.h"

#include <string>

namespace {

using Engine::Localization;
using Engine::Tweens;

Engine::UI::CanvasGroup* GroupOf(Engine::GameObject* object) {
  return object ? object->GetComponent<Engine::UI::CanvasGroup>() : nullptr;
}

}  // namespace

void EasyToWinPopup::DescribeReferences(Engine::References& refs) {
  refs.Required("_container", _container);
  refs.Required("_titleText", _titleText);
  refs.Required("_contentText", _contentText);
  refs.Required("_buttonText", _buttonText);
  refs.Required("_backButtonHandler", _backButtonHandler);
  refs.Required("_rewardedAdButton", _rewardedAdButton);
}

void EasyToWinPopup::Awake() {
  if (_titleText) { _titleText->SetText(Localization::Translate("EasyToWinPopupTitle")); }
  if (_buttonText) { _buttonText->SetText(Localization::Translate("Watch")); }
  // PresentPopup sets _shown before it activates the object, so an Awake triggered by that
  // activation leaves the container alone.
  if (!_shown && _container) { _container->SetActive(false); }
}

void EasyToWinPopup::ShowPopup() {
  if (_contentText) {
    std::string text = Localization::FormatText(Localization::Translate("EasyToWinPopupContentF"),
                                                {std::to_string(EasyToWinManager::Instance().GetReward())});
    _contentText->SetText(text);
  }
  PresentPopup();
}

void EasyToWinPopup::PresentPopup() {
  QTrackEvents::SendPopupSeen("easy_to_win", EasyToWinManager::Instance().RemainingHandAmount());
  _shown = true;
  _dismissing = false;
  // Stops a fade-out still under way, whose completion would deactivate the popup just presented.
  _containerFade.Kill();
  _popupFade.Kill();
  GetGameObject()->SetActive(true);
  if (_container) { _container->SetActive(true); }
  if (auto* group = GroupOf(_container.Get())) { _containerFade = Tweens::Fade(*group, 1.0f, 0.2f).SetLink(this); }
  if (auto* group = GroupOf(GetGameObject())) {
    _popupFade = Tweens::Fade(*group, 1.0f, 0.3f).SetDelay(0.2f).SetLink(this);
  }
  if (_backButtonHandler) {
    // Presented again while shown: one registration, not two.
    _backButtonHandler->Unregister(this);
    _backButtonHandler->Register(this);
  }
  if (_rewardedAdButton) { _rewardedAdButton->UpdateAdButtonState(); }
  auto* container = _container ? _container->GetComponent<Engine::RectTransform>() : nullptr;
  auto* popup = GetGameObject()->GetComponent<Engine::RectTransform>();
  // A container 540 wide against a popup 1080 wide gives a scale of 0.5; a container at least as
  // wide leaves the scale unchanged.
  if (container && popup && container->GetRect().width < popup->SizeDelta().x) {
    float s = container->GetRect().width / popup->SizeDelta().x;
    GetGameObject()->GetTransform()->SetLocalScale({s, s, s});
  }
}

void EasyToWinPopup::OnWatchButtonTapped() {
  QTrackEvents::SendAdWatchClicked("win_popup", std::nullopt, std::nullopt);
  if (!AdSdkHelper::IsRewardedAdReady(true)) {
    QTrackEvents::SendAdNotStarted("win_popup", "Loading", std::nullopt);
    return;
  }
  AdSdkHelper::ShouldShowRewardedAd(RewardedVideoTarget::EasyToWinPopup);
  QTrackEvents::SendAdStarted("win_popup", std::nullopt, std::nullopt);
}

void EasyToWinPopup::OnCloseButtonTapped() {
  DismissPopup(true);
}

void EasyToWinPopup::HandleBackButton() {
  DismissPopup(true);
}

void EasyToWinPopup::DismissPopup(bool animation) {
  // Done ahead of the guard, so the back key is given up at once and not after the fade.
  if (_backButtonHandler) { _backButtonHandler->Unregister(this); }
  // A second close while the first fades (the back key, then the close control) completes nothing more.
  if (!_shown || _dismissing) { return; }
  _dismissing = true;
  float d = animation ? 0.2f : 0.0f;
  auto closed = [this] {
    _shown = false;
    _dismissing = false;
    if (_container) { _container->SetActive(false); }
    GetGameObject()->SetActive(false);
    // The flags are cleared and the object is inactive before the queue hears of it, so whatever
    // the queue does next finds the popup closed.
    if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) {
      queue->TaskCompleted(SolitaireTaskType::EasyToWin);
    }
  };
  _containerFade.Kill();
  if (auto* group = GroupOf(_container.Get())) { _containerFade = Tweens::Fade(*group, 0.0f, d).SetLink(this); }
  _popupFade.Kill();
  if (auto* group = GroupOf(GetGameObject())) {
    // A fade of no length delayed by d: the popup vanishes once the container has had its 0.2
    // seconds to fade, and the completion then runs closed.
    _popupFade = Tweens::Fade(*group, 0.0f, 0.0f).SetDelay(d).SetLink(this).OnComplete(closed);
  } else {
    closed();
  }
}
