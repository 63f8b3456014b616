/*
 * Keeps the count of one aid in memory and in the preferences and works out the numbers that
 * govern its refill. Changes to the count go through SetRemainingAmount, which limits, stores and
 * announces it in that order, so listeners hear a value that has already been handed to the
 * preferences. Uses, rewarded videos and special offers read the current count first and pass the
 * new total there. The per-game counters live only in the object and start again with
 * ResetForNewGame.
 */
#include "core/aids/AidSupply.h"

#include "core/aids/AidsRemoteConfig.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/game/SaturatingInt.h"
#include "engine/prefs/DamagedStoredValue.h"
#include "engine/prefs/Preferences.h"

#include <algorithm>
#include <optional>

int AidSupply::GetRemainingAmount() {
  if (_remainingAmount != 0) { return _remainingAmount; }
  // Going through the setter means a read of an empty supply also posts updatedMessage; a listener
  // of that message that asks for the amount again while it is 0 would start another round.
  SetRemainingAmount(GetStartingAmount());
  return _remainingAmount;
}

void AidSupply::SetRemainingAmount(int value) {
  _remainingAmount = std::clamp(value, 0, MostAmount);
  Engine::Preferences::SetInt(_names.amountKey, _remainingAmount);
  SolitaireMessenger::Broadcast<int>(_names.updatedMessage, _remainingAmount);
}

int AidSupply::GetStartingAmount() {
  // A count outside 0 to MostAmount (an older build stored negative ones) is none left, said once; only a count never
  // stored gives the first.
  const int stored = Engine::DamagedStoredValue::ReadInt(
      _names.amountKey, -1, [](int amount) { return amount >= 0 && amount <= MostAmount; },
      "is not a count (0 to " + std::to_string(MostAmount) + ")", 0);
  if (stored < 0) {
    // Storing the grant now makes the next read find a count, so a player who spends all three
    // does not get them again.
    Engine::Preferences::SetInt(_names.amountKey, StartingAmount);
    return StartingAmount;
  }
  return stored;
}

void AidSupply::DidUse() {
  // At 0 the sum gives -1 and the clamp brings it back to 0; usedMessage is posted even then, so
  // callers check CanUse first.
  SetRemainingAmount(GetRemainingAmount() - 1);
  SolitaireMessenger::Broadcast<>(_names.usedMessage);
}

// A present value wins even when it is 0: text "5" returns and stores 5, while "abc" returns and
// stores 0. Once the variable is missing, a stored 5 is returned but a stored 0 gives way to
// fallback.
int AidSupply::RemoteOrStored(std::string_view variable, std::string_view key, int fallback) {
  std::optional<std::string> text =
      AidsRemoteConfig::GetVariableValueForExperiment(AidsRemoteConfig::HintShuffleExperiment, variable);
  if (!text) {
    int stored = Engine::Preferences::GetInt(key, 0);
    return stored <= 0 ? fallback : stored;
  }
  int value = AidsRemoteConfig::ParseInt(*text);
  Engine::Preferences::SetInt(key, value);
  return value;
}

int AidSupply::GetAdWatchLimitPerGame() {
  return RemoteOrStored(_names.limitVariable, _names.limitKey, AdWatchLimitPerGame);
}

int AidSupply::GetGiftPerAd() {
  return std::max(0, RemoteOrStored(_names.giftVariable, _names.giftKey, GiftPerAd));
}

void AidSupply::DidWin() {
  // The addition saturates before the clamp sees it, so a huge gift cannot wrap to a negative
  // count; 99998 plus a gift of 2 ends at 99999. The video counts towards the limit even when the
  // gift is 0.
  SetRemainingAmount(SaturatingAdd(GetRemainingAmount(), GetGiftPerAd()));
  ++_adWatchAmountForCurrentGame;
}

void AidSupply::DidWinSpecialOffer(int amount) {
  SetRemainingAmount(SaturatingAdd(GetRemainingAmount(), amount));
}

void AidSupply::ResetForNewGame() {
  _adWatchAmountForCurrentGame = 0;
  _inGameJumpCount = 0;
}

// Unlike the limit and the gift this has no stored backup: a missing variable gives 0, and
// IsJumpLeft is then false.
int AidSupply::AllowedInGameJumpAmount() {
  return AidsRemoteConfig::GetIntVariableValueForExperiment(AidsRemoteConfig::HintShuffleExperiment,
                                                            _names.jumpVariable);
}
