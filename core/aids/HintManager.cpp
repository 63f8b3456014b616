/*
 * Feeds tap results into a streak count and, at the jump mark, triggers the main board's hint
 * button and books the jump in the supply.
 */
#include "core/aids/HintManager.h"

#include "core/aids/HintCoordinator.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"

HintManager& HintManager::Instance() {
  static HintManager instance;
  return instance;
}

HintManager::HintManager()
    : _supply({SolitairePlayerPrefsKeys::HintRemainingAmount, SolitairePlayerPrefsKeys::HintAdWatchLimitPerGame,
               SolitairePlayerPrefsKeys::HintGiftPerAd, "Hint_W2E_GameLimit", "Hint_W2E_Reward", "Footer_Hint_Max",
               SolitaireMessengerEvents::HintRemainingAmountUpdated, SolitaireMessengerEvents::DailyMissionHintUsed}) {}

void HintManager::NewGameStarted() {
  _supply.ResetForNewGame();
  _followingWrongWiggleAmount = 0;
}

void HintManager::TappedAnyCard(bool isSuccess) {
  _followingWrongWiggleAmount = isSuccess ? 0 : _followingWrongWiggleAmount + 1;
  // Tests for equality: misses 1, 2, 3 jump and restart at 0, but with no jump left the count runs
  // on to 4 until a successful tap or a new game clears it.
  if (IsHintJumpAllowed()) {
    if (HintCoordinator* coordinator = HintCoordinator::MainCoordinator()) { coordinator->JumpButton(); }
    DidPerformHintJump();
  }
}

void HintManager::DidPerformHintJump() {
  _supply.CountJump();
  _followingWrongWiggleAmount = 0;
}
