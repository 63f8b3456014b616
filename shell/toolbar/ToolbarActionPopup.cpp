/*
 * Runs the toolbar's action bubble from showing to closing. Both `ShowPopup` overloads fill the
 * texts, choose the controls and go through `PresentPopup`, which places the bubble, starts the
 * fades, registers for the back button and holds the stopwatch. The ways out meet in
 * `DismissPopup`, whose last step hides the objects, frees the anchor button and runs the pending
 * callback. `_content` links a showing to the later taps, which read it to choose their messages
 * and analytics.
 */
#include "shell/toolbar/ToolbarActionPopup.h"

#include "ads/AdSdkHelper.h"
#include "core/aids/HintManager.h"
#include "core/aids/ShuffleManager.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireStopwatch.h"
#include "core/platform/BackButtonHandler.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "operations/QTrackEvents.h"
#include "shell/toolbar/ToolbarPopupPlacement.h"
#include "shell/toolbar/UpperTranslation.h"
#include "ui/RewardedAdButton.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

using Engine::Localization;
using Engine::Tweens;
using Content = ToolbarActionPopupContent;
using Blocker = SolitaireStopwatch::StopwatchBlocker;

// Null when the component is null or its object has no group; callers then skip the fade.
Engine::UI::CanvasGroup* GroupOf(Engine::Component* c) {
  return c ? c->GetGameObject()->GetComponent<Engine::UI::CanvasGroup>() : nullptr;
}

// The aid the offer is about, for analytics: its type and what is left of it.
bool AidOf(Content content, std::string& type, std::int64_t& left) {
  // Only the two aids have a count. For other contents the outputs stay untouched and the false
  // result keeps the callers from sending analytics.
  if (content == Content::Hint) {
    type = "hint";
    left = HintManager::Instance().GetRemainingHintAmount();
    return true;
  }
  if (content == Content::Shuffle) {
    type = "shuffle";
    left = ShuffleManager::Instance().GetRemainingShuffleAmount();
    return true;
  }
  return false;
}

}  // namespace

namespace {
// The popup hides its own object between showings, where a look-up by tag no longer finds it.
Engine::Handle<ToolbarActionPopup>& Cached() {
  static Engine::Handle<ToolbarActionPopup> cached;
  return cached;
}
}  // namespace

ToolbarActionPopup* ToolbarActionPopup::Main() {
  // The handle is filled in `Awake`, so the search by tag serves calls made before that or after
  // the handle has become empty. Its result is returned without being cached.
  if (Engine::Handle<ToolbarActionPopup>& cached = Cached()) { return cached.Get(); }
  Engine::GameObject* object = Engine::GameObject::FindWithTag(Tag);
  return object ? object->GetComponent<ToolbarActionPopup>() : nullptr;
}

void ToolbarActionPopup::DescribeReferences(Engine::References& refs) {
  refs.Required("_container", _container);
  refs.Required("_containerBackground", _containerBackground);
  refs.Required("_titleText", _titleText);
  refs.Required("_actionButtonText", _actionButtonText);
  refs.Required("_contentText", _contentText);
  refs.Required("_arrowDownRectTransform", _arrowDownRectTransform);
  refs.Required("_hintRectTransform", _hintRectTransform);
  refs.Required("_shuffleRectTransform", _shuffleRectTransform);
  refs.Required("_settingRectTransform", _settingRectTransform);
  refs.Required("_backButtonHandler", _backButtonHandler);
  refs.Required("_safeAreaCanvas", _safeAreaCanvas);
  refs.Required("_rewardedAdButton", _rewardedAdButton);
  refs.Required("_actionButton", _actionButton);
}

void ToolbarActionPopup::Awake() {
  Cached() = this;
  // The lift is added to the current position, so it belongs in one-time setup and not in each
  // showing.
  ToolbarPopupPlacement::LiftAboveBottomInset(GetGameObject(), _safeAreaCanvas.Get());
  _listeners.Add(SolitaireMessengerEvents::OrientationChanged,
                 Callback<SolitaireOrientation>(this, &ToolbarActionPopup::OnOrientationChanged));
  // A popup already shown before it wakes keeps its container visible.
  if (!_shown && _container) { _container->SetActive(false); }
}

void ToolbarActionPopup::OnDestroy() {
  _listeners.RemoveAll();
}

ToolbarActionPopup::Texts ToolbarActionPopup::TextsFor(Content content, const std::string& callerText) {
  // Builds an aid's body text by formatting the shared translation with two arguments, the gift
  // per video and the aid's name. With a gift of 3 for "Hint", the arguments are "3" and the
  // result of `UpperTranslation("Hint")`. The caller's text plays no part in these offers.
  auto offer = [](int gift, const char* aid) {
    return Localization::FormatText(Localization::Translate("ActionPopupContentF"),
                                    {std::to_string(gift), UpperTranslation(aid)});
  };
  switch (content) {
    case Content::Hint:
      return {Localization::Translate("AreYouStuck"), Localization::Translate("Watch"),
              offer(HintManager::Instance().GiftAmountPerAd(), "Hint")};
    case Content::Shuffle:
      return {Localization::Translate("AreYouStuck"), Localization::Translate("Watch"),
              offer(ShuffleManager::Instance().GiftAmountPerAd(), "Shuffle")};
    case Content::DeckNewItem:
      return {UpperTranslation("DCNewDecks"), Localization::Translate("TryNow"), callerText};
    case Content::BackgroundNewItem:
      return {UpperTranslation("BackgroundCustomizationFirstTime"), Localization::Translate("TryNow"), callerText};
    case Content::DeckDrained:
      return {UpperTranslation("DCDeckDurability"), Localization::Translate("GoNow"), callerText};
    case Content::BackgroundDrained:
      return {UpperTranslation("BackgroundCustomizationDrained"), Localization::Translate("GoNow"), callerText};
  }
  // Reached only by a value outside the enum; all three texts are then empty.
  return {};
}

void ToolbarActionPopup::UpdateContentText(Content content, const std::string& text) {
  int v = static_cast<int>(content);
  // 0 to 5 is the whole enum, `Hint` to `BackgroundDrained`. Outside it only the body is blanked,
  // while title and button text stay as they were. A new content needs this bound raised as well
  // as a case in `TextsFor`.
  if (v < 0 || v > 5) {
    if (_contentText) { _contentText->SetText(""); }
    return;
  }
  Texts texts = TextsFor(content, text);
  if (_titleText) { _titleText->SetText(texts.title); }
  if (_actionButtonText) { _actionButtonText->SetText(texts.action); }
  if (_contentText) { _contentText->SetText(texts.content); }
}

void ToolbarActionPopup::ShowPopup(Content content) {
  // A notice this offer replaces is done with; its action no longer belongs on the button.
  RunCallback();
  _buttonAction = nullptr;
  if (_actionButton) { _actionButton->OnClick().RemoveAllListeners(); }
  _content = content;
  UpdateContentText(content, {});
  ShowControls(content);
  PresentPopup(content);
  if (_rewardedAdButton) {
    _rewardedAdButton->UpdateAdButtonState();
    // The control may still read "Renew" from a worn-out notice.
    _rewardedAdButton->SetWatchText(Localization::Translate("Watch"));
  }
  std::string type;
  std::int64_t left = 0;
  if (AidOf(content, type, left)) { QTrackEvents::SendPopupSeen(type, left); }
}

void ToolbarActionPopup::ShowPopup(Content content, const std::string& contentText, std::function<void()> callback,
                                   std::function<void()> buttonAction) {
  // The notice being replaced is done with: its callback runs now rather than never.
  RunCallback();
  _callback = std::move(callback);
  _content = content;
  UpdateContentText(content, contentText);
  ShowControls(content);
  PresentPopup(content);
  if (_callback && _actionButton) {
    _buttonAction = std::move(buttonAction);
    // Listeners add up on the button. One left from an earlier notice would also read the current
    // `_buttonAction`, so a single tap would run the action twice.
    _actionButton->OnClick().RemoveAllListeners();
    _actionButton->OnClick().AddListener([this] {
      // The action runs before the dismissal begins, so a close callback follows it.
      if (_buttonAction) { _buttonAction(); }
      DismissPopup(true);
    });
  }
  if (_rewardedAdButton) {
    _rewardedAdButton->UpdateAdButtonState();
    _rewardedAdButton->SetWatchText(Localization::Translate("Renew"));
  }
}

void ToolbarActionPopup::ShowControls(Content content) {
  // `Hint` sets both flags, so only the video control shows. `DeckDrained` sets `video` alone and
  // shows both controls. `DeckNewItem` sets neither and shows just the action button.
  const bool offer = content == Content::Hint || content == Content::Shuffle;
  const bool video = offer || content == Content::DeckDrained || content == Content::BackgroundDrained;
  if (_rewardedAdButton) { _rewardedAdButton->GetGameObject()->SetActive(video); }
  if (_actionButton) { _actionButton->GetGameObject()->SetActive(!offer || !_rewardedAdButton); }
}

// More than a look-up: it also activates the chosen button copy and deactivates the other two, so
// one copy at most stands above the dimming. Contents other than the two aids point at the
// settings copy.
Engine::RectTransform* ToolbarActionPopup::GetRectTransformForPosition(Content content) {
  Engine::RectTransform* anchor = content == Content::Hint      ? _hintRectTransform.Get()
                                  : content == Content::Shuffle ? _shuffleRectTransform.Get()
                                                                : _settingRectTransform.Get();
  for (Engine::RectTransform* copy :
       {_hintRectTransform.Get(), _shuffleRectTransform.Get(), _settingRectTransform.Get()}) {
    if (copy) { copy->GetGameObject()->SetActive(copy == anchor); }
  }
  return anchor;
}

// Works on the stored `_anchor`, so the order of calls around a change of anchor decides which
// button is affected.
void ToolbarActionPopup::SetAnchorInteractable(bool on) {
  if (!_anchor) { return; }
  if (auto* button = _anchor->GetGameObject()->GetComponent<Engine::UI::Button>()) { button->SetInteractable(on); }
}

void ToolbarActionPopup::PresentPopup(Content content) {
  // Re-presented while a close still fades: that close's callback is not lost with its fade.
  if (!_shown && _popupFade.IsActive()) { RunCallback(); }
  _backgroundFade.Kill();
  _popupFade.Kill();
  _shown = true;
  if (_container) { _container->SetActive(true); }
  GetGameObject()->SetActive(true);
  // The old anchor is enabled before `_anchor` changes, and the new one is disabled after it.
  // Going from `Hint` to `Shuffle` thus frees the hint button and locks the shuffle button; with
  // the change made first, the hint button would stay locked.
  SetAnchorInteractable(true);
  _anchor = GetRectTransformForPosition(content);
  ToolbarPopupPlacement::PointArrowAt(_arrowDownRectTransform.Get(), _anchor.Get(), GetGameObject(), _container.Get());
  SetAnchorInteractable(false);
  // The colour carries the strength of the dimming, about 0.62, while the fade below only brings
  // the group to 1.
  if (_containerBackground) { _containerBackground->SetColor({0, 0, 0, DimmingAlpha}); }
  if (auto* background = GroupOf(_containerBackground.Get())) {
    _backgroundFade = Tweens::Fade(*background, 1.0f, 0.2f).SetLink(this);
  }
  // The dimming takes the first 0.2 seconds; the bubble then fades in from 0.2 to 0.5.
  if (auto* popup = GroupOf(this)) { _popupFade = Tweens::Fade(*popup, 1.0f, 0.3f).SetDelay(0.2f).SetLink(this); }
  if (_backButtonHandler) {
    // Shown again while shown: one registration, not two.
    _backButtonHandler->Unregister(this);
    _backButtonHandler->Register(this);
  }
  ToolbarPopupPlacement::FitWidth(_container.Get(), GetGameObject(), 30.0f);
  SolitaireMessenger::Broadcast<Blocker>(SolitaireMessengerEvents::StopwatchAddBlocker, Blocker::ToolbarAction);
}

void ToolbarActionPopup::RunCallback() {
  // The member is emptied before the call, so the callback cannot run a second time, and a new one
  // that it stores by showing another notice is not wiped afterwards.
  if (std::function<void()> callback = std::exchange(_callback, nullptr)) { callback(); }
}

void ToolbarActionPopup::DismissPopup(bool animation) {
  if (_backButtonHandler) { _backButtonHandler->Unregister(this); }
  // The flag drops when the close starts, not when the fade ends, so a second dismissal during the
  // fade does not start another one.
  bool wasShown = std::exchange(_shown, false);
  if (wasShown) {
    float d = animation ? 0.2f : 0.0f;
    // The order matters: hiding and freeing the anchor come before the callback. A callback may
    // show the next notice, and steps run after it would hide that notice and unlock its button.
    auto closed = [this] {
      if (_container) { _container->SetActive(false); }
      GetGameObject()->SetActive(false);
      SetAnchorInteractable(true);
      // The fade has ended: a notice the callback brings up at once is a new one, not a re-presented
      // close whose callback is still owed.
      _popupFade = {};
      RunCallback();
    };
    _backgroundFade.Kill();
    if (auto* background = GroupOf(_containerBackground.Get())) {
      _backgroundFade = Tweens::Fade(*background, 0.0f, d).SetLink(this);
    }
    _popupFade.Kill();
    if (auto* popup = GroupOf(this)) {
      // A zero-length fade after a delay: the bubble stays up while the dimming fades for 0.2
      // seconds, then vanishes and `closed` runs. Without animation both times are 0.
      _popupFade = Tweens::Fade(*popup, 0.0f, 0.0f).SetDelay(d).SetLink(this).OnComplete(closed);
    } else {
      // Without a group there is no fade to wait for, so the close finishes within this call.
      closed();
    }
  }
  // Sent as soon as the close starts, so the clock's hold does not last through the fade.
  SolitaireMessenger::Broadcast<Blocker>(SolitaireMessengerEvents::StopwatchRemoveBlocker, Blocker::ToolbarAction);
}

void ToolbarActionPopup::OnOrientationChanged(SolitaireOrientation) {
  DismissPopup(false);
}

void ToolbarActionPopup::HandleBackButton() {
  DismissPopup(true);
}

void ToolbarActionPopup::CloseButtonTapped() {
  DismissPopup(true);
  std::string type;
  std::int64_t left = 0;
  // Only the close button reports a rejection; the back button and a change of orientation close
  // the offer without one.
  if (AidOf(_content, type, left)) { QTrackEvents::SendPopupRejected(type, left); }
}

void ToolbarActionPopup::ActionButtonTapped() {
  // With a rewarded ad ready the popup closes without animation; otherwise it fades out.
  // `DismissPopup` does not reset `_content`, which the switch below reads.
  DismissPopup(!AdSdkHelper::IsRewardedAdReady(false));
  switch (_content) {
    case Content::Hint:
      HintManager::Instance().DidShowAdPopup();
      SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::HintActionPopupWatchAd);
      // The remaining amount is read after the broadcast, so it includes whatever the listeners
      // changed during it.
      QTrackEvents::SendPopupAccepted("hint", HintManager::Instance().GetRemainingHintAmount());
      break;
    case Content::Shuffle:
      ShuffleManager::Instance().DidShowAdPopup();
      SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::ShuffleActionPopupWatchAd);
      QTrackEvents::SendPopupAccepted("shuffle", ShuffleManager::Instance().GetRemainingShuffleAmount());
      break;
    case Content::DeckDrained:
      SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::DeckCustomizationActionPopupWatchAd);
      break;
    case Content::BackgroundDrained:
      SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::BackgroundCustomizationActionPopupWatchAd);
      break;
    // These notices have no video to announce, so the dismissal above is all that happens.
    case Content::DeckNewItem:
    case Content::BackgroundNewItem:
      break;
  }
}
