/*
 * Draws one offer card of the settings panel and animates it when its slot changes. UpdateView
 * binds the card to an index, stores the slot's progress in _shown and redraws from that;
 * RefreshCellView later compares _shown with the slot's present progress and starts
 * PlayUpdateAnimation if they differ or the offer has just been completed. The animation calls
 * UpdateView while the old content is faded out, so the switch is not seen. _shown is therefore
 * what the card displays, which may lag behind what CurrentProgress returns.
 */
#include "ads/offers/ExclusiveOfferSettingsCellView.h"

#include "ads/offers/CountdownText.h"
#include "ads/offers/ExclusiveOfferCoordinator.h"
#include "ads/offers/ExclusiveOfferManager.h"
#include "ads/offers/ExclusiveOfferSettingsPanel.h"
#include "ads/offers/OfferTexts.h"
#include "core/art/ArtLibrary.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "customization/BackgroundCustomizationManager.h"
#include "customization/DeckCustomizationManager.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/ObjectRemap.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/RewardedAdButton.h"

using Engine::Tweens;

namespace {

using OfferTexts::Amount;
using OfferTexts::Translate;

// The names serve as prefixes of sprite names: UpdateView turns a deck offer into "DeckBackground"
// and "DeckSunburst".
const char* TypeName(OfferType type) {
  switch (type) {
    case OfferType::Single:
      return "Single";
    case OfferType::Double:
      return "Double";
    case OfferType::Deck:
      return "Deck";
    case OfferType::Background:
      return "Background";
  }
  return "Single";
}

void Show(Engine::GameObject* object, bool active) {
  if (object) { object->SetActive(active); }
}

}  // namespace

void ExclusiveOfferSettingsCellView::Awake() {
  _listeners.Add(SolitaireMessengerEvents::ExclusiveOfferProgressesUpdated, Callback<>(this, [this] {
                   if (GetGameObject()->ActiveInHierarchy()) { UpdateAdButtonText(); }
                 }));
  if (watchButton && watchButton->WatchButton) {
    watchButton->WatchButton->OnClick().AddListener([this] {
      // Starts the ad for the offer on the card, even if the slot already holds another one.
      if (_shown) { ExclusiveOfferManager::Instance().StartRewardedAdFlow(_shown, true); }
    });
  }
  if (completedText) { completedText->SetText(Translate("ExclusiveOffer_AvailableSoon")); }
  if (timeLeftText) { timeLeftText->SetText(Translate("ExclusiveOffer_TimeLeft")); }
}

void ExclusiveOfferSettingsCellView::Start() {
  if (ExclusiveOfferCoordinator* coordinator = ExclusiveOfferCoordinator::MainCoordinator()) {
    _clockListener = coordinator->ClockUpdate.AddListener([this] { UpdateRemainingText(false); });
  }
}

void ExclusiveOfferSettingsCellView::OnDestroy() {
  _listeners.RemoveAll();
  if (ExclusiveOfferCoordinator* coordinator = ExclusiveOfferCoordinator::MainCoordinator()) {
    coordinator->ClockUpdate.RemoveListener(_clockListener);
  }
}

// Ends a running animation when the card is switched off, and hides the reward with it.
void ExclusiveOfferSettingsCellView::OnDisable() {
  ResetAnimation();
}

void ExclusiveOfferSettingsCellView::DescribeReferences(Engine::References& refs) {
  refs.Required("backgroundImage", backgroundImage);
  refs.Required("sunburstImage", sunburstImage);
  refs.Required("headerText", headerText);
  refs.Required("contentText", contentText);
  refs.Required("completedText", completedText);
  refs.Required("timeLeftText", timeLeftText);
  refs.Required("countdown", countdown);
  refs.Required("ShuffleParent", ShuffleParent);
  refs.Required("HintParent", HintParent);
  refs.Required("ShuffleHintParent", ShuffleHintParent);
  refs.Required("DeckParent", DeckParent);
  refs.Required("BackgroundParent", BackgroundParent);
  refs.Required("CompletedParent", CompletedParent);
  refs.Required("deckImage", deckImage);
  refs.Required("backgroundItemImage", backgroundItemImage);
  refs.Required("watchButton", watchButton);
  refs.Required("offerGroup", offerGroup);
  refs.Required("content", content);
  refs.Required("reward", reward);
  refs.Required("rewardGroup", rewardGroup);
  refs.Required("rewardText", rewardText);
  refs.Required("hintIcon", hintIcon);
  refs.Required("shuffleIcon", shuffleIcon);
  refs.Required("hintShuffleIcon", hintShuffleIcon);
  refs.Required("deckIcon", deckIcon);
  refs.Required("backgroundIcon", backgroundIcon);
  refs.Required("panel", panel);
}

// dataIndex is a card position, which SlotForCard translates to a slot; a negative result means
// the card has no slot and gives null.
OfferProgressPtr ExclusiveOfferSettingsCellView::CurrentProgress() const {
  const ProgressData* data = ExclusiveOfferManager::Instance().ProgressData();
  const int slot = ExclusiveOfferSettingsPanel::SlotForCard(dataIndex);
  if (!data || slot < 0) { return nullptr; }
  return data->Progresses[static_cast<std::size_t>(slot)];
}

// Tries the atlas first and falls back to a colour stored under the same name; with neither, the
// image keeps what it had.
void ExclusiveOfferSettingsCellView::SetSprite(Engine::UI::Image* image, const std::string& name) {
  if (!image) { return; }
  if (Engine::Render::SpritePtr sprite = ArtLibrary::Instance().GetSprite(spriteAtlas, name)) {
    image->SetSprite(sprite);
    return;
  }
  if (auto colour = spriteColors.find(name); colour != spriteColors.end()) { image->SetColor(colour->second); }
}

void ExclusiveOfferSettingsCellView::UpdateView(int index, bool resetAnimation) {
  // The index must be set before CurrentProgress, which reads it.
  dataIndex = index;
  _shown = CurrentProgress();
  // The animation's own callbacks pass false, since a reset here would complete the very sequence
  // that is calling.
  if (resetAnimation) {
    ResetAnimation();
    if (offerGroup) { offerGroup->SetAlpha(1.0f); }
    if (content) { content->GetGameObject()->GetTransform()->SetLocalScale({1, 1, 1}); }
  }
  ExclusiveOfferManager& manager = ExclusiveOfferManager::Instance();
  const std::string prefix = !_shown                            ? "Completed"
                             : manager.IsOfferCompleted(_shown) ? "Completed"
                                                                : TypeName(_shown->Offer.Type);
  SetSprite(backgroundImage, prefix + "Background");
  SetSprite(sunburstImage, prefix + "Sunburst");
  if (watchButton) { watchButton->UpdateAdButtonState(); }
  UpdateContent(_shown);
  // Forced, because a card may be bound while the panel is not visible, and the unforced update
  // would then be skipped.
  UpdateRemainingText(true);
  UpdateAdButtonText();
}

// All parts are hidden first and the matching one is shown again, so a card that changes type
// keeps nothing of the old one. No progress and a completed one look alike: CompletedParent
// without the watch button.
void ExclusiveOfferSettingsCellView::UpdateContent(const OfferProgressPtr& progress) {
  for (Engine::GameObject* part :
       {ShuffleParent, HintParent, ShuffleHintParent, DeckParent, BackgroundParent, CompletedParent}) {
    Show(part, false);
  }
  if (headerText) { headerText->SetText(""); }
  if (contentText) { contentText->SetText(""); }
  if (!progress || ExclusiveOfferManager::Instance().IsOfferCompleted(progress)) {
    if (watchButton) { watchButton->GetGameObject()->SetActive(false); }
    Show(CompletedParent, true);
    return;
  }
  if (watchButton) { watchButton->GetGameObject()->SetActive(true); }
  const Offer& offer = progress->Offer;
  const OfferItem none;
  const OfferItem& first = offer.Items.empty() ? none : offer.Items[0];
  std::string header;
  switch (offer.Type) {
    case OfferType::Single: {
      const bool shuffle = first.Key == "Shuffle";
      header = Amount(Translate(shuffle ? "Shuffle" : "Hint"), first.Count);
      Show(shuffle ? ShuffleParent : HintParent, true);
      break;
    }
    case OfferType::Double: {
      const OfferItem& second = offer.Items.size() > 1 ? offer.Items[1] : none;
      header = Amount(Translate(first.Key), first.Count) + "\n" + Amount(Translate(second.Key), second.Count);
      Show(ShuffleHintParent, true);
      break;
    }
    case OfferType::Deck:
    case OfferType::Background: {
      const bool deck = offer.Type == OfferType::Deck;
      header = first.Key + " " + Translate(deck ? "DCDeck" : "DCBackground");
      if (contentText) { contentText->SetText(Translate("DCDurability") + ": " + std::to_string(first.Count)); }
      // The sprite may arrive after the card has been destroyed or rebound, so the callback holds
      // a handle to the card and the type that was asked for. The picture's parent is shown only
      // on arrival; until then the card has its texts alone.
      Engine::Handle<ExclusiveOfferSettingsCellView> self(this);
      const OfferType wanted = offer.Type;
      auto arrived = [self, wanted](Engine::Render::SpritePtr sprite) {
        // A card rebound to an offer of another kind meanwhile keeps its picture hidden.
        if (!self || !sprite || !self->_shown || self->_shown->Offer.Type != wanted) { return; }
        const bool isDeck = wanted == OfferType::Deck;
        Engine::UI::Image* image = isDeck ? self->deckImage : self->backgroundItemImage;
        if (image) { image->SetSprite(sprite); }
        Show(isDeck ? self->DeckParent : self->BackgroundParent, true);
      };
      if (deck) {
        DeckCustomizationManager::Instance().GetDeckPreviewSprite(first.Key + "Box", arrived);
      } else {
        BackgroundCustomizationManager::Instance().GetPreviewPerspectiveSprite(first.Key, arrived);
      }
      break;
    }
  }
  if (headerText) { headerText->SetText(header); }
}

// A clock tick is ignored unless the card is active and bound and its panel visible; force skips
// those checks. A card without a progress shows 0, as does an offer whose remaining time is
// negative.
void ExclusiveOfferSettingsCellView::UpdateRemainingText(bool force) {
  if (!countdown) { return; }
  if (!force && !(GetGameObject()->ActiveInHierarchy() && _shown && panel && panel->IsVisible())) { return; }
  const std::int64_t remaining = _shown ? ExclusiveOfferManager::Instance().GetRemainingDuration(_shown) : 0;
  countdown->UpdateText(std::max<std::int64_t>(remaining, 0));
}

void ExclusiveOfferSettingsCellView::UpdateAdButtonText() {
  if (!watchButton || !_shown) { return; }
  // With two of three videos watched the button reads "2/3".
  watchButton->SetWatchText(std::to_string(_shown->WatchedAdCount) + "/" +
                            std::to_string(_shown->Offer.RequiredAdCount));
}

// Describes the offer in _shown, so it has to run before UpdateView rebinds the card. For a deck
// or background the count is durability: a Count of 20 gives "+20 " followed by the translated
// DCDurability.
void ExclusiveOfferSettingsCellView::UpdateReward() {
  for (Engine::GameObject* icon : {hintIcon, shuffleIcon, hintShuffleIcon, deckIcon, backgroundIcon}) {
    Show(icon, false);
  }
  if (!_shown) { return; }
  const Offer& offer = _shown->Offer;
  const OfferItem none;
  const OfferItem& first = offer.Items.empty() ? none : offer.Items[0];
  auto plus = [](const OfferItem& item, const std::string& term) {
    return "+" + std::to_string(item.Count) + " " + Translate(term);
  };
  std::string text;
  switch (offer.Type) {
    case OfferType::Single: {
      const bool shuffle = first.Key == "Shuffle";
      Show(shuffle ? shuffleIcon : hintIcon, true);
      text = plus(first, shuffle ? "Shuffle" : "Hint");
      break;
    }
    case OfferType::Double: {
      const OfferItem& second = offer.Items.size() > 1 ? offer.Items[1] : none;
      Show(hintShuffleIcon, true);
      text = plus(first, first.Key) + " \n" + plus(second, second.Key);
      break;
    }
    case OfferType::Deck:
    case OfferType::Background:
      Show(offer.Type == OfferType::Deck ? deckIcon : backgroundIcon, true);
      text = plus(first, "DCDurability");
      break;
  }
  if (rewardText) { rewardText->SetText(text); }
}

void ExclusiveOfferSettingsCellView::RefreshCellView() {
  const OfferProgressPtr current = CurrentProgress();
  if (!current) { return; }
  // Judged by what is on the card: an active CompletedParent means the completed look is already
  // there and needs no second animation.
  const bool completedNow = ExclusiveOfferManager::Instance().IsOfferCompleted(current) &&
                            !(CompletedParent && CompletedParent->ActiveSelf());
  // The pointers are compared as well as the ids, so a new progress object for the same offer also
  // counts as replaced.
  const bool replaced = !_shown || current->Offer.Id != _shown->Offer.Id || current != _shown;
  if (completedNow || replaced) { PlayUpdateAnimation(); }
}

void ExclusiveOfferSettingsCellView::PlayUpdateAnimation() {
  // A call during an animation is dropped; the final callback below picks up a slot that changed
  // meanwhile.
  if (IsAnimating()) { return; }
  ResetAnimation();
  Engine::Transform* contentTransform = content ? content->GetGameObject()->GetTransform() : nullptr;
  // Asks about _shown, not the slot: an offer completed and already replaced by the next one still
  // gets its reward shown.
  const bool burst = _shown && ExclusiveOfferManager::Instance().IsOfferCompleted(_shown) &&
                     !(CompletedParent && CompletedParent->ActiveSelf());
  _sequence = Tweens::NewSequence();
  // The card's offer fades and shrinks away (to 0) or comes back (to 1), starting together.
  auto offerTo = [this, contentTransform](float value, float duration) {
    // The empty interval gives both joins a common start at the end of the sequence, so either
    // tween can be missing without the other overlapping the step before.
    _sequence.AppendInterval(0.0f);
    if (offerGroup) { _sequence.Join(Tweens::Fade(*offerGroup, value, duration)); }
    if (contentTransform) { _sequence.Join(Tweens::Scale(*contentTransform, value, duration)); }
  };
  // The reward grows in while the offer shrinks away, stays for rewardShowDuration, and fades out
  // once UpdateView has rebound the faded-out card. With a fadeOutDuration of 0.3 and a
  // rewardShowDuration of 1, the rebind comes at 1.3 s, and at 1.6 s the reward is gone and the
  // offer starts to return.
  if (burst) {
    UpdateReward();
    Engine::Transform* rewardTransform = reward ? reward->GetGameObject()->GetTransform() : nullptr;
    if (reward) {
      reward->GetGameObject()->SetActive(true);
      rewardTransform->SetLocalScale({0, 0, 0});
    }
    if (rewardGroup) { rewardGroup->SetAlpha(0.0f); }
    offerTo(0.0f, fadeOutDuration);
    if (rewardTransform) { _sequence.Join(Tweens::Scale(*rewardTransform, 1.0f, fadeOutDuration)); }
    if (rewardGroup) { _sequence.Join(Tweens::Fade(*rewardGroup, 1.0f, fadeOutDuration)); }
    _sequence.AppendInterval(rewardShowDuration);
    _sequence.AppendCallback([this] { UpdateView(dataIndex, false); });
    if (rewardGroup) { _sequence.Append(Tweens::Fade(*rewardGroup, 0.0f, fadeOutDuration)); }
  } else {
    offerTo(0.0f, fadeOutDuration);
    _sequence.AppendCallback([this] { UpdateView(dataIndex, false); });
  }
  offerTo(1.0f, fadeInDuration);
  // A slot that got yet another offer meanwhile plays again; a finished burst lets the panel
  // check whether everything is completed now.
  _sequence.AppendCallback([this, burst] {
    const OfferProgressPtr current = CurrentProgress();
    if (current && _shown && current != _shown) {
      // The handle is dropped before the replay, so ResetAnimation does not complete the sequence
      // whose callback is still running.
      _sequence = {};
      PlayUpdateAnimation();
    } else if (burst && panel) {
      panel->UpdateCompletedPanel();
    }
  });
  _sequence.SetLink(this);
}

// The reward is hidden on both sides of Complete, so it ends up off whatever the completed steps
// do. PlayUpdateAnimation therefore activates it only after calling this.
void ExclusiveOfferSettingsCellView::ResetAnimation() {
  if (reward) { reward->GetGameObject()->SetActive(false); }
  if (_sequence.IsActive()) { _sequence.Complete(); }
  if (reward) { reward->GetGameObject()->SetActive(false); }
}
