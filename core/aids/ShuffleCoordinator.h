#pragma once

#include "core/aids/BoardAid.h"
#include "core/board/BusListeners.h"
#include "engine/random/Random.h"
#include "engine/runtime/Routine.h"

#include <utility>

#include <vector>

class Card;
class Foundation;
class Stock;
class Tableau;
class Talon;
namespace Engine {
class RectTransform;
}

// The shuffle button's component on the object tagged "MainBoard". A shuffle turns the waste back
// into the stock, reorders the stock at random, lets some face-down tableau cards visibly trade
// places, and then exchanges the faces of a few hidden cards so that the next stock draws are cards
// that can be played at once. The faces trade while every card involved lies face down, so nothing
// visible changes.
//
// Timeline from the tap: 0 s everything is rearranged and the flyers leave for the stock; 0.9 s the
// pair exchanges start; 1.8 s the flyers return; 2.7 s the piles are laid out again, the move log is
// emptied and saved, card input is allowed again and the stock is tapped once; 3.2 s toolbar actions
// are allowed again. A board reset during the shuffle ends it: the remaining steps are skipped.
class ShuffleCoordinator : public BoardAid {
 public:
  static constexpr float FlightSeconds = 0.9f;
  static constexpr float ReturnDelay = 1.8f;
  static constexpr float CompleteDelay = 2.7f;
  static constexpr float ButtonReleaseDelay = 0.5f;
  static constexpr int MaxPairs = 5;

  // Scene data.
  Engine::RectTransform* _shuffleButtonRectTransform = nullptr;

  ShuffleCoordinator() = default;
  ShuffleCoordinator(const ShuffleCoordinator& other) = default;

  static ShuffleCoordinator* MainCoordinator();

  void Awake() override;
  void OnDestroy() override;
  void DescribeReferences(Engine::References& refs) override;

  void StartShuffle();
  bool ShuffleCards();
  int GetClosedCardsInTableausAmount() const;
  void CloseDrawnCards();
  void AnimateAndShuffleCards();
  void CheatShuffle();
  bool ShouldAcceptCard(Card* card, const std::vector<Card*>& acceptedCards) const;
  Card* GetFirstAcceptedCardPlacement(bool draw3Card) const;
  Card* GetSecondAcceptedCardPlacement(bool draw3Card) const;
  Card* GetFirstUnacceptedCardPlacement(bool draw3Card) const;
  Card* GetSecondUnacceptedCardPlacement(bool draw3Card) const;
  bool AskTableausForValidMove(Card* card) const { return FirstAcceptingTableau(card) != nullptr; }
  bool AskFoundationsForValidMove(Card* card) const { return FirstAcceptingFoundation(card) != nullptr; }
  template <typename T>
  static void ShuffleList(std::vector<T>& list);
  void StartRewardedAdForShuffle();
  void JumpButton();
  bool IsConnectionExist() const;

 private:
  Engine::Routine CompleteShuffle();
  Engine::Routine ShowShuffleAdPopupIfNecessary();
  Card* StockCardAt(int index) const;
  static void ExchangeIdentities(Card* a, Card* b);

  int _lastShuffleAcceptedTrueValue = 0;
  // Face-down cards of every pile, in board order, as they lay when the visible shuffle began.
  std::vector<Card*> _faceDownBeforeExchanges;
  BusListeners _listeners;
};

// Fisher-Yates from the end, on the engine's random source.
template <typename T>
void ShuffleCoordinator::ShuffleList(std::vector<T>& list) {
  int i = static_cast<int>(list.size());
  while (i > 1) {
    int j = Engine::Random::Range(0, i);
    --i;
    std::swap(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(i)]);
  }
}
