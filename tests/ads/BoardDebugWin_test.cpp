/*
 * Checks that the flag sent with the debug win message decides whether the next game start skips
 * its interstitial check. The fixture assembles a small board in code, with the daily challenge
 * coordinator on the same object, and runs one frame before handing it over. The test then
 * broadcasts the message and reads the outcome from that coordinator.
 */
#include "core/board/Board.h"

#include "core/board/Foundation.h"
#include "core/board/Stock.h"
#include "core/board/Tableau.h"
#include "core/board/Talon.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/cards/Card.h"
#include "core/game/SettingsManager.h"
#include "customization/DailyMissionCoordinator.h"
#include "daily_challenge/DailyChallengeCoordinator.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/platform/AdsMediationSdk.h"
#include "engine/runtime/GameObject.h"
#include "tests/ads/AdsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Engine::GameObject;

// The testers' "Win (No Ads)" skips the interstitial check of the next game start.
class BoardDebugWinTest : public AdsTest {
 protected:
  // The setting lives in a singleton that outlasts the fixture, so the destructor turns it off for
  // later tests. It writes false and does not bring back an earlier value.
  BoardDebugWinTest() { SettingsManager::Instance().UpdateSetting(Setting::NoAnimations, true); }
  ~BoardDebugWinTest() override { SettingsManager::Instance().UpdateSetting(Setting::NoAnimations, false); }

  DailyChallengeCoordinator& BuildBoard() {
    GameObject* root = GameObject::Create("Board");
    // The root stays inactive while components are added and fields filled, so that activating it
    // below starts the board with its stacks, talon, stock and card template in place.
    root->SetActive(false);
    root->SetTag(Board::Tag);
    root->AddComponent<DailyMissionCoordinator>();
    DailyChallengeCoordinator* daily = root->AddComponent<DailyChallengeCoordinator>();
    Board* board = root->AddComponent<Board>();
    for (int i = 0; i < 4; ++i) {
      auto* foundation = GameObject::Create("F" + std::to_string(i), root)->AddComponent<Foundation>();
      // Foundations get the indexes 10 to 13 and tableaus 100 to 106, so the two ranges do not
      // overlap.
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
    // Switched off on its own, so that activating the root does not bring the template to life as
    // a card.
    board->cardTemplate->SetActive(false);
    board->foundationsParent = GameObject::Create("Foundations", root);
    root->SetActive(true);
    app.Step();
    return *daily;
  }
};

TEST_F(BoardDebugWinTest, OnlyTheNoAdsWinSkipsTheNextInterstitialCheck) {
  DailyChallengeCoordinator& daily = BuildBoard();
  // False goes first: the flag has not been set yet, so this shows that an ordinary debug win
  // leaves it alone.
  SolitaireMessenger::Broadcast<bool>(SolitaireMessengerEvents::DebugGameWon, false);
  EXPECT_FALSE(daily.PlayButtonShouldBeConsumedForInterstitial);
  SolitaireMessenger::Broadcast<bool>(SolitaireMessengerEvents::DebugGameWon, true);
  EXPECT_TRUE(daily.PlayButtonShouldBeConsumedForInterstitial);
}

}  // namespace
