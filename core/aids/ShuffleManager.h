#pragma once

#include "core/aids/AidSupply.h"

#include <string>

// The player's shuffles: the supply (see AidSupply for the storage and refill policy), the two
// blockers set while a shuffle rearranges the board, and the count of stock draws that makes the
// shuffle button jump at the fifth one while the remote configuration allows jumps in this game.
// The draw count survives new games; it lives as long as the process.
class ShuffleManager {
 public:
  static constexpr int ShuffleManagerStartingAmount = AidSupply::StartingAmount;
  static constexpr int ShuffleManagerAdWatchLimitPerGame = AidSupply::AdWatchLimitPerGame;
  static constexpr int ShuffleManagerGiftPerAd = AidSupply::GiftPerAd;
  static constexpr int DrawsForJump = 5;

  // A shuffle runs: toolbar actions are refused.
  static inline bool ShuffleRunningButtonBlocker = false;
  // A shuffle runs: card and stock input is refused.
  static inline bool ShuffleRunningCardBlocker = false;

  static ShuffleManager& Instance();
  // The board's deal of a new game or a replay.
  static void NewGameStarted() { Instance()._supply.ResetForNewGame(); }

  int GetRemainingShuffleAmount() { return _supply.GetRemainingAmount(); }
  void SetRemainingShuffleAmount(int value) { _supply.SetRemainingAmount(value); }
  int GetStartingShuffleAmount() { return _supply.GetStartingAmount(); }
  bool CanShuffle() { return _supply.CanUse(); }
  void DidShuffle() { _supply.DidUse(); }
  bool CanWinShuffle() { return _supply.CanWin(); }
  int GetAdWatchLimitPerGame() { return _supply.GetAdWatchLimitPerGame(); }
  int GetGiftPerAd() { return _supply.GetGiftPerAd(); }
  int GiftAmountPerAd() { return GetGiftPerAd(); }
  void DidWinShuffle() { _supply.DidWin(); }
  void DidWinSpecialOffer(int amount) { _supply.DidWinSpecialOffer(amount); }
  bool ShouldShowAdPopup() const { return _supply.ShouldShowAdPopup(); }
  void DidShowAdPopup() { _supply.DidShowAdPopup(); }
  std::string RemainingShuffleAmountString() { return _supply.RemainingAmountString(); }
  int FollowingCardDrawAmount() const { return _followingCardDrawAmount; }
  void SetFollowingCardDrawAmount(int value);
  int AllowedInGameShuffleJumpAmount() { return _supply.AllowedInGameJumpAmount(); }
  bool IsShuffleJumpAllowed() { return _supply.IsJumpLeft() && _followingCardDrawAmount == DrawsForJump; }
  void DidPerformShuffleJump();
  int AdWatchAmountForCurrentGame() const { return _supply.AdWatchAmountForCurrentGame(); }

  // A fresh supply as at the start of the process (tests run many "processes" in one).
  void ResetForTests();

 private:
  ShuffleManager();

  AidSupply _supply;
  int _followingCardDrawAmount = 0;
};
