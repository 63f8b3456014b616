#pragma once

#include "core/game/CurrentGameScore.h"

#include <optional>
#include <vector>

// What the game takes from the daily challenge: whether the current or next game is a daily one, the
// daily deal, and the days it books. A daily deal's seed is its day id negated. The daily challenge
// implements it; the game scene's builder hands it to the board (GameServices), which shares it with
// its engine. Without one no game is a daily one. Main thread only.
class IGameDailyChallenge {
 public:
  // The facts of a daily deal's day that the deal's end report carries.
  struct DayFacts {
    int totalWin = 0;
    int specialEventId = 0;
    bool specialEventActive = false;
  };

  virtual ~IGameDailyChallenge() = default;

  // The current or next game is a daily-challenge game.
  virtual bool IsFlowActive() = 0;
  // The flow ends: the next game is not a daily one.
  virtual void EndFlow() = 0;
  // The seed of the new game while the flow is on and the daily challenge is in the scene; none otherwise.
  virtual std::optional<int> SeedForNewGame() = 0;
  // The deck of a daily seed; empty without the daily challenge in the scene.
  virtual std::vector<int> DeckFromSeed(int seed) = 0;
  // A saved daily game was restored.
  virtual void LoadedGameWithSeed(int seed) = 0;
  // A daily game was won: its day is booked. The caller saves the preferences once after.
  virtual void GameWon(int seed, const CurrentGameScore& score) = 0;
  // The facts of the day, while the day is in the calendar's range; none otherwise.
  virtual std::optional<DayFacts> FactsOfDay(int dayId) = 0;
  // The next game start skips the ad service's interstitial check (the testers' win without ads).
  virtual void SkipNextInterstitialCheck() = 0;
};
