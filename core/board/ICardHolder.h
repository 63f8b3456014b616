#pragma once

class Card;

// A place that holds cards and that the board moves cards between without knowing its kind: the
// waste, the four foundations and the seven tableaus. The stock is not a holder.
//
// Raw index of a place: stock 0 (implicit), waste 1, foundations 10 to 13, tableaus 100 to 106;
// below 10 is stock or waste, 10 to 99 a foundation, 100 and above a tableau.
//
// Every animated arrival posts "CardTargetAnimationDidStart", raises the card to pile index 52,
// marks its run as moving and tweens it over the card-move duration; the tween's completion sets
// the final pile index, clears the moving mark and posts exactly one
// "CardTargetAnimationDidFinish" (a zero duration still completes through the tween).
class ICardHolder {
 public:
  virtual ~ICardHolder() = default;
  virtual bool DoesRectCollideWithCard(Card* card) = 0;
  virtual bool DoesAcceptCard(Card* card) = 0;
  virtual bool IsStructureBreakerCard(Card* card) = 0;
  virtual void ReceiveCard(Card* card, bool isLoadGame) = 0;
  virtual void RemoveCard(Card* card) = 0;
  virtual void TakeBackCard(Card* card) = 0;
  virtual void ReceiveUndoCard(Card* card, bool didBreakStructure) = 0;
  virtual int GetRawIndex() = 0;
  virtual void OnCardTouchDown(Card* card) = 0;
  virtual void OnCardWiggleAnimFinished() = 0;
};
