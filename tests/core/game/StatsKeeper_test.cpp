/*
 * Checks the counters and best results kept for draw-one and draw-three games. The current
 * Draw3Card setting decides which set of preference keys a recorded game goes to, so the tests
 * switch modes with Draw3 before recording. A game is recorded in two steps, RecordGamePlay when
 * it begins and RecordCompletedGame with time, score and moves when it is won, and GetGameEndStats
 * tells which bests the last win set. Values are checked both through the getters and directly in
 * the preferences, including stored values below zero.
 */
#include "core/game/StatsKeeper.h"

#include "EngineTestSupport.h"
#include "core/game/SettingsManager.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/Preferences.h"
#include "tests/engine/platform/CapturedErrors.h"

#include <gtest/gtest.h>

namespace {

using Keys = SolitairePlayerPrefsKeys;

class StatsKeeperTest : public EngineFixture {
 protected:
  StatsKeeper& Stats() { return StatsKeeper::Instance(); }
  // Changes the setting for the calls that follow; what was recorded before stays under the keys
  // of the earlier mode.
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
    // The key functions are static and look up the mode at each call, so a key fetched before a
    // switch belongs to the old mode.
    EXPECT_EQ(StatsKeeper::GamePlayedAmountStatKey(), c.played);
    EXPECT_EQ(StatsKeeper::GameWonAmountStatKey(), c.won);
    EXPECT_EQ(StatsKeeper::TotalDurationStatKey(), c.total);
    EXPECT_EQ(StatsKeeper::BestDurationStatKey(), c.bestTime);
    EXPECT_EQ(StatsKeeper::BestScoreStatKey(), c.bestScore);
    EXPECT_EQ(StatsKeeper::BestMoveCountStatKey(), c.leastMoves);

    Stats().RecordGamePlay();
    Stats().RecordCompletedGame(120, 900, 80);
    // The second round records the same game again and still finds 1, which would be 2 if the
    // modes shared a counter.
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
  // The flags stand for time, score and moves in that order. A score of 0 still counts as the best
  // because no win came before it.
  EXPECT_EQ(Stats().GetGameEndStats(), (GameEndStats{true, true, true}));

  Stats().RecordGamePlay();
  // Starting a game clears the flags, so the results of the last win cannot show up in the next
  // game.
  EXPECT_EQ(Stats().GetGameEndStats(), GameEndStats{});
  Stats().RecordCompletedGame(300, 0, 121);  // ties on time and score, more moves
  EXPECT_EQ(Stats().GetGameEndStats(), (GameEndStats{true, true, false}));

  Stats().RecordGamePlay();
  Stats().RecordCompletedGame(301, 50, 100);
  // 301 seconds is slower than 300, while 50 beats a score of 0 and 100 moves beat 120. Each best
  // is judged by itself, so the three may come from different games.
  EXPECT_EQ(Stats().GetGameEndStats(), (GameEndStats{false, true, true}));
  EXPECT_EQ(Stats().BestTime(), 300);
  EXPECT_EQ(Stats().BestScore(), 50);
  EXPECT_EQ(Stats().LeastMoves(), 100);
  EXPECT_EQ(Stats().GamesWon(), 3);
  // 300 + 300 + 301: every win adds its time, whether or not it is a best.
  EXPECT_EQ(Stats().TotalTime(), 901);
}

TEST_F(StatsKeeperTest, SwitchingModeBetweenFirstMoveAndWin) {
  Draw3(false);
  Stats().RecordGamePlay();
  Draw3(true);
  // The mode is looked up again at the win and not remembered from the first move, so draw three
  // ends with one win and no game played.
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
  // Draw three is active at this point, yet the draw-one keys are zeroed as well.
  Stats().Reset();
  for (std::string_view key :
       {Keys::GameWonAmountStat, Keys::GamePlayedAmountStat, Keys::BestScoreStat, Keys::BestMoveCountStat,
        Keys::BestDurationStat, Keys::TotalDurationStat, Keys::GameWonAmount3Stat, Keys::GamePlayedAmount3Stat,
        Keys::BestScore3Stat, Keys::BestMoveCount3Stat, Keys::BestDuration3Stat, Keys::TotalDuration3Stat}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(Engine::Preferences::HasKey(key));
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Engine::Preferences::GetInt(key, -1), 0);
  }
}

// A statistic is never below 0: one stored so (an older build, a hand-edited file) is what the statistics would
// show raw ("Games Played -5", a total time of "-596523:-14:-8"). It is said once naming its key, read as never
// recorded, and the next game counts from there; the other statistics stay.
TEST_F(StatsKeeperTest, AStatisticBelowZeroIsSaidOnceAndReadAsNeverRecorded) {
  struct Case {
    std::string_view key;
    // A pointer to the getter that belongs to the key, called on the singleton as
    // (Stats().*c.read)().
    int (StatsKeeper::*read)() const;
  };
  const Case cases[] = {
      {Keys::GamePlayedAmountStat, &StatsKeeper::GamesPlayed},
      {Keys::GameWonAmountStat, &StatsKeeper::GamesWon},
      {Keys::TotalDurationStat, &StatsKeeper::TotalTime},
      {Keys::BestDurationStat, &StatsKeeper::BestTime},
      {Keys::BestScoreStat, &StatsKeeper::BestScore},
      {Keys::BestMoveCountStat, &StatsKeeper::LeastMoves},
      {Keys::GamePlayedAmount3Stat, &StatsKeeper::GamesPlayed3},
      {Keys::GameWonAmount3Stat, &StatsKeeper::GamesWon3},
      {Keys::TotalDuration3Stat, &StatsKeeper::TotalTime3},
      {Keys::BestDuration3Stat, &StatsKeeper::BestTime3},
      {Keys::BestScore3Stat, &StatsKeeper::BestScore3},
      {Keys::BestMoveCount3Stat, &StatsKeeper::LeastMoves3},
  };
  for (const Case& c : cases) {
    for (int stored : {-5, -2147483647 - 1}) {
      SCOPED_TRACE(std::string(c.key) + " " + std::to_string(stored));
      // Each round starts empty, so a damaged value from the round before cannot add a second
      // message.
      Engine::Preferences::DeleteAll();
      // Puts a 3 beside the damaged value to show that other statistics survive. The key is
      // normally the count of wins; when that is itself under test, the count of games played
      // takes its place, or the next line would overwrite the 3.
      Engine::Preferences::SetInt(
          Keys::GameWonAmountStat == c.key ? Keys::GamePlayedAmountStat : Keys::GameWonAmountStat, 3);
      Engine::Preferences::SetInt(c.key, stored);
      CapturedErrors captured;
      EXPECT_EQ((Stats().*c.read)(), 0);
      // The repeated read gives 0 again but adds no second message.
      EXPECT_EQ((Stats().*c.read)(), 0);
      ASSERT_EQ(captured.lines.size(), 1u);
      EXPECT_EQ(captured.lines[0], "Stored \"" + std::string(c.key) + "\" of " + std::to_string(stored) +
                                       " is not a statistic; it is treated as absent");
      EXPECT_EQ(Engine::Preferences::GetInt(Keys::GameWonAmountStat == c.key ? Keys::GamePlayedAmountStat
                                                                             : Keys::GameWonAmountStat),
                3);
    }
  }
  // A game counted onto a damaged count starts it again from none, not from below.
  Draw3(false);
  // Draw one is active from here, so only its keys are touched by the game recorded below.
  Engine::Preferences::SetInt(Keys::GamePlayedAmountStat, -5);
  Engine::Preferences::SetInt(Keys::BestDurationStat, -5);
  CapturedErrors captured;
  Stats().RecordGamePlay();
  Stats().RecordCompletedGame(140, 700, 90);
  EXPECT_EQ(Stats().GamesPlayed(), 1);
  // The count of wins still holds 3 from the last round, but -5 is taken as no best at all.
  // Compared as a number it would beat 140 and could never be improved on.
  EXPECT_EQ(Stats().BestTime(), 140);
  // One message for each of the two damaged keys, although recording and reading use them several
  // times.
  EXPECT_EQ(captured.lines.size(), 2u);
}

}  // namespace
