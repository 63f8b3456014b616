/*
 * Keeps one foundation pile in step with its card objects: list order, parent, position, pile
 * index, input and visibility. Play and undo both enter through ReceiveCard with animation, while
 * a restored game enters through it without. Each arrival hides the card that drops to third
 * place, and each removal shows it again.
 */
#include "core/board/Foundation.h"

#include "core/board/CardMoveAnimation.h"
#include "core/cards/Card.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Transform.h"

#include <algorithm>

void Foundation::DescribeReferences(Engine::References& refs) {
  refs.Required("backgroundObject", backgroundObject);
}

void Foundation::ShowBackground(bool visible) {
  if (backgroundObject && backgroundObject->ActiveSelf() != visible) { backgroundObject->SetActive(visible); }
}

int Foundation::NextCardRawIndex() const {
  // -1 marks an empty pile, which has no suit yet to continue.
  return cards.empty() ? -1 : cards.back()->GetRawIndex() + 1;
}

bool Foundation::IsCardAce(const Card* card) {
  return card->GetRankType() == RankType::Ace;
}

bool Foundation::IsNextCard(const Card* card, const Card* lastCard) {
  return lastCard->GetRankType() != RankType::King &&
         static_cast<int>(card->GetRankType()) == static_cast<int>(lastCard->GetRankType()) + 1 &&
         card->GetSuitType() == lastCard->GetSuitType();
}

bool Foundation::DoesAcceptCard(Card* card) {
  // A card that leads a run is refused, because a foundation takes one card at a time.
  if (card->followingCard) { return false; }
  if (cards.empty()) { return IsCardAce(card); }
  return IsNextCard(card, cards.back());
}

bool Foundation::DoesRectCollideWithCard(Card* card) {
  Engine::Vector3 p = card->GetTransform()->Position();
  Engine::Vector3 f = GetTransform()->Position();
  // The card's position must lie strictly inside a card-sized box around the foundation;
  // overlapping edges alone do not count.
  return f.x - Card::GetHalfWidth() < p.x && p.x < f.x + Card::GetHalfWidth() && f.y - Card::GetHalfHeight() < p.y &&
         p.y < f.y + Card::GetHalfHeight();
}

void Foundation::ChangeTopCardInputCapacity(bool acceptInput) {
  if (!cards.empty()) { cards.back()->SetInputCapacity(acceptInput ? InputCapacity::FULL : InputCapacity::NONE); }
}

void Foundation::ReceiveCard(Card* card, bool isLoadGame) {
  // The old holder must let go before Holder is overwritten, as this is the only link back to it.
  if (card->Holder) { card->Holder->RemoveCard(card); }
  card->Holder = this;
  // Done before the push, so the covered card loses input and not the arriving one.
  ChangeTopCardInputCapacity(false);
  cards.push_back(card);
  card->GetTransform()->SetParent(GetTransform(), true);
  // Counted after the push: the first card gets index 1.
  int finalIndex = CardsAmount();
  if (isLoadGame) {
    card->GetTransform()->SetPosition(GetTransform()->Position());
    card->UpdatePileIndex(finalIndex);
  } else {
    CardMoveAnimation::Run(card, GetTransform()->Position(), finalIndex);
  }
  DeactivateInvisibleCards();
}

void Foundation::RemoveCard(Card* card) {
  auto it = std::find(cards.begin(), cards.end(), card);
  // ResetFoundation empties the list without touching Holder, so a card may arrive here unlisted;
  // nothing changes then.
  if (it == cards.end()) { return; }
  cards.erase(it);
  ChangeTopCardInputCapacity(true);
  ActivateVisibleCards();
}

void Foundation::DeactivateInvisibleCards() {
  if (cards.size() > 2) {
    // With four cards, index 1 goes inactive and indices 2 and 3 stay; index 0 was hidden one card
    // earlier.
    cards[cards.size() - 3]->GetGameObject()->SetActive(false);
  } else if (cards.size() == 2) {
    ShowBackground(false);
  }
}

void Foundation::ActivateVisibleCards() {
  if (cards.size() == 1) {
    ShowBackground(true);
  } else if (cards.size() > 1) {
    // Runs after the erase: going from four cards to three brings back index 1, now second from
    // the top.
    cards[cards.size() - 2]->GetGameObject()->SetActive(true);
  }
}

void Foundation::TakeBackCard(Card* card) {
  // The card never left the list, so only its position and index need restoring; the count is the
  // index of the top card.
  CardMoveAnimation::Run(card, GetTransform()->Position(), CardsAmount());
}

void Foundation::ReceiveUndoCard(Card* card, bool /*didBreakStructure*/) {
  ReceiveCard(card, false);
}

void Foundation::StartFromShadowPresentation(const std::vector<int>& indexes, const std::vector<Card*>& cardObjects) {
  // Stops at the shorter list, and the order must run from the bottom card up.
  for (std::size_t i = 0; i < indexes.size() && i < cardObjects.size(); ++i) {
    Card* card = cardObjects[i];
    card->UpdateWithRawIndex(indexes[i]);
    card->Open(false, nullptr, false);
    ReceiveCard(card, true);
  }
}

GameShadowFoundation Foundation::GetShadowPresentation() const {
  GameShadowFoundation shadow;
  for (Card* c : cards) { shadow.foundation.push_back(c->GetRawIndex()); }
  return shadow;
}

void Foundation::ResetFoundation() {
  cards.clear();
  ShowBackground(true);
}

void Foundation::ActivateAllContent() {
  ShowBackground(true);
  for (Card* c : cards) { c->GetGameObject()->SetActive(true); }
}
