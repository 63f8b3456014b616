/*
 * Checks how a raw card index turns into rank, suit and color, first on chosen cards and then over
 * the full deck. Indexes run from 1 in blocks of thirteen: spades, clubs, hearts, diamonds.
 */
#include "core/cards/CardModel.h"

#include <gtest/gtest.h>

namespace {

struct CardCase {
  int rawIndex;
  RankType rank;
  SuitType suit;
  ColorType color;
};

// The rows sit mostly at block edges: 13 is the last spade and 14 the first club. Index 53 lies
// past the deck: its rank wraps round to ace, but it has no suit or color.
constexpr CardCase kCards[] = {
    {1, RankType::Ace, SuitType::Spades, ColorType::Black},   {10, RankType::Ten, SuitType::Spades, ColorType::Black},
    {13, RankType::King, SuitType::Spades, ColorType::Black}, {14, RankType::Ace, SuitType::Clubs, ColorType::Black},
    {26, RankType::King, SuitType::Clubs, ColorType::Black},  {27, RankType::Ace, SuitType::Hearts, ColorType::Red},
    {38, RankType::Queen, SuitType::Hearts, ColorType::Red},  {40, RankType::Ace, SuitType::Diamonds, ColorType::Red},
    {50, RankType::Jack, SuitType::Diamonds, ColorType::Red}, {52, RankType::King, SuitType::Diamonds, ColorType::Red},
    {53, RankType::Ace, SuitType::None, ColorType::None},
};

TEST(CardModelTest, RawIndexRule) {
  for (const CardCase& c : kCards) {
    SCOPED_TRACE(c.rawIndex);
    CardModel model;
    model.Initialize(c.rawIndex);
    EXPECT_EQ(model.Rank, c.rank);
    EXPECT_EQ(model.Suit, c.suit);
    EXPECT_EQ(model.Color, c.color);
    EXPECT_EQ(model.RawIndex, c.rawIndex);
  }
}

TEST(CardModelTest, EverySuitHoldsAceToKing) {
  for (int rawIndex = 1; rawIndex <= 52; ++rawIndex) {
    SCOPED_TRACE(rawIndex);
    // For example 26 gives 25 % 13 + 1 = 13, a king.
    EXPECT_EQ(static_cast<int>(CardModel::IndexToRank(rawIndex)), (rawIndex - 1) % 13 + 1);
    EXPECT_NE(CardModel::IndexToSuit(rawIndex), SuitType::None);
  }
}

// These numbers do not follow the block order of the raw index: diamonds are 2 but fill the last
// block.
TEST(CardModelTest, EnumerationValuesAreFixed) {
  EXPECT_EQ(static_cast<int>(SuitType::Spades), 1);
  EXPECT_EQ(static_cast<int>(SuitType::Diamonds), 2);
  EXPECT_EQ(static_cast<int>(SuitType::Hearts), 3);
  EXPECT_EQ(static_cast<int>(SuitType::Clubs), 4);
  EXPECT_EQ(static_cast<int>(ColorType::Black), 1);
  EXPECT_EQ(static_cast<int>(ColorType::Red), 2);
  EXPECT_EQ(static_cast<int>(RankType::King), 13);
  EXPECT_EQ(CardModel::SuitToColor(SuitType::None), ColorType::None);
}

}  // namespace
