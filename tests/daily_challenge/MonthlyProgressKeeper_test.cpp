/*
 * Checks how the keeper holds a window of three consecutive months, rolls it forward, records
 * wins, picks the next day to play and reads its months back from the store. Most tests fill
 * CurrentMonth, PreviousMonth and PrePreviousMonth directly through the Month helper, call one
 * method and compare the result. The storage tests write first and construct the keeper
 * afterwards, because a keeper loads its months on construction. New months take their cup limits
 * from the coordinator that Build() returns, so a test changes them there.
 */
#include "daily_challenge/MonthlyProgressKeeper.h"

#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "daily_challenge/DailyChallengeManager.h"
#include "daily_challenge/DailyChallengePersistentStore.h"
#include "daily_challenge/DailyChallengeRecordJson.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Application.h"
#include "tests/daily_challenge/DailyChallengeTestSupport.h"
#include "tests/engine/platform/CapturedErrors.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

namespace {

using MonthlyProgressKeeperTest = DailyChallengeTest;

// Months as (month id, total wins); 0 for a month not kept.
struct Kept {
  int current;
  int previous;
  int prePrevious;
  int currentWins;
  int previousWins;
  int prePreviousWins;
};

// Flattens the three optional months into plain ints, so that a test can compare them without
// dereferencing an empty optional.
Kept KeptOf(const MonthlyProgressKeeper& keeper) {
  const auto id = [](const std::optional<MonthlyProgress>& m) { return m ? m->monthId : 0; };
  // An absent month gives -1 wins, which keeps it apart from a kept month with no wins yet, which
  // gives 0.
  const auto wins = [](const std::optional<MonthlyProgress>& m) { return m ? m->totalWin : -1; };
  return {id(keeper.CurrentMonth),   id(keeper.PreviousMonth),   id(keeper.PrePreviousMonth),
          wins(keeper.CurrentMonth), wins(keeper.PreviousMonth), wins(keeper.PrePreviousMonth)};
}

// The distance k from the current month to the new id decides what survives. A roll from March to
// April (k = 1) moves March's 3 wins to previous and February's 2 to pre-previous, and January
// drops out. A roll to May (k = 2) leaves only March, now pre-previous, with an empty April
// between. From k = 3 on, no old month falls inside the window.
TEST_F(MonthlyProgressKeeperTest, MonthRoll) {
  Build();
  struct Case {
    const char* name;
    // Month ids are year * 100 + month, so 202204 lies 13 months after 202103 although the ids
    // differ by 101.
    int to;
    Kept kept;
  };
  // Before each roll: March 2021 current with 3 wins, February with 2, January with 1.
  const Case cases[] = {
      {"k = 1 keeps the old current month as previous", 202104, {202104, 202103, 202102, 0, 3, 2}},
      {"k = 2 keeps the old current month as pre-previous", 202105, {202105, 202104, 202103, 0, 0, 3}},
      {"k = 3 starts three empty months", 202106, {202106, 202105, 202104, 0, 0, 0}},
      {"k = 13 across a year", 202204, {202204, 202203, 202202, 0, 0, 0}},
      {"k = 0 changes nothing", 202103, {202103, 202102, 202101, 3, 2, 1}},
      {"k = -1 changes nothing", 202102, {202103, 202102, 202101, 3, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MonthlyProgressKeeper keeper;
    keeper.CurrentMonth = Month(202103, {1, 2, 3});
    keeper.PreviousMonth = Month(202102, {1, 2});
    keeper.PrePreviousMonth = Month(202101, {1});
    keeper.RecordNewMonthId(c.to);
    const Kept kept = KeptOf(keeper);
    EXPECT_EQ(kept.current, c.kept.current);
    EXPECT_EQ(kept.previous, c.kept.previous);
    EXPECT_EQ(kept.prePrevious, c.kept.prePrevious);
    EXPECT_EQ(kept.currentWins, c.kept.currentWins);
    EXPECT_EQ(kept.previousWins, c.kept.previousWins);
    EXPECT_EQ(kept.prePreviousWins, c.kept.prePreviousWins);
  }
  // A keeper that has no month yet still gets all three, and the two before January 2021 cross
  // into the old year as 202012 and 202011.
  MonthlyProgressKeeper fresh;
  fresh.RecordNewMonthId(202101);
  const Kept first = KeptOf(fresh);
  EXPECT_EQ(first.current, 202101);
  EXPECT_EQ(first.previous, 202012);
  EXPECT_EQ(first.prePrevious, 202011);
}

// Limits are copied into a month when it is created. February is made while the bronze limit is
// 10; the roll to March creates only March, with the new limit of 5, and moves February to
// previous with its 10 intact. A changed setting therefore does not alter the cups of a month
// already in play.
TEST_F(MonthlyProgressKeeperTest, NewMonthsTakeTheLimitsOfTheirDay) {
  DailyChallengeCoordinator& daily = Build();
  daily.BronzeCupDaysLimit = 10;
  daily.SilverCupDaysLimit = 20;
  MonthlyProgressKeeper keeper;
  keeper.RecordNewMonthId(202102);
  daily.BronzeCupDaysLimit = 5;
  keeper.RecordNewMonthId(202103);
  EXPECT_EQ(keeper.CurrentMonth->bronzeTrophyLimit, 5);
  EXPECT_EQ(keeper.PreviousMonth->bronzeTrophyLimit, 10);
  EXPECT_EQ(keeper.PreviousMonth->silverTrophyLimit, 20);
  EXPECT_EQ(keeper.PreviousMonth->totalDays, 28);
  // The per-day lists hold one entry for each day of the month, indexed by day - 1.
  EXPECT_EQ(keeper.PreviousMonth->dailyProgress.size(), 28u);
  EXPECT_EQ(keeper.PreviousMonth->dailyStats.size(), 28u);
}

// Where the search goes depends on the month of the played day. From the current month it tries
// later days up to today, then earlier days from the nearest down, then the older months from
// their last day back. From an older month it goes forward first and turns back only when no
// unsolved day up to today is left there. The result 0 means that no day was found.
TEST_F(MonthlyProgressKeeperTest, ClosestDayAfterAnEventWin) {
  Build();
  struct Case {
    const char* name;
    std::vector<int> current;      // solved days of March 2021
    std::vector<int> previous;     // of February
    std::vector<int> prePrevious;  // of January
    // These are day ids, year * 10000 + month * 100 + day, while the lists above hold plain day
    // numbers.
    int played;
    int today;
    int next;
  };
  // iota writes 1, 2, 3 and so on, which makes these months solved in full. March stops at 10
  // because today is 10 March in the cases that use it, and days after today are not offered.
  std::vector<int> allOfFebruary(28);
  std::iota(allOfFebruary.begin(), allOfFebruary.end(), 1);
  std::vector<int> allOfJanuary(31);
  std::iota(allOfJanuary.begin(), allOfJanuary.end(), 1);
  std::vector<int> marchUpTo10(10);
  std::iota(marchUpTo10.begin(), marchUpTo10.end(), 1);
  const Case cases[] = {
      {"current: later days up to today first", {5}, {}, {}, 20210305, 20210310, 20210306},
      {"current: days after today are passed over, earlier days next",
       {5, 6, 7, 8, 9, 10},
       {},
       {},
       20210305,
       20210310,
       20210304},
      {"current: then the last unsolved of the previous month", marchUpTo10, {28}, {}, 20210305, 20210310, 20210227},
      {"current: then the last unsolved of the pre-previous month",
       marchUpTo10,
       allOfFebruary,
       {30, 31},
       20210305,
       20210310,
       20210129},
      {"current: nothing left", marchUpTo10, allOfFebruary, allOfJanuary, 20210310, 20210310, 0},
      {"previous: later days of that month first", {}, {10}, {}, 20210210, 20210310, 20210211},
      {"previous: then the current month's first day, not after today",
       {},
       allOfFebruary,
       {},
       20210228,
       20210310,
       20210301},
      {"previous: the current month's day after today is not taken",
       {1},
       allOfFebruary,
       {},
       20210228,
       20210301,
       20210131},
      {"pre-previous: later days, then the previous month from its start",
       {},
       {},
       allOfJanuary,
       20210131,
       20210310,
       20210201},
      {"pre-previous: earlier days last",
       marchUpTo10,
       allOfFebruary,
       {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31},
       20210120,
       20210310,
       20210119},
      {"a month not kept", {}, {}, {}, 20201215, 20210310, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MonthlyProgressKeeper keeper;
    // The same three months are kept in each case, so a day played in December 2020 lies outside
    // them and gives 0 although January to March are unsolved.
    keeper.CurrentMonth = Month(202103, c.current);
    keeper.PreviousMonth = Month(202102, c.previous);
    keeper.PrePreviousMonth = Month(202101, c.prePrevious);
    EXPECT_EQ(keeper.GetClosestDayId(c.played, c.today), c.next);
  }
}

// Solved and in range are separate questions. The range has only a lower bound, which
// ShouldShowPrevious2Month moves back from February to January: 15 January is outside without the
// flag and inside with it, while 31 December 2020 is outside even then.
TEST_F(MonthlyProgressKeeperTest, DayStatesAndTheVisibleRange) {
  DailyChallengeCoordinator& daily = Build();
  MonthlyProgressKeeper keeper;
  keeper.CurrentMonth = Month(202103, {2});
  keeper.PreviousMonth = Month(202102, {28});
  keeper.PrePreviousMonth = Month(202101, {});
  struct Case {
    int dayId;
    bool twoMonthsBack;
    bool solved;
    bool inRange;
  };
  constexpr Case cases[] = {
      {20210302, false, true, true},   {20210303, false, false, true}, {20210228, false, true, true},
      {20210115, false, false, false}, {20210115, true, false, true},  {20201231, true, false, false},
      {20210415, false, false, true},  // no upper bound
      {20210332, false, false, true},  // outside the month's days: never solved
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dayId);
    // The keeper consults the coordinator's flag at the time of the call, so one keeper can be
    // asked under both settings.
    daily.ShouldShowPrevious2Month = c.twoMonthsBack;
    EXPECT_EQ(keeper.GetDailyProgressFromDayId(c.dayId), c.solved);
    EXPECT_EQ(keeper.IsDayIdInRange(c.dayId), c.inRange);
  }
}

// GameWon returns true only when the win changes a record. The repeat of day 7, a month outside
// the window of January to March 2021, and day 32 each return false and post no message.
TEST_F(MonthlyProgressKeeperTest, AFirstWinPostsTheRecordAndASecondChangesNothing) {
  Build();
  MonthlyProgressKeeper keeper;
  keeper.RecordNewMonthId(202103);
  std::vector<int> posted;
  SolitaireMessenger::AddListener(
      "DailyChallengeTrophyWon",
      Callback<MonthlyProgress>(this, [&posted](MonthlyProgress m) { posted.push_back(m.totalWin); }));
  EXPECT_TRUE(keeper.GameWon(202103, 7));
  EXPECT_FALSE(keeper.GameWon(202103, 7));
  EXPECT_FALSE(keeper.GameWon(202012, 7));
  EXPECT_FALSE(keeper.GameWon(202103, 32));
  // One entry with the value 1 shows both that a single message went out and that the total had
  // already been raised when it was sent.
  EXPECT_EQ(posted, std::vector<int>{1});
  EXPECT_EQ(keeper.CurrentMonth->totalWin, 1);
}

// Lists shorter than their month are extended and longer ones are cut, while entries that fit keep
// their values: March's solved day 1 is still true at index 0.
TEST_F(MonthlyProgressKeeperTest, StoredRecordsAreFittedToTheirMonths) {
  Build();
  // February stored with 31 days of progress and no stats, March with only two days: both are
  // fitted so that no day index reaches outside its list.
  MonthlyProgress march = Month(202103, {1});
  march.dailyProgress.resize(2);
  march.dailyStats.resize(2);
  MonthlyProgress february = Month(202102, {});
  february.dailyProgress.resize(31, true);
  february.dailyStats.clear();
  DailyChallengePersistentStore::SetMonthlyProgress(march, february, Month(202101, {}));
  MonthlyProgressKeeper keeper;
  EXPECT_EQ(keeper.CurrentMonth->dailyProgress.size(), 31u);
  EXPECT_EQ(keeper.CurrentMonth->dailyStats.size(), 31u);
  EXPECT_TRUE(keeper.CurrentMonth->dailyProgress[0]);
  EXPECT_EQ(keeper.PreviousMonth->dailyProgress.size(), 28u);
  EXPECT_EQ(keeper.PreviousMonth->dailyStats.size(), 28u);
  // Day 31 uses index 30, which exists only because the stored list of two entries was extended to
  // 31.
  EXPECT_TRUE(keeper.GameWon(202103, 31));
}

// The two texts fail in different ways: the first is valid JSON with a number where the list of
// months belongs, the second breaks off inside an object. Both times the keeper starts without
// months, and the later Save() may overwrite the stored value because the damaged text already
// lies in a file of its own.
TEST_F(MonthlyProgressKeeperTest, AnUnreadableStoreIsKeptAsideBeforeAFreshStart) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "daily-damaged-XXXXXX").string();
  // mkdtemp creates the folder and writes its real name over the XXXXXX in the same buffer, so
  // pattern may be copied to folder only after this call.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;
  std::vector<std::string> errors;
  {
    Engine::ApplicationOptions options;
    options.preferencesFolder = folder;
    Engine::Application onDisk(options);
    CapturedErrors captured;
    // Twice damaged in one second: the second copy does not replace the first.
    for (const char* text : {"{\"monthlyProgresses\":7}", "{\"monthlyProgresses\":[{"}) {
      // Replaces what the pass before has saved, so that the second keeper meets damaged text
      // again.
      Engine::Preferences::SetString(SolitairePlayerPrefsKeys::DailyChallengeMonthlyProgress, text);
      MonthlyProgressKeeper keeper;
      EXPECT_FALSE(keeper.CurrentMonth);
      keeper.RecordNewMonthId(202103);
      keeper.Save();
    }
    // The capture ends with this block, so its lines are copied out for the checks below.
    errors = captured.lines;
  }
  ASSERT_EQ(errors.size(), 2u);
  // rfind from position 0 tests for a prefix; the end of the file name differs from copy to copy
  // and is left out of the comparison.
  EXPECT_EQ(errors[0].rfind("Stored \"DailyChallengeMonthlyProgress\" is not readable; it is kept aside as "
                            "DailyChallengeMonthlyProgress.corrupt-",
                            0),
            0u)
      << errors[0];
  std::vector<std::string> kept;
  for (const auto& e : fs::directory_iterator(folder)) {
    if (e.path().filename().string().rfind("DailyChallengeMonthlyProgress.corrupt-", 0) != 0) { continue; }
    std::ifstream in(e.path(), std::ios::binary);
    kept.emplace_back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // A directory is listed in no fixed order, so the texts are sorted first; '7' comes before '['
  // and gives the order expected below.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"{\"monthlyProgresses\":7}", "{\"monthlyProgresses\":[{"}));
  fs::remove_all(folder);
}

// None of these numbers ends in a month from 1 to 12: 202113 has month 13, and 2147483647, the
// largest 32-bit int, ends in 47. They read as 0, and after the read the key is no longer in the
// preferences.
TEST_F(MonthlyProgressKeeperTest, AStoredMonthIdThatIsNoMonthReadsAsAbsent) {
  for (int stored : {-5, 202113, 2147483647}) {
    SCOPED_TRACE(stored);
    DailyChallengePersistentStore::SetCurrentMonthId(stored);
    EXPECT_EQ(DailyChallengePersistentStore::GetCurrentMonthId(), 0);
    EXPECT_FALSE(Engine::Preferences::HasKey(SolitairePlayerPrefsKeys::DailyChallengeCurrentMonthId));
  }
  DailyChallengePersistentStore::SetCurrentMonthId(202402);
  EXPECT_EQ(DailyChallengePersistentStore::GetCurrentMonthId(), 202402);
}

}  // namespace
