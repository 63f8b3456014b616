/*
 * Derives rank, suit and colour from a raw card index by plain arithmetic, with Initialize storing
 * all of them together so that they agree.
 */
#include "core/cards/CardModel.h"

void CardModel::Initialize(int rawIndex) {
  Rank = IndexToRank(rawIndex);
  Suit = IndexToSuit(rawIndex);
  Color = SuitToColor(Suit);
  RawIndex = rawIndex;
}

RankType CardModel::IndexToRank(int index) {
  int rank = index % 13;
  if (rank == 0) { return RankType::King; }
  // A negative remainder only comes from an index that names no card.
  return rank < 0 ? RankType::None : static_cast<RankType>(rank);
}

SuitType CardModel::IndexToSuit(int index) {
  // Subtracting one keeps each King in its own block: 13 gives 12 / 13 = 0, Spades, and 14 gives
  // 13 / 13 = 1, Clubs. An index of 53 gives 4 and so None.
  switch ((index - 1) / 13) {
    case 0:
      return SuitType::Spades;
    case 1:
      return SuitType::Clubs;
    case 2:
      return SuitType::Hearts;
    case 3:
      return SuitType::Diamonds;
    default:
      return SuitType::None;
  }
}

ColorType CardModel::SuitToColor(SuitType suit) {
  switch (suit) {
    case SuitType::Spades:
    case SuitType::Clubs:
      return ColorType::Black;
    case SuitType::Hearts:
    case SuitType::Diamonds:
      return ColorType::Red;
    default:
      return ColorType::None;
  }
}
