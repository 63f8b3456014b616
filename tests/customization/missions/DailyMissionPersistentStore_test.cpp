#include "customization/missions/DailyMissionPersistentStore.h"

#include "MissionTestSupport.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "customization/missions/DailyMissionJson.h"
#include "engine/prefs/Preferences.h"
#include "tests/engine/platform/CapturedErrors.h"

#include <gtest/gtest.h>

namespace {

using Keys = SolitairePlayerPrefsKeys;

class DailyMissionPersistentStoreTest : public MissionTest {};

DailyMissionData Mission(const std::string& code, int parameter, int current, int target, int hints) {
  DailyMissionData mission;
  mission.code = code;
  mission.descriptionKey = "Key" + code;
  mission.dailyMissionParameter = {"B", parameter};
  mission.dailyMissionRewards = {{"Hint", hints, ""}};
  mission.dailyMissionProgress = {current, target};
  return mission;
}

// A list of the day that holds counts outside their domain: each is read as its fallback, the other missions and
// values stay, one line names the key, and the mended list is what is stored from then on.
TEST_F(DailyMissionPersistentStoreTest, CountsOutsideTheirDomainAreReadAsTheirFallbackAndTheRestKept) {
  struct Case {
    const char* name;
    DailyMissionData stored;  // the second mission of the list, damaged
    DailyMissionData read;
    const char* line;
  };
  const Case cases[] = {
      {"steps below none", Mission("W", 3, -5, 3, 2), Mission("W", 3, 0, 3, 2), "currentStep -5 of mission 1 (W)"},
      {"steps past the target", Mission("W", 3, 2147483647, 3, 2), Mission("W", 3, 0, 3, 2),
       "currentStep 2147483647 of mission 1 (W) (read as 0)"},
      {"a target below none", Mission("W", 3, 1, -1, 2), Mission("W", 3, 1, 3, 2), "targetStep -1 of mission 1 (W)"},
      {"a number beyond any day", Mission("P", 2147483647, 1, 4, 2), Mission("P", 0, 1, 4, 2),
       "parameter 2147483647 of mission 1 (P)"},
      {"a reward beyond any", Mission("P", 4, 1, 4, 2147483647), Mission("P", 4, 1, 4, 0),
       "amount 2147483647 of Hint of mission 1 (P)"},
      {"a reward below none", Mission("P", 4, 1, 4, -3), Mission("P", 4, 1, 4, 0),
       "amount -3 of Hint of mission 1 (P)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DailyMissionData all = Mission("C", 2, 1, 2, 1);
    const DailyMissionData kept = Mission("H", 2, 1, 2, 5);
    DailyMissionPersistentStore::SetCurrentMissionList({all, c.stored, kept});
    CapturedErrors captured;
    const std::optional<std::vector<DailyMissionData>> read = DailyMissionPersistentStore::GetCurrentMissionList();
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, (std::vector<DailyMissionData>{all, c.read, kept}));
    ASSERT_EQ(captured.lines.size(), 1u);
    EXPECT_EQ(
        captured.lines[0].rfind(
            "Stored \"DailyMissionCurrentMissionList\" holds values outside their range: " + std::string(c.line), 0),
        0u)
        << captured.lines[0];
    // Said once: the mended list is stored.
    EXPECT_EQ(DailyMissionPersistentStore::GetCurrentMissionList(), read);
    EXPECT_EQ(captured.lines.size(), 1u);
  }
}

// The codes held back from the next draw are mission codes joined by ","; a text that is not is said once, set
// aside and removed, so nothing is held back rather than a draw that skips on garbage.
TEST_F(DailyMissionPersistentStoreTest, SelectedCodesThatAreNoMissionCodesAreSaidOnceAndRemoved) {
  struct Case {
    const char* stored;
    std::vector<std::string> read;
    bool damaged;
  };
  const Case cases[] = {
      {"C,W,H,WDC", {"C", "W", "H", "WDC"}, false},
      {"", {""}, false},
      {"\x01garbage", {""}, true},
      {"C,W,,H", {""}, true},
      {"C,w", {""}, true},
      {"{\"missions\":[]}", {""}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Engine::Preferences::SetString(Keys::DailyMissionSelectedMissionCodes, c.stored);
    CapturedErrors captured;
    EXPECT_EQ(DailyMissionPersistentStore::GetSelectedMissionCodes(), c.read);
    EXPECT_EQ(DailyMissionPersistentStore::GetSelectedMissionCodes(), c.read);
    ASSERT_EQ(captured.lines.size(), c.damaged ? 1u : 0u);
    if (c.damaged) {
      EXPECT_EQ(
          captured.lines[0].rfind("Stored \"DailyMissionSelectedMissionCodes\" is not a list of mission codes", 0), 0u)
          << captured.lines[0];
      EXPECT_FALSE(Engine::Preferences::HasKey(Keys::DailyMissionSelectedMissionCodes));
    }
  }
}

// The difficulty bookkeeping: a level outside the enumeration or a negative day count is said once and read as
// absent (the easiest level, no day spent at it).
TEST_F(DailyMissionPersistentStoreTest, DifficultyBookkeepingOutsideItsDomainIsSaidOnceAndReadAsAbsent) {
  for (int level : {-1, 5, 2147483647}) {
    SCOPED_TRACE(level);
    Engine::Preferences::SetInt(Keys::DailyMissionCurrentDifficultyLevel, level);
    Engine::Preferences::SetInt(Keys::DailyMissionTotalDaysInCurrentDifficultyLevel, -level);
    CapturedErrors captured;
    EXPECT_EQ(DailyMissionPersistentStore::GetCurrentDifficultyLevel(), DailyMissionDifficultyLevel::VeryEasy);
    EXPECT_EQ(DailyMissionPersistentStore::GetCurrentDifficultyLevel(), DailyMissionDifficultyLevel::VeryEasy);
    EXPECT_EQ(DailyMissionPersistentStore::GetTotalDaysInCurrentDifficultyLevel(), level < 0 ? 1 : 0);
    EXPECT_EQ(captured.lines.size(), level < 0 ? 1u : 2u);
  }
}

}  // namespace
