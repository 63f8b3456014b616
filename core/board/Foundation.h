/*
 * Declares a foundation pile as a card holder that scene code and the board can drive alike. The
 * card list is the shared state: acceptance, visibility, input and the saved form are all worked
 * out from its end or its order.
 */
#pragma once

#include "core/board/ICardHolder.h"
#include "core/game/GameShadowFoundation.h"
#include "engine/runtime/Component.h"

#include <vector>

namespace Engine {
class GameObject;
}

// One of the four foundations: built up by suit from the Ace. Only the top two cards stay active,
// so the card below the top shows while the top one moves.
class Foundation : public Engine::Component, public ICardHolder {
 public:
  // Bottom to top; back() is the card in play. The pile does not own the cards.
  std::vector<Card*> cards;
  int rawIndex = 10;
  // Stays visible under a single card and is hidden once a second one arrives.
  Engine::GameObject* backgroundObject = nullptr;

  Foundation() = default;
  Foundation(const Foundation&) = default;
  void DescribeReferences(Engine::References& refs) override;

  bool DoesRectCollideWithCard(Card* card) override;
  bool DoesAcceptCard(Card* card) override;
  // Taking a card off a foundation never counts as breaking a structure.
  bool IsStructureBreakerCard(Card*) override { return false; }
  void ReceiveCard(Card* card, bool isLoadGame) override;
  void RemoveCard(Card* card) override;
  void TakeBackCard(Card* card) override;
  void ReceiveUndoCard(Card* card, bool didBreakStructure) override;
  int GetRawIndex() override { return rawIndex; }
  void OnCardTouchDown(Card*) override {}
  void OnCardWiggleAnimFinished() override {}

  int CardsAmount() const { return static_cast<int>(cards.size()); }
  int NextCardRawIndex() const;
  Card* GetTopCard() const { return cards.empty() ? nullptr : cards.back(); }
  const std::vector<Card*>& GetCards() const { return cards; }
  static bool IsCardAce(const Card* card);
  // Same suit and exactly one rank higher; nothing follows a King.
  static bool IsNextCard(const Card* card, const Card* lastCard);
  void ChangeTopCardInputCapacity(bool acceptInput);
  void DeactivateInvisibleCards();
  void ActivateVisibleCards();
  void StartFromShadowPresentation(const std::vector<int>& indexes, const std::vector<Card*>& cardObjects);
  GameShadowFoundation GetShadowPresentation() const;
  // Forgets the cards without moving or reactivating them, so ActivateAllContent has to run before
  // this to reach them.
  void ResetFoundation();
  void ActivateAllContent();

 private:
  void ShowBackground(bool visible);
};
