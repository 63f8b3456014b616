// The card core reaches the features above it only through interfaces of its own; these tests hold,
// in the running game, that the builder connects each to the feature behind it.

#include "core/board/Board.h"
#include "core/board/Stock.h"
#include "core/cards/Card.h"
#include "core/cards/CardView.h"
#include "customization/DeckCustomizationManager.h"
#include "engine/render/SpriteRenderer.h"

#include "tests/app/RunningGame.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Engine::Render::SpritePtr Art(const std::string& name) {
  return Engine::Render::Sprite::FromSurface(name, Engine::Render::Surface(2, 2));
}

class CoreSeamsTest : public RunningGameTest {
 protected:
  const char* FolderPrefix() const override { return "core-seams-test"; }
  void TearDown() override {
    DeckCustomizationManager::Instance().Reset();
    RunningGameTest::TearDown();
  }
};

TEST_F(CoreSeamsTest, TheCardsAndTheStockDrawTheThemedDeckOfTheDeckCustomization) {
  Launch();
  Board* board = Board::MainBoard();
  ASSERT_NE(board, nullptr);
  DeckCustomizationManager& deck = DeckCustomizationManager::Instance();
  deck.deckType = DeckType::Themed;
  for (int i = 0; i < 52; ++i) { deck.FaceSprites.push_back(Art("face " + std::to_string(i))); }
  deck.BackFaceSprite = Art("themed back");
  deck.StockSprite = Art("themed stock");
  for (Card* card : board->cards) { card->View()->UpdateDeck(); }
  board->stock->UpdateDeck();

  int open = 0, closed = 0;
  for (Card* card : board->cards) {
    SCOPED_TRACE(card->GetRawIndex());
    const std::string shown = card->View()->_fullBackground->GetSprite()->Name();
    if (card->CardOpen) {
      EXPECT_EQ(shown, "face " + std::to_string(card->GetRawIndex() - 1));
      ++open;
    } else {
      EXPECT_EQ(shown, "themed back");
      ++closed;
    }
  }
  EXPECT_GT(open, 0);
  EXPECT_GT(closed, 0);
  EXPECT_EQ(board->stock->_cardHolderSprite->Name(), "themed stock");
}

}  // namespace
