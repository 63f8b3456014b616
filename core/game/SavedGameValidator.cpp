/*
 * Checks a saved board, a deck order or a move log and stops at the first broken rule. The board
 * and deck checks share one method: Take marks each card in a table and counts it, pile after
 * pile, so a full count without repeats proves that no card is missing. Rank and suit are worked
 * out only for piles Take has accepted, so it has to run first.
 */
#include "core/game/SavedGameValidator.h"

#include "core/game/Deck.h"

#include <array>
#include <cstddef>

namespace {

using Seen = std::array<bool, Deck::CardCount + 1>;

bool IsCard(int rawIndex) {
  return rawIndex >= 1 && rawIndex <= Deck::CardCount;
}

// The table and the count carry over from call to call, which is how a card lying in two piles is
// found. The range test comes before the lookup, since a bad index would read outside the array.
bool Take(Seen& seen, const std::vector<int>& cards, int& count) {
  for (int rawIndex : cards) {
    if (!IsCard(rawIndex) || seen[static_cast<std::size_t>(rawIndex)]) { return false; }
    seen[static_cast<std::size_t>(rawIndex)] = true;
    ++count;
  }
  return true;
}

// Rank 1 (Ace) to 13 (King) and suit 0 to 3 (Spades, Clubs: black; Hearts, Diamonds: red) of a valid raw index.
int Rank(int rawIndex) {
  // Raw index 13 gives rank 13 in suit 0, and 14 starts suit 1 at rank 1.
  return (rawIndex - 1) % 13 + 1;
}

int Suit(int rawIndex) {
  return (rawIndex - 1) / 13;
}

bool IsRed(int rawIndex) {
  return Suit(rawIndex) >= 2;
}

bool IsDescendingAlternating(const std::vector<int>& run) {
  for (std::size_t k = 1; k < run.size(); ++k) {
    // Index 13 followed by 38 passes: rank 13 then 12, suit 0 then 2. Empty and single-card runs
    // pass without a comparison.
    if (Rank(run[k]) != Rank(run[k - 1]) - 1 || IsRed(run[k]) == IsRed(run[k - 1])) { return false; }
  }
  return true;
}

bool IsAscendingFromAce(const std::vector<int>& pile) {
  for (std::size_t k = 0; k < pile.size(); ++k) {
    if (Rank(pile[k]) != static_cast<int>(k) + 1 || Suit(pile[k]) != Suit(pile[0])) { return false; }
  }
  return true;
}

}  // namespace

bool SavedGameValidator::IsUsable(const GameShadowBoard& board) {
  if (board.foundations.size() != 4 || board.tableaus.size() != 7) { return false; }
  Seen seen{};
  int count = 0;
  if (!Take(seen, board.stock, count) || !Take(seen, board.talon, count)) { return false; }
  for (const GameShadowFoundation& foundation : board.foundations) {
    if (!Take(seen, foundation.foundation, count) || !IsAscendingFromAce(foundation.foundation)) { return false; }
  }
  for (const GameShadowTableau& tableau : board.tableaus) {
    // Face-down cards must be valid and unique, but their order is free.
    if (!Take(seen, tableau.closeCards, count) || !Take(seen, tableau.openCards, count) ||
        !IsDescendingAlternating(tableau.openCards)) {
      return false;
    }
  }
  return count == Deck::CardCount;
}

bool SavedGameValidator::IsFullDeck(const std::vector<int>& deck) {
  Seen seen{};
  int count = 0;
  return Take(seen, deck, count) && count == Deck::CardCount;
}

bool SavedGameValidator::IsUsable(const GameActionList& moveLog) {
  for (const GameAction& action : moveLog.gameActions) {
    // Only ranges are checked; the moves are not replayed, and an empty log passes.
    if (!IsHolderRawIndex(action.FromCardHolderRawIndex) || !IsHolderRawIndex(action.ToCardHolderRawIndex) ||
        action.CardRawIndex < 0 || action.CardRawIndex > Deck::CardCount) {
      return false;
    }
  }
  return true;
}

bool SavedGameValidator::IsHolderRawIndex(int rawIndex) {
  return rawIndex == 0 || rawIndex == 1 || (rawIndex >= 10 && rawIndex <= 13) || (rawIndex >= 100 && rawIndex <= 106);
}
