/*
 * Watches the running count of stock draws that callers set and, at the fifth, makes the shuffle
 * button on the main board jump and books the jump in the supply.
 */
#include "core/aids/ShuffleManager.h"

#include "core/aids/ShuffleCoordinator.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"

ShuffleManager& ShuffleManager::Instance() {
  static ShuffleManager instance;
  return instance;
}

ShuffleManager::ShuffleManager()
    : _supply({SolitairePlayerPrefsKeys::ShuffleRemainingAmount, SolitairePlayerPrefsKeys::ShuffleAdWatchLimitPerGame,
               SolitairePlayerPrefsKeys::ShuffleGiftPerAd, "Shuffle_W2E_GameLimit", "Shuffle_W2E_Reward",
               "Footer_Shuffle_Max", SolitaireMessengerEvents::ShuffleRemainingAmountUpdated,
               SolitaireMessengerEvents::DailyMissionShuffleUsed}) {}

void ShuffleManager::SetFollowingCardDrawAmount(int value) {
  _followingCardDrawAmount = value;
  // The count is compared for equality, so a value that skips past 5 causes no jump.
  if (IsShuffleJumpAllowed()) {
    if (ShuffleCoordinator* coordinator = ShuffleCoordinator::MainCoordinator()) { coordinator->JumpButton(); }
    DidPerformShuffleJump();
  }
}

void ShuffleManager::DidPerformShuffleJump() {
  _followingCardDrawAmount = 0;
  _supply.CountJump();
}

void ShuffleManager::ResetForTests() {
  *this = ShuffleManager();
  // The blockers are static, so assigning a fresh object leaves them as they were.
  ShuffleRunningButtonBlocker = false;
  ShuffleRunningCardBlocker = false;
}
