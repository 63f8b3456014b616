/*
 * Presents one offer progress as a popup, keeps it current while it is open, and closes it in a
 * way that depends on why it ends. Show stores the progress, fills the panel, activates the object
 * and starts the fade-in; after that, clock ticks and messenger events refresh the countdown, the
 * ad count and the last-chance look. Closing goes through Hide, which fades in place, or
 * HideToButton, which flies the panel to the Settings badge. Both take a callback for the
 * follow-up work, and _progress is not cleared on closing, so those callbacks can still read it.
 */
#include "ads/offers/ExclusiveOfferPopup.h"

#include "ads/AdSdkHelper.h"
#include "ads/offers/CountdownText.h"
#include "ads/offers/ExclusiveOfferCoordinator.h"
#include "ads/offers/ExclusiveOfferManager.h"
#include "ads/offers/OfferTexts.h"
#include "ads/offers/WinOfferPrizeItem.h"
#include "core/board/DeviceMeasurements.h"
#include "core/board/SolitaireCamera.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "core/platform/BackButtonHandler.h"
#include "customization/BackgroundCustomizationManager.h"
#include "customization/DeckCustomizationManager.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/AccessoryBadge.h"
#include "ui/RewardedAdButton.h"

#include <algorithm>
#include <cctype>

using Events = SolitaireMessengerEvents;
using Engine::Tweens;

namespace {

using OfferTexts::Amount;
using OfferTexts::Translate;
using OfferTexts::Upper;

void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
  if (object) { object->SetActive(active); }
}

// Where the popup flies when it closes: the Settings button's badge on the main screen.
Engine::RectTransform* SettingsBadge() {
  for (AccessoryBadge* view : Engine::GameObject::FindObjectsOfType<AccessoryBadge>()) {
    if (view->_accessoryViewType == AccessoryViewType::AccessoryViewTypeSettings) {
      return view->GetGameObject()->GetComponent<Engine::RectTransform>();
    }
  }
  return nullptr;
}

}  // namespace

// Copies the scene fields plus highlightColor and scaleUpDuration, and leaves the run-time state
// at its defaults. A copied _registeredBack of true would make the copy's Show skip its own
// registration, and copied clock ids would let its OnDestroy remove the original's listeners. A
// new scene field has to be added to this list by hand.
ExclusiveOfferPopup::ExclusiveOfferPopup(const ExclusiveOfferPopup& other)
    : Engine::Component(other),
      IBackButtonHandler(other),
      bestValueText(other.bestValueText),
      titleText(other.titleText),
      remainingTimeText(other.remainingTimeText),
      itemNameText(other.itemNameText),
      durabilityText(other.durabilityText),
      lastChanceText(other.lastChanceText),
      countdown(other.countdown),
      watchButton(other.watchButton),
      closeButton(other.closeButton),
      shufflePicture(other.shufflePicture),
      hintPicture(other.hintPicture),
      hintShufflePicture(other.hintShufflePicture),
      deckItem(other.deckItem),
      backgroundItem(other.backgroundItem),
      panelParent(other.panelParent),
      panel(other.panel),
      watchTransform(other.watchTransform),
      watchExpandedPosition(other.watchExpandedPosition),
      watchNormalPosition(other.watchNormalPosition),
      topPadding(other.topPadding),
      normalKing(other.normalKing),
      lastChanceKing(other.lastChanceKing),
      ribbon(other.ribbon),
      tint(other.tint),
      tintAlpha(other.tintAlpha),
      canvasGroup(other.canvasGroup),
      fadeInDuration(other.fadeInDuration),
      fadeOutDuration(other.fadeOutDuration),
      backButtonHandler(other.backButtonHandler),
      highlightColor(other.highlightColor),
      scaleUpDuration(other.scaleUpDuration) {}

void ExclusiveOfferPopup::DescribeReferences(Engine::References& refs) {
  refs.Required("bestValueText", bestValueText);
  refs.Required("titleText", titleText);
  refs.Required("remainingTimeText", remainingTimeText);
  refs.Required("itemNameText", itemNameText);
  refs.Required("durabilityText", durabilityText);
  refs.Required("lastChanceText", lastChanceText);
  refs.Required("countdown", countdown);
  refs.Required("watchButton", watchButton);
  refs.Required("closeButton", closeButton);
  refs.Required("shufflePicture", shufflePicture);
  refs.Required("hintPicture", hintPicture);
  refs.Required("hintShufflePicture", hintShufflePicture);
  refs.Required("deckItem", deckItem);
  refs.Required("backgroundItem", backgroundItem);
  refs.Required("panelParent", panelParent);
  refs.Required("panel", panel);
  refs.Required("watchTransform", watchTransform);
  refs.Required("normalKing", normalKing);
  refs.Required("lastChanceKing", lastChanceKing);
  refs.Required("ribbon", ribbon);
  refs.Required("tint", tint);
  refs.Required("canvasGroup", canvasGroup);
  refs.Required("backButtonHandler", backButtonHandler);
}

void ExclusiveOfferPopup::Awake() {
  using Self = ExclusiveOfferPopup;
  _listeners.Add(Events::ExclusiveOfferProgressesUpdated, Callback<>(this, &Self::OnProgressesUpdated));
  _listeners.Add(Events::RewardedAdLoadStateUpdated, Callback<>(this, &Self::OnRewardedAdStateChanged));
  _listeners.Add(Events::OrientationChanged,
                 Callback<SolitaireOrientation>(this, [this](SolitaireOrientation) { SetPanelTopPadding(); }));
  if (bestValueText) { bestValueText->SetText(Upper(Translate("ExclusiveOffer_BestValue"))); }
  if (titleText) { titleText->SetText(Translate("ExclusiveOffer")); }
  if (lastChanceText) { lastChanceText->SetText(Translate("LastChance")); }
  if (closeButton) {
    closeButton->OnClick().AddListener([this] { CloseTapped(); });
  }
  if (watchButton && watchButton->WatchButton) {
    watchButton->WatchButton->OnClick().AddListener([this] { WatchTapped(); });
  }
}

// ClockUpdate drives the countdown and the last-chance check, and the clock viewer is a predicate
// that tells the coordinator whether the popup is active. OnDestroy needs both returned ids to
// undo this.
void ExclusiveOfferPopup::Start() {
  if (ExclusiveOfferCoordinator* coordinator = ExclusiveOfferCoordinator::MainCoordinator()) {
    _clockListener = coordinator->ClockUpdate.AddListener([this] {
      UpdateRemainingText();
      LastChanceCheck();
    });
    _clockViewer = coordinator->AddClockViewer([this] { return GetGameObject()->ActiveInHierarchy(); });
  }
}

void ExclusiveOfferPopup::OnDestroy() {
  _listeners.RemoveAll();
  if (ExclusiveOfferCoordinator* coordinator = ExclusiveOfferCoordinator::MainCoordinator()) {
    coordinator->ClockUpdate.RemoveListener(_clockListener);
    coordinator->RemoveClockViewer(_clockViewer);
  }
}

// Both halves are needed: _progress outlives closing, so it alone would report a closed popup as
// open. The result stays true during a fade-out or flight, because the object is deactivated only
// in the callback at its end.
bool ExclusiveOfferPopup::IsOpen() const {
  return GetGameObject()->ActiveInHierarchy() && _progress != nullptr;
}

// A null progress is stored and ends the call, so even an active popup then counts as not open.
// Otherwise the varying parts are hidden first and the offer's type turns its own back on, so
// nothing of the previous offer remains.
void ExclusiveOfferPopup::Show(const OfferProgressPtr& progress) {
  _progress = progress;
  if (!_progress) { return; }
  // The flag lets Show run twice without a close in between and still register once; Hide and
  // HideToButton clear it.
  if (backButtonHandler && !_registeredBack) {
    backButtonHandler->Register(this);
    _registeredBack = true;
  }
  SetActive(shufflePicture, false);
  SetActive(hintPicture, false);
  SetActive(hintShufflePicture, false);
  if (deckItem) { deckItem->Hide(); }
  if (backgroundItem) { backgroundItem->Hide(); }
  if (durabilityText) { durabilityText->GetGameObject()->SetActive(false); }
  if (closeButton) { closeButton->GetGameObject()->SetActive(false); }

  const Offer& offer = _progress->Offer;
  // Stands in for a missing item, so an offer with an empty list is not indexed. It is a named
  // object because first may refer to it until the method ends.
  const OfferItem none;
  const OfferItem& first = offer.Items.empty() ? none : offer.Items[0];
  std::string name;
  bool expanded = true;
  switch (offer.Type) {
    case OfferType::Single: {
      const bool shuffle = first.Key == "Shuffle";
      SetActive(shuffle ? shufflePicture : hintPicture, true);
      name = Amount(Translate(shuffle ? "Shuffle" : "Hint"), first.Count);
      break;
    }
    case OfferType::Double: {
      SetActive(hintShufflePicture, true);
      const OfferItem& second = offer.Items.size() > 1 ? offer.Items[1] : none;
      name = Amount(Translate(first.Key), first.Count) + "  +  " + Amount(Translate(second.Key), second.Count);
      break;
    }
    case OfferType::Deck:
    case OfferType::Background: {
      expanded = false;
      const bool deck = offer.Type == OfferType::Deck;
      Engine::Handle<WinOfferPrizeItem> view = deck ? deckItem : backgroundItem;
      // The sprite comes through a callback, so the lambda keeps the prize view's handle and tests
      // it on arrival. Until then the prize item stays hidden.
      auto show = [view](Engine::Render::SpritePtr sprite) {
        if (view) { view->Show(sprite); }
      };
      // A deck preview is asked for under the key with "Box" added, so Ocean becomes OceanBox; a
      // background uses the bare key.
      if (deck) {
        DeckCustomizationManager::Instance().GetDeckPreviewSprite(first.Key + "Box", show);
      } else {
        BackgroundCustomizationManager::Instance().GetPreviewPerspectiveSprite(first.Key, show);
      }
      name = first.Key;
      if (durabilityText) {
        durabilityText->SetText(Translate("DCDurability") + ": " + std::to_string(first.Count));
        durabilityText->GetGameObject()->SetActive(true);
      }
      break;
    }
  }
  if (itemNameText) { itemNameText->SetText(name); }
  if (watchTransform) { watchTransform->SetAnchoredPosition(expanded ? watchExpandedPosition : watchNormalPosition); }

  // Activation has to come before the updates below: UpdateRemainingText returns at once unless
  // IsOpen, which needs an active object. The banner hidden here is brought back by Dismiss,
  // PostAccessories or the expiry branch of OnProgressesUpdated.
  GetGameObject()->SetActive(true);
  SolitaireMessenger::Broadcast<>(Events::ShouldHideBannerAd);
  if (watchButton) { watchButton->UpdateAdButtonState(); }
  UpdateLastChance();
  UpdateAdButtonText();
  UpdateRemainingText();
  SetPanelTopPadding();
  FadeIn();
}

void ExclusiveOfferPopup::UpdateLastChance() {
  const bool last = ExclusiveOfferManager::Instance().IsLastChance(_progress);
  SetActive(lastChanceKing, last);
  SetActive(normalKing, !last);
  SetActive(ribbon, !last);
}

void ExclusiveOfferPopup::UpdateAdButtonText() {
  if (!watchButton || !_progress) { return; }
  watchButton->SetWatchText(std::to_string(_progress->WatchedAdCount) + "/" +
                            std::to_string(_progress->Offer.RequiredAdCount));
}

void ExclusiveOfferPopup::UpdateRemainingText() {
  if (!IsOpen()) { return; }
  const std::int64_t remaining = ExclusiveOfferManager::Instance().GetRemainingDuration(_progress);
  // The highlight starts below the warning duration; the warning second itself is still plain.
  _highlighted = remaining < ExclusiveOfferManager::WarningDuration;
  if (remainingTimeText) {
    remainingTimeText->SetColor(_highlighted ? highlightColor : Engine::Color::White());
    remainingTimeText->SetBold(_highlighted);
  }
  // Clamped for display: a remaining time of -4 is highlighted above but reaches the countdown as
  // 0.
  if (countdown) { countdown->UpdateText(std::max<std::int64_t>(remaining, 0)); }
}

void ExclusiveOfferPopup::SetPanelTopPadding() {
  if (!panel) { return; }
  const bool phoneLandscape =
      SolitaireCamera::CurrentOrientation == SolitaireOrientation::Landscape && !DeviceMeasurements::IsTablet();
  panel->SetAnchoredPosition({0.0f, phoneLandscape ? 0.0f : topPadding});
}

// First undoes what HideToButton leaves behind: a panel scaled to 0.1 at the badge, a
// half-transparent canvas group and an inactive tint. Without this, a popup reopened after a
// flight would start from there.
void ExclusiveOfferPopup::FadeIn() {
  _fadeIn.Kill();
  if (panelParent) {
    panelParent->GetGameObject()->GetTransform()->SetLocalScale({0, 0, 0});
    panelParent->SetAnchoredPosition({0, 0});
  }
  if (canvasGroup) { canvasGroup->SetAlpha(0.0f); }
  if (tint) {
    tint->GetGameObject()->SetActive(true);
    tint->SetAlpha(0.0f);
  }
  if (closeButton) { closeButton->GetGameObject()->SetActive(false); }
  // Scaling and fades start together, and the delay counts from the end of the longest. With the
  // default durations, 0.4 s of scaling outlasts the 0.3 s fades, so the close button appears at
  // 0.4 s plus CloseButtonDelay.
  _fadeIn = Tweens::NewSequence();
  if (panelParent) {
    _fadeIn.Append(Tweens::Scale(*panelParent->GetGameObject()->GetTransform(), 1.0f, scaleUpDuration)
                       .SetEase(Engine::Ease::OutBack));
  }
  if (tint) { _fadeIn.Join(Tweens::Fade(*tint, tintAlpha, fadeInDuration)); }
  if (canvasGroup) { _fadeIn.Join(Tweens::Fade(*canvasGroup, 1.0f, fadeInDuration)); }
  _fadeIn.AppendInterval(ExclusiveOfferManager::Instance().CloseButtonDelay);
  _fadeIn.AppendCallback([this] {
    if (closeButton) { closeButton->GetGameObject()->SetActive(true); }
  });
  _fadeIn.SetLink(this);
}

// Hide fades the same tint and canvas group that a fade-in or flight may still be driving, so all
// three are ended before its own sequence starts. This also drops a pending close button callback.
void ExclusiveOfferPopup::StopAnimations() {
  _fadeIn.Kill();
  _fadeOut.Kill();
  _fly.Kill();
}

void ExclusiveOfferPopup::Hide(std::function<void()> callback) {
  StopAnimations();
  if (backButtonHandler && _registeredBack) {
    backButtonHandler->Unregister(this);
    _registeredBack = false;
  }
  _fadeOut = Tweens::NewSequence();
  if (tint) { _fadeOut.Append(Tweens::Fade(*tint, 0.0f, fadeOutDuration)); }
  if (canvasGroup) { _fadeOut.Join(Tweens::Fade(*canvasGroup, 0.0f, fadeOutDuration)); }
  if (!tint && !canvasGroup) { _fadeOut.AppendInterval(fadeOutDuration); }
  _fadeOut.AppendCallback([this, callback] {
    GetGameObject()->SetActive(false);
    if (callback) { callback(); }
  });
  _fadeOut.SetLink(this);
}

// Unlike Hide, this leaves the object active, so the caller's callback has to deactivate it.
// Without a badge or a panelParent the callback runs before this method returns, so callers must
// not count on a delay.
void ExclusiveOfferPopup::HideToButton(std::function<void()> callback) {
  if (backButtonHandler && _registeredBack) {
    backButtonHandler->Unregister(this);
    _registeredBack = false;
  }
  Engine::RectTransform* badge = SettingsBadge();
  if (!badge || !panelParent) {
    if (callback) { callback(); }
    return;
  }
  _fly.Kill();
  // Corners 0 and 2 are opposite, so their average is the badge's centre: x values of 100 and 180
  // give 140.
  const std::array<Engine::Vector3, 4> corners = badge->GetWorldCorners();
  const Engine::Vector3 target{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f,
                               corners[0].z};
  Engine::Transform* parent = panelParent->GetGameObject()->GetTransform();
  _fly = Tweens::NewSequence();
  _fly.Append(Tweens::Move(*parent, target, 0.5f));
  _fly.Join(Tweens::Scale(*parent, 0.1f, 0.5f));
  if (canvasGroup) { _fly.Join(Tweens::Fade(*canvasGroup, 0.5f, 0.5f)); }
  if (tint) { _fly.Join(Tweens::Fade(*tint, 0.0f, 0.2f)); }
  _fly.AppendCallback([this, callback] {
    if (tint) { tint->GetGameObject()->SetActive(false); }
    if (callback) { callback(); }
  });
  _fly.SetLink(this);
}

// Tied to the close button being shown, so the back key cannot shorten the delay set up in FadeIn.
void ExclusiveOfferPopup::HandleBackButton() {
  if (closeButton && closeButton->GetGameObject()->ActiveSelf()) { CloseTapped(); }
}

// The popup stays open after the tap and reacts through OnProgressesUpdated. Choosing to watch
// also resets the count that Dismiss raises.
void ExclusiveOfferPopup::WatchTapped() {
  if (!_progress) { return; }
  ExclusiveOfferManager& manager = ExclusiveOfferManager::Instance();
  manager.StartRewardedAdFlow(_progress, false);
  manager.ResetDismissCount(_progress);
}

// Only the animation is chosen here: a last chance with a rewarded ad ready fades in place, and
// any other close flies to the badge. Both end in Dismiss.
void ExclusiveOfferPopup::CloseTapped() {
  if (!_progress) { return; }
  if (ExclusiveOfferManager::Instance().IsLastChance(_progress) && AdSdkHelper::IsRewardedAdReady(false)) {
    Hide([this] { Dismiss(); });
    return;
  }
  HideToButton([this] {
    GetGameObject()->SetActive(false);
    Dismiss();
  });
}

// Ends a close made by the player; completed and expired offers do not come through here, so they
// raise no dismiss count. The task is completed last, when the dismissal has already been
// recorded.
void ExclusiveOfferPopup::Dismiss() {
  const OfferProgressPtr progress = _progress;
  ExclusiveOfferManager& manager = ExclusiveOfferManager::Instance();
  SolitaireMessenger::Broadcast<>(Events::ShouldShowBannerAd);
  manager.IncreaseDismissCount(progress);
  manager.CheckLastChanceDismiss(progress);
  manager.SendPopUpEvent(progress, 1);
  CompleteTask();
}

// Static, so PostAccessories can hand it out as a plain function that does not depend on the popup
// object.
void ExclusiveOfferPopup::CompleteTask() {
  if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) {
    queue->TaskCompleted(SolitaireTaskType::ExclusiveOffer);
  }
}

// Completion is tested before expiry, so an offer finished just as its time ran out still delivers
// its reward. One that is expired but in its last chance stays open and only gets a new ad count.
void ExclusiveOfferPopup::OnProgressesUpdated() {
  if (!IsOpen()) { return; }
  ExclusiveOfferManager& manager = ExclusiveOfferManager::Instance();
  if (manager.IsOfferCompleted(_progress)) {
    const bool aids = _progress->Offer.Type == OfferType::Single || _progress->Offer.Type == OfferType::Double;
    if (aids) {
      Hide([this] { PostAccessories(true); });
    } else {
      HideToButton([this] {
        GetGameObject()->SetActive(false);
        PostAccessories(false);
      });
    }
    return;
  }
  if (!manager.IsOfferExpired(_progress) || manager.IsLastChance(_progress)) {
    UpdateAdButtonText();
    return;
  }
  Hide([] {
    SolitaireMessenger::Broadcast<>(Events::ShouldShowBannerAd);
    CompleteTask();
  });
}

// One message per item of the reward; the first one's action ends the popup's turn between games.
void ExclusiveOfferPopup::PostAccessories(bool aidsOffer) {
  if (!_progress) { return; }
  const Offer& offer = _progress->Offer;
  // A Double with two items sends two messages, and only the first carries CompleteTask, so the
  // task is not completed twice. Deck and background offers send at most one. An empty list sends
  // none, and CompleteTask is then called directly so the queue is not left waiting.
  const std::size_t count = aidsOffer ? offer.Items.size() : std::min<std::size_t>(offer.Items.size(), 1);
  for (std::size_t i = 0; i < count; ++i) {
    std::function<void()> action = i == 0 ? std::function<void()>(&ExclusiveOfferPopup::CompleteTask) : [] {};
    SolitaireMessenger::Broadcast<OfferType, std::string, int, std::function<void()>>(
        Events::ExclusiveOfferAccessoryUpdated, offer.Type, offer.Items[i].Key, offer.Items[i].Count, action);
  }
  if (count == 0) { CompleteTask(); }
  SolitaireMessenger::Broadcast<>(Events::ShouldShowBannerAd);
}

void ExclusiveOfferPopup::OnRewardedAdStateChanged() {
  if (IsOpen() && AdSdkHelper::IsRewardedAdReady(false)) { UpdateLastChance(); }
}

// Catches an offer that enters its last chance merely because time passes, with no ad event to
// announce it. Once the last-chance king is active there is nothing left to switch, so later ticks
// stop here.
void ExclusiveOfferPopup::LastChanceCheck() {
  if (!IsOpen() || (lastChanceKing && lastChanceKing->ActiveSelf())) { return; }
  if (AdSdkHelper::IsRewardedAdReady(false)) { UpdateLastChance(); }
}
