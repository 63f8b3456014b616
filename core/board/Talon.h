/*
 * Declares a card holder whose picture follows from two things: the order of its card list and the
 * current draw mode. The mode is looked up at each use and not stored here, so a change of setting
 * needs a fresh layout, which OnSettingUpdated gives.
 */
#pragma once

#include "core/board/BusListeners.h"
#include "core/board/ICardHolder.h"
#include "core/game/Setting.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Component.h"

#include <vector>

class Stock;

// The waste pile: the top card, or in draw-three mode a fan of the top three (left, centre,
// right, the newest on the right). No card can be placed on it by the player.
class Talon : public Engine::Component, public ICardHolder {
 public:
  // Bottom card first, so back() is the top. The waste never frees these cards; it only lists
  // them.
  std::vector<Card*> cards;
  int rawIndex = 1;

  Talon() = default;
  Talon(const Talon&) = default;
  void Awake() override;
  void OnDestroy() override;

  bool DoesRectCollideWithCard(Card*) override { return false; }
  bool DoesAcceptCard(Card*) override { return false; }
  bool IsStructureBreakerCard(Card*) override { return false; }
  void ReceiveCard(Card* card, bool isLoadGame) override;
  void RemoveCard(Card* card) override;
  void TakeBackCard(Card* card) override;
  // An undo is an ordinary animated receive, which first takes the card out of its present holder.
  void ReceiveUndoCard(Card* card, bool) override { ReceiveCard(card, false); }
  int GetRawIndex() override { return rawIndex; }
  void OnCardTouchDown(Card*) override {}
  void OnCardWiggleAnimFinished() override {}

  void Receive3Card(const std::vector<Card*>& cardsToReceive);
  Card* GetCardForStock(Stock* stock);
  std::vector<Card*> Get3CardForStock(Stock* stock, int cardAmount);
  std::vector<Card*> GetCardsForStock(Stock* stock);
  bool HaveNoCardForStock() const { return cards.empty(); }
  Card* GetLastDrawnCard() const { return cards.empty() ? nullptr : cards.back(); }
  int GetCardAmount() const { return static_cast<int>(cards.size()); }
  void UpdateCardLayout(bool incomingCard, bool isLoadGame);
  void ShiftAllCards(int incomingCardAmount);
  Engine::Vector3 GetPositionDiffFor3Card() const;
  void ChangeTopCardInputCapacity(bool acceptInput);
  void DeactivateInvisibleCards();
  void ActivateVisibleCards();
  void StartFromShadowPresentation(const std::vector<int>& indexes, const std::vector<Card*>& cardObjects);
  std::vector<int> GetShadowPresentation() const;
  // Empties the list only: the cards keep their Holder, parent and active state.
  void ResetTalon() { cards.clear(); }

 private:
  void OnSettingUpdated(Setting setting, bool newValue);
  Card* TakeTopForStock(Stock* stock);
  static bool ThreeCards();

  // One step of the fan, from slot to slot: the three slots lie at -0.12, 0 and +0.12 from the
  // waste's own position.
  Engine::Vector3 _positionDiffFor3Card{0.12f, 0.0f, 0.0f};
  BusListeners _listeners;
};
