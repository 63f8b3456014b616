/*
 * Runs the progress screen from the manager's current item. Show settles the state (completed or
 * not, which picture, how far to fill), and PlayAnimation turns it into several separate sequences
 * timed against each other by delays. For an incomplete prize the chain ends in the pulsing
 * continue text and a touch leads to Hide; for a completed one it ends in OnPrizeShow and the
 * screen switching itself off. OnTouch cuts either chain short by completing the sequences, and
 * Hide resumes the end flow.
 */
#include "ads/offers/WinOfferProgress.h"

#include "ads/WinOfferManager.h"
#include "ads/offers/OfferTexts.h"
#include "ads/offers/WinOfferCanvas.h"
#include "ads/offers/WinOfferCoordinator.h"
#include "ads/offers/WinOfferProgressItem.h"
#include "core/board/DeviceMeasurements.h"
#include "core/board/SolitaireCamera.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/log/Logger.h"
#include "engine/input/Input.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cctype>

using Events = SolitaireMessengerEvents;
using Engine::Tweens;

namespace {

using OfferTexts::Translate;
using OfferTexts::Upper;

void Place(Engine::UI::Label* label, Engine::Vector2 position) {
  if (!label) { return; }
  if (auto* rect = label->GetGameObject()->GetComponent<Engine::RectTransform>()) {
    rect->SetAnchoredPosition(position);
  }
}

// A sequence counts as playing only while it is active and has not reached its end.
bool Playing(const Engine::Sequence& sequence) {
  return sequence.IsActive() && !sequence.IsComplete();
}

}  // namespace

// Copies the scene data and the sunburst settings only. Listeners, sequences, events and the shown
// state start out fresh, so a copy shows nothing of its own until Show is called on it.
WinOfferProgress::WinOfferProgress(const WinOfferProgress& other)
    : Engine::Component(other),
      congratulationsText(other.congratulationsText),
      contentText(other.contentText),
      continueText(other.continueText),
      deckItem(other.deckItem),
      backgroundItem(other.backgroundItem),
      progressGroup(other.progressGroup),
      textGroup(other.textGroup),
      sunburst(other.sunburst),
      fadeInDuration(other.fadeInDuration),
      fadeOutDuration(other.fadeOutDuration),
      textFadeOutDuration(other.textFadeOutDuration),
      contentPortrait(other.contentPortrait),
      contentLandscape(other.contentLandscape),
      continuePortrait(other.continuePortrait),
      continueLandscape(other.continueLandscape),
      congratulationsPortrait(other.congratulationsPortrait),
      congratulationsLandscape(other.congratulationsLandscape),
      congratulationsTransform(other.congratulationsTransform),
      panel(other.panel),
      phoneLandscapeReferenceHeight(other.phoneLandscapeReferenceHeight),
      canvas(other.canvas),
      sunburstDuration(other.sunburstDuration),
      sunburstSpeed(other.sunburstSpeed) {}

void WinOfferProgress::DescribeReferences(Engine::References& refs) {
  refs.Required("congratulationsText", congratulationsText);
  refs.Required("contentText", contentText);
  refs.Required("continueText", continueText);
  refs.Required("deckItem", deckItem);
  refs.Required("backgroundItem", backgroundItem);
  refs.Required("progressGroup", progressGroup);
  refs.Required("textGroup", textGroup);
  refs.Required("sunburst", sunburst);
  refs.Required("congratulationsTransform", congratulationsTransform);
  refs.Required("panel", panel);
  refs.Required("canvas", canvas);
}

void WinOfferProgress::Awake() {
  _listeners.Add(Events::OrientationChanged,
                 Callback<SolitaireOrientation>(this, &WinOfferProgress::OnOrientationChanged));
  if (congratulationsText) {
    congratulationsText->SetText(Upper(Engine::Localization::Translate("TrophyPopUpHeader_Congratulations")));
  }
  if (continueText) { continueText->SetText(Engine::Localization::Translate("WinOffer_TapToContinue")); }
}

void WinOfferProgress::OnDestroy() {
  // Takes the callback bound to this object off the bus before the object is gone.
  _listeners.RemoveAll();
}

void WinOfferProgress::OnOrientationChanged(SolitaireOrientation orientation) {
  UpdateTextPositions(orientation);
  UpdateScale(orientation);
}

void WinOfferProgress::Show() {
  const std::optional<WinOfferItemState>& item = WinOfferManager::Instance().CurrentItem();
  // Hide also continues the end flow, so a missing prize does not leave the player stuck between
  // the game and the end screen.
  if (!item) {
    Logger::Info("Win Offer Progress Current Item Null");
    Hide();
    return;
  }
  GetGameObject()->SetActive(true);
  SolitaireMessenger::Broadcast<bool>(Events::MainCanvasVisibilityChanged, false);
  SolitaireMessenger::Broadcast<>(Events::ShouldHideBannerAd);
  // Completion is judged on the raw value and the display on the clamped one: a progress of 1.2 is
  // completed and fills to 1.0, while 0.4 is not completed and fills to 0.4.
  _isCompleted = item->Progress >= 1.0f;
  _shownProgress = std::clamp(item->Progress, 0.0f, 1.0f);
  // Every type other than "Deck" is shown as a background, here and in the choice of text below.
  _currentItem = item->Type == "Deck" ? deckItem : backgroundItem;
  if (contentText) {
    const char* term = _isCompleted           ? "WinOffer_CompletedAllGames"
                       : item->Type == "Deck" ? "WinOffer_MoreGamesToDeck"
                                              : "WinOffer_MoreGamesToBackground";
    contentText->SetText(Engine::Localization::Translate(term));
  }
  // The orientation event only brings later changes, so the present orientation is applied here.
  UpdateTextPositions(SolitaireCamera::CurrentOrientation);
  UpdateScale(SolitaireCamera::CurrentOrientation);
  PlayAnimation();
}

void WinOfferProgress::PlayAnimation() {
  const std::optional<WinOfferItemState>& item = WinOfferManager::Instance().CurrentItem();
  for (WinOfferProgressItem* view : {deckItem.Get(), backgroundItem.Get()}) {
    if (view) { view->GetGameObject()->SetActive(view == _currentItem.Get()); }
  }
  if (textGroup) { textGroup->SetAlpha(1.0f); }
  if (progressGroup) { progressGroup->SetAlpha(1.0f); }
  if (continueText) { continueText->SetColor(continueText->GetColor().WithAlpha(0.0f)); }
  // Sequences of an earlier showing are dropped before new ones are built, or both would move the
  // same objects.
  _sunburstSequence.Kill();
  _fillSequence.Kill();
  _textFadeOutSequence.Kill();
  _shakeSequence.Kill();
  _itemFadeOutSequence.Kill();
  _sunburstSequence = Tweens::NewSequence();
  if (sunburst) {
    Engine::Transform* turn = sunburst->GetGameObject()->GetTransform();
    turn->SetLocalEulerAngles({0, 0, 0});
    // Duration times speed gives the angle, so the speed is in degrees per second: by default 60 s
    // at 20 makes 1200 degrees, three and a third turns. An angle past 360 needs FastBeyond360.
    _sunburstSequence.Append(Tweens::LocalRotate(*turn, {0, 0, sunburstDuration * sunburstSpeed}, sunburstDuration,
                                                 Engine::RotateMode::FastBeyond360)
                                 .SetEase(Engine::Ease::Linear));
  }
  _sunburstSequence.SetLink(this);
  if (!_currentItem || !item) { return; }
  _fillSequence = _currentItem->GetFillSequence(item->PreviousProgress, _shownProgress, fadeInDuration);
  _fillSequence.SetLink(this);
  // An incomplete prize stops here: the other sequences stay killed and only the prompt follows
  // the fill.
  if (!_isCompleted) {
    _fillSequence.OnComplete([this] { PlayContinueAnimation(); });
    return;
  }
  // The lengths are read before any delay is set, so each covers its own animation alone. With the
  // default durations and a fill from 0.75 to 1.0, the fill takes 0.4 + 0.5 + 0.3 = 1.2 s. The
  // text fade and the shake both start then, the shake lasts about 0.93 s, and the picture starts
  // to fade at about 2.13 s. A new step in the item's fill or shake moves these times along by
  // itself.
  const float fillLength = _fillSequence.Duration();
  _textFadeOutSequence = Tweens::NewSequence();
  if (textGroup) { _textFadeOutSequence.Append(Tweens::Fade(*textGroup, 0.0f, textFadeOutDuration)); }
  _textFadeOutSequence.SetDelay(fillLength).SetLink(this);
  _shakeSequence = _currentItem->GetShakeSequence();
  const float shakeLength = _shakeSequence.Duration();
  _shakeSequence.SetDelay(fillLength).OnComplete([this] { OnPrizeShow.Invoke(); }).SetLink(this);
  // The picture fades once the shake is over, so the prize screen is up before this one goes.
  _itemFadeOutSequence = _currentItem->GetFadeOutSequence();
  _itemFadeOutSequence.SetDelay(fillLength + shakeLength)
      .OnComplete([this] { GetGameObject()->SetActive(false); })
      .SetLink(this);
}

void WinOfferProgress::PlayContinueAnimation() {
  if (!continueText) { return; }
  continueText->SetColor(continueText->GetColor().WithAlpha(0.0f));
  // Both the end of the fill and OnTouch can start the prompt. Killing the earlier tween leaves a
  // single endless pulse, one second each way.
  _continueTween.Kill();
  _continueTween =
      Tweens::ColorTo(*continueText, Engine::Color::Gray(), 1.0f).SetLoops(-1, Engine::LoopType::Yoyo).SetLink(this);
}

// The sunburst counts as well and turns for 60 s by default, so during that time a touch is taken
// as a skip even if the fill has already ended. OnTouch completes the sunburst together with the
// fill, which lets the next touch close the screen.
bool WinOfferProgress::IsAnimating() const {
  return Playing(_sunburstSequence) || Playing(_fillSequence) || Playing(_textFadeOutSequence) ||
         Playing(_shakeSequence) || Playing(_itemFadeOutSequence);
}

void WinOfferProgress::Update() {
  if (Engine::Input::TouchBeganThisFrame()) { OnTouch(); }
}

// A new touch skips what is running; once nothing runs, it closes an incomplete prize's screen.
void WinOfferProgress::OnTouch() {
  if (IsAnimating()) {
    _sunburstSequence.Complete();
    _fillSequence.Complete();
    if (!_isCompleted) {
      PlayContinueAnimation();
      return;
    }
    // These are completed rather than killed because the handover to the prize screen,
    // OnPrizeShow, hangs on the shake's completion callback.
    _textFadeOutSequence.Complete();
    _itemFadeOutSequence.Complete();
    _shakeSequence.Complete();
    GetGameObject()->SetActive(false);
    return;
  }
  // While the fade-out runs, further touches are ignored; otherwise each would call Hide and
  // continue the end flow again. A completed prize is not closed from here, as its own sequences
  // do that.
  if (!_isCompleted && !_hideTween.IsActive()) { Hide(); }
}

void WinOfferProgress::Hide() {
  WinOfferCoordinator::ContinueEndFlow();
  _continueTween.Kill();
  // Stops a fill still under way, whose completion would bring the continue prompt back during the
  // fade.
  _fillSequence.Kill();
  _hideTween.Kill();
  if (progressGroup) {
    _hideTween = Tweens::Fade(*progressGroup, 0.0f, fadeOutDuration)
                     .OnComplete([this] {
                       // Clears the finished tween so that OnTouch's check does not hold back
                       // closing at the next showing.
                       _hideTween = {};
                       GetGameObject()->SetActive(false);
                     })
                     .SetLink(this);
  } else {
    GetGameObject()->SetActive(false);
  }
  // Listeners are told as the fade begins, not when it has ended; without a progressGroup the
  // object is already inactive by now.
  OnHide.Invoke();
}

void WinOfferProgress::UpdateTextPositions(SolitaireOrientation orientation) {
  const bool landscape = orientation == SolitaireOrientation::Landscape;
  Place(contentText.Get(), landscape ? contentLandscape : contentPortrait);
  Place(continueText.Get(), landscape ? continueLandscape : continuePortrait);
  if (congratulationsTransform) {
    congratulationsTransform->SetAnchoredPosition(landscape ? congratulationsLandscape : congratulationsPortrait);
  }
}

// Enlarges or shrinks the panel only on phones in landscape: a reference height of 1296 on the
// canvas against 1080 here gives a scale of 1.2. All other cases set 1, which also undoes the
// landscape scale after turning back to portrait. The check for a positive height guards the
// division.
void WinOfferProgress::UpdateScale(SolitaireOrientation orientation) {
  if (!panel) { return; }
  float scale = 1.0f;
  if (orientation == SolitaireOrientation::Landscape && !DeviceMeasurements::IsTablet() && canvas &&
      phoneLandscapeReferenceHeight > 0.0f) {
    scale = canvas->PhoneLandscapeReference.y / phoneLandscapeReferenceHeight;
  }
  panel->GetGameObject()->GetTransform()->SetLocalScale({scale, scale, scale});
}
