/*
 * Presents the won prize, offers to double its uses for a rewarded video, and closes through the
 * use or close button. Show takes the manager's current item into _prize, and the later steps work
 * from that. When the double-up event arrives, a delayed routine counts the shown uses up to twice
 * their number. Both buttons end in Hide, which moves the end flow on, tells the canvas through
 * OnHide and fades this screen out. Show and Hide both stop the count-up, so it doesn't run on
 * into another showing.
 */
#include "ads/offers/WinOfferPrize.h"

#include "ads/WinOfferManager.h"
#include "ads/offers/DoubleUpTextAnimation.h"
#include "ads/offers/WinOfferCoordinator.h"
#include "ads/offers/WinOfferPrizeItem.h"
#include "core/board/DeviceMeasurements.h"
#include "core/board/SolitaireCamera.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "customization/BackgroundCustomizationCoordinator.h"
#include "customization/BackgroundCustomizationManager.h"
#include "customization/DeckCustomizationManager.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/RewardedAdButton.h"

using Events = SolitaireMessengerEvents;
using Engine::Tweens;

// Takes over the scene references and timings only; the listeners, the prize, the tweens and the
// count-up routine are left out, so a copy has no running state and subscribes in its own Awake.
WinOfferPrize::WinOfferPrize(const WinOfferPrize& other)
    : Engine::Component(other),
      titleText(other.titleText),
      nameText(other.nameText),
      durabilityText(other.durabilityText),
      useText(other.useText),
      useButton(other.useButton),
      watchButton(other.watchButton),
      closeButton(other.closeButton),
      deckItem(other.deckItem),
      backgroundItem(other.backgroundItem),
      canvasGroup(other.canvasGroup),
      fadeInDuration(other.fadeInDuration),
      fadeOutDuration(other.fadeOutDuration),
      doubleUpText(other.doubleUpText),
      exitPortrait(other.exitPortrait),
      exitLandscape(other.exitLandscape),
      exitTransform(other.exitTransform),
      panel(other.panel),
      panelLandscape(other.panelLandscape),
      durabilityCountUpDuration(other.durabilityCountUpDuration),
      durabilityBounceScale(other.durabilityBounceScale),
      durabilityBounceDuration(other.durabilityBounceDuration),
      durabilityDelay(other.durabilityDelay),
      closeButtonDelay(other.closeButtonDelay) {}

void WinOfferPrize::DescribeReferences(Engine::References& refs) {
  refs.Required("titleText", titleText);
  refs.Required("nameText", nameText);
  refs.Required("durabilityText", durabilityText);
  refs.Required("useText", useText);
  refs.Required("useButton", useButton);
  refs.Required("watchButton", watchButton);
  refs.Required("closeButton", closeButton);
  refs.Required("deckItem", deckItem);
  refs.Required("backgroundItem", backgroundItem);
  refs.Required("canvasGroup", canvasGroup);
  refs.Required("doubleUpText", doubleUpText);
  refs.Required("exitTransform", exitTransform);
  refs.Required("panel", panel);
}

void WinOfferPrize::Awake() {
  _listeners.Add(Events::DoubleUpUsed, Callback<>(this, &WinOfferPrize::OnDoubleUpUsed));
  // Covers a turn of the device while the screen is open; Show makes the first placement through
  // the same method.
  _listeners.Add(Events::OrientationChanged, Callback<SolitaireOrientation>(this, &WinOfferPrize::UpdatePositions));
  if (titleText) { titleText->SetText(Engine::Localization::Translate("WinOfferPrize_WinningOffer")); }
  if (useText) { useText->SetText(Engine::Localization::Translate("DCUse")); }
  if (watchButton && watchButton->WatchButton) {
    watchButton->WatchButton->OnClick().AddListener([] { WinOfferManager::Instance().StartRewardedAdFlow(); });
  }
  if (closeButton) {
    closeButton->OnClick().AddListener([this] { CloseTapped(); });
  }
  if (useButton) {
    useButton->OnClick().AddListener([this] { UseTapped(); });
  }
}

void WinOfferPrize::Start() {
  if (watchButton) { watchButton->SetWatchText(Engine::Localization::Translate("WinOfferPrize_DoubleUp")); }
}

void WinOfferPrize::OnDestroy() {
  _listeners.RemoveAll();
}

void WinOfferPrize::Show() {
  // Hide ends by deactivating the object, so a later showing has to switch it on again.
  GetGameObject()->SetActive(true);
  if (watchButton) {
    watchButton->GetGameObject()->SetActive(true);
    watchButton->UpdateAdButtonState();
  }
  // Both views are hidden because the kind of prize can differ between showings, and only the
  // matching one is shown again below.
  if (deckItem) { deckItem->Hide(); }
  if (backgroundItem) { backgroundItem->Hide(); }
  if (doubleUpText) { doubleUpText->Stop(); }
  _durabilitySequence.Kill();
  if (_countUp.IsRunning()) { StopRoutine(_countUp); }

  _prize = WinOfferManager::Instance().CurrentItem();
  if (!_prize) { return; }
  _isDeck = _prize->Type == "Deck";
  Engine::Handle<WinOfferPrizeItem> view = _isDeck ? deckItem : backgroundItem;
  // Captures its own copy of the view handle and not this screen, so it works whether the sprite
  // comes at once or later; an empty handle drops the sprite.
  auto showSprite = [view](Engine::Render::SpritePtr sprite) {
    if (view) { view->Show(sprite); }
  };
  if (_isDeck) {
    // A deck with the key "Ocean" asks for the preview "OceanBox", while a background's key is
    // used as it stands.
    DeckCustomizationManager::Instance().GetDeckPreviewSprite(_prize->Key + "Box", showSprite);
  } else {
    BackgroundCustomizationManager::Instance().GetPreviewPerspectiveSprite(_prize->Key, showSprite);
  }
  if (nameText) {
    nameText->SetText(_isDeck ? _prize->Key + " " + Engine::Localization::Translate("DCDeck") : _prize->Key);
  }
  SetDurabilityText(_prize->Durability);
  UpdatePositions(SolitaireCamera::CurrentOrientation);

  if (canvasGroup) { canvasGroup->SetAlpha(0.0f); }
  // A count-up killed in the middle of its bounce leaves the text at an odd size, so the scale is
  // put back to 1.
  if (durabilityText) { durabilityText->GetGameObject()->GetTransform()->SetLocalScale({1, 1, 1}); }
  // Stays hidden until the callback below, which runs once the fade-in and then closeButtonDelay
  // have passed.
  if (closeButton) { closeButton->GetGameObject()->SetActive(false); }
  Engine::Transform* self = GetGameObject()->GetTransform();
  self->SetLocalScale({0, 0, 0});
  _fadeIn.Kill();
  _fadeIn = Tweens::NewSequence();
  // OutBack carries the scale slightly past 1 before it settles. The alpha fade is joined, not
  // appended, so both end together and the close button's delay counts from there.
  _fadeIn.Append(Tweens::Scale(*self, 1.0f, fadeInDuration).SetEase(Engine::Ease::OutBack));
  if (canvasGroup) { _fadeIn.Join(Tweens::Fade(*canvasGroup, 1.0f, fadeInDuration)); }
  _fadeIn.AppendInterval(closeButtonDelay);
  _fadeIn.AppendCallback([this] {
    if (closeButton) { closeButton->GetGameObject()->SetActive(true); }
  });
  _fadeIn.SetLink(this);
  // Comes after the early return above, so a call without a prize doesn't raise the seen count.
  WinOfferManager::Instance().IncreaseSeenCount();
}

void WinOfferPrize::CloseTapped() {
  Hide();
  WinOfferManager::Instance().SendOfferSeenEvent(false);
}

// The choice is applied before Hide, so it is made by the time the next popup is called for.
// Without a background coordinator the selection is skipped and the screen still closes.
void WinOfferPrize::UseTapped() {
  if (_prize) {
    if (_isDeck) {
      DeckCustomizationManager::Instance().SelectDeck(DeckType::Themed, _prize->Key, false);
    } else if (BackgroundCustomizationCoordinator* background = BackgroundCustomizationCoordinator::MainCoordinator()) {
      background->SelectBackground(BackgroundType::Themed, _prize->Key);
    }
  }
  Hide();
  WinOfferManager::Instance().SendOfferSeenEvent(true);
}

void WinOfferPrize::Hide() {
  // Goes ahead of the fade, so the next popup is called for while this screen is still fading out.
  // OnHide then starts the canvas's own fade alongside this one.
  WinOfferCoordinator::ContinueEndFlow();
  OnHide.Invoke();
  if (_countUp.IsRunning()) { StopRoutine(_countUp); }
  _durabilitySequence.Kill();
  if (doubleUpText) { doubleUpText->Stop(); }
  _fadeOut.Kill();
  // With no group to fade, the object goes inactive at once and no sequence is built.
  if (!canvasGroup) {
    GetGameObject()->SetActive(false);
    return;
  }
  _fadeOut = Tweens::NewSequence();
  _fadeOut.Append(Tweens::Fade(*canvasGroup, 0.0f, fadeOutDuration));
  _fadeOut.AppendCallback([this] { GetGameObject()->SetActive(false); });
  _fadeOut.SetLink(this);
}

void WinOfferPrize::UpdatePositions(SolitaireOrientation orientation) {
  // A tablet in landscape counts as portrait here, which also puts the panel back at 0, 0.
  const bool phoneLandscape = orientation == SolitaireOrientation::Landscape && !DeviceMeasurements::IsTablet();
  if (exitTransform) { exitTransform->SetAnchoredPosition(phoneLandscape ? exitLandscape : exitPortrait); }
  if (panel) { panel->SetAnchoredPosition(phoneLandscape ? panelLandscape : Engine::Vector2{0, 0}); }
}

void WinOfferPrize::SetDurabilityText(int amount) {
  if (durabilityText) {
    durabilityText->SetText(Engine::Localization::Translate("DCDurability") + ": " + std::to_string(amount));
  }
}

void WinOfferPrize::OnDoubleUpUsed() {
  // Comes before the activity check, so the button goes even when the screen isn't showing; Show
  // switches it back on for the next prize.
  if (watchButton) { watchButton->GetGameObject()->SetActive(false); }
  if (!GetGameObject()->ActiveInHierarchy()) { return; }
  if (_countUp.IsRunning()) { StopRoutine(_countUp); }
  _countUp = StartRoutine(CountUpAfterDelay());
}

Engine::Routine WinOfferPrize::CountUpAfterDelay() {
  co_yield Engine::WaitForSeconds{durabilityDelay};
  // Read after the wait, so the count starts from the prize held at that moment: 5 uses count from
  // 5 to 10, and no prize gives 0 to 0. Only the text changes here.
  const int durability = _prize ? _prize->Durability : 0;
  DurabilityTextAnimation(static_cast<float>(durability), static_cast<float>(durability * 2),
                          durabilityCountUpDuration);
}

void WinOfferPrize::DurabilityTextAnimation(float initialValue, float targetValue, float duration) {
  _durabilitySequence.Kill();
  // The tween reads its start through the getter below, so the field is set first; otherwise a
  // second count would begin where the last one ended.
  _durability = initialValue;
  _durabilitySequence = Tweens::NewSequence();
  _durabilitySequence.Append(Tweens::To([this] { return _durability; },
                                        [this](float value) {
                                          _durability = value;
                                          // The cast drops the fraction, so 7.5 on the way from 5
                                          // to 10 shows as 7, and 10 appears only when the tween
                                          // reaches its end.
                                          SetDurabilityText(static_cast<int>(value));
                                        },
                                        targetValue, duration)
                                 .SetEase(Engine::Ease::Linear));
  if (durabilityText) {
    Engine::Transform* text = durabilityText->GetGameObject()->GetTransform();
    // The bounce follows the finished count: a quarter-second pause, the scale to
    // durabilityBounceScale, the same pause again, then back to 1.
    _durabilitySequence.AppendInterval(0.25f);
    _durabilitySequence.Append(Tweens::Scale(*text, durabilityBounceScale, durabilityBounceDuration));
    _durabilitySequence.AppendInterval(0.25f);
    _durabilitySequence.Append(Tweens::Scale(*text, 1.0f, durabilityBounceDuration));
  }
  _durabilitySequence.SetLink(this);
}
