#pragma once

#include "core/cards/ColorType.h"
#include "core/cards/RankType.h"
#include "core/cards/SuitType.h"

// A card's identity. The raw index (1 to 52) is what deck orders, the board snapshot, the move log
// and the daily-challenge lists carry: 1 to 13 are the spades Ace to King, then clubs, hearts and
// diamonds in blocks of thirteen.
class CardModel {
 public:
  RankType Rank = RankType::None;
  SuitType Suit = SuitType::None;
  ColorType Color = ColorType::None;
  int RawIndex = 0;

  void Initialize(int rawIndex);

  // rank = raw index modulo 13, where 0 means King.
  static RankType IndexToRank(int index);
  // suit by (raw index - 1) / 13, truncating: Spades, Clubs, Hearts, Diamonds; None beyond.
  static SuitType IndexToSuit(int index);
  static ColorType SuitToColor(SuitType suit);
};
