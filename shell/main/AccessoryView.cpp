/*
 * Keeps a toolbar badge's count current and plays the reward animations on it. Awake reads the
 * starting count and subscribes according to the badge's type. Both reward events, from offers and
 * from daily missions, end in Dispatch, which compares the reward with the badge's type and picks
 * the rising text or the item picture. The two animations have a sequence member each, so a later
 * reward can stop or finish the one before, and the sender's done action runs from the sequence's
 * completion.
 */
#include "shell/main/AccessoryView.h"

#include "ads/offers/ExclusiveOfferData.h"
#include "core/aids/HintManager.h"
#include "core/aids/ShuffleManager.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "customization/missions/DailyMissionData.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace {

// Below this width the toolbar is the phone's, where the Settings badge's picture covers the timer.
constexpr float NarrowToolbarWidth = 800.0f;

}  // namespace

// The listeners and the two sequences are not copied, since they serve the other badge. The copy
// subscribes in its own Awake and starts with nothing playing.
AccessoryView::AccessoryView(const AccessoryView& other)
    : AccessoryBadge(other),
      _remainingAmountText(other._remainingAmountText),
      _settingsIcon(other._settingsIcon),
      _increaseText(other._increaseText),
      _toolbarRect(other._toolbarRect),
      _accessoryParent(other._accessoryParent),
      _fadeDuration(other._fadeDuration),
      _customizationParent(other._customizationParent),
      _customizationGroup(other._customizationGroup),
      _deckObject(other._deckObject),
      _backgroundObject(other._backgroundObject),
      _increaseDuration(other._increaseDuration),
      _increaseHeight(other._increaseHeight),
      _fadeDelay(other._fadeDelay),
      _parentTargetScaleUp(other._parentTargetScaleUp),
      _parentScaleDuration(other._parentScaleDuration),
      _customizationFadeInDuration(other._customizationFadeInDuration),
      _customizationShowDuration(other._customizationShowDuration) {}

void AccessoryView::DescribeReferences(Engine::References& refs) {
  refs.Optional("_remainingAmountText", _remainingAmountText);
  refs.Optional("_settingsIcon", _settingsIcon);
  refs.Required("_accessoryParent", _accessoryParent);
  // The reward pulse's parts; which a badge has depends on its type.
  refs.Optional("_increaseText", _increaseText);
  refs.Optional("_toolbarRect", _toolbarRect);
  refs.Optional("_customizationParent", _customizationParent);
  refs.Optional("_customizationGroup", _customizationGroup);
  refs.Optional("_deckObject", _deckObject);
  refs.Optional("_backgroundObject", _backgroundObject);
}

// The count is read here so that the label is right before the first update event arrives. All
// badge types then subscribe to both reward events, as the filtering is left to Dispatch.
void AccessoryView::Awake() {
  switch (_accessoryViewType) {
    case AccessoryViewType::AccessoryViewTypeHint:
      if (_remainingAmountText) { _remainingAmountText->SetText(HintManager::Instance().RemainingHintAmountString()); }
      _listeners.Add(SolitaireMessengerEvents::HintRemainingAmountUpdated,
                     Callback<int>(this, &AccessoryView::OnRemainingAmountUpdated));
      break;
    case AccessoryViewType::AccessoryViewTypeShuffle:
      if (_remainingAmountText) {
        _remainingAmountText->SetText(ShuffleManager::Instance().RemainingShuffleAmountString());
      }
      _listeners.Add(SolitaireMessengerEvents::ShuffleRemainingAmountUpdated,
                     Callback<int>(this, &AccessoryView::OnRemainingAmountUpdated));
      break;
    case AccessoryViewType::AccessoryViewTypeSettings:
      break;
  }
  _listeners.Add(SolitaireMessengerEvents::ExclusiveOfferAccessoryUpdated,
                 Callback<OfferType, std::string, int, std::function<void()>>(
                     this, &AccessoryView::OnExclusiveOfferAccessoryUpdated));
  _listeners.Add(
      SolitaireMessengerEvents::DailyMissionAccessoryUpdated,
      Callback<DailyMissionReward, std::function<void()>>(this, &AccessoryView::OnDailyMissionAccessoryUpdated));
  if (_increaseText) { _increaseText->GetGameObject()->SetActive(false); }
  if (_customizationParent) { _customizationParent->SetActive(false); }
}

void AccessoryView::Start() {
  if (_accessoryViewType == AccessoryViewType::AccessoryViewTypeSettings) { OnCustomizationNewAmountDidChange(); }
}

// Unsubscribing comes first, so no reward event can start a new sequence on a badge that is going
// away. Kill ends a sequence without its completion, so the done action of a reward cut off here
// is not run.
void AccessoryView::OnDestroy() {
  _listeners.RemoveAll();
  _textSequence.Kill();
  _customizationSequence.Kill();
}

void AccessoryView::OnRemainingAmountUpdated(int amount) {
  if (_remainingAmountText) { _remainingAmountText->SetText(std::to_string(amount)); }
}

// No customization content has arrived in this build, so no item is new.
void AccessoryView::OnCustomizationNewAmountDidChange() {
  if (_settingsIcon) { _settingsIcon->SetActive(false); }
}

void AccessoryView::OnExclusiveOfferAccessoryUpdated(OfferType type, std::string key, int amount,
                                                     std::function<void()> done) {
  Dispatch(key, type, amount, std::move(done));
}

void AccessoryView::OnDailyMissionAccessoryUpdated(DailyMissionReward reward, std::function<void()> done) {
  // A mission names its reward by type only; the item kinds map onto the offer types.
  const OfferType itemType = reward.type == "Background" ? OfferType::Background : OfferType::Deck;
  // itemType falls back to Deck for a reward that is not a background, so this test must decide
  // whether it counts. A "Hint" reward goes on as key "Hint" with OfferType::Single; a "Deck"
  // reward is recognised by its offer type instead of its key.
  const bool item = reward.type == "Deck" || reward.type == "Background";
  Dispatch(item ? std::string() : reward.type, item ? itemType : OfferType::Single, reward.amount, std::move(done));
}

// At most one badge takes a reward: hints on the Hint badge, shuffles on the Shuffle badge, decks and
// backgrounds on the Settings badge. The others leave the action alone.
void AccessoryView::Dispatch(const std::string& key, OfferType itemType, int amount, std::function<void()> done) {
  // Hints and shuffles are matched by key, decks and backgrounds by offer type, so a caller has to
  // fill in the one that applies.
  switch (_accessoryViewType) {
    case AccessoryViewType::AccessoryViewTypeHint:
      if (key == "Hint") { PlayTextIncreaseAnimation(HintManager::Instance().GetRemainingHintAmount(), amount, done); }
      break;
    case AccessoryViewType::AccessoryViewTypeShuffle:
      if (key == "Shuffle") {
        PlayTextIncreaseAnimation(ShuffleManager::Instance().GetRemainingShuffleAmount(), amount, done);
      }
      break;
    case AccessoryViewType::AccessoryViewTypeSettings:
      if (itemType == OfferType::Deck || itemType == OfferType::Background) {
        PlayItemIncreaseAnimation(itemType, amount, done);
      }
      break;
  }
}

// actual is the supply with the reward already added, so the supply must be raised before the
// reward is announced. With 7 hints after a gain of 2, the badge drops back to 5, "+ 2" rises, and
// the number becomes 7 when the rise ends.
void AccessoryView::PlayTextIncreaseAnimation(int actual, int increase, std::function<void()> done) {
  if (_remainingAmountText) { _remainingAmountText->SetText(std::to_string(actual - increase)); }
  Engine::Transform* parent = _accessoryParent ? _accessoryParent->GetTransform() : nullptr;
  Engine::RectTransform* rising =
      _increaseText ? _increaseText->GetGameObject()->GetComponent<Engine::RectTransform>() : nullptr;
  if (_increaseText) {
    _increaseText->GetGameObject()->SetActive(true);
    _increaseText->SetText("+ " + std::to_string(increase));
    // An earlier run leaves this label faded out, so its colour is set to white again. Position
    // and scale are reset below too, since a run that was killed can stop half way.
    _increaseText->SetColor(Engine::Color::White());
  }
  if (rising) { rising->SetAnchoredPosition({0, 0}); }
  if (parent) { parent->SetLocalScale({1, 1, 1}); }
  // A new reward replaces the one still rising; the earlier one's action is not run.
  _textSequence.Kill();
  Engine::Sequence sequence = Engine::Tweens::NewSequence();
  // The callbacks hold a handle and check it when they run, because the badge can be gone by then.
  Engine::Handle<AccessoryView> self = this;
  if (rising) {
    sequence.Append(Engine::Tweens::AnchorPosY(*rising, _increaseHeight, _increaseDuration).OnComplete([self, actual] {
      if (AccessoryView* view = self.Get(); view && view->_remainingAmountText) {
        view->_remainingAmountText->SetText(std::to_string(actual));
      }
    }));
  } else {
    // Without a RectTransform to move, a pause of the same length keeps the number change and the
    // effects below at the same times.
    sequence.AppendInterval(_increaseDuration);
    sequence.AppendCallback([self, actual] {
      if (AccessoryView* view = self.Get(); view && view->_remainingAmountText) {
        view->_remainingAmountText->SetText(std::to_string(actual));
      }
    });
  }
  // With the defaults the fade runs from 0.4 s to 0.8 s, so the text has vanished when its rise
  // ends.
  if (_increaseText) { sequence.Insert(_fadeDelay, Engine::Tweens::Fade(*_increaseText, 0.0f, _fadeDuration)); }
  if (parent) {
    // With the defaults the badge grows from 0.8 - 0.4 = 0.4 s to 0.55 s. The shrink below starts
    // at 0.8 + 0.15 - 0.4 = 0.55 s, just as the growth ends, and takes 0.3 s, so the whole
    // sequence ends at 0.85 s, a little after the rise.
    sequence.Insert(_increaseDuration - _fadeDuration,
                    Engine::Tweens::Scale(*parent, _parentTargetScaleUp, _parentScaleDuration));
    sequence.Insert(_increaseDuration + _parentScaleDuration - _fadeDuration,
                    Engine::Tweens::Scale(*parent, 1.0f, 2 * _parentScaleDuration));
  }
  sequence.OnComplete([self, done] {
    if (AccessoryView* view = self.Get(); view && view->_increaseText) {
      view->_increaseText->GetGameObject()->SetActive(false);
    }
    // Kept outside the view check: the sender's action does not depend on the badge still being
    // there.
    if (done) { done(); }
  });
  sequence.SetLink(this);
  _textSequence = sequence;
}

void AccessoryView::PlayItemIncreaseAnimation(OfferType type, int amount, std::function<void()> done) {
  // The picture still showing ends at once, its action run, before the next one is set up (ended
  // after, it would hide the new picture with it).
  _customizationSequence.Complete();
  if (_deckObject) { _deckObject->SetActive(type == OfferType::Deck); }
  if (_backgroundObject) { _backgroundObject->SetActive(type == OfferType::Background); }
  // Kept in a local and captured below, so the closing broadcast of false matches the opening true
  // even if the toolbar's width changes meanwhile.
  const bool overlapping = IsSpecialEventTimerOverlapping(type);
  if (overlapping) {
    SolitaireMessenger::Broadcast<bool>(SolitaireMessengerEvents::ExclusiveOfferAccessoryOverlapWithTimer, true);
  }
  if (_increaseText) {
    _increaseText->SetText("+" + std::to_string(amount));
    _increaseText->GetGameObject()->SetActive(true);
  }
  if (_accessoryParent) { _accessoryParent->SetActive(true); }
  if (_customizationGroup) { _customizationGroup->SetAlpha(0.0f); }
  Engine::Sequence sequence = Engine::Tweens::NewSequence();
  if (_customizationGroup) {
    sequence.Append(Engine::Tweens::Fade(*_customizationGroup, 1.0f, _customizationFadeInDuration));
    sequence.AppendInterval(_customizationShowDuration);
    sequence.Append(Engine::Tweens::Fade(*_customizationGroup, 0.0f, _customizationFadeInDuration));
  } else {
    // Lasts as long as the faded version, 2 * 0.3 + 1.2 = 1.8 s with the defaults, so done runs at
    // the same time either way.
    sequence.AppendInterval(2 * _customizationFadeInDuration + _customizationShowDuration);
  }
  Engine::Handle<AccessoryView> self = this;
  sequence.OnComplete([self, overlapping, done] {
    if (AccessoryView* view = self.Get(); view && view->_accessoryParent) { view->_accessoryParent->SetActive(false); }
    if (overlapping) {
      SolitaireMessenger::Broadcast<bool>(SolitaireMessengerEvents::ExclusiveOfferAccessoryOverlapWithTimer, false);
    }
    if (done) { done(); }
  });
  sequence.SetLink(this);
  _customizationSequence = sequence;
}

// A badge without _toolbarRect reports no overlap. The limit itself does not count as narrow: a
// width of 799 overlaps, 800 does not.
bool AccessoryView::IsSpecialEventTimerOverlapping(OfferType type) const {
  return (type == OfferType::Deck || type == OfferType::Background) && _toolbarRect &&
         _toolbarRect->GetRect().width < NarrowToolbarWidth;
}
