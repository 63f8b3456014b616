/*
 * Checks that a raw card index, turned into a model by Initialize, gives the expected rank text,
 * suit glyph and small-card centre text.
 */
#include "core/cards/SolitaireCardFrontTextHelper.h"

#include <gtest/gtest.h>

namespace {

TEST(SolitaireCardFrontTextHelper, RankAndSuitGlyphs) {
  struct Case {
    int rawIndex;
    const char* rank;
    const char* suit;
  };
  // The indices sit at the suit borders, where a wrong offset shows first: 13 is still a king of
  // the first suit, 14 already the ace of the next.
  constexpr Case cases[] = {
      {1, "A", "$"},  {10, "10", "$"}, {13, "K", "$"}, {14, "A", "\""}, {25, "Q", "\""},
      {27, "A", "!"}, {37, "J", "!"},  {40, "A", "#"}, {52, "K", "#"},  {42, "3", "#"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rawIndex);
    CardModel model;
    model.Initialize(c.rawIndex);
    EXPECT_EQ(SolitaireCardFrontTextHelper::RankToSymbol(model.Rank), c.rank);
    EXPECT_EQ(SolitaireCardFrontTextHelper::SuitToSymbol(model.Suit), c.suit);
  }
  EXPECT_EQ(SolitaireCardFrontTextHelper::SuitToSymbol(SuitType::None), "");
}

TEST(SolitaireCardFrontTextHelper, SmallLayoutCentres) {
  struct Case {
    int rawIndex;
    const char* centre;
  };
  // Ace and court cards show one large symbol; the number cards here repeat the suit glyph by
  // rank, so 49, rank 10 (49 - 39), holds ten of them.
  constexpr Case cases[] = {
      {1, "<size=225>$"},
      {2, "<size=70>$\n\n$"},
      {29, "<size=70>!\n!\n!"},
      {17, "<size=70>\"    \"\n\n\"    \""},
      {38, "<size=225>Q"},
      {52, "<size=225>K"},
      {49,
       "<size=70><line-height=60%>#    #\n<line-height=40%>#\n<line-height=100%>#    #\n"
       "<line-height=60%>#    #\n<line-height=40%>#\n<line-height=100%>#    #"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rawIndex);
    CardModel model;
    model.Initialize(c.rawIndex);
    EXPECT_EQ(SolitaireCardFrontTextHelper::SuitCenterForSmallCard(model), c.centre);
  }
  EXPECT_EQ(SolitaireCardFrontTextHelper::SuitCenterForSmallCard(CardModel{}), "");
}

}  // namespace
