#include "core/game/StatsKeeper.h"

#include "EngineTestSupport.h"
#include "core/game/SettingsManager.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/Preferences.h"

#include <gtest/gtest.h>

namespace {

using Keys = SolitairePlayerPrefsKeys;

class StatsKeeperTest : public EngineFixture {
 protected:
  StatsKeeper& Stats() { return StatsKeeper::Instance(); }
  void Draw3(bool on) { SettingsManager::Instance().UpdateSetting(Setting::Draw3Card, on); }
};

TEST_F(StatsKeeperTest, EachDrawModeKeepsItsOwnKeys) {
  struct Case {
    bool draw3;
    std::string_view played, won, total, bestTime, bestScore, leastMoves;
  };
  const Case cases[] = {
      {false, Keys::GamePlayedAmountStat, Keys::GameWonAmountStat, Keys::TotalDurationStat, Keys::BestDurationStat,
       Keys::BestScoreStat, Keys::BestMoveCountStat},
      {true, Keys::GamePlayedAmount3Stat, Keys::GameWonAmount3Stat, Keys::TotalDuration3Stat, Keys::BestDuration3Stat,
       Keys::BestScore3Stat, Keys::BestMoveCount3Stat},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw3 ? "draw three" : "draw one");
    Draw3(c.draw3);
    EXPECT_EQ(StatsKeeper::GamePlayedAmountStatKey(), c.played);
    EXPECT_EQ(StatsKeeper::GameWonAmountStatKey(), c.won);
    EXPECT_EQ(StatsKeeper::TotalDurationStatKey(), c.total);
    EXPECT_EQ(StatsKeeper::BestDurationStatKey(), c.bestTime);
    EXPECT_EQ(StatsKeeper::BestScoreStatKey(), c.bestScore);
    EXPECT_EQ(StatsKeeper::BestMoveCountStatKey(), c.leastMoves);

    Stats().RecordGamePlay();
    Stats().RecordCompletedGame(120, 900, 80);
    EXPECT_EQ(Engine::Preferences::GetInt(c.played), 1);
    EXPECT_EQ(Engine::Preferences::GetInt(c.won), 1);
    EXPECT_EQ(Engine::Preferences::GetInt(c.total), 120);
    EXPECT_EQ(Engine::Preferences::GetInt(c.bestTime), 120);
    EXPECT_EQ(Engine::Preferences::GetInt(c.bestScore), 900);
    EXPECT_EQ(Engine::Preferences::GetInt(c.leastMoves), 80);
  }
  EXPECT_EQ(Stats().GamesPlayed(), 1);
  EXPECT_EQ(Stats().GamesPlayed3(), 1);
  EXPECT_EQ(Stats().GamesWon3(), 1);
  EXPECT_EQ(Stats().BestTime3(), 120);
}

TEST_F(StatsKeeperTest, TheFirstWinSetsAllBestsAndTiesCount) {
  Stats().RecordGamePlay();
  Stats().RecordCompletedGame(300, 0, 120);
  EXPECT_EQ(Stats().GetGameEndStats(), (GameEndStats{true, true, true}));

  Stats().RecordGamePlay();
  EXPECT_EQ(Stats().GetGameEndStats(), GameEndStats{});
  Stats().RecordCompletedGame(300, 0, 121);  // ties on time and score, more moves
  EXPECT_EQ(Stats().GetGameEndStats(), (GameEndStats{true, true, false}));

  Stats().RecordGamePlay();
  Stats().RecordCompletedGame(301, 50, 100);
  EXPECT_EQ(Stats().GetGameEndStats(), (GameEndStats{false, true, true}));
  EXPECT_EQ(Stats().BestTime(), 300);
  EXPECT_EQ(Stats().BestScore(), 50);
  EXPECT_EQ(Stats().LeastMoves(), 100);
  EXPECT_EQ(Stats().GamesWon(), 3);
  EXPECT_EQ(Stats().TotalTime(), 901);
}

TEST_F(StatsKeeperTest, SwitchingModeBetweenFirstMoveAndWin) {
  Draw3(false);
  Stats().RecordGamePlay();
  Draw3(true);
  Stats().RecordCompletedGame(60, 10, 30);
  EXPECT_EQ(Stats().GamesPlayed(), 1);
  EXPECT_EQ(Stats().GamesWon(), 0);
  EXPECT_EQ(Stats().GamesPlayed3(), 0);
  EXPECT_EQ(Stats().GamesWon3(), 1);
}

TEST_F(StatsKeeperTest, ResetZeroesAllTwelve) {
  for (bool draw3 : {false, true}) {
    Draw3(draw3);
    Stats().RecordGamePlay();
    Stats().RecordCompletedGame(60, 10, 30);
  }
  Stats().Reset();
  for (std::string_view key :
       {Keys::GameWonAmountStat, Keys::GamePlayedAmountStat, Keys::BestScoreStat, Keys::BestMoveCountStat,
        Keys::BestDurationStat, Keys::TotalDurationStat, Keys::GameWonAmount3Stat, Keys::GamePlayedAmount3Stat,
        Keys::BestScore3Stat, Keys::BestMoveCount3Stat, Keys::BestDuration3Stat, Keys::TotalDuration3Stat}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(Engine::Preferences::HasKey(key));
    EXPECT_EQ(Engine::Preferences::GetInt(key, -1), 0);
  }
}

}  // namespace
