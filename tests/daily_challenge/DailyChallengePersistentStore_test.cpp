/*
 * Writes daily challenge records into the preferences, reads them back through the store, and
 * checks both the result and the error lines that reading reports. Damage comes in two degrees: a
 * record that lacks its list is refused whole and its key removed, while a single number out of
 * range is replaced, or its entry dropped, and the rest survives. The shared fixture empties the
 * preferences before each test. Errors are captured only once the bad record is in place, so the
 * counted lines come from reading and not from writing.
 */
#include "daily_challenge/DailyChallengePersistentStore.h"

#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "daily_challenge/DailyChallengeRecordJson.h"
#include "engine/prefs/Preferences.h"
#include "tests/daily_challenge/DailyChallengeTestSupport.h"
#include "tests/engine/platform/CapturedErrors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Keys = SolitairePlayerPrefsKeys;
using DailyChallengePersistentStoreTest = DailyChallengeTest;

// The arguments are not in the order of the fields: the two limits come last here so that a case
// can leave them out, but in TrophyMonth they stand between the month and the wins.
TrophyMonth Trophy(int monthId, int totalWin, int totalDays, int bronze = 10, int silver = 20) {
  return TrophyMonth{monthId, bronze, silver, totalWin, totalDays};
}

// A record without the list its writer always writes is not one of these records: said once, and removed.
TEST_F(DailyChallengePersistentStoreTest, ARecordWithoutItsListIsUnreadableAndRemoved) {
  struct Case {
    std::string_view key;
    const char* stored;
  };
  const Case cases[] = {
      {Keys::DailyChallengeMonthlyProgress, "{}"},
      {Keys::DailyChallengeMonthlyProgress, "{\"monthlyProgresses\":null}"},
      {Keys::DailyChallengeTrophyProgress, "{}"},
      {Keys::DailyChallengeRewardedAdInfo, "{}"},
      {Keys::DailyChallengeRewardedAdInfo, "{\"CurrentDayId\":20210310,\"UnlockedGameCount\":1}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.stored);
    // Goes past the store's own setters, which take typed records and could not produce these
    // texts.
    Engine::Preferences::SetString(c.key, c.stored);
    CapturedErrors captured;
    // The condition holds only if all three getters return nothing, so all three are called in
    // each round. One line is expected in total: the other two keys are absent, and an absent
    // record reads as none without a report.
    EXPECT_FALSE(DailyChallengePersistentStore::GetMonthlyProgress() ||
                 DailyChallengePersistentStore::GetTrophyProgress() ||
                 DailyChallengePersistentStore::GetDailyChallengeRewardedAdInfo());
    ASSERT_EQ(captured.lines.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // leaves the end of the message free.
    EXPECT_EQ(captured.lines[0].rfind("Stored \"" + std::string(c.key) + "\" is not readable", 0), 0u)
        << captured.lines[0];
    EXPECT_FALSE(Engine::Preferences::HasKey(c.key));
  }
}

// The trophy months and the rewarded-ad record: a number outside its domain is read as its fallback, an entry of no
// month or day is left out, one line names the key, and the rest is kept and stored mended.
TEST_F(DailyChallengePersistentStoreTest, NumbersOutsideTheirDomainAreReadAsTheirFallbackAndTheRestKept) {
  struct TrophyCase {
    const char* name;
    std::vector<TrophyMonth> stored;
    std::vector<TrophyMonth> read;
    const char* line;
  };
  // February 2021 has 28 days. A win count of 2147483647 is beyond that and falls to 0, not to 28,
  // whereas a wrong day count is worked out again from the month id.
  const TrophyCase trophies[] = {
      {"wins below none",
       {Trophy(202101, 4, 31), Trophy(202102, -5, 28)},
       {Trophy(202101, 4, 31), Trophy(202102, 0, 28)},
       "totalWin -5 of 202102 (read as 0)"},
      {"wins beyond the month",
       {Trophy(202101, 4, 31), Trophy(202102, 2147483647, 28)},
       {Trophy(202101, 4, 31), Trophy(202102, 0, 28)},
       "totalWin 2147483647 of 202102"},
      {"days that are not the month's",
       {Trophy(202101, 4, 31), Trophy(202102, 3, -5)},
       {Trophy(202101, 4, 31), Trophy(202102, 3, 28)},
       "totalDays -5 of 202102 (read as 28)"},
      {"a month id that is no month",
       {Trophy(202101, 4, 31), Trophy(2147483647, 2, 31), Trophy(202102, 3, 28)},
       {Trophy(202101, 4, 31), Trophy(202102, 3, 28)},
       "monthId 2147483647 (left out)"},
  };
  for (const TrophyCase& c : trophies) {
    SCOPED_TRACE(c.name);
    DailyChallengePersistentStore::SetTrophyProgress(c.stored);
    CapturedErrors captured;
    EXPECT_EQ(DailyChallengePersistentStore::GetTrophyProgress(), c.read);
    // The second read must return the same list silently, because the first one stored the mended
    // record. If reading mended only its result, two lines would be captured and the count below
    // would fail.
    EXPECT_EQ(DailyChallengePersistentStore::GetTrophyProgress(), c.read);
    ASSERT_EQ(captured.lines.size(), 1u);
    EXPECT_EQ(
        captured.lines[0].rfind(
            "Stored \"DailyChallengeTrophyProgress\" holds values outside their range: " + std::string(c.line), 0),
        0u)
        << captured.lines[0];
  }

  struct AdCase {
    const char* name;
    RewardedAdInfo stored;
    RewardedAdInfo read;
    const char* line;
  };
  // A current day that is no date takes its unlocks with it: the count of 2 is in range, yet it is
  // read as 0 together with the day. A bad entry in the list of days does not touch its
  // neighbours.
  const AdCase ads[] = {
      {"unlocks below none",
       {20210310, -5, {{20210305, 1, true}}},
       {20210310, 0, {{20210305, 1, true}}},
       "UnlockedGameCount -5 (read as 0)"},
      {"a real day that is none",
       {2147483647, 2, {{20210305, 1, true}}},
       {0, 0, {{20210305, 1, true}}},
       "CurrentDayId 2147483647 (read as 0)"},
      {"ads watched below none",
       {20210310, 1, {{20210305, -2, true}, {20210306, 1, false}}},
       {20210310, 1, {{20210305, 0, true}, {20210306, 1, false}}},
       "WatchCount -2 of 20210305 (read as 0)"},
      {"a day that is none",
       {20210310, 1, {{-20210305, 1, true}, {20210306, 1, false}}},
       {20210310, 1, {{20210306, 1, false}}},
       "DayId -20210305 (left out)"},
  };
  for (const AdCase& c : ads) {
    SCOPED_TRACE(c.name);
    DailyChallengePersistentStore::SetDailyChallengeRewardedAdInfo(c.stored);
    CapturedErrors captured;
    EXPECT_EQ(DailyChallengePersistentStore::GetDailyChallengeRewardedAdInfo(), c.read);
    EXPECT_EQ(DailyChallengePersistentStore::GetDailyChallengeRewardedAdInfo(), c.read);
    ASSERT_EQ(captured.lines.size(), 1u);
    EXPECT_EQ(
        captured.lines[0].rfind(
            "Stored \"DailyChallengeRewardedAdInfo\" holds values outside their range: " + std::string(c.line), 0),
        0u)
        << captured.lines[0];
  }
}

// A stored day's best result below 0 is read as none; the month's wins and the other days stay.
TEST_F(DailyChallengePersistentStoreTest, ADayResultBelowZeroIsReadAsNone) {
  MonthlyProgress march = Month(202103, {2, 5});
  // The index is the day of the month less one, so these are the solved days 2 and 5. The three
  // numbers are Duration, Score and MoveCount.
  march.dailyStats[1] = {312, 1450, 118};
  march.dailyStats[4] = {-5, 900, 90};
  DailyChallengePersistentStore::SetMonthlyProgress(march, Month(202102, {}), Month(202101, {1}));
  CapturedErrors captured;
  const std::optional<std::vector<MonthlyProgress>> read = DailyChallengePersistentStore::GetMonthlyProgress();
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 3u);
  // From here on march is the expected record. Only the Duration of day 5 differs from what was
  // stored: the day stays solved, its Score of 900 and 90 moves stay, and totalWin is still 2.
  march.dailyStats[4] = {0, 900, 90};
  EXPECT_EQ((*read)[0], march);
  EXPECT_EQ((*read)[2], Month(202101, {1}));
  ASSERT_EQ(captured.lines.size(), 1u);
  EXPECT_NE(captured.lines[0].find("Duration -5 of 20210305 (read as 0)"), std::string::npos) << captured.lines[0];
}

}  // namespace
