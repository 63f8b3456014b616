/*
 * Updates and reads the lifetime statistics, which live in the preferences; only the flags for the
 * bests of the last game are held in memory. The record methods pick their key by the current draw
 * mode, while the readers name a fixed key for each mode. RecordGamePlay has to come before
 * RecordCompletedGame of the same game, since only it clears the flags that a win sets.
 */
#include "core/game/StatsKeeper.h"

#include "core/game/SaturatingInt.h"
#include "core/game/SettingsManager.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/DamagedStoredValue.h"
#include "engine/prefs/Preferences.h"

namespace {

using Keys = SolitairePlayerPrefsKeys;

bool Draw3() {
  return SettingsManager::Instance().GetSetting(Setting::Draw3Card);
}

// Every statistic is a count, a duration, a score or a least number of moves: never below 0. One stored below 0
// is said once and read as 0, the value of a statistic never recorded.
int Stored(std::string_view key) {
  return Engine::DamagedStoredValue::ReadInt(
      key, 0, [](int value) { return value >= 0; }, "is not a statistic");
}

// Reads, adds and writes back. A damaged negative value counts as 0, so the first addition also
// repairs it, and the sum stops at the int limits.
void Add(std::string_view key, int amount) {
  Engine::Preferences::SetInt(key, SaturatingAdd(Stored(key), amount));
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

// RecordCompletedGame adds its own duration to the same total, so time passed to both would count
// twice.
void StatsKeeper::RecordPlayTime(int duration) {
  Add(TotalDurationStatKey(), duration);
}

void StatsKeeper::RecordCompletedGame(int duration, int score, int moveCount) {
  Add(TotalDurationStatKey(), duration);

  const int bestDuration = Stored(BestDurationStatKey());
  // Less is better here, so 0 has to mean "no record yet"; otherwise no real duration could ever
  // beat it. With 120 stored, 120 or 95 becomes the best and 121 does not.
  if (bestDuration == 0 || duration <= bestDuration) {
    Engine::Preferences::SetInt(BestDurationStatKey(), duration);
    gameEndStats.IsBestDuration = true;
  }
  // Higher is better, so an unrecorded 0 needs no special case: a first score of 0 or more is
  // already a best.
  if (score >= Stored(BestScoreStatKey())) {
    Engine::Preferences::SetInt(BestScoreStatKey(), score);
    gameEndStats.IsBestScore = true;
  }
  const int leastMoves = Stored(BestMoveCountStatKey());
  // The same rule as for the duration: 0 stands for no record, and a tie counts as a best.
  if (leastMoves == 0 || moveCount <= leastMoves) {
    Engine::Preferences::SetInt(BestMoveCountStatKey(), moveCount);
    gameEndStats.IsBestMoveCount = true;
  }
  Add(GameWonAmountStatKey(), 1);
}

void StatsKeeper::Reset() {
  // Clears both draw modes whatever the current setting is. The flags of the last game are left as
  // they are.
  for (std::string_view key :
       {Keys::GameWonAmountStat, Keys::GamePlayedAmountStat, Keys::BestScoreStat, Keys::BestMoveCountStat,
        Keys::BestDurationStat, Keys::TotalDurationStat, Keys::GameWonAmount3Stat, Keys::GamePlayedAmount3Stat,
        Keys::BestScore3Stat, Keys::BestMoveCount3Stat, Keys::BestDuration3Stat, Keys::TotalDuration3Stat}) {
    Engine::Preferences::SetInt(key, 0);
  }
}

// This reader and the eleven after it do not ask for the draw mode, so both sets can be shown side
// by side. Each goes through Stored, so a negative value shows as 0.
int StatsKeeper::GamesWon() const {
  return Stored(Keys::GameWonAmountStat);
}
int StatsKeeper::GamesPlayed() const {
  return Stored(Keys::GamePlayedAmountStat);
}
int StatsKeeper::BestScore() const {
  return Stored(Keys::BestScoreStat);
}
int StatsKeeper::LeastMoves() const {
  return Stored(Keys::BestMoveCountStat);
}
int StatsKeeper::BestTime() const {
  return Stored(Keys::BestDurationStat);
}
int StatsKeeper::TotalTime() const {
  return Stored(Keys::TotalDurationStat);
}
int StatsKeeper::GamesWon3() const {
  return Stored(Keys::GameWonAmount3Stat);
}
int StatsKeeper::GamesPlayed3() const {
  return Stored(Keys::GamePlayedAmount3Stat);
}
int StatsKeeper::BestScore3() const {
  return Stored(Keys::BestScore3Stat);
}
int StatsKeeper::LeastMoves3() const {
  return Stored(Keys::BestMoveCount3Stat);
}
int StatsKeeper::BestTime3() const {
  return Stored(Keys::BestDuration3Stat);
}
int StatsKeeper::TotalTime3() const {
  return Stored(Keys::TotalDuration3Stat);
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
