#include "core/game/SavedGameValidator.h"

#include <gtest/gtest.h>
#include <functional>
#include <numeric>

namespace {

// A board as dealt: tableau t holds t face-down cards and one face-up card, the stock the rest.
GameShadowBoard DealtBoard() {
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

TEST(SavedGameValidatorTest, BoardCases) {
  struct Case {
    const char* label;
    std::function<void(GameShadowBoard&)> damage;
    bool usable;
  };
  const Case cases[] = {
      {"as dealt", [](GameShadowBoard&) {}, true},
      {"cards moved to waste and foundation",
       [](GameShadowBoard& b) {
         b.talon.push_back(b.stock.back());
         b.stock.pop_back();
         b.foundations[2].foundation.push_back(b.stock.back());
         b.stock.pop_back();
       },
       true},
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
    log.gameActions = {{0, 1, 0, false, 1}, c.action};
    EXPECT_EQ(SavedGameValidator::IsUsable(log), c.usable);
  }
  EXPECT_TRUE(SavedGameValidator::IsUsable(GameActionList{}));
}

}  // namespace
