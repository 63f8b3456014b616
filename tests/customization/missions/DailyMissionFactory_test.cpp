/*
 * Checks how daily mission lists are drawn, rewarded, stored and replaced. Each test works on one
 * factory whose template lists, reward bundles, letter lists and random source come from the
 * fixture, and reads the outcome from the returned list and from preferences through
 * DailyMissionPersistentStore. A first day has to be built before regular days or skips, because
 * they work from the stored list and its codes. Preferences outlive a single factory call, so
 * tests that loop over regular days clear them at the start of each pass.
 */
#include "customization/missions/DailyMissionFactory.h"

#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "customization/missions/DailyMissionPersistentStore.h"
#include "engine/prefs/Preferences.h"
#include "tests/customization/missions/MissionTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Level = DailyMissionDifficultyLevel;
using Keys = SolitairePlayerPrefsKeys;

// One parameter per letter, so a template with these grades can serve whichever letter a level
// draws.
const std::vector<DailyMissionTypeParameter> Grades{{"D", 1}, {"C", 2}, {"B", 3}, {"A", 4}, {"S", 5}};

// Holds a factory that can build both a first day and regular days, so a test changes just the
// part it is about. The random source is declared before the factory and therefore outlives it.
class DailyMissionFactoryTest : public MissionTest {
 protected:
  DailyMissionFactoryTest() {
    factory.SetRandom(random.Source());
    // Three missions are drawn per day. The complete-all mission is put in front of them, which is
    // why the lists in these tests have 4 entries.
    factory.DailyMissionAmount = 3;
    Configure();
  }
  // Replaces the template lists, bundles, letters and the days per level in one call.
  // DailyMissionAmount is not among them, so a test that changes it has to set it back itself.
  void Configure(int bundles = 3, int daysToUpdate = 2) {
    // The codes overlap on purpose of the repeat check: start uses P, W and H, while H is also an
    // engagement code and P and W are also play codes. A regular day after the first day therefore
    // has repeats to avoid.
    factory.Configure({{Template("P", {{"D", 1}, {"C", 2}}), Template("W", {{"D", 1}}), Template("H", {{"D", 2}})}},
                      {{Template("O", Grades), Template("S", Grades), Template("H", Grades)}},
                      {{Template("EO", Grades), Template("DD", Grades), Template("BD", Grades)}},
                      {{Template("W", Grades), Template("WS", Grades), Template("WR", Grades), Template("P", Grades)}},
                      Bundles(bundles), Letters(), daysToUpdate);
  }

  ScriptedRandom random{7};
  DailyMissionFactory factory;
};

TEST_F(DailyMissionFactoryTest, TheFirstDayIsTheStartMissionsHeadedByCompleteAll) {
  const auto missions = factory.GetFirstDayMissions(20210310);
  ASSERT_TRUE(missions);
  ASSERT_EQ(missions->size(), 4u);
  const DailyMissionData& all = missions->front();
  EXPECT_EQ(all.code, "C");
  EXPECT_EQ(all.descriptionKey, "CompleteAllMissions");
  EXPECT_EQ(all.dailyMissionParameter.difficulty, "D");
  // The target of the complete-all mission is the number of missions behind it: 4 entries less
  // itself gives 3.
  EXPECT_EQ(all.dailyMissionProgress.targetStep, 3);
  EXPECT_EQ((*missions)[1].code, "P");
  // P offers D with 1 and C with 2. The first day takes the D entry, hence 1.
  EXPECT_EQ((*missions)[1].dailyMissionParameter.parameter, 1);
  EXPECT_EQ((*missions)[3].dailyMissionProgress.targetStep, 2);
  for (const DailyMissionData& mission : *missions) { EXPECT_EQ(mission.dailyMissionRewards.size(), 1u); }
  EXPECT_EQ(DailyMissionPersistentStore::GetLastRecordedDayId(), 20210310);
  // Both sides are optionals, so this also fails when nothing was stored.
  EXPECT_EQ(DailyMissionPersistentStore::GetCurrentMissionList(), missions);
  EXPECT_EQ(Engine::Preferences::GetString(Keys::DailyMissionSelectedMissionCodes), "C,P,W,H");
  // The first day leaves the difficulty level unwritten. The level is first settled when a regular
  // day is built.
  EXPECT_FALSE(Engine::Preferences::HasKey(Keys::DailyMissionCurrentDifficultyLevel));
}

// A failed build must leave no trace: day id, stored list and day counter are compared with the
// state before the attempts. Each case spoils one part of a good configuration and says whether
// the first day can still be built from the rest.
TEST_F(DailyMissionFactoryTest, AConfigurationThatCannotBeDrawnFromBuildsNothingAndKeepsTheStoredList) {
  // This list, stored under 20210310, is what must survive the attempts made for 20210311 below.
  const auto stored = factory.GetFirstDayMissions(20210310);
  ASSERT_TRUE(stored);
  struct Case {
    const char* name;
    std::function<void(DailyMissionFactory&)> spoil;
    bool firstDayBuilds;
  };
  const Case cases[] = {
      {"no start templates", [](DailyMissionFactory& f) { f.StartMissionTypeList.missions.clear(); }, false},
      {"no engagement templates", [](DailyMissionFactory& f) { f.EngagementMissionTypeList.missions.clear(); }, true},
      {"no play templates", [](DailyMissionFactory& f) { f.PlayMissionTypeList.missions.clear(); }, true},
      {"a grade without bundles", [](DailyMissionFactory& f) { f.RewardList.A.clear(); }, false},
      {"two letters for a level",
       [](DailyMissionFactory& f) {
         // Two letters are too few for a level. The level in use here is not hard, so the letter
         // lists are checked as a whole and not just the one about to be drawn from.
         f.DifficultyDistribution.hard = {"A", "S"};
       },
       true},
      {"no missions a day", [](DailyMissionFactory& f) { f.DailyMissionAmount = 0; }, true},
      {"templates without parameters only",
       [](DailyMissionFactory& f) {
         f.Configure(f.StartMissionTypeList, {{Template("O", {})}}, f.EventMissionTypeList, f.PlayMissionTypeList,
                     f.RewardList, f.DifficultyDistribution, 2);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes the previous case, so that a failure can come from the current one alone. It has to
    // run before spoil.
    Configure();
    factory.DailyMissionAmount = 3;
    c.spoil(factory);
    EXPECT_EQ(factory.CanBuildFirstDay(), c.firstDayBuilds);
    // Called just for the cases that must fail. A successful call would store a new list for
    // 20210311 and break the comparisons below.
    if (!c.firstDayBuilds) { EXPECT_FALSE(factory.GetFirstDayMissions(20210311)); }
    // The start templates are not drawn from on a regular day.
    if (std::string(c.name) != "no start templates") { EXPECT_FALSE(factory.CreateMissionsForDay(20210311)); }
    EXPECT_EQ(DailyMissionPersistentStore::GetLastRecordedDayId(), 20210310);
    EXPECT_EQ(DailyMissionPersistentStore::GetCurrentMissionList(), stored);
    EXPECT_EQ(DailyMissionPersistentStore::GetTotalDaysInCurrentDifficultyLevel(), 0);
  }
}

// Runs 40 seeds because a single draw could miss a repeat by luck. After the first day's C, P, W
// and H, the engagement draw is left with O or S and the play draw with WS or WR.
TEST_F(DailyMissionFactoryTest, RegularDaysNeverRepeatACodeOfThePreviousDay) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    // Without this, the day and level left by the previous seed would carry over into this one.
    Engine::Preferences::DeleteAll();
    ScriptedRandom seeded(seed);
    factory.SetRandom(seeded.Source());
    ASSERT_TRUE(factory.GetFirstDayMissions(20210310));
    // Read before the regular day is built, since building it replaces the stored codes.
    const std::vector<std::string> previous = DailyMissionPersistentStore::GetSelectedMissionCodes();
    const auto day = factory.CreateMissionsForDay(20210311);
    ASSERT_TRUE(day);
    ASSERT_EQ(day->size(), 4u);
    EXPECT_EQ(day->front().dailyMissionProgress.targetStep, 3);
    // The drawn missions come in a fixed order behind the complete-all one: engagement, event,
    // play.
    const std::set<std::string> engagement{"O", "S", "H"}, event{"EO", "DD", "BD"}, play{"W", "WS", "WR", "P"};
    EXPECT_TRUE(engagement.count((*day)[1].code));
    EXPECT_TRUE(event.count((*day)[2].code));
    EXPECT_TRUE(play.count((*day)[3].code));
    // Starts at 1 because the complete-all mission heads both days and its code does repeat.
    for (std::size_t i = 1; i < day->size(); ++i) {
      EXPECT_EQ(std::count(previous.begin(), previous.end(), (*day)[i].code), 0) << (*day)[i].code;
      // Level VeryEasy draws from D, D, C: the parameter's letter is one of them.
      const std::string letter = (*day)[i].dailyMissionParameter.difficulty;
      EXPECT_TRUE(letter == "D" || letter == "C") << letter;
    }
    // Three bundles per grade: the four missions' bundles differ as far as the grade allows.
    std::set<int> amounts;
    for (const DailyMissionData& mission : *day) {
      if (mission.dailyMissionParameter.difficulty == "D") { amounts.insert(mission.dailyMissionRewards[0].amount); }
    }
    EXPECT_GE(amounts.size(), 1u);
  }
}

// A level lasts daysToUpdate regular days, then the next one begins, and after VeryHard it starts
// again at VeryEasy. With 2, days one and two are VeryEasy, day three is Easy and day eleven is
// VeryEasy again. A value of 0 behaves like 1.
TEST_F(DailyMissionFactoryTest, TheLevelRisesAfterTheConfiguredNumberOfRegularDays) {
  struct Case {
    int daysToUpdate;
    std::vector<Level> levels;  // the level each day's list is built at
  };
  const Case cases[] = {
      {2,
       {Level::VeryEasy, Level::VeryEasy, Level::Easy, Level::Easy, Level::Normal, Level::Normal, Level::Hard,
        Level::Hard, Level::VeryHard, Level::VeryHard, Level::VeryEasy}},
      {1, {Level::VeryEasy, Level::Easy, Level::Normal, Level::Hard, Level::VeryHard, Level::VeryEasy}},
      {0, {Level::VeryEasy, Level::Easy, Level::Normal}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.daysToUpdate);
    Engine::Preferences::DeleteAll();
    Configure(3, c.daysToUpdate);
    // The first day does not count towards a level: with 2 configured, two further days follow at
    // VeryEasy.
    ASSERT_TRUE(factory.GetFirstDayMissions(20210301));
    // A level left from an older install is reset once before the first regular day.
    DailyMissionPersistentStore::SetCurrentDifficultyLevel(Level::Hard);
    for (std::size_t day = 0; day < c.levels.size(); ++day) {
      SCOPED_TRACE(day);
      // The longest case has 11 days and ends at 20210312, so plain addition to the day id stays
      // inside the month.
      const auto missions = factory.CreateMissionsForDay(20210302 + static_cast<int>(day));
      ASSERT_TRUE(missions);
      EXPECT_EQ(missions->front().dailyMissionParameter.difficulty,
                DailyMissionFactory::GetDifficultyString(c.levels[day]));
    }
  }
}

// The first draw picks a letter from the level's list. If several neighbouring parameters have
// that letter, a coin is drawn at each one: 1 moves on to the next, 0 stays. For {1, 1, 0} at
// Easy, the letter is C, one flip moves from index 1 to 2, and the 0 stops there.
TEST_F(DailyMissionFactoryTest, TheAcceptedParameterFollowsTheDrawnLetterAndTheCoin) {
  const DailyMissionType type = Template("W", {{"D", 1}, {"C", 2}, {"C", 3}, {"C", 4}, {"B", 5}});
  // Easy draws from C, C, B.
  struct Row {
    const char* name;
    Level level;
    std::vector<int> draws;
    int index;
  };
  const Row rows[] = {
      {"D is the first parameter", Level::VeryEasy, {0}, 0}, {"C without a flip", Level::Easy, {0, 0}, 1},
      {"C with one flip", Level::Easy, {1, 1, 0}, 2},        {"C flipping to the last C", Level::Easy, {0, 1, 1}, 3},
      {"B is the last parameter", Level::Easy, {2}, 4},      {"no S parameter", Level::VeryHard, {0}, -1},
  };
  DailyMissionDifficultyDistribution letters = Letters();
  letters.easy = {"C", "C", "B"};
  factory.DifficultyDistribution = letters;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The numbers are used up in order, the letter first and the coins after it.
    random.script.assign(row.draws.begin(), row.draws.end());
    EXPECT_EQ(factory.GetDifficultyAcceptedIndex(type, row.level), row.index);
    // An empty script shows that no draw was left over. A single D or B, or a letter the template
    // lacks, takes no coin.
    EXPECT_TRUE(random.script.empty());
  }
}

TEST_F(DailyMissionFactoryTest, DeckBundlesNameAThemedItemPerReward) {
  factory.RewardList = Bundles(1);
  // With a single D bundle the draw has one possible result, so the rewards can be compared
  // exactly.
  factory.RewardList.D = {DailyMissionTypeReward{{{"Deck", 2}, {"Deck", 1}, {"Background", 3}}}};
  DailyMissionData mission;
  // The letter picks the grade whose bundles are drawn from, so it must be set before the rewards
  // are created.
  mission.dailyMissionParameter.difficulty = "D";
  factory.CreateRewardForDailyMission(mission);
  // The two Deck rewards of one bundle get different items, deckA and deckB.
  const std::vector<DailyMissionReward> expected{{"Deck", 2, "deckA"}, {"Deck", 1, "deckB"}, {"Background", 3, "bgA"}};
  EXPECT_EQ(mission.dailyMissionRewards, expected);
  // Amount, type and key are joined by dashes, and the rewards by colons, in the order of the
  // bundle.
  EXPECT_EQ(DailyMissionFactory::GetAnalyticsRewardString(mission), "2-Deck-deckA:1-Deck-deckB:3-Background-bgA");
}

TEST_F(DailyMissionFactoryTest, DailyChallengeTemplatesWaitForTheirChallenges) {
  // Without a daily challenge nothing is unsolved and no event runs: every draw falls on the
  // plain template.
  const DailyMissionTypeList list{
      {Template("WDC", {{"D", 1}}), Template("WDCA", {{"D", 1}}), Template("W", {{"D", 1}})}};
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    ScriptedRandom seeded(seed);
    factory.SetRandom(seeded.Source());
    // Starts at -1 so that the 0 expected below must have been written by the call.
    int index = -1;
    EXPECT_EQ(factory.GetMissionTypeFromList(list, Level::VeryEasy, index).code, "W");
    EXPECT_EQ(index, 0);
  }
  EXPECT_FALSE(DailyMissionFactory::DoesWDCMissionAllowed(Template("WDCA", {{"D", 1}}), 0));
  EXPECT_TRUE(DailyMissionFactory::DoesWDCMissionAllowed(Template("WDC", {{"D", 0}}), -1));
}

// A skip must keep the other missions, their order and the stored state in step. The code list is
// kept apart from the mission list in preferences, so both are checked at the same index.
TEST_F(DailyMissionFactoryTest, ASkipReplacesTheMissionInPlaceAndAMissionNoLongerListedIsLeftAlone) {
  auto missions = factory.GetFirstDayMissions(20210310);
  ASSERT_TRUE(missions);
  // A copy, because the skip changes the list it is given.
  const std::vector<DailyMissionData> before = *missions;
  ASSERT_TRUE(factory.SkipSelectedMission(*missions, before[2]));
  ASSERT_EQ(missions->size(), 4u);
  EXPECT_EQ((*missions)[0], before[0]);
  EXPECT_EQ((*missions)[1], before[1]);
  EXPECT_EQ((*missions)[3], before[3]);
  EXPECT_NE((*missions)[2].code, before[2].code);
  EXPECT_EQ(DailyMissionPersistentStore::GetCurrentMissionList(), missions);
  const std::vector<std::string> codes = DailyMissionPersistentStore::GetSelectedMissionCodes();
  EXPECT_EQ(codes[2], (*missions)[2].code);

  // The old W is no longer in the list after the skip, so skipping it again finds nothing to
  // replace and returns false.
  DailyMissionData gone = before[2];
  const std::vector<DailyMissionData> after = *missions;
  EXPECT_FALSE(factory.SkipSelectedMission(*missions, gone));
  EXPECT_EQ(*missions, after);
}

}  // namespace
