#pragma once

#include "core/game/GameActionList.h"
#include "core/game/GameShadowBoard.h"

// Tells whether a saved game can be restored. The board trusts a snapshot completely (it hands
// out exactly 52 cards by the list lengths) and the move log names holders by raw index, so a
// save damaged on disk or written by a faulty build must be caught here, before it is used. A run or
// a foundation that breaks the rules would let play go on from a position no game can reach.
class SavedGameValidator {
 public:
  // 4 foundations, 7 tableaus and each raw index 1 to 52 exactly once; every face-up run descends by
  // one rank in alternating colours, and every foundation climbs one suit from its Ace.
  static bool IsUsable(const GameShadowBoard& board);
  // Each raw index 1 to 52 exactly once, in any order.
  static bool IsFullDeck(const std::vector<int>& deck);
  // Every entry names existing holders (stock 0, waste 1, foundations 10 to 13, tableaus 100
  // to 106) and a card 0 to 52.
  static bool IsUsable(const GameActionList& moveLog);

 private:
  static bool IsHolderRawIndex(int rawIndex);
};
