/*
 * Drives the manager through recorded months, wins and one-time flags, then looks at the results
 * both in its keepers and in the persistent store. A month has to be recorded before wins in it
 * are accepted. Calling ReadStoredRecords before a check makes the keepers answer from what was
 * saved, not from what was left in memory. The manager is reached through a single instance, and
 * the fixture is shared under an alias that gives these tests their own suite name.
 */
#include "daily_challenge/DailyChallengeManager.h"

#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "daily_challenge/DailyChallengePersistentStore.h"
#include "engine/prefs/Preferences.h"
#include "tests/daily_challenge/DailyChallengeTestSupport.h"

#include <gtest/gtest.h>

namespace {

using DailyChallengeManagerTest = DailyChallengeTest;

TEST_F(DailyChallengeManagerTest, FirstUseRecordsTheMonthAndStoresEverything) {
  Build();
  DailyChallengeManager& manager = DailyChallengeManager::Instance();
  manager.RecordNewMonthId(202103);
  EXPECT_EQ(DailyChallengePersistentStore::GetCurrentMonthId(), 202103);
  // Asserted, not just expected, because the next line dereferences the same result.
  ASSERT_TRUE(DailyChallengePersistentStore::GetMonthlyProgress());
  EXPECT_EQ(DailyChallengePersistentStore::GetMonthlyProgress()->size(), 3u);
  EXPECT_EQ(DailyChallengePersistentStore::GetTrophyProgress()->size(), 3u);
  manager.ReadStoredRecords();
  EXPECT_EQ(manager.MonthlyProgressKeeper().CurrentMonth->monthId, 202103);
}

TEST_F(DailyChallengeManagerTest, StatsAreReplacedOnlyByAStrictlyHigherScore) {
  Build();
  DailyChallengeManager& manager = DailyChallengeManager::Instance();
  manager.RecordNewMonthId(202103);
  struct Case {
    int duration;
    int score;
    int moves;
    CurrentGameScore kept;
    int totalWin;
  };
  // The rows build on each other, all for day 7. The last one wins with 1200 over 1000 although it
  // took longer and used more moves, and it replaces all three values together. The total stays at
  // 1 because a day counts once however often it is won.
  constexpr Case cases[] = {
      {300, 1000, 100, {300, 1000, 100}, 1},
      {100, 1000, 50, {300, 1000, 100}, 1},  // equal score: the old result stays, however quick
      {500, 900, 150, {300, 1000, 100}, 1},
      {400, 1200, 120, {400, 1200, 120}, 1},  // a solved day still takes a better score
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    // True means that the win was accepted for the day, not that it improved the stats: the second
    // and third rows return it too.
    EXPECT_TRUE(manager.GameWon(202103, 7, c.duration, c.score, c.moves));
    EXPECT_EQ(manager.MonthlyProgressKeeper().GetDailyStats(202103, 7), c.kept);
    EXPECT_EQ(manager.MonthlyProgressKeeper().CurrentMonth->totalWin, c.totalWin);
    // The trophy keeper holds its own total, which has to stay in step with the monthly one.
    EXPECT_EQ(manager.TrophyKeeper().GetTrophyMonthFromMonthId(202103)->totalWin, c.totalWin);
  }
  // The stored record says the same.
  manager.ReadStoredRecords();
  EXPECT_EQ(manager.MonthlyProgressKeeper().GetDailyStats(202103, 7), (CurrentGameScore{400, 1200, 120}));
  // November 2020 lies four months before the recorded month, and a win there is refused.
  EXPECT_FALSE(manager.GameWon(202011, 7, 1, 1, 1));
}

TEST_F(DailyChallengeManagerTest, TheFlowFlagPostsOnlyChanges) {
  PostCounter updates("DailyChallengeFlowUpdated");
  DailyChallengeManager& manager = DailyChallengeManager::Instance();
  // Assigning to this member can post an event. Setting true posts once, repeating it posts
  // nothing, and setting false posts again, which makes two.
  manager.IsDailyChallengeFlowActive = true;
  manager.IsDailyChallengeFlowActive = true;
  EXPECT_TRUE(manager.IsDailyChallengeFlowActive);
  manager.IsDailyChallengeFlowActive = false;
  EXPECT_EQ(updates.count, 2);
}

TEST_F(DailyChallengeManagerTest, OneTimeFlags) {
  DailyChallengeManager& manager = DailyChallengeManager::Instance();
  EXPECT_TRUE(manager.ShouldShowTutorialPopup());
  manager.MissionsTutorialActive = true;
  EXPECT_FALSE(manager.ShouldShowTutorialPopup());
  // Cleared first, so that the next refusal can only come from the popup having been shown.
  manager.MissionsTutorialActive = false;
  manager.DidShowTutorialPopup();
  EXPECT_FALSE(manager.ShouldShowTutorialPopup());

  // The counter is created before the popup is marked as shown, so it catches that post and would
  // also reveal a second one.
  PostCounter shown("DailyChallengeFirstTimePopUpShowed");
  EXPECT_TRUE(manager.ShouldShowFirstTimePopup());
  manager.DidShowFirstTimePopup();
  EXPECT_FALSE(manager.ShouldShowFirstTimePopup());
  EXPECT_EQ(shown.count, 1);

  EXPECT_FALSE(manager.IsDailyButtonNotificationAvailable());
  manager.SetIsDailyButtonNotificationAvailable(true);
  EXPECT_TRUE(manager.IsDailyButtonNotificationAvailable());

  // The variant is stored first but reads as empty until a button style has been set.
  Engine::Preferences::SetString(SolitairePlayerPrefsKeys::DailyChallengeButtonVariant, "blue");
  EXPECT_EQ(manager.GetDailyChallengeButtonVariant(), "");
  manager.SetDailyChallengeButtonStyle(2);
  EXPECT_EQ(manager.GetDailyChallengeButtonStyle(), 2);
  EXPECT_EQ(manager.GetDailyChallengeButtonVariant(), "blue");

  EXPECT_EQ(DailyChallengePersistentStore::GetLastEventPopUpShowedSpecialEventTimeStamp(), -1);
  // A stored 2 reads as false, so the getter does not treat every nonzero number as true.
  Engine::Preferences::SetInt(SolitairePlayerPrefsKeys::DailyChallengeNewItemAvailableInTrophyRoom, 2);
  EXPECT_FALSE(DailyChallengePersistentStore::GetNewItemAvailableInTrophyRoom());
}

}  // namespace
