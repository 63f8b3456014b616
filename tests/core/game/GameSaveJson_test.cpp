/*
 * Checks the JSON text of board snapshots and move logs in both directions. Writing is compared
 * with literal text, since saved games depend on the key names. Reading is tolerant about missing
 * or additional keys but refuses a wrong type with an empty optional.
 */
#include "core/game/GameSaveJson.h"

#include <gtest/gtest.h>

namespace {

// Far from a full deck, this board shows that the JSON layer carries any piles; the rules of the
// game are not its concern. Empty piles are included to be written as empty arrays.
GameShadowBoard SmallBoard() {
  GameShadowBoard board;
  board.stock = {52, 51};
  board.talon = {50};
  board.foundations = {{{1, 2}}, {{}}, {{27}}, {{}}};
  board.tableaus = {{{3, 4}, {5}}, {{}, {}}};
  return board;
}

TEST(GameSaveJsonTest, WritesTheSnapshotCompactInFieldOrder) {
  EXPECT_EQ(GameSaveJson::WriteShadowBoard(SmallBoard()),
            R"({"stock":[52,51],"talon":[50],"foundations":[{"foundation":[1,2]},{"foundation":[]},)"
            R"({"foundation":[27]},{"foundation":[]}],"tableaus":[{"closeCards":[3,4],"openCards":[5]},)"
            R"({"closeCards":[],"openCards":[]}]})");
  EXPECT_EQ(GameSaveJson::WriteShadowBoard(GameShadowBoard{}),
            R"({"stock":[],"talon":[],"foundations":[],"tableaus":[]})");
}

TEST(GameSaveJsonTest, WritesTheMoveLogCompactInFieldOrder) {
  GameActionList log;
  log.gameActions = {{0, 1, 0, false, 1}, {101, 100, 12, true, 2}};
  EXPECT_EQ(GameSaveJson::WriteActionList(log),
            R"({"gameActions":[{"FromCardHolderRawIndex":0,"ToCardHolderRawIndex":1,"CardRawIndex":0,)"
            R"("DidBreakHolderStructure":false,"ActionIndex":1},{"FromCardHolderRawIndex":101,)"
            R"("ToCardHolderRawIndex":100,"CardRawIndex":12,"DidBreakHolderStructure":true,"ActionIndex":2}]})");
  EXPECT_EQ(GameSaveJson::WriteActionList(GameActionList{}), R"({"gameActions":[]})");
}

TEST(GameSaveJsonTest, ReadsBackWhatItWrote) {
  const GameShadowBoard board = SmallBoard();
  EXPECT_EQ(GameSaveJson::ReadShadowBoard(GameSaveJson::WriteShadowBoard(board)), board);
  GameActionList log;
  // Two identical records must both survive, because a draw of several cards is logged as one
  // record per card.
  log.gameActions = {{0, 1, 0, false, 1}, {0, 1, 0, false, 1}, {1, 12, 40, false, 2}};
  EXPECT_EQ(GameSaveJson::ReadActionList(GameSaveJson::WriteActionList(log)), log);
}

TEST(GameSaveJsonTest, ReadingMapsKeysByName) {
  // The stock value 1.0 is accepted as a whole number, the unknown key is passed over, and the
  // absent piles stay empty.
  const auto board = GameSaveJson::ReadShadowBoard(R"( { "talon" : [ 7 ], "extra": {"x":1}, "stock": [ 1.0 ] } )");
  ASSERT_TRUE(board.has_value());
  EXPECT_EQ(board->stock, (std::vector<int>{1}));
  EXPECT_EQ(board->talon, (std::vector<int>{7}));
  EXPECT_TRUE(board->foundations.empty());
  const auto log = GameSaveJson::ReadActionList(R"({"gameActions":[{"ActionIndex":3}]})");
  ASSERT_TRUE(log.has_value());
  // Fields left out of a record keep their defaults.
  EXPECT_EQ(log->gameActions, (std::vector<GameAction>{{0, 0, 0, false, 3}}));
}

TEST(GameSaveJsonTest, UnreadableDocuments) {
  // Some entries are valid JSON with unusable values: 4294967296 is 2 to the power of 32 and would
  // become 0 if cut to 32 bits, and 1e999 is beyond the range of a double.
  constexpr const char* boards[] = {
      "",
      "not json",
      "[1,2,3]",
      R"({"stock":[1,2)",
      R"({"stock":"1,2"})",
      R"({"stock":[1.5]})",
      R"({"stock":[true]})",
      R"({"stock":[4294967296]})",
      R"({"foundations":[[1,2]]})",
      R"({"tableaus":[{"openCards":{"a":1}}]})",
      R"({"stock":[1e999]})",
  };
  for (const char* text : boards) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(GameSaveJson::ReadShadowBoard(text).has_value());
  }
  // Types are not converted: neither 1 for a bool nor a quoted 5 for an int is taken.
  constexpr const char* logs[] = {
      "",
      "{",
      R"({"gameActions":{}})",
      R"({"gameActions":[1]})",
      R"({"gameActions":[{"DidBreakHolderStructure":1}]})",
      R"({"gameActions":[{"CardRawIndex":"5"}]})",
  };
  for (const char* text : logs) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(GameSaveJson::ReadActionList(text).has_value());
  }
}

}  // namespace
