#pragma once

#include "core/aids/AidSupply.h"

#include <string>

// The player's hints: the supply (see AidSupply for the storage and refill policy) and the count of
// card taps in a row that found no move, which makes the hint button jump at the third one while
// the remote configuration allows jumps in this game.
class HintManager {
 public:
  static constexpr int HintManagerStartingAmount = AidSupply::StartingAmount;
  static constexpr int HintManagerAdWatchLimitPerGame = AidSupply::AdWatchLimitPerGame;
  static constexpr int HintManagerGiftPerAd = AidSupply::GiftPerAd;
  static constexpr int WrongTapsForJump = 3;

  static HintManager& Instance();

  int GetRemainingHintAmount() { return _supply.GetRemainingAmount(); }
  void SetRemainingHintAmount(int value) { _supply.SetRemainingAmount(value); }
  int GetStartingHintAmount() { return _supply.GetStartingAmount(); }
  bool CanShowHint() { return _supply.CanUse(); }
  void DidShowHint() { _supply.DidUse(); }
  bool CanWinHint() { return _supply.CanWin(); }
  int GetAdWatchLimitPerGame() { return _supply.GetAdWatchLimitPerGame(); }
  int GetGiftPerAd() { return _supply.GetGiftPerAd(); }
  int GiftAmountPerAd() { return GetGiftPerAd(); }
  void DidWinHint() { _supply.DidWin(); }
  void DidWinSpecialOffer(int amount) { _supply.DidWinSpecialOffer(amount); }
  void NewGameStarted();
  bool ShouldShowAdPopup() const { return _supply.ShouldShowAdPopup(); }
  void DidShowAdPopup() { _supply.DidShowAdPopup(); }
  std::string RemainingHintAmountString() { return _supply.RemainingAmountString(); }
  // A tap on a card or on the stock; false when the tapped card fit nowhere and wiggled.
  void TappedAnyCard(bool isSuccess);
  int AllowedInGameHintJumpAmount() { return _supply.AllowedInGameJumpAmount(); }
  bool IsHintJumpAllowed() { return _supply.IsJumpLeft() && _followingWrongWiggleAmount == WrongTapsForJump; }
  void DidPerformHintJump();
  int FollowingWrongWiggleAmount() const { return _followingWrongWiggleAmount; }
  int AdWatchAmountForCurrentGame() const { return _supply.AdWatchAmountForCurrentGame(); }

  // A fresh supply as at the start of the process (tests run many "processes" in one).
  void ResetForTests() { *this = HintManager(); }

 private:
  HintManager();

  AidSupply _supply;
  int _followingWrongWiggleAmount = 0;
};
