/*
 * Checks which saved boards, move logs and decks are accepted for play. The board test starts
 * every case from a freshly dealt, valid board and applies one change to it, so an expected
 * refusal comes from that change. The log test puts each action behind a valid one, and the deck
 * test works on a plain list of 52 numbers. The helpers rely on card numbers 1 to 52 with 13
 * consecutive numbers for each suit.
 */
#include "core/game/SavedGameValidator.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <numeric>

namespace {

// A board as dealt: tableau t holds t face-down cards and one face-up card, the stock the rest.
GameShadowBoard DealtBoard() {
  // Cards go out in ascending order, so it is known where each one lies: the tableaus take 1 to 28
  // and the stock 29 to 52. Tableau 6 holds 22 to 27 face down and 28, the two of hearts, face up.
  GameShadowBoard board;
  board.foundations.resize(4);
  board.tableaus.resize(7);
  int next = 1;
  for (int t = 0; t < 7; ++t) {
    for (int k = 0; k < t; ++k) { board.tableaus[static_cast<std::size_t>(t)].closeCards.push_back(next++); }
    board.tableaus[static_cast<std::size_t>(t)].openCards.push_back(next++);
  }
  while (next <= 52) { board.stock.push_back(next++); }
  return board;
}

// Raw indices: spades 1..13, clubs 14..26, hearts 27..39, diamonds 40..52.
constexpr int Spade(int rank) {
  return rank;
}
constexpr int Heart(int rank) {
  return 26 + rank;
}
constexpr int Diamond(int rank) {
  return 39 + rank;
}

// Takes the card from wherever it lies and puts it on top of `to`.
void Move(GameShadowBoard& b, int rawIndex, std::vector<int>& to) {
  // Removes one copy at most and reports whether it found any.
  auto takeFrom = [rawIndex](std::vector<int>& list) {
    auto it = std::find(list.begin(), list.end(), rawIndex);
    if (it == list.end()) { return false; }
    list.erase(it);
    return true;
  };
  bool taken = takeFrom(b.stock) || takeFrom(b.talon);
  // The || stops further searching once the card is taken, so a single copy leaves the board and
  // the total stays at 52.
  for (auto& f : b.foundations) { taken = taken || takeFrom(f.foundation); }
  for (auto& t : b.tableaus) { taken = taken || takeFrom(t.closeCards) || takeFrom(t.openCards); }
  // A fatal assertion returns from this function only, before the card is added; the calling case
  // goes on. It also requires the function to return void.
  ASSERT_TRUE(taken) << rawIndex;
  to.push_back(rawIndex);
}

TEST(SavedGameValidatorTest, BoardCases) {
  // The damage is a function because the cases change different parts of the board; it works in
  // place on the copy made for that case.
  struct Case {
    const char* label;
    std::function<void(GameShadowBoard&)> damage;
    bool usable;
  };
  const Case cases[] = {
      {"as dealt", [](GameShadowBoard&) {}, true},
      {"cards moved to waste and foundation",
       [](GameShadowBoard& b) {
         // Takes card 52 from the end of the stock, so Diamond(1) and Diamond(2), cards 40 and 41,
         // are still there for the next moves.
         b.talon.push_back(b.stock.back());
         b.stock.pop_back();
         // The third foundation takes diamonds, the fourth suit in raw order, while the others are
         // empty: a pile is not bound to a suit by its position.
         Move(b, Diamond(1), b.foundations[2].foundation);
         Move(b, Diamond(2), b.foundations[2].foundation);
       },
       true},
      {"a run descending in alternating colours",
       [](GameShadowBoard& b) {
         Move(b, Heart(2), b.stock);  // the run starts afresh on tableau 6
         // The run may begin with a ten; a King is not required, nor any relation to the face-down
         // cards below.
         Move(b, Heart(10), b.tableaus[6].openCards);
         Move(b, Spade(9), b.tableaus[6].openCards);
         Move(b, Diamond(8), b.tableaus[6].openCards);
       },
       true},
      {"a run of one colour",
       [](GameShadowBoard& b) {
         Move(b, Heart(2), b.stock);  // the run starts afresh on tableau 6
         Move(b, Heart(10), b.tableaus[6].openCards);
         // Ten and nine are in order but both red, so the colour alone is wrong.
         Move(b, Diamond(9), b.tableaus[6].openCards);
       },
       false},
      {"a run that skips a rank",
       [](GameShadowBoard& b) {
         Move(b, Heart(2), b.stock);  // the run starts afresh on tableau 6
         Move(b, Heart(10), b.tableaus[6].openCards);
         // Red ten and black eight alternate properly, so the missing nine is the only reason for
         // refusal.
         Move(b, Spade(8), b.tableaus[6].openCards);
       },
       false},
      {"a run that climbs",
       [](GameShadowBoard& b) {
         Move(b, Heart(2), b.stock);  // the run starts afresh on tableau 6
         Move(b, Heart(10), b.tableaus[6].openCards);
         // Again the colours are right; eleven on ten runs upwards, which belongs on a foundation,
         // not in a tableau.
         Move(b, Spade(11), b.tableaus[6].openCards);
       },
       false},
      {"a foundation that starts above the Ace",
       [](GameShadowBoard& b) { Move(b, Diamond(2), b.foundations[0].foundation); }, false},
      {"a foundation that skips a rank",
       [](GameShadowBoard& b) {
         Move(b, Diamond(1), b.foundations[0].foundation);
         Move(b, Diamond(3), b.foundations[0].foundation);
       },
       false},
      {"a foundation of two suits",
       [](GameShadowBoard& b) {
         Move(b, Diamond(1), b.foundations[0].foundation);
         // Ranks 1 and 2 follow each other, so only the change of suit can make this pile
         // unusable.
         Move(b, Heart(2), b.foundations[0].foundation);
       },
       false},
      {"a foundation in the wrong order",
       [](GameShadowBoard& b) {
         Move(b, Diamond(2), b.foundations[0].foundation);
         Move(b, Diamond(1), b.foundations[0].foundation);
       },
       false},
      {"three foundations", [](GameShadowBoard& b) { b.foundations.pop_back(); }, false},
      {"eight tableaus", [](GameShadowBoard& b) { b.tableaus.emplace_back(); }, false},
      {"a card missing", [](GameShadowBoard& b) { b.stock.pop_back(); }, false},
      {"a card twice", [](GameShadowBoard& b) { b.stock.back() = b.stock.front(); }, false},
      {"raw index 0", [](GameShadowBoard& b) { b.stock.back() = 0; }, false},
      {"raw index 53", [](GameShadowBoard& b) { b.talon.push_back(53); }, false},
      {"a 53rd card", [](GameShadowBoard& b) { b.talon.push_back(b.stock.front()); }, false},
      {"empty", [](GameShadowBoard& b) { b = GameShadowBoard{}; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Built anew for each case, because the damage would otherwise pile up. Some cases keep the
    // count at 52 on purpose: with card 29 written over card 52, one is doubled and one is
    // missing, which counting cards would not notice.
    GameShadowBoard board = DealtBoard();
    c.damage(board);
    EXPECT_EQ(SavedGameValidator::IsUsable(board), c.usable);
  }
}

TEST(SavedGameValidatorTest, MoveLogCases) {
  struct Case {
    GameAction action;
    bool usable;
  };
  // Valid holders are 0, 1, 10 to 13 and 100 to 106, and the refused rows probe just outside: 2,
  // 9, 14, 107 and -1. For the card, 0 is accepted as well as 1 to 52, while 53 and -2 are not.
  constexpr Case cases[] = {
      {{0, 1, 0, false, 1}, true},     {{1, 0, 0, false, 1}, true},    {{1, 100, 12, false, 1}, true},
      {{106, 13, 52, true, 2}, true},  {{10, 106, 1, false, 3}, true}, {{2, 100, 5, false, 1}, false},
      {{14, 100, 5, false, 1}, false}, {{100, 9, 5, false, 1}, false}, {{100, 107, 5, false, 1}, false},
      {{-1, 1, 0, false, 1}, false},   {{0, 1, 53, false, 1}, false},  {{0, 1, -2, false, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action.FromCardHolderRawIndex << " -> " << c.action.ToCardHolderRawIndex
                                    << " card " << c.action.CardRawIndex);
    GameActionList log;
    // The action under test comes second, so a check of the first entry alone would not pass.
    log.gameActions = {{0, 1, 0, false, 1}, c.action};
    EXPECT_EQ(SavedGameValidator::IsUsable(log), c.usable);
  }
  // A log without moves is valid, unlike a board without cards.
  EXPECT_TRUE(SavedGameValidator::IsUsable(GameActionList{}));
}

TEST(SavedGameValidatorTest, FullDeckCases) {
  std::vector<int> deck(52);
  std::iota(deck.begin(), deck.end(), 1);
  EXPECT_TRUE(SavedGameValidator::IsFullDeck(deck));
  std::reverse(deck.begin(), deck.end());
  EXPECT_TRUE(SavedGameValidator::IsFullDeck(deck));
  std::vector<int> repeated = deck;
  // The deck is reversed by now, so 51 overwrites 52: the length is still 52, but one card is
  // doubled and one missing.
  repeated[0] = repeated[1];
  EXPECT_FALSE(SavedGameValidator::IsFullDeck(repeated));
  // The pair of iterators builds a list without the last element, leaving 51 cards.
  EXPECT_FALSE(SavedGameValidator::IsFullDeck({deck.begin(), deck.end() - 1}));
  std::vector<int> longer = deck;
  longer.push_back(53);
  EXPECT_FALSE(SavedGameValidator::IsFullDeck(longer));
  EXPECT_FALSE(SavedGameValidator::IsFullDeck({}));
}

}  // namespace
