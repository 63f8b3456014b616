#pragma once

// Pays the rewarded videos of the themed decks and backgrounds and of the daily missions' skips:
// each reaches its coordinator's FinishRewardedAdFlow, and the deck and background report the key,
// the durability granted and the unlock progress. Installed with the ad service in the game scene.
namespace CustomizationAdsBridge {
void Install();
void Remove();
}  // namespace CustomizationAdsBridge
