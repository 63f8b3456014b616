#pragma once

#include "core/board/BusListeners.h"
#include "engine/input/PointerEventHandlers.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"

#include <vector>

class Card;
class Talon;
class Tableau;
namespace Engine {
class SpriteRenderer;
class WorldLabel;
class BoxCollider2D;
}  // namespace Engine

// The undealt cards, face down. A tap draws one card (three in draw-three mode) onto the waste; a
// tap on an empty stock turns the waste over and draws at once. It also deals the 52 cards.
// Cards in the stock have no holder and are inactive.
class Stock : public Engine::Component, public Engine::IPointerClickHandler {
 public:
  Talon* talon = nullptr;
  std::vector<Card*> cards;
  // Scene data.
  Engine::SpriteRenderer* _backgroundPicture = nullptr;
  Engine::Render::SpritePtr _refreshCardHolderSprite;
  Engine::Render::SpritePtr _outOfCardsCardHolderSprite;
  Engine::Render::SpritePtr _cardHolderSprite;
  Engine::Render::SpritePtr _defaultCardHolderSprite;
  Engine::BoxCollider2D* _touchArea = nullptr;
  Engine::WorldLabel* _remainingCardNumberText = nullptr;
  Engine::Color _normalDeckRemainingTextColor = Engine::Color::White();
  Engine::Color _themedDeckRemainingTextColor = Engine::Color::White();

  Stock() = default;
  Stock(const Stock&) = default;
  void Awake() override;
  void OnDestroy() override;
  void DescribeReferences(Engine::References& refs) override;

  void OnPointerClick(Engine::PointerEventData& eventData) override;
  void ReceiveGameDeck(const std::vector<Card*>& deck);
  void DistributeCards(const std::vector<Tableau*>& tableaus, bool noAnimation);
  void SendTopCardToTalon();
  void Send3TopCardToTalon();
  void ReceiveAllCardFromTalon();
  int Get3CardPlayAmount() const;
  void UndoSendTopCardToTalon(int cardAmount);
  void UndoReceiveAllCardFromTalon();
  void RemoveCard(Card* card);
  int GetCardAmount() const { return static_cast<int>(cards.size()); }
  std::vector<Card*>& GetCards() { return cards; }
  void StartFromShadowPresentation(const std::vector<int>& indexes, const std::vector<Card*>& cardObjects);
  std::vector<int> GetShadowPresentation() const;
  void ResetStock() { cards.clear(); }
  void UpdateRemainingCardNumber();
  void UpdateBackground();
  void UpdateDeck();
  void RegisterTalon(Talon* t) { talon = t; }
  // Runs the tap as the player's own (the shuffle aid uses it).
  void AutoTapForShuffle();
  // Shuffle aid: every waste card back into the stock, without a move of its own in the log.
  void ReceiveAllCardFromTalonForShuffle();

 private:
  void Tap();
  void PutInStock(Card* card);
  // A card an undo gave back is in the stock list while it still flies there. Taken off the stock again before
  // it lands (drawn, or put back on the waste), its flight ends first: landing later, it would hide the card
  // wherever it lies by then.
  static void EndFlightIntoStock(Card* card);
  BusListeners _listeners;
};
