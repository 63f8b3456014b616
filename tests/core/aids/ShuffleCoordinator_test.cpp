/*
 * Runs shuffles on prepared boards and checks that they help the player without losing a card. A
 * shuffle charges, empties the waste and exchanges cards at once, then spends about three seconds
 * on flights and an automatic draw while two static flags block cards and buttons. The tests step
 * through that time and compare the full set of cards, the face-down counts and the holders with
 * those from before. Others cover a refused shuffle, the stock positions for exchanged cards and a
 * new deal in the middle.
 */
#include "core/aids/ShuffleCoordinator.h"

#include "core/aids/AidsOutlets.h"
#include "core/aids/ShuffleManager.h"
#include "core/board/Foundation.h"
#include "core/board/Stock.h"
#include "core/board/Tableau.h"
#include "core/board/Talon.h"
#include "core/cards/Card.h"
#include "engine/random/Random.h"
#include "tests/core/aids/AidsTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using namespace AidsTest;

class ShuffleCoordinatorTest : public ::testing::Test {
 protected:
  void TearDown() override { SetDraw3(false); }
  void Run(float seconds) { scene.app.StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // Every raw index exactly once over all places, the stock included.
  std::multiset<int> AllCards() const {
    // A multiset keeps duplicates, so a card lying in two places shows up; a plain set would hide
    // it.
    std::multiset<int> all;
    Board* b = scene.board;
    for (Card* c : b->stock->cards) { all.insert(c->GetRawIndex()); }
    for (Card* c : b->talon->cards) { all.insert(c->GetRawIndex()); }
    for (Foundation* f : scene.foundations) {
      for (Card* c : f->cards) { all.insert(c->GetRawIndex()); }
    }
    for (Tableau* t : scene.tableaus) {
      for (Card* c : t->closeCards) { all.insert(c->GetRawIndex()); }
      // The open cards of a column form a chain, starting at openCard and linked through
      // followingCard.
      for (Card* c = t->openCard; c; c = c->followingCard) { all.insert(c->GetRawIndex()); }
    }
    return all;
  }

  // Face-down cards in three piles, two waste cards; the rest of the deck is in the stock.
  static Layout Stuck() {
    Layout layout;
    // None of the open or waste cards fits on another. Among the face-down ones, the three of
    // diamonds fits on the four of clubs and the jack of hearts on the queen of spades, so a
    // shuffle has something useful to bring up.
    layout.open[0] = {Spade(12)};
    layout.closed[1] = {Diamond(3), Heart(11), Diamond(5), Club(2), Heart(6)};
    layout.open[1] = {Club(4)};
    layout.closed[2] = {Heart(8), Diamond(9)};
    layout.open[2] = {Spade(2)};
    layout.talon = {Club(9), Spade(7)};
    return layout;
  }

  AidsBoard scene;
};

TEST_F(ShuffleCoordinatorTest, AShuffleBringsAPlayableCardToTheNextDrawAndKeepsEveryCard) {
  for (bool draw3 : {false, true}) {
    SCOPED_TRACE(draw3 ? "draw three" : "draw one");
    SetDraw3(draw3);
    // A fixed seed makes each run exchange the same cards.
    Engine::Random::InitState(7u);
    scene.Build(Stuck());
    std::multiset<int> before = AllCards();
    int closedBefore = 0;
    for (Tableau* t : scene.tableaus) { closedBefore += t->CloseCardsAmount(); }
    int amount = ShuffleManager::Instance().GetRemainingShuffleAmount();

    scene.shuffles->StartShuffle();
    EXPECT_TRUE(ShuffleManager::ShuffleRunningButtonBlocker);
    EXPECT_TRUE(ShuffleManager::ShuffleRunningCardBlocker);
    EXPECT_EQ(scene.board->talon->GetCardAmount(), 0);
    EXPECT_EQ(ShuffleManager::Instance().GetRemainingShuffleAmount(), amount - 1);
    // The blockers fall one after the other: cards are still blocked after 156 frames and free
    // after 168, while the buttons wait until some point between 168 and 198.
    Run(2.6f);
    EXPECT_TRUE(ShuffleManager::ShuffleRunningCardBlocker);
    Run(0.2f);
    EXPECT_FALSE(ShuffleManager::ShuffleRunningCardBlocker);
    EXPECT_TRUE(ShuffleManager::ShuffleRunningButtonBlocker);
    Run(0.5f);
    EXPECT_FALSE(ShuffleManager::ShuffleRunningButtonBlocker);

    EXPECT_EQ(AllCards(), before);
    int closedAfter = 0;
    for (Tableau* t : scene.tableaus) {
      closedAfter += t->CloseCardsAmount();
      for (Card* c : t->closeCards) { EXPECT_EQ(c->Holder, t); }
    }
    EXPECT_EQ(closedAfter, closedBefore);
    // The automatic draw shows a card that can be played at once.
    Card* drawn = scene.board->talon->GetLastDrawnCard();
    ASSERT_NE(drawn, nullptr);
    // The first face-down card the pool offers that fits somewhere: the three of diamonds onto the black four.
    EXPECT_EQ(drawn->GetRawIndex(), Diamond(3));
    bool playable = false;
    for (Tableau* t : scene.tableaus) { playable = playable || t->DoesAcceptCard(drawn); }
    for (Foundation* f : scene.foundations) { playable = playable || f->DoesAcceptCard(drawn); }
    EXPECT_TRUE(playable);
    EXPECT_TRUE(scene.board->GetGameEngine().GetGameActions().gameActions.size() <= 3u);
  }
}

// A pause or a quit may save the board at any frame of a shuffle: every card must then lie in exactly one
// place, also while the exchanged cards are still flying and when both cards of a pair share a pile. The
// piles hold their final cards from the first frame on; only the flights take time.
TEST_F(ShuffleCoordinatorTest, EveryFrameOfAShuffleHoldsEachCardOnce) {
  // All eleven face-down cards lie in column 6, so both cards of an exchanged pair can come from
  // the same pile.
  Layout deep;
  for (int r = 1; r <= 11; ++r) { deep.closed[6].push_back(Heart(r)); }
  deep.open[6] = {Club(13)};
  deep.open[0] = {Spade(12)};
  deep.talon = {Club(9)};
  const std::pair<const char*, Layout> rows[] = {{"pairs across piles", Stuck()}, {"pairs within one pile", deep}};
  for (const auto& [name, layout] : rows) {
    SCOPED_TRACE(name);
    Engine::Random::InitState(11u);
    scene.Build(layout);
    const std::multiset<int> before = AllCards();
    // Guards the comparison below: a card already missing here would be missing from both sides
    // and go unnoticed.
    ASSERT_EQ(before.size(), 52u);
    std::vector<int> closedBefore;
    for (Tableau* t : scene.tableaus) { closedBefore.push_back(t->CloseCardsAmount()); }
    // Lists the face-down cards pile by pile and in order, so unlike AllCards it also notices two
    // cards that changed places.
    auto faceDown = [&] {
      std::vector<std::vector<int>> piles;
      for (Tableau* t : scene.tableaus) {
        piles.emplace_back();
        for (Card* c : t->closeCards) { piles.back().push_back(c->GetRawIndex()); }
      }
      return piles;
    };
    scene.shuffles->StartShuffle();
    ASSERT_TRUE(ShuffleManager::ShuffleRunningCardBlocker);
    // Taken before any frame has run; the piles must look the same when the flights are over.
    const std::vector<std::vector<int>> atOnce = faceDown();
    // 200 frames reach past the 198 after which the test above finds the buttons free.
    for (int frame = 0; frame < 200; ++frame) {
      ASSERT_EQ(AllCards(), before) << "frame " << frame;
      for (std::size_t p = 0; p < scene.tableaus.size(); ++p) {
        Tableau* t = scene.tableaus[p];
        ASSERT_EQ(t->CloseCardsAmount(), closedBefore[p]) << "frame " << frame;
        for (Card* c : t->closeCards) { ASSERT_EQ(c->Holder, t) << "frame " << frame; }
      }
      scene.app.StepFrames(1);
    }
    EXPECT_FALSE(ShuffleManager::ShuffleRunningButtonBlocker);
    EXPECT_EQ(faceDown(), atOnce);
  }
}

TEST_F(ShuffleCoordinatorTest, NothingToShuffleIsExplainedAndFree) {
  struct Row {
    const char* name;
    bool emptyStock;
    bool noClosed;
  };
  const Row rows[] = {{"stock and waste empty", true, false}, {"no face-down card", false, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Layout layout;
    // Everything on the piles: 52 cards in kings' runs would be illegal, so park them on foundations.
    for (int s = 0; s < 3; ++s) {
      for (int r = 1; r <= 13; ++r) { layout.foundations[static_cast<std::size_t>(s)].push_back(s * 13 + r); }
    }
    layout.foundations[3] = {Diamond(1)};
    if (row.emptyStock) {
      // With eleven diamonds face down and the king open, all 52 cards are placed and none is left
      // for the stock. In the other row these eleven are left out of the layout and so go to the
      // stock, which leaves no face-down card to exchange.
      for (int r = 2; r <= 12; ++r) { layout.closed[0].push_back(Diamond(r)); }
      layout.open[0] = {Diamond(13)};
    } else {
      layout.open[0] = {Diamond(13)};
    }
    scene.Build(layout);
    int tooltips = 0;
    AidsOutlets::Current().showTooltip = [&](AidsOutlets::TooltipType t, AidsOutlets::TooltipContent c, bool) {
      // Adds one only for this exact pair of type and content, so a different tooltip keeps the
      // count at 0.
      tooltips += t == AidsOutlets::TooltipType::NotExist && c == AidsOutlets::TooltipContent::Shuffle;
    };
    int amount = ShuffleManager::Instance().GetRemainingShuffleAmount();
    scene.shuffles->StartShuffle();
    EXPECT_EQ(tooltips, 1);
    EXPECT_EQ(ShuffleManager::Instance().GetRemainingShuffleAmount(), amount);
    EXPECT_FALSE(ShuffleManager::ShuffleRunningButtonBlocker);
    AidsOutlets::Reset();
  }
}

TEST_F(ShuffleCoordinatorTest, PlacementsFollowTheDrawMode) {
  struct Row {
    bool draw3;
    int stock;
    int firstAccepted;
    int secondAccepted;
    int firstRejected;
    int secondRejected;
  };
  // Positions count from the bottom of the stock, and cards are drawn from the end. In draw one
  // with 10 cards the order is 9, 8, 7, 6. In draw three the first draw takes 9, 8 and 7 and
  // leaves 7 on top, so 7 is the best place, 8 lies just under it, and 4 is the top of the second
  // draw. With 5 cards the second draw has only 1 and 0, so 0 ends on top; with 2 cards the
  // rejected places have to reuse 1 and 0.
  const Row rows[] = {
      {false, 10, 9, 8, 7, 6},
      {true, 10, 7, 8, 9, 4},
      {true, 2, 0, 1, 1, 0},
      {true, 5, 2, 3, 4, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.draw3) + " " + std::to_string(row.stock));
    Layout layout;
    for (int s = 0; s < 3; ++s) {
      for (int r = 1; r <= 13; ++r) { layout.foundations[static_cast<std::size_t>(s)].push_back(s * 13 + r); }
    }
    // One k runs through both loops, so diamonds not needed for the stock go face down to column 6
    // and the stock has exactly the row's size.
    int k = 1;
    for (; k <= row.stock; ++k) { layout.stock.push_back(Diamond(k)); }
    for (; k <= 13; ++k) { layout.closed[6].push_back(Diamond(k)); }
    scene.Build(layout);
    const std::vector<Card*>& cards = scene.board->stock->cards;
    // A card that isn't in the stock gives the stock's size, a value no row expects.
    auto at = [&](Card* c) { return static_cast<int>(std::find(cards.begin(), cards.end(), c) - cards.begin()); };
    EXPECT_EQ(at(scene.shuffles->GetFirstAcceptedCardPlacement(row.draw3)), row.firstAccepted);
    EXPECT_EQ(at(scene.shuffles->GetSecondAcceptedCardPlacement(row.draw3)), row.secondAccepted);
    EXPECT_EQ(at(scene.shuffles->GetFirstUnacceptedCardPlacement(row.draw3)), row.firstRejected);
    EXPECT_EQ(at(scene.shuffles->GetSecondUnacceptedCardPlacement(row.draw3)), row.secondRejected);
  }
}

TEST_F(ShuffleCoordinatorTest, ANewDealDuringAShuffleEndsIt) {
  scene.Build(Stuck());
  scene.shuffles->StartShuffle();
  // After 60 frames the cards are still blocked, so the new deal arrives while the shuffle is
  // running.
  Run(1.0f);
  scene.board->NewGame();
  Run(3.0f);
  EXPECT_FALSE(ShuffleManager::ShuffleRunningButtonBlocker);
  EXPECT_EQ(AllCards().size(), 52u);
}

}  // namespace
