/*
 * Checks the shipped list of easy seeds and the deal made from such a list. Two tests read the
 * real asset file: one wants distinct, widely spread seeds, the other solves a sample again in
 * both draw modes. The third loads a list of one seed, starts a new game and compares the table
 * card by card with the solver's deck, so board and solver must lay out a seed alike.
 */
#include "core/aids/EasyToWinSeedList.h"

#include "core/aids/EasyToWinCoordinator.h"
#include "core/aids/EasyToWinManager.h"
#include "core/board/Stock.h"
#include "core/board/Tableau.h"
#include "core/cards/Card.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/GameObject.h"
#include "tests/core/aids/AidsTestSupport.h"
#include "tools/solver/KlondikeSolver.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string ShippedList() {
  std::ifstream in(std::string(RUZARUVI_ASSETS_DIR) + "/Solitaire/EasySeeds.txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(EasyToWinSeedsTest, TheShippedListHoldsAThousandDistinctSeedsOverTheWholeRange) {
  EasyToWinSeedList list(ShippedList());
  ASSERT_GE(list.Count(), 1000);
  EXPECT_EQ(list.DroppedLines(), 0);
  std::set<int> distinct;
  std::array<int, 8> perEighth{};
  for (int i = 0; i < list.Count(); ++i) {
    int seed = list.GetSeedFromLine(i);
    distinct.insert(seed);
    // Eight buckets of 50000 cover seeds 0 to 399999; 123456 falls into bucket 2.
    ++perEighth[static_cast<std::size_t>(seed / 50000)];
  }
  EXPECT_EQ(static_cast<int>(distinct.size()), list.Count());
  // An even spread gives each bucket an eighth of the list, and half of that is the floor: with
  // 1000 seeds a bucket needs more than 62.
  for (int n : perEighth) { EXPECT_GT(n, list.Count() / 16); }
}

TEST(EasyToWinSeedsTest, ASampleOfTheListIsWonAgainInBothDrawModes) {
  EasyToWinSeedList list(ShippedList());
  ASSERT_TRUE(list.IsUsable());
  for (int i = 0; i < list.Count(); i += 97) {
    int seed = list.GetSeedFromLine(i);
    SCOPED_TRACE(seed);
    std::vector<int> deck = KlondikeSolver::DeckOfSeed(seed);
    for (bool draw3 : {false, true}) {
      EXPECT_EQ(KlondikeSolver::Solve(deck, draw3, 100000).outcome, KlondikeSolver::Outcome::Won) << draw3;
    }
  }
}

TEST(EasyToWinSeedsTest, AnEasyToWinGameIsDealtFromTheListAsTheSolverDealsIt) {
  AidsTest::AidsBoard scene;
  AidsTest::Layout layout;
  layout.open[0] = {1};
  scene.Build(layout);
  auto* coordinator = scene.board->GetGameObject()->AddComponent<EasyToWinCoordinator>();
  coordinator->LoadSeeds("123456\n");
  Engine::Preferences::SetInt("EasyToWinRemainingHandAmount", 2);
  // Set before NewGame, because the deal is what takes the seed and lowers the amount from 2 to 1.
  EasyToWinManager::Instance().IsWinnableHandFlowActive = true;
  scene.board->NewGame();
  scene.app.StepFrames(240);  // the deal animation
  EXPECT_EQ(scene.board->GetGameEngine().GetSeedNumber(), 123456);
  EXPECT_EQ(EasyToWinManager::Instance().RemainingHandAmount(), 1);
  std::vector<int> deck = KlondikeSolver::DeckOfSeed(123456);
  // Walks the deck pile by pile: pile p takes p face-down cards, then its open one. Seven piles
  // use 28 cards, so it ends at deck[28].
  std::size_t next = 0;
  for (std::size_t p = 0; p < 7; ++p) {
    const Tableau* t = scene.tableaus[p];
    ASSERT_EQ(t->CloseCardsAmount(), static_cast<int>(p));
    for (std::size_t k = 0; k < p; ++k) { EXPECT_EQ(t->closeCards[k]->GetRawIndex(), deck[next++]); }
    ASSERT_NE(t->openCard, nullptr);
    EXPECT_EQ(t->openCard->GetRawIndex(), deck[next++]);
  }
  // The first card after the piles is drawn first.
  EXPECT_EQ(scene.board->stock->cards.back()->GetRawIndex(), deck[next]);
  EasyToWinManager::Instance().IsWinnableHandFlowActive = false;
}

}  // namespace
