/*
 * Plays a saved daily game on a real board to its win and checks that the win is booked for the
 * right day. BuildBoard writes the saved game into the preferences first, then assembles the
 * board, the coordinators and the service links on an inactive object, and activates it so that
 * they wake with everything in place. Ready then supplies the date, after which the daily flow is
 * expected to be running. A second test uses the same board to check how the debug win message
 * affects the next interstitial check.
 */
#include "daily_challenge/DailyChallengeCoordinator.h"

#include "ads/GameWinOfferLink.h"
#include "core/board/Board.h"
#include "core/board/Foundation.h"
#include "core/board/Stock.h"
#include "core/board/Tableau.h"
#include "core/board/Talon.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/cards/Card.h"
#include "core/game/SettingsManager.h"
#include "customization/DailyMissionCoordinator.h"
#include "daily_challenge/DailyChallengeManager.h"
#include "daily_challenge/GameDailyChallengeLink.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/GameObject.h"
#include "operations/GameOperationsLink.h"
#include "tests/daily_challenge/DailyChallengeTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Engine::GameObject;

// A saved daily game of 2021-03-10 one move from the win: every card home but the king of spades,
// which lies face up on the first tableau.
std::string OneMoveFromTheWin() {
  // Card numbers are suit * 13 + rank, from 1 to 52. The first suit stops at rank 12, which leaves
  // number 13, its king, for the tableau below; the other suits are complete, the last one running
  // from 40 to 52.
  std::string foundations;
  for (int suit = 0; suit < 4; ++suit) {
    std::string cards;
    for (int rank = 1; rank <= (suit == 0 ? 12 : 13); ++rank) {
      cards += (rank > 1 ? "," : "") + std::to_string(suit * 13 + rank);
    }
    foundations += std::string(suit ? "," : "") + "{\"foundation\":[" + cards + "]}";
  }
  std::string tableaus = "{\"closeCards\":[],\"openCards\":[13]}";
  for (int t = 1; t < 7; ++t) { tableaus += ",{\"closeCards\":[],\"openCards\":[]}"; }
  return "{\"stock\":[],\"talon\":[],\"foundations\":[" + foundations + "],\"tableaus\":[" + tableaus + "]}";
}

class DailyChallengeBoardTest : public DailyChallengeTest {
 protected:
  // The setting lives in a singleton that outlasts the test, so the destructor has to switch it
  // back or later tests would run without animations too.
  DailyChallengeBoardTest() { SettingsManager::Instance().UpdateSetting(Setting::NoAnimations, true); }
  ~DailyChallengeBoardTest() override { SettingsManager::Instance().UpdateSetting(Setting::NoAnimations, false); }

  // The board and the daily challenge on the object tagged "MainBoard", restoring the saved game.
  Board* BuildBoard() {
    // A daily game is saved under its negated day id, and the test expects 20210310 to come back
    // from it as the active day. These preferences must be written before the board wakes, because
    // that is when it restores the game.
    Engine::Preferences::SetInt("SeedNumber", -20210310);
    Engine::Preferences::SetInt("BackupSeedNumber", -1);
    Engine::Preferences::SetString("ShadowBoardString", OneMoveFromTheWin());
    Engine::Preferences::SetString("GameActionsString", "{\"gameActions\":[]}");
    GameObject* root = GameObject::Create("Board");
    // Kept inactive until the piles, the card template and the services are assigned. Activated
    // earlier, the components would wake with empty references.
    root->SetActive(false);
    root->SetTag(Board::Tag);
    root->AddComponent<DailyMissionCoordinator>();
    coordinator = root->AddComponent<DailyChallengeCoordinator>();
    Board* board = root->AddComponent<Board>();
    for (int i = 0; i < 4; ++i) {
      auto* foundation = GameObject::Create("F" + std::to_string(i), root)->AddComponent<Foundation>();
      // Foundations get 10 to 13 and tableaus 100 to 106, so the two number ranges do not overlap.
      foundation->rawIndex = 10 + i;
      board->foundations.push_back(foundation);
    }
    for (int i = 0; i < 7; ++i) {
      auto* tableau = GameObject::Create("T" + std::to_string(i), root)->AddComponent<Tableau>();
      tableau->rawIndex = 100 + i;
      board->tableaus.push_back(tableau);
    }
    board->talon = GameObject::Create("Talon", root)->AddComponent<Talon>();
    board->stock = GameObject::Create("Stock", root)->AddComponent<Stock>();
    board->cardTemplate = GameObject::Create("Card", root);
    board->cardTemplate->AddComponent<Engine::BoxCollider2D>();
    board->cardTemplate->AddComponent<Card>();
    // The template itself stays inactive, so it does not take part in the game as an extra card.
    board->cardTemplate->SetActive(false);
    board->foundationsParent = GameObject::Create("Foundations", root);
    board->services = {std::make_shared<GameOperationsLink>(), std::make_shared<GameDailyChallengeLink>(),
                       std::make_shared<GameWinOfferLink>()};
    root->SetActive(true);
    // One frame runs before the board is handed out, so callers get it after its first update.
    app.Step();
    return board;
  }
};

TEST_F(DailyChallengeBoardTest, ARestoredDailyGameResumesAndItsWinIsBooked) {
  Board* board = BuildBoard();
  // The date is the saved game's own day. It arrives after the board has been restored, so the
  // resumed flow is checked with both the board and the date in place.
  Ready(UnixTime(2021, 3, 10, 12));
  ASSERT_TRUE(DailyChallengeManager::Instance().IsDailyChallengeFlowActive);
  EXPECT_EQ(coordinator->ActiveDayId, 20210310);

  // Number 13 is the king in the tableau; a single click sends it to its foundation and completes
  // the game.
  board->CardClicked(board->CardFromRawIndex(13));
  app.StepFrames(3);
  ASSERT_EQ(board->GetBoardState(), BoardState::BoardStateWon);
  MonthlyProgressKeeper& months = DailyChallengeManager::Instance().MonthlyProgressKeeper();
  // The same day is looked up in two ways: progress by the full day id, stats by month id and day
  // number.
  EXPECT_TRUE(months.GetDailyProgressFromDayId(20210310));
  EXPECT_GT(months.GetDailyStats(202103, 10)->Score, 0);
  // Today was the only open day: the flow ends.
  EXPECT_FALSE(DailyChallengeManager::Instance().IsDailyChallengeFlowActive);
}

}  // namespace

namespace {

// The testers' "Win (No Ads)" skips the ad service's interstitial check of the next game start.
TEST_F(DailyChallengeBoardTest, OnlyTheNoAdsDebugWinSkipsTheNextInterstitialCheck) {
  BuildBoard();
  // The plain debug win goes first, while the flag is still unset. After the other one, a flag
  // left standing could not be told from one set by this message.
  SolitaireMessenger::Broadcast<bool>(SolitaireMessengerEvents::DebugGameWon, false);
  EXPECT_FALSE(coordinator->PlayButtonShouldBeConsumedForInterstitial);
  SolitaireMessenger::Broadcast<bool>(SolitaireMessengerEvents::DebugGameWon, true);
  EXPECT_TRUE(coordinator->PlayButtonShouldBeConsumedForInterstitial);
}

}  // namespace
