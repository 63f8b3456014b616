#include "core/game/StatsKeeper.h"

#include "core/game/SaturatingInt.h"
#include "core/game/SettingsManager.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/Preferences.h"

namespace {

using Keys = SolitairePlayerPrefsKeys;

bool Draw3() {
  return SettingsManager::Instance().GetSetting(Setting::Draw3Card);
}

void Add(std::string_view key, int amount) {
  Engine::Preferences::SetInt(key, SaturatingAdd(Engine::Preferences::GetInt(key, 0), amount));
}

}  // namespace

StatsKeeper& StatsKeeper::Instance() {
  static StatsKeeper instance;
  return instance;
}

void StatsKeeper::RecordGamePlay() {
  gameEndStats = GameEndStats{};
  Add(GamePlayedAmountStatKey(), 1);
}

void StatsKeeper::RecordPlayTime(int duration) {
  Add(TotalDurationStatKey(), duration);
}

void StatsKeeper::RecordCompletedGame(int duration, int score, int moveCount) {
  Add(TotalDurationStatKey(), duration);

  const int bestDuration = Engine::Preferences::GetInt(BestDurationStatKey(), 0);
  if (bestDuration == 0 || duration <= bestDuration) {
    Engine::Preferences::SetInt(BestDurationStatKey(), duration);
    gameEndStats.IsBestDuration = true;
  }
  if (score >= Engine::Preferences::GetInt(BestScoreStatKey(), 0)) {
    Engine::Preferences::SetInt(BestScoreStatKey(), score);
    gameEndStats.IsBestScore = true;
  }
  const int leastMoves = Engine::Preferences::GetInt(BestMoveCountStatKey(), 0);
  if (leastMoves == 0 || moveCount <= leastMoves) {
    Engine::Preferences::SetInt(BestMoveCountStatKey(), moveCount);
    gameEndStats.IsBestMoveCount = true;
  }
  Add(GameWonAmountStatKey(), 1);
}

void StatsKeeper::Reset() {
  for (std::string_view key :
       {Keys::GameWonAmountStat, Keys::GamePlayedAmountStat, Keys::BestScoreStat, Keys::BestMoveCountStat,
        Keys::BestDurationStat, Keys::TotalDurationStat, Keys::GameWonAmount3Stat, Keys::GamePlayedAmount3Stat,
        Keys::BestScore3Stat, Keys::BestMoveCount3Stat, Keys::BestDuration3Stat, Keys::TotalDuration3Stat}) {
    Engine::Preferences::SetInt(key, 0);
  }
}

int StatsKeeper::GamesWon() const {
  return Engine::Preferences::GetInt(Keys::GameWonAmountStat, 0);
}
int StatsKeeper::GamesPlayed() const {
  return Engine::Preferences::GetInt(Keys::GamePlayedAmountStat, 0);
}
int StatsKeeper::BestScore() const {
  return Engine::Preferences::GetInt(Keys::BestScoreStat, 0);
}
int StatsKeeper::LeastMoves() const {
  return Engine::Preferences::GetInt(Keys::BestMoveCountStat, 0);
}
int StatsKeeper::BestTime() const {
  return Engine::Preferences::GetInt(Keys::BestDurationStat, 0);
}
int StatsKeeper::TotalTime() const {
  return Engine::Preferences::GetInt(Keys::TotalDurationStat, 0);
}
int StatsKeeper::GamesWon3() const {
  return Engine::Preferences::GetInt(Keys::GameWonAmount3Stat, 0);
}
int StatsKeeper::GamesPlayed3() const {
  return Engine::Preferences::GetInt(Keys::GamePlayedAmount3Stat, 0);
}
int StatsKeeper::BestScore3() const {
  return Engine::Preferences::GetInt(Keys::BestScore3Stat, 0);
}
int StatsKeeper::LeastMoves3() const {
  return Engine::Preferences::GetInt(Keys::BestMoveCount3Stat, 0);
}
int StatsKeeper::BestTime3() const {
  return Engine::Preferences::GetInt(Keys::BestDuration3Stat, 0);
}
int StatsKeeper::TotalTime3() const {
  return Engine::Preferences::GetInt(Keys::TotalDuration3Stat, 0);
}

std::string_view StatsKeeper::GamePlayedAmountStatKey() {
  return Draw3() ? Keys::GamePlayedAmount3Stat : Keys::GamePlayedAmountStat;
}

std::string_view StatsKeeper::GameWonAmountStatKey() {
  return Draw3() ? Keys::GameWonAmount3Stat : Keys::GameWonAmountStat;
}

std::string_view StatsKeeper::TotalDurationStatKey() {
  return Draw3() ? Keys::TotalDuration3Stat : Keys::TotalDurationStat;
}

std::string_view StatsKeeper::BestDurationStatKey() {
  return Draw3() ? Keys::BestDuration3Stat : Keys::BestDurationStat;
}

std::string_view StatsKeeper::BestScoreStatKey() {
  return Draw3() ? Keys::BestScore3Stat : Keys::BestScoreStat;
}

std::string_view StatsKeeper::BestMoveCountStatKey() {
  return Draw3() ? Keys::BestMoveCount3Stat : Keys::BestMoveCountStat;
}
