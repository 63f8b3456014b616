/*
 * Passes the game's calls on to the daily challenge: the flow flag and the booked months come from
 * DailyChallengeManager, the deals and wins go to the scene's coordinator. The coordinator is
 * looked up anew in each call and may be absent; the call then does nothing or gives an empty
 * answer.
 */
#include "daily_challenge/GameDailyChallengeLink.h"

#include "daily_challenge/DailyChallengeCoordinator.h"
#include "daily_challenge/DailyChallengeManager.h"

bool GameDailyChallengeLink::IsFlowActive() {
  return DailyChallengeManager::Instance().IsDailyChallengeFlowActive;
}

void GameDailyChallengeLink::EndFlow() {
  DailyChallengeManager::Instance().IsDailyChallengeFlowActive = false;
}

std::optional<int> GameDailyChallengeLink::SeedForNewGame() {
  DailyChallengeCoordinator* daily = DailyChallengeCoordinator::MainCoordinator();
  // Both an active flow and a coordinator are needed; nullopt tells the caller that the daily
  // challenge supplies no seed.
  if (!DailyChallengeManager::Instance().IsDailyChallengeFlowActive || !daily) { return std::nullopt; }
  return daily->GetSeedForCurrentGame(true);
}

std::vector<int> GameDailyChallengeLink::DeckFromSeed(int seed) {
  DailyChallengeCoordinator* daily = DailyChallengeCoordinator::MainCoordinator();
  return daily ? daily->GetDeckFromSeed(seed) : std::vector<int>{};
}

void GameDailyChallengeLink::LoadedGameWithSeed(int seed) {
  if (DailyChallengeCoordinator* daily = DailyChallengeCoordinator::MainCoordinator()) {
    daily->LoadedGameWithSeed(seed);
  }
}

void GameDailyChallengeLink::GameWon(int seed, const CurrentGameScore& score) {
  if (DailyChallengeCoordinator* daily = DailyChallengeCoordinator::MainCoordinator()) {
    daily->GameWon(seed, score.Duration, score.Score, score.MoveCount);
  }
}

std::optional<IGameDailyChallenge::DayFacts> GameDailyChallengeLink::FactsOfDay(int dayId) {
  MonthlyProgressKeeper& progress = DailyChallengeManager::Instance().MonthlyProgressKeeper();
  // The day id only decides whether there is an answer. The wins come from the month of the game
  // last played, and are 0 when that month has no record.
  if (!progress.IsDayIdInRange(dayId)) { return std::nullopt; }
  const MonthlyProgress* month = progress.GetLastPlayedMonthlyProgress();
  const DailyChallengeCoordinator* daily = DailyChallengeCoordinator::MainCoordinator();
  return DayFacts{month ? month->totalWin : 0, daily ? daily->SpecialEventId : 0,
                  daily && daily->IsSpecialEventActive()};
}

void GameDailyChallengeLink::SkipNextInterstitialCheck() {
  if (DailyChallengeCoordinator* daily = DailyChallengeCoordinator::MainCoordinator()) {
    daily->PlayButtonShouldBeConsumedForInterstitial = true;
  }
}
