#pragma once

#include "core/game/IGameDailyChallenge.h"

// The game's daily challenge: the flow and the booked days of the daily challenge's one owner, the deal
// and the day's bookings of the scene's coordinator (on the object tagged "MainBoard") as it is at each
// call.
class GameDailyChallengeLink final : public IGameDailyChallenge {
 public:
  bool IsFlowActive() override;
  void EndFlow() override;
  std::optional<int> SeedForNewGame() override;
  std::vector<int> DeckFromSeed(int seed) override;
  void LoadedGameWithSeed(int seed) override;
  void GameWon(int seed, const CurrentGameScore& score) override;
  std::optional<DayFacts> FactsOfDay(int dayId) override;
  void SkipNextInterstitialCheck() override;
};
