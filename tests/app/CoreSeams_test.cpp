// The card core reaches the features above it only through interfaces of its own; these tests hold,
// in the running game, that the builder connects each to the feature behind it.

#include "core/board/Board.h"
#include "core/board/SolitaireCamera.h"
#include "core/board/Stock.h"
#include "core/board/Tableau.h"
#include "core/cards/Card.h"
#include "core/cards/CardView.h"
#include "customization/DeckCustomizationManager.h"
#include "engine/camera/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Transform.h"
#include "shell/main/MainCanvas.h"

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

// The camera lays the board's top on the main screen's placeholder, and the piles keep above the toolbar's top
// edge, not the screen's bottom edge.
TEST_F(CoreSeamsTest, TheCameraAndThePilesTakeTheirBoundsFromTheMainScreen) {
  Launch();
  Board* board = Board::MainBoard();
  SolitaireCamera* camera = SolitaireCamera::MainSolitaireCamera();
  MainCanvas* canvas = MainCanvas::ScreenCanvas();
  ASSERT_TRUE(board && camera && canvas);
  Engine::Vector2 placeholder = canvas->BoardPlaceholderPosition();
  Engine::Camera* view = SolitaireCamera::MainCamera();
  float boardTop = view->ScreenToWorldPoint({placeholder.x, placeholder.y, -view->GetTransform()->Position().z}).y;
  EXPECT_NEAR(boardTop, 0.0f, 1e-4);
  const float toolbar = MainCanvas::GetToolbarStartY();
  EXPECT_GT(toolbar, SolitaireCamera::GetScreenBottomY() + 0.1f);
  for (Tableau* tableau : board->tableaus) {
    ASSERT_NE(tableau->_placeholders, nullptr);
    EXPECT_EQ(tableau->_placeholders->ToolbarStartY(), toolbar);
    EXPECT_EQ(tableau->_placeholders->TimerTopY(), MainCanvas::GetTimerTopY());
  }
}

}  // namespace
