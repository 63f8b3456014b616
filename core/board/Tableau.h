#pragma once

#include "core/board/BusListeners.h"
#include "core/board/IBoardPlaceholders.h"
#include "core/board/ICardHolder.h"
#include "core/game/GameShadowTableau.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
}

// One of the seven piles: face-down cards with a face-up run on top that moves together. Lays its
// cards out with spacings that tighten (squeeze) when the pile would reach the toolbar, turns up
// its last face-down card when the run above it leaves, and hides covered parts of cards.
//
// Geometry (H card height, T the tableau's position, C face-down cards, cr this tableau's closed
// ratio, or its open ratio): face-down card k at T.y − H·cr·k, run card d at T.y − H·cr·C − H·or·d.
// Each tableau keeps its own closed ratio: one value shared by all seven, written by whichever laid
// out last, gave a squeezed pile's drop line and landing slots the spacing of its unsqueezed
// neighbours.
//
// The open ratio is also capped so that the last card stays on screen whatever the window's shape:
// above the toolbar in portrait, where the toolbar always spans the bottom edge, and above the
// screen's bottom edge in landscape, where the toolbar moves to the sides once cards reach it. The
// cap keeps every covered card's rank and corner suit in sight (ReadableOpenRatio): before the run
// goes tighter than that, the face-down cards below it close up to TightClosePrevCardVisibleRatio;
// only a column that does not fit the window even then goes tighter still.
class Tableau : public Engine::Component, public ICardHolder {
 public:
  static constexpr float TabletClosePrevCardVisibleRatio = 0.05f;
  static constexpr float PhoneClosePrevCardVisibleRatio = 0.10f;
  static constexpr float PortraitOpenPrevBigCardVisibleRatio = 0.30f;
  static constexpr float LandscapeOpenPrevBigCardVisibleRatio = 0.30f;
  static constexpr float PrevOpenSmallCardVisibleRatio = 0.234f;
  // The card faces keep rank and corner suit within the top 0.19 of the card.
  static constexpr float ReadableOpenRatio = 0.195f;
  static constexpr float TightClosePrevCardVisibleRatio = 0.025f;

  std::vector<Card*> closeCards;
  Card* openCard = nullptr;
  int rawIndex = 100;
  Engine::GameObject* backgroundObject = nullptr;
  // Scene data: where the main screen's toolbar begins.
  std::shared_ptr<IBoardPlaceholders> _placeholders;

  Tableau() = default;
  Tableau(const Tableau&) = default;
  void DescribeReferences(Engine::References& refs) override;
  void OnDestroy() override;

  bool DoesRectCollideWithCard(Card* card) override;
  bool DoesAcceptCard(Card* card) override;
  bool IsStructureBreakerCard(Card* card) override;
  void ReceiveCard(Card* card, bool isLoadGame) override;
  void RemoveCard(Card* card) override;
  void TakeBackCard(Card* card) override;
  void ReceiveUndoCard(Card* card, bool didBreakStructure) override;
  int GetRawIndex() override { return rawIndex; }
  void OnCardTouchDown(Card* card) override;
  void OnCardWiggleAnimFinished() override;

  void PrepareTableau();
  void ReceiveClosedCards(const std::vector<Card*>& cards, bool noAnimation);
  void ReceiveCloseCard(Card* card, int index, bool isLoadGame, bool noAnimation);
  void OpenLastCard(bool animation, std::function<void()> onComplete, bool inGameAnimation);
  void StartFromShadowPresentation(const GameShadowTableau& shadowTableau, const std::vector<Card*>& closeCardObjects,
                                   const std::vector<Card*>& openCardObjects);
  GameShadowTableau GetShadowPresentation() const;
  void ResetTableau();
  int CloseCardsAmount() const { return static_cast<int>(closeCards.size()); }
  const std::vector<Card*>& GetCloseCards() const { return closeCards; }
  Card* GetFirstOpenCard() const { return openCard; }
  Card* GetLastCard() const;
  static bool IsCardKing(const Card* card);
  static bool IsNextCard(const Card* card, const Card* lastCard);
  Engine::Vector3 GetNextCardPositionForCard(Card* newcard);
  float GetSubY() const;
  void SqueezeCardsIfNecessary(bool animate);
  void SqueezeCardsIfNecessary() { SqueezeCardsIfNecessary(true); }
  bool UpdatePrevCardVisibleRatio();
  void UpdateCardPositions(bool animate);
  bool IsOverlappingWithToolBar() const;
  bool IsOverlappingWithTimer() const;
  void UpdateOpenCardStateForWiggle(bool isActive);
  void ActivateShortClosedCardsBackground();
  void DeactivateShortClosedCardsBackground();
  // Shuffle aid: the face-up run drawn above the flying cards; incoming flies to the slot of
  // outgoing (0.9 s after a 0.9 s delay) and then takes it; afterwards the pile indices and the
  // layout follow the face-down list again.
  void UpdateOpenCardSortOrderForShuffle();
  void ExchangeCardForShuffle(Card* outgoing, Card* incoming);
  void UpdateCardOrdersAfterShuffle();
  bool Squeezed() const { return _squeezed; }
  float OpenRatio() const { return _openPrevCardVisibleRatio; }

  static float CalculateDistributeDuration(bool noAnimation, int r);
  static float CalculateDistributeDelayDuration(bool noAnimation, int r);

 private:
  int OpenCardsAmount() const;
  void OptimizeFaces();
  void SetRunPileIndices();
  // Puts the run from `card` in its slots as the pile is spaced now. A flight ends where it set off for, and a
  // resize on the way re-spaces the pile (the layout then placed the flying cards, but their flights went on).
  void PlaceRunFrom(Card* card);
  bool UpdatePrevCardVisibleRatio(int incomingCards);
  float FittedOpenRatio(int runCards, float closedRatio) const;
  float VisibleBottomY() const;
  // Without the main screen's placeholders the piles keep above the screen's bottom edge.
  float ToolbarStartY() const;
  float TimerTopY() const;
  float UnsqueezedBottom() const;
  float SqueezedBottom() const;
  void ShowBackground(bool visible);

  float _closePrevCardVisibleRatio = PhoneClosePrevCardVisibleRatio;
  float _openPrevCardVisibleRatio = PortraitOpenPrevBigCardVisibleRatio;
  bool _squeezed = false;
  bool _shouldChangeSqueezeState = false;
  bool _disableSqueezeForAutoWin = false;
  BusListeners _listeners;
};
