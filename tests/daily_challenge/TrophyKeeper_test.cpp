/*
 * Checks that the trophy list grows without gaps and survives saving, and that a month's cup
 * follows from its own limits. RecordNewMonthId extends the list, GameWon counts a win in a listed
 * month, and Save writes what the next TrophyKeeper loads when constructed.
 */
#include "daily_challenge/TrophyKeeper.h"

#include "daily_challenge/TrophyLevel.h"
#include "tests/daily_challenge/DailyChallengeTestSupport.h"

#include <gtest/gtest.h>

namespace {

using TrophyKeeperTest = DailyChallengeTest;

std::vector<int> MonthIds(const TrophyKeeper& keeper) {
  std::vector<int> ids;
  for (const TrophyMonth& month : keeper.TrophyMonths()) { ids.push_back(month.monthId); }
  return ids;
}

TEST_F(TrophyKeeperTest, EveryMonthFromTwoBeforeTheFirstUpToTheCurrent) {
  Build();
  TrophyKeeper keeper;
  EXPECT_TRUE(keeper.TrophyMonths().empty());
  keeper.RecordNewMonthId(202103);
  EXPECT_EQ(MonthIds(keeper), (std::vector<int>{202101, 202102, 202103}));
  keeper.GameWon(202103);
  keeper.RecordNewMonthId(202106);
  EXPECT_EQ(MonthIds(keeper), (std::vector<int>{202101, 202102, 202103, 202104, 202105, 202106}));
  EXPECT_EQ(keeper.GetTrophyMonthFromMonthId(202103)->totalWin, 1);
  // Going back a month and forward again neither removes nor doubles an entry.
  keeper.RecordNewMonthId(202105);
  keeper.RecordNewMonthId(202106);
  EXPECT_EQ(keeper.TrophyMonths().size(), 6u);
  keeper.RecordNewMonthId(202202);
  EXPECT_EQ(keeper.TrophyMonths().back().monthId, 202202);
  // January 2021 to February 2022 makes 12 + 2 = 14 months.
  EXPECT_EQ(keeper.TrophyMonths().size(), 14u);
  EXPECT_EQ(keeper.GetTrophyMonthFromMonthId(202202)->totalDays, 28);

  keeper.Save();
  TrophyKeeper reloaded;
  EXPECT_EQ(reloaded.TrophyMonths(), keeper.TrophyMonths());
}

// A win on each day gives Gold whatever the limits say: 28 of 28 in February, with bronze at 30.
// Limits of 0 give no cup, and where both limits are 10, ten wins give the higher one, Silver.
TEST(TrophyLevelTest, LevelsFromTheMonthsOwnLimits) {
  struct Case {
    TrophyMonth month;
    TrophyLevel level;
  };
  const Case cases[] = {
      {{202103, 10, 20, 9, 31}, TrophyLevel::None},    {{202103, 10, 20, 10, 31}, TrophyLevel::Bronze},
      {{202103, 10, 20, 19, 31}, TrophyLevel::Bronze}, {{202103, 10, 20, 20, 31}, TrophyLevel::Silver},
      {{202103, 10, 20, 30, 31}, TrophyLevel::Silver}, {{202103, 10, 20, 31, 31}, TrophyLevel::Gold},
      {{202102, 30, 40, 28, 28}, TrophyLevel::Gold},   {{202103, 0, 0, 3, 31}, TrophyLevel::None},
      {{202103, 10, 10, 10, 31}, TrophyLevel::Silver},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.month.totalWin) + " of " + std::to_string(c.month.totalDays));
    EXPECT_EQ(GetTrophyLevel(c.month), c.level);
  }
}

}  // namespace
