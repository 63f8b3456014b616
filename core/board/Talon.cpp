/*
 * Runs the waste pile from one list, cards, ordered bottom to top, from which slots, visibility
 * and input are worked out. Cards come in singly through ReceiveCard or as a batch through
 * Receive3Card, and leave for the stock through the ForStock methods or for another holder through
 * RemoveCard. The steps hang on when the list changes: older cards shift and the old top loses
 * input before a push, and covered cards are hidden after it.
 */
#include "core/board/Talon.h"

#include "core/board/CardMoveAnimation.h"
#include "core/board/Stock.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/cards/Card.h"
#include "core/game/Deck.h"
#include "core/game/SettingAnimationHelper.h"
#include "core/game/SettingDraw3CardHelper.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

bool Talon::ThreeCards() {
  return SettingDraw3CardHelper::Instance().Is3CardActive();
}

void Talon::Awake() {
  // The draw-mode mirror must hear the setting change before the waste does.
  SettingDraw3CardHelper::Instance();
  UpdateCardLayout(false, false);
  ActivateVisibleCards();
  DeactivateInvisibleCards();
  _listeners.Add(SolitaireMessengerEvents::SettingUpdated, Callback<Setting, bool>(this, &Talon::OnSettingUpdated));
}

void Talon::OnDestroy() {
  _listeners.RemoveAll();
}

void Talon::OnSettingUpdated(Setting setting, bool /*newValue*/) {
  if (setting != Setting::Draw3Card) { return; }
  // Cards still flying to their slots of the old mode land first: flights left running would carry them there
  // after the layout below, fanned in draw one or piled up in draw three.
  const std::vector<Card*> flying = cards;
  // Walking a copy keeps this loop valid even if a completion callback changes cards.
  for (Card* card : flying) { Engine::Tweens::Complete(*card->GetTransform()); }
  UpdateCardLayout(false, false);
  ActivateVisibleCards();
  // With ten cards, going from draw three to draw one hides index 7 here and leaves 8 and 9 shown.
  DeactivateInvisibleCards();
}

// Offset of the top card's slot, counted with that card already in cards: a lone card sits left,
// the second in the centre, the third and later ones on the right.
Engine::Vector3 Talon::GetPositionDiffFor3Card() const {
  if (!ThreeCards()) { return {}; }
  if (cards.size() == 1) { return _positionDiffFor3Card * -1.0f; }
  if (cards.size() == 2) { return {}; }
  return _positionDiffFor3Card;
}

// With incomingCard set, a slot stays free for a card not yet in cards, so the call must come
// before the push. Three cards and one incoming give n = 4 and firstFanned = 1: indexes 0 and 1 go
// left, 2 goes to the centre, and the right slot is left open.
void Talon::UpdateCardLayout(bool incomingCard, bool isLoadGame) {
  Engine::Vector3 p = GetTransform()->Position();
  float duration = isLoadGame ? 0.0f : SettingAnimationHelper::Instance().GetTargetAnimationDuration();
  if (!ThreeCards()) {
    for (Card* c : cards) { c->GetTransform()->SetPosition(p); }
    return;
  }
  int n = static_cast<int>(cards.size()) + (incomingCard ? 1 : 0);
  int firstFanned = std::max(0, n - 3);
  Engine::Vector3 slots[3] = {p - _positionDiffFor3Card, p, p + _positionDiffFor3Card};
  for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
    Engine::Vector3 target = i < firstFanned ? slots[0] : slots[i - firstFanned];
    Engine::Tweens::Move(*cards[static_cast<std::size_t>(i)]->GetTransform(), target, duration);
  }
}

// Makes room before a batch is pushed. Below three cards in total the held ones already stand in
// their slots; otherwise a single newcomer sends the old top to the centre, and a larger batch
// sends all of them left.
void Talon::ShiftAllCards(int incomingCardAmount) {
  int m = static_cast<int>(cards.size());
  if (m + incomingCardAmount < 3) { return; }
  Engine::Vector3 p = GetTransform()->Position();
  float duration = SettingAnimationHelper::Instance().GetTargetAnimationDuration();
  for (int i = 0; i < m; ++i) {
    bool centre = incomingCardAmount == 1 && i == m - 1;
    Engine::Vector3 target = centre ? p : p - _positionDiffFor3Card;
    Engine::Tweens::Move(*cards[static_cast<std::size_t>(i)]->GetTransform(), target, duration);
  }
}

void Talon::ChangeTopCardInputCapacity(bool acceptInput) {
  if (!cards.empty()) { cards.back()->SetInputCapacity(acceptInput ? InputCapacity::FULL : InputCapacity::NONE); }
}

// Hides at most n - 1 cards just beneath the visible n, not the whole pile, so it has to run after
// each push. In draw three, ten cards give indexes 5 and 6; pushing three onto six before one call
// would cover only 4 and 5 and leave 3 showing.
void Talon::DeactivateInvisibleCards() {
  int n = ThreeCards() ? 3 : 2;
  int size = static_cast<int>(cards.size());
  for (int i = std::max(size + 1 - 2 * n, 0); i <= size - n - 1; ++i) {
    cards[static_cast<std::size_t>(i)]->GetGameObject()->SetActive(false);
  }
}

void Talon::ActivateVisibleCards() {
  // Draw one keeps two cards active, so the lower one is already there when the top is dragged
  // off.
  int n = ThreeCards() ? 3 : 2;
  int size = static_cast<int>(cards.size());
  if (size < n) {
    // A short waste shows all it has.
    for (Card* c : cards) { c->GetGameObject()->SetActive(true); }
    return;
  }
  for (int i = size - n; i < size; ++i) { cards[static_cast<std::size_t>(i)]->GetGameObject()->SetActive(true); }
}

void Talon::ReceiveCard(Card* card, bool isLoadGame) {
  // Runs while Holder still names the old pile. If that is this waste, the card is erased here and
  // pushed again below, not listed twice.
  if (card->Holder) { card->Holder->RemoveCard(card); }
  card->Holder = this;
  UpdateCardLayout(true, isLoadGame);
  ChangeTopCardInputCapacity(false);
  cards.push_back(card);
  DeactivateInvisibleCards();
  card->GetTransform()->SetParent(GetTransform(), true);
  int finalIndex = GetCardAmount();
  Engine::Vector3 target = GetTransform()->Position() + GetPositionDiffFor3Card();
  if (isLoadGame) {
    card->GetTransform()->SetPosition(target);
    card->UpdatePileIndex(finalIndex);
  } else {
    CardMoveAnimation::Run(card, target, finalIndex);
  }
}

// Unlike ReceiveCard, this does not tell the previous holder, so the batch must already be out of
// its old pile. The last card of the batch ends up on top.
void Talon::Receive3Card(const std::vector<Card*>& batch) {
  int k = static_cast<int>(batch.size());
  int m = GetCardAmount();
  ShiftAllCards(k);
  // Slot of the first batch card, where -1 is left, 0 centre and 1 right. Three cards give -1 and
  // fill the fan; two onto one held card give 0, so they take centre and right. A batch above
  // three would start beyond the left slot.
  int b = m + k < 3 ? m - 1 : 2 - k;
  Engine::Vector3 p = GetTransform()->Position();
  float duration = SettingAnimationHelper::Instance().GetTargetAnimationDuration();
  for (int i = 0; i < k; ++i) {
    Card* card = batch[static_cast<std::size_t>(i)];
    card->Holder = this;
    // From the second pass on, this shuts off the batch card pushed just before.
    ChangeTopCardInputCapacity(false);
    cards.push_back(card);
    DeactivateInvisibleCards();
    card->GetTransform()->SetParent(GetTransform(), true);
    int finalIndex = GetCardAmount();
    SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::CardTargetAnimationDidStart);
    // Indexes from Deck::CardCount up keep the batch in order during the flight; on landing each
    // card gets the place it had when pushed.
    card->UpdatePileIndex(Deck::CardCount + i);
    card->UpdateMovingState(true);
    Engine::Vector3 target = p + _positionDiffFor3Card * static_cast<float>(i + b);
    Engine::Tweens::Move(*card->GetTransform(), target, duration).OnComplete([card, finalIndex] {
      card->UpdatePileIndex(finalIndex);
      card->UpdateMovingState(false);
      SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::CardTargetAnimationDidFinish);
    });
  }
}

void Talon::RemoveCard(Card* card) {
  auto it = std::find(cards.begin(), cards.end(), card);
  // A card not listed here changes neither layout nor input.
  if (it == cards.end()) { return; }
  cards.erase(it);
  ActivateVisibleCards();
  UpdateCardLayout(false, false);
  ChangeTopCardInputCapacity(true);
}

// Expects the card to be still the last entry of cards, since both the slot and the index are
// those of the top card.
void Talon::TakeBackCard(Card* card) {
  CardMoveAnimation::Run(card, GetTransform()->Position() + GetPositionDiffFor3Card(), GetCardAmount());
}

// Needs a non-empty pile, which both callers check. Layout is left to them, so taking several
// cards re-spaces the fan once.
Card* Talon::TakeTopForStock(Stock* stock) {
  Card* card = cards.back();
  card->Close();
  card->Holder = nullptr;
  card->GetTransform()->SetParent(stock->GetTransform(), true);
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::CardTargetAnimationDidStart);
  card->UpdatePileIndex(Deck::CardCount);
  card->UpdateMovingState(true);
  // Read before pop_back, so it still counts the departing card.
  int pileIndex = GetCardAmount();
  Engine::Tweens::Move(*card->GetTransform(), stock->GetTransform()->Position(),
                       SettingAnimationHelper::Instance().GetTargetAnimationDuration())
      .OnComplete([card, pileIndex] {
        card->GetGameObject()->SetActive(false);
        card->UpdatePileIndex(pileIndex);
        card->UpdateMovingState(false);
        SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::CardTargetAnimationDidFinish);
      });
  cards.pop_back();
  ActivateVisibleCards();
  ChangeTopCardInputCapacity(true);
  return card;
}

Card* Talon::GetCardForStock(Stock* stock) {
  if (cards.empty()) { return nullptr; }
  Card* card = TakeTopForStock(stock);
  UpdateCardLayout(false, false);
  return card;
}

// Returns the newest card first, and fewer than cardAmount when the waste runs out.
std::vector<Card*> Talon::Get3CardForStock(Stock* stock, int cardAmount) {
  std::vector<Card*> taken;
  while (static_cast<int>(taken.size()) < cardAmount && !cards.empty()) { taken.push_back(TakeTopForStock(stock)); }
  if (!taken.empty()) { UpdateCardLayout(false, false); }
  return taken;
}

// Hands over the whole pile without flights, bottom card first, the reverse of the order
// Get3CardForStock gives.
std::vector<Card*> Talon::GetCardsForStock(Stock* stock) {
  std::vector<Card*> all = cards;
  Engine::Vector3 p = stock->GetTransform()->Position();
  for (Card* card : all) {
    card->Close();
    card->Holder = nullptr;
    card->GetTransform()->SetPosition(p);
    card->GetTransform()->SetParent(stock->GetTransform(), true);
  }
  cards.clear();
  return all;
}

void Talon::StartFromShadowPresentation(const std::vector<int>& indexes, const std::vector<Card*>& cardObjects) {
  for (std::size_t i = 0; i < indexes.size() && i < cardObjects.size(); ++i) {
    Card* card = cardObjects[i];
    // Must precede ReceiveCard, which hides cards as later ones bury them; activating afterwards
    // would bring buried cards back.
    card->GetGameObject()->SetActive(true);
    card->UpdateWithRawIndex(indexes[i]);
    card->Open(false, nullptr, false);
    ReceiveCard(card, true);
  }
}

std::vector<int> Talon::GetShadowPresentation() const {
  std::vector<int> out;
  for (Card* c : cards) { out.push_back(c->GetRawIndex()); }
  return out;
}
