#pragma once

#include "core/board/InputCapacity.h"
#include "core/cards/CardModel.h"
#include "engine/input/PointerEventHandlers.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Component.h"
#include "engine/tween/Sequence.h"

#include <functional>
#include <memory>

class CardView;
class ICardHolder;
namespace Engine {
class BoxCollider2D;
}

// One of the 52 permanent card objects, re-identified at every deal. It never decides a move: it
// forwards taps and drops to the board and touch-downs to its holder. Cards lying on it in a
// tableau run are its child objects, so they move with it.
class Card : public Engine::Component,
             public Engine::IPointerClickHandler,
             public Engine::IPointerDownHandler,
             public Engine::IBeginDragHandler,
             public Engine::IDragHandler,
             public Engine::IPointerUpHandler {
 public:
  static constexpr Engine::Vector2 CardSize{0.3f, 0.45f};

  ICardHolder* Holder = nullptr;
  Engine::Vector3 ShuffleOriginalPosition{};
  Card* followingCard = nullptr;
  InputCapacity inputCapacity = InputCapacity::NONE;
  bool CardOpen = false;

  Card() = default;
  Card(const Card& other);

  void Awake() override;
  void DescribeReferences(Engine::References& refs) override;

  const CardModel& Model() const { return _model; }
  CardView* View() const { return _cardView; }

  void UpdateWithRawIndex(int rawIndex);
  void Open(bool animation, std::function<void()> onComplete, bool inGameAnimation);
  void Close();
  void ResetCard();
  void SetInputCapacity(InputCapacity capacity, float activeAreaPercentage = 1.0f);
  void UpdatePileIndex(int pileIndex);
  void UpdateMovingState(bool isMoving);
  void UpdateWiggleState(bool isActive);
  bool IsWiggleAnimationActive() const { return _isWiggleAnimationActive; }
  bool IsMoving() const { return _isMoving; }
  void Wiggle();
  void StopWiggle();

  RankType GetRankType() const { return _model.Rank; }
  SuitType GetSuitType() const { return _model.Suit; }
  ColorType GetColorType() const { return _model.Color; }
  int GetRawIndex() const { return _model.RawIndex; }
  static float GetHalfWidth() { return CardSize.x * 0.5f; }
  static float GetHalfHeight() { return CardSize.y * 0.5f; }

  void ShowShortBack();
  void ShowLongBack();
  void OptimizeOpenBackground();
  void ResetOpenBackground();
  void UpdateCardView();

  Card* GetLastCard();
  Engine::Vector2 GetSize();
  Engine::Vector2 GetTransformIncludingFollowingCards();
  float GetDistanceBetweenFirstAndLast();
  Engine::Vector3 GetHintTargetPosition(Card* forCard);

  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;
  void OnPointerClick(Engine::PointerEventData& eventData) override;

 private:
  // A won board, a deal under way, a running shuffle, a wiggle (which includes the turn face up) or a move.
  bool IsInputBlocked() const;
  void CreateWiggleSequence();
  Engine::Vector3 ScreenToWorld(Engine::Vector2 screen) const;

  CardModel _model;
  CardView* _cardView = nullptr;
  Engine::BoxCollider2D* _boxCollider2D = nullptr;
  bool _isWiggleAnimationActive = false;
  bool _isMoving = false;
  bool _dragging = false;
  Card* _wiggleDetachedFollower = nullptr;
  Engine::Sequence _wiggleSequence;
  std::function<void()> _wiggleComplete;
  Engine::Vector3 userInputOffset{};
};
