/*
 * Fixes the stored text form of missions and how damaged text is handled. A mission is written,
 * compared with the exact text and read back. Wrong texts go both to the reader and, through
 * preferences, to DailyMissionPersistentStore, which must report no list in the same cases.
 */
#include "customization/missions/DailyMissionJson.h"

#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "customization/missions/DailyMissionPersistentStore.h"
#include "engine/prefs/Preferences.h"
#include "tests/customization/missions/MissionTestSupport.h"

#include <gtest/gtest.h>

namespace {

using DailyMissionJsonTest = MissionTest;

TEST_F(DailyMissionJsonTest, TheStoredListKeepsEveryFieldInItsShape) {
  DailyMissionData mission;
  mission.code = "WR";
  mission.descriptionKey = "WinInRow";
  mission.dailyMissionParameter = {"B", 3};
  mission.dailyMissionRewards = {{"Hint", 2, ""}, {"Deck", 1, "k"}};
  mission.dailyMissionProgress = {1, 3};
  mission.isRewardCollected = true;
  // The comparison is by exact text, so a renamed or reordered field fails here even if writer and
  // reader still agree with each other.
  const std::string text = DailyMissionJson::WriteMissionList({{mission}});
  EXPECT_EQ(text, R"({"missions":[{"code":"WR","descriptionKey":"WinInRow","dailyMissionParameter":{"difficulty":"B",)"
                  R"("parameter":3},"dailyMissionRewards":[{"type":"Hint","amount":2,"optionalKey":""},{"type":"Deck",)"
                  R"("amount":1,"optionalKey":"k"}],"dailyMissionProgress":{"currentStep":1,"targetStep":3},)"
                  R"("isRewardCollected":true}]})");
  const auto read = DailyMissionJson::ReadMissionList(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->missions, std::vector<DailyMissionData>{mission});
}

// One value of the wrong type makes the whole text unreadable; no partly filled list comes back.
// Numbers are not taken for strings or booleans, nor strings for numbers.
TEST_F(DailyMissionJsonTest, ADamagedTextIsRefusedAsAWhole) {
  const char* texts[] = {
      "",
      "not json",
      R"({"missions":[{"code":1}]})",
      R"({"missions":{"code":"P"}})",
      R"({"missions":[{"dailyMissionProgress":{"currentStep":"1"}}]})",
      R"({"missions":[{"isRewardCollected":1}]})",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(DailyMissionJson::ReadMissionList(text));
    Engine::Preferences::SetString(SolitairePlayerPrefsKeys::DailyMissionCurrentMissionList, text);
    EXPECT_FALSE(DailyMissionPersistentStore::GetCurrentMissionList());
  }
  EXPECT_FALSE(DailyMissionJson::ReadDistribution(R"({"easy":["C",2]})"));
  EXPECT_FALSE(DailyMissionJson::ReadRewardList(R"({"D":[{"rewards":[{"amount":"x"}]}]})"));
  // Parameters are whole numbers, so 1.5 is refused and not rounded.
  EXPECT_FALSE(DailyMissionJson::ReadTypeList(R"({"missions":[{"parameters":[{"parameter":1.5}]}]})"));
}

// An empty list is valid text, yet the store treats it as no list. The codes have their own key:
// with nothing stored there, callers get one empty string and not an empty vector.
TEST_F(DailyMissionJsonTest, AnEmptyStoredListReadsAsNoneAndAbsentCodesAsOneEmptyCode) {
  Engine::Preferences::SetString(SolitairePlayerPrefsKeys::DailyMissionCurrentMissionList, R"({"missions":[]})");
  EXPECT_FALSE(DailyMissionPersistentStore::GetCurrentMissionList());
  EXPECT_EQ(DailyMissionPersistentStore::GetSelectedMissionCodes(), std::vector<std::string>{""});
}

}  // namespace
