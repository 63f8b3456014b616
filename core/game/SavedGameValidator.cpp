#include "core/game/SavedGameValidator.h"

#include <array>

namespace {

bool Take(std::array<bool, 53>& seen, const std::vector<int>& cards, int& count) {
  for (int rawIndex : cards) {
    if (rawIndex < 1 || rawIndex > 52 || seen[static_cast<std::size_t>(rawIndex)]) { return false; }
    seen[static_cast<std::size_t>(rawIndex)] = true;
    ++count;
  }
  return true;
}

}  // namespace

bool SavedGameValidator::IsUsable(const GameShadowBoard& board) {
  if (board.foundations.size() != 4 || board.tableaus.size() != 7) { return false; }
  std::array<bool, 53> seen{};
  int count = 0;
  if (!Take(seen, board.stock, count) || !Take(seen, board.talon, count)) { return false; }
  for (const GameShadowFoundation& foundation : board.foundations) {
    if (!Take(seen, foundation.foundation, count)) { return false; }
  }
  for (const GameShadowTableau& tableau : board.tableaus) {
    if (!Take(seen, tableau.closeCards, count) || !Take(seen, tableau.openCards, count)) { return false; }
  }
  return count == 52;
}

bool SavedGameValidator::IsUsable(const GameActionList& moveLog) {
  for (const GameAction& action : moveLog.gameActions) {
    if (!IsHolderRawIndex(action.FromCardHolderRawIndex) || !IsHolderRawIndex(action.ToCardHolderRawIndex) ||
        action.CardRawIndex < 0 || action.CardRawIndex > 52) {
      return false;
    }
  }
  return true;
}

bool SavedGameValidator::IsHolderRawIndex(int rawIndex) {
  return rawIndex == 0 || rawIndex == 1 || (rawIndex >= 10 && rawIndex <= 13) || (rawIndex >= 100 && rawIndex <= 106);
}
