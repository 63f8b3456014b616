#pragma once

#include <string>
#include <string_view>

// A supply of one toolbar aid (hints or shuffles) that the player owns: the amount kept in the
// preferences, its refill by rewarded videos within a per-game limit, the gift per video and the
// per-game count of button jumps.
//
// Policy:
// - The amount is never negative: a stored negative value reads as 0 and every change stops at 0
//   (and at the int maximum). A key that was never stored grants the starting amount once.
// - The field is only a cache; 0 also means "not loaded", so every read while it is 0 reads the
//   preferences again, writes the key back and posts the update message.
// - The limit and the gift come from the remote configuration at every use. Present text is parsed
//   (failure gives 0) and stored as the backup; missing text reads the backup, and a backup of 0 or
//   less gives the built-in default. A gift below 0 counts as 0.
class AidSupply {
 public:
  static constexpr int StartingAmount = 3;
  // The most a supply holds: gifts beyond it are not kept, and a stored count beyond it is damage.
  static constexpr int MostAmount = 99999;
  static constexpr int AdWatchLimitPerGame = 100;
  static constexpr int GiftPerAd = 2;

  struct Names {
    std::string_view amountKey;
    std::string_view limitKey;
    std::string_view giftKey;
    std::string_view limitVariable;
    std::string_view giftVariable;
    std::string_view jumpVariable;
    std::string_view updatedMessage;
    std::string_view usedMessage;
  };

  explicit AidSupply(const Names& names) : _names(names) {}

  int GetRemainingAmount();
  void SetRemainingAmount(int value);
  int GetStartingAmount();
  bool CanUse() { return GetRemainingAmount() > 0; }
  // One aid charged; posts the daily-mission message.
  void DidUse();
  bool CanWin() { return _adWatchAmountForCurrentGame < GetAdWatchLimitPerGame(); }
  int GetAdWatchLimitPerGame();
  int GetGiftPerAd();
  void DidWin();
  void DidWinSpecialOffer(int amount);
  void ResetForNewGame();
  bool ShouldShowAdPopup() const { return !_didShowAdPopupForCurrentSession; }
  void DidShowAdPopup() { _didShowAdPopupForCurrentSession = true; }
  std::string RemainingAmountString() { return std::to_string(GetRemainingAmount()); }
  int AllowedInGameJumpAmount();
  bool IsJumpLeft() { return _inGameJumpCount < AllowedInGameJumpAmount(); }
  void CountJump() { ++_inGameJumpCount; }
  int AdWatchAmountForCurrentGame() const { return _adWatchAmountForCurrentGame; }

 private:
  int RemoteOrStored(std::string_view variable, std::string_view key, int fallback);

  Names _names;
  int _remainingAmount = 0;
  int _adWatchAmountForCurrentGame = 0;
  bool _didShowAdPopupForCurrentSession = false;
  int _inGameJumpCount = 0;
};
