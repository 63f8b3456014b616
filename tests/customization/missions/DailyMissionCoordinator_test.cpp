/*
 * Checks how the daily mission coordinator prepares, keeps, rolls over and pays out its mission
 * list. It needs two inputs, a clock reply and the experiments, and the tests deliver them in
 * chosen orders and at chosen times around the 05:00 reset. The resulting list is compared in
 * memory and in the persistent store. Further tests damage the stored data, collect rewards, skip
 * missions through rewarded videos, count game starts for the first-time popup and format mission
 * texts.
 */
#include "customization/DailyMissionCoordinator.h"

#include "core/aids/HintManager.h"
#include "core/aids/ShuffleManager.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "customization/missions/DailyMissionPersistentStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Localization.h"
#include "tests/customization/missions/MissionSceneSupport.h"
#include "tests/engine/platform/CapturedErrors.h"
#include "tests/support/RecordingRewardedAds.h"

#include <gtest/gtest.h>

namespace {

using Events = SolitaireMessengerEvents;
using Keys = SolitairePlayerPrefsKeys;

// Two hours before the reset, so tests that start at this time are on the mission day of March 9,
// stored as 20210309.
const std::int64_t March10At3 = UnixTime(2021, 3, 10, 3);

class DailyMissionCoordinatorTest : public MissionSceneTest {
 protected:
  // The configuration is made usable before the scene is built, so a test that wants a bad one has
  // to change it afterwards.
  DailyMissionCoordinatorTest() {
    UsableConfiguration();
    Build();
  }
  // Both inputs in: the first preparation.
  void Ready(std::int64_t now = March10At3) {
    ExperimentsArrive();
    Reply(now);
  }
  // Gives the position of the first mission with this code, or -1 when there is none; -1 cast to
  // an unsigned index would point far outside the list.
  int Index(const std::string& code) const {
    for (std::size_t i = 0; i < Missions().size(); ++i) {
      if (Missions()[i].code == code) { return static_cast<int>(i); }
    }
    return -1;
  }
};

TEST_F(DailyMissionCoordinatorTest, NothingIsPreparedUntilBothTheClockAndTheExperimentsAreIn) {
  Reply(March10At3);
  // A null list means "not prepared yet", which differs from a prepared list that is empty.
  EXPECT_EQ(missions->CurrentDailyMissions(), nullptr);
  ExperimentsArrive();
  ASSERT_NE(missions->CurrentDailyMissions(), nullptr);
  // First launch: the start missions, whatever the hour.
  EXPECT_EQ(Missions().size(), 4u);
  EXPECT_EQ(Missions()[0].code, "C");
  // 03:00 with a reset hour of 5 still belongs to the day before, which ends at 05:00.
  EXPECT_EQ(DailyMissionPersistentStore::GetLastRecordedDayId(), 20210309);
  EXPECT_EQ(missions->EndDateTime().ToString("yyyy-MM-dd HH:mm:ss"), "2021-03-10 05:00:00");
  // From 03:00 until the day ends at 05:00.
  EXPECT_EQ(missions->RemainingTime().count(), 2 * 3600);
}

TEST_F(DailyMissionCoordinatorTest, AnUnusableConfigurationKeepsTheStoredList) {
  Ready();
  const std::vector<DailyMissionData> stored = Missions();
  // Three kinds of unusable configuration follow: an amount of zero, a mission list whose code is
  // a number and not a string, and no variables at all.
  configuration->variables["Ruzaruvi_DailyMission"]["dailyMissionAmount"] = "0";
  ExperimentsArrive();
  // The clock is now past the next reset, so a usable configuration would have produced a new day.
  // That the list and the stored day stay put is therefore due to the configuration.
  Reply(UnixTime(2021, 3, 11, 6));
  EXPECT_EQ(Missions(), stored);
  EXPECT_EQ(DailyMissionPersistentStore::GetLastRecordedDayId(), 20210309);
  configuration->variables["Ruzaruvi_DailyMission_List"]["playMissions"] = "{\"missions\":[{\"code\":3}]}";
  // The amount is made valid again so that the malformed list is the one thing wrong in this step.
  configuration->variables["Ruzaruvi_DailyMission"]["dailyMissionAmount"] = "3";
  ExperimentsArrive();
  EXPECT_EQ(Missions(), stored);
  configuration->variables.clear();
  ExperimentsArrive();
  EXPECT_EQ(Missions(), stored);
}

TEST_F(DailyMissionCoordinatorTest, ANewDayIsBuiltOnce24HoursHavePassedSinceTheStoredDayBegan) {
  Ready();  // mission day March 9, from 05:00
  const std::vector<DailyMissionData> first = Missions();
  // 23 hours and 59 minutes after the day began at 05:00 on March 9, so the list must stay. The
  // reply one minute later is exactly 24 hours, and that already counts as a new day.
  Reply(UnixTime(2021, 3, 10, 4, 59, 0));
  EXPECT_EQ(Missions(), first);
  Reply(UnixTime(2021, 3, 10, 5, 0, 0));
  EXPECT_EQ(DailyMissionPersistentStore::GetLastRecordedDayId(), 20210310);
  EXPECT_NE(Missions(), first);
  EXPECT_EQ(Missions().size(), 4u);
  EXPECT_EQ(missions->EndDateTime().ToString("yyyy-MM-dd HH:mm"), "2021-03-11 05:00");
}

TEST_F(DailyMissionCoordinatorTest, ADayWhoseStoredListWasDamagedGetsANewList) {
  // The stored day is the current mission day, so nothing but the unreadable list can cause a
  // rebuild.
  DailyMissionPersistentStore::SetLastRecordedDayId(20210309);
  Engine::Preferences::SetString(Keys::DailyMissionCurrentMissionList, "{\"missions\":[{\"code\":");
  Ready();
  ASSERT_NE(missions->CurrentDailyMissions(), nullptr);
  EXPECT_EQ(Missions().size(), 4u);
  // The replacement is also written back, so the next launch does not meet the damaged text again.
  EXPECT_EQ(DailyMissionPersistentStore::GetCurrentMissionList(), Missions());
}

TEST_F(DailyMissionCoordinatorTest, ADamagedListIsSaidOnceAndTheOtherMissionKeysStayAsTheyWere) {
  DailyMissionPersistentStore::SetLastRecordedDayId(20210309);
  Engine::Preferences::SetString(Keys::DailyMissionCurrentMissionList, "{\"missions\":[{\"code\":");
  // Values unlike those of a fresh store, so that a reset of these keys would show in the
  // expectations at the end.
  Engine::Preferences::SetInt(Keys::DailyMissionCurrentDifficultyLevel, 2);
  Engine::Preferences::SetInt(Keys::DailyMissionTotalDaysInCurrentDifficultyLevel, 4);
  Engine::Preferences::SetInt(Keys::DailyMissionDifficultyResetOnce, 1);
  // Capturing begins after the setup, so just the lines caused by the preparation are counted.
  CapturedErrors captured;
  std::vector<std::string>& errors = captured.lines;
  Ready();
  ASSERT_NE(missions->CurrentDailyMissions(), nullptr);
  ASSERT_EQ(errors.size(), 1u);
  // Compared as a prefix; whatever detail follows it in the message is left open.
  EXPECT_EQ(errors[0].rfind("Stored \"DailyMissionCurrentMissionList\" is not a readable mission list", 0), 0u)
      << errors[0];
  EXPECT_EQ(DailyMissionPersistentStore::GetLastRecordedDayId(), 20210309);
  EXPECT_EQ(Engine::Preferences::GetInt(Keys::DailyMissionCurrentDifficultyLevel), 2);
  EXPECT_EQ(Engine::Preferences::GetInt(Keys::DailyMissionTotalDaysInCurrentDifficultyLevel), 4);
  EXPECT_EQ(Engine::Preferences::GetInt(Keys::DailyMissionDifficultyResetOnce), 1);
}

TEST_F(DailyMissionCoordinatorTest, AStoredDayThatIsNoDayReadsAsAbsentWithOneLine) {
  // A negative number, the largest int, February 30, month 13 and a number too short to hold a
  // date.
  for (int stored : {-5, 2147483647, 20210230, 20211301, 99}) {
    SCOPED_TRACE(stored);
    // The same coordinator serves every round. Wiping the preferences removes the valid day that
    // the round before stored, so each bad value is read on its own.
    Engine::Preferences::DeleteAll();
    DailyMissionPersistentStore::SetLastRecordedDayId(stored);
    CapturedErrors captured;
    std::vector<std::string>& errors = captured.lines;
    Ready();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Stored \"DailyMissionLastRecordedDayId\" of " + std::to_string(stored) +
                             " is not a day (yyyymmdd); it is treated as absent");
    // As on a first launch: the start missions of the mission day, and that day stored.
    ASSERT_NE(missions->CurrentDailyMissions(), nullptr);
    EXPECT_EQ(Missions().size(), 4u);
    EXPECT_EQ(DailyMissionPersistentStore::GetLastRecordedDayId(), 20210309);
  }
}

// Index 0 holds the complete-all mission, which advances by one for each mission whose reward is
// collected, not for each one finished.
TEST_F(DailyMissionCoordinatorTest, CollectingPaysOnceAndCountsTowardCompleteAll) {
  Ready();
  HintManager::Instance().SetRemainingHintAmount(0);
  const int play = Index("P");
  ASSERT_GE(play, 0);
  Post(Events::FirstMoveSubmitted);
  ASSERT_TRUE(Missions()[static_cast<std::size_t>(play)].IsComplete());
  // A copy by value, taken before collecting, so its collected flag stays false. The second
  // broadcast sends the same message again, and the coordinator has to refuse it by its own list
  // and not by the flag in the message.
  const DailyMissionData copy = Missions()[static_cast<std::size_t>(play)];
  const int hintsBefore = HintManager::Instance().GetRemainingHintAmount();
  const int shufflesBefore = ShuffleManager::Instance().GetRemainingShuffleAmount();
  SolitaireMessenger::Broadcast<DailyMissionData>(Events::DailyMissionRewardCollected, copy);
  SolitaireMessenger::Broadcast<DailyMissionData>(Events::DailyMissionRewardCollected, copy);
  int hints = 0, shuffles = 0;
  // The expected payout is summed from the mission's own rewards, so the test does not depend on
  // the amounts configured.
  for (const DailyMissionReward& reward : copy.dailyMissionRewards) {
    if (reward.type == "Hint") { hints += reward.amount; }
    if (reward.type == "Shuffle") { shuffles += reward.amount; }
  }
  EXPECT_EQ(HintManager::Instance().GetRemainingHintAmount(), hintsBefore + hints);
  EXPECT_EQ(ShuffleManager::Instance().GetRemainingShuffleAmount(), shufflesBefore + shuffles);
  EXPECT_TRUE(Missions()[static_cast<std::size_t>(play)].isRewardCollected);
  EXPECT_EQ(Missions()[0].dailyMissionProgress.currentStep, 1);
  // Collection is saved at once; otherwise a restart could pay the same reward again.
  EXPECT_TRUE(
      DailyMissionPersistentStore::GetCurrentMissionList()->at(static_cast<std::size_t>(play)).isRewardCollected);

  // An unfinished mission is not paid.
  const DailyMissionData open = Missions()[static_cast<std::size_t>(Index("H"))];
  SolitaireMessenger::Broadcast<DailyMissionData>(Events::DailyMissionRewardCollected, open);
  EXPECT_FALSE(Missions()[static_cast<std::size_t>(Index("H"))].isRewardCollected);
}

TEST_F(DailyMissionCoordinatorTest, ADurabilityRewardAdvancesItsMissionThenCompleteAll) {
  // A stored day of one finished mission paying deck durability and an open "DD" mission; not 24
  // hours old, so a new run takes it as it is.
  DailyMissionData all;
  // Starts at 0 of 2 because two other missions are stored with it.
  all.code = "C";
  all.dailyMissionProgress = {0, 2};
  DailyMissionData paying;
  paying.code = "P";
  paying.dailyMissionRewards = {{"Deck", 2, "deckA"}};
  paying.dailyMissionProgress = {1, 1};
  DailyMissionData durability;
  durability.code = "DD";
  durability.dailyMissionProgress = {0, 1};
  // Stored before Ready, so the preparation finds a current day with a readable list and keeps it.
  DailyMissionPersistentStore::SetLastRecordedDayId(20210309);
  DailyMissionPersistentStore::SetCurrentMissionList({all, paying, durability});
  Ready();
  ASSERT_EQ(Missions().size(), 3u);
  SolitaireMessenger::Broadcast<DailyMissionData>(Events::DailyMissionRewardCollected, paying);
  // The reward reaches the customization side as type, key and amount.
  EXPECT_EQ(customization->grants, std::vector<std::string>{"Deck deckA 2"});
  EXPECT_EQ(Missions()[2].dailyMissionProgress.currentStep, 1);
  // At 1 and not 2: the durability mission is finished by now, but its reward is still
  // uncollected. Collecting it below brings the count to 2 of 2.
  EXPECT_EQ(Missions()[0].dailyMissionProgress.currentStep, 1);
  SolitaireMessenger::Broadcast<DailyMissionData>(Events::DailyMissionRewardCollected, Missions()[2]);
  EXPECT_EQ(Missions()[0].dailyMissionProgress.currentStep, 2);
  EXPECT_TRUE(Missions()[0].IsComplete());
}

// The start event only notes which mission is to be skipped; the replacement happens when the
// video's reward is reported, here by calling FinishRewardedAdFlow directly.
TEST_F(DailyMissionCoordinatorTest, ASkipAfterTheVideoReplacesTheMissionUnlessTheDayRolledOver) {
  Ready();
  const DailyMissionData skipped = Missions()[2];
  SolitaireMessenger::Broadcast<DailyMissionData>(Events::DailyMissionStartRewardedAdFlow, skipped);
  // No video is ready here: nothing is shown and the list is as it was until the ad service pays.
  EXPECT_EQ(Missions()[2], skipped);
  missions->FinishRewardedAdFlow();
  EXPECT_NE(Missions()[2].code, skipped.code);
  // The complete-all target still equals the three other missions, as a skip replaces one and does
  // not remove it.
  EXPECT_EQ(Missions()[0].dailyMissionProgress.targetStep, 3);

  const DailyMissionData next = Missions()[1];
  SolitaireMessenger::Broadcast<DailyMissionData>(Events::DailyMissionStartRewardedAdFlow, next);
  Reply(UnixTime(2021, 3, 11, 6));  // the day rolls over while the video plays
  const std::vector<DailyMissionData> rolled = Missions();
  // The noted mission belongs to the day before, so the reward must not replace anything in the
  // new day's list.
  missions->FinishRewardedAdFlow();
  EXPECT_EQ(Missions(), rolled);
  // A second report of the same video skips nothing more.
  missions->FinishRewardedAdFlow();
  EXPECT_EQ(Missions(), rolled);
}

TEST_F(DailyMissionCoordinatorTest, TheFirstTimePopupIsDueAfterTheConfiguredGameStarts) {
  struct Case {
    const char* name;
    const char* showAfter;  // null: the experiments have not arrived
    const char* maxLater;
    int laterCount;
    int shownFlag;
    int dueAtStart;  // 0: never within 5 starts
  };
  // The popup is due once enough games have started and while the later count is below its limit.
  // A count of 2 with a limit of 2 already holds it back, as does 0 with an absent limit read as
  // 0, while -1 sets no limit.
  const Case cases[] = {
      {"before the experiments", nullptr, nullptr, 0, 0, 0},
      {"after 3 starts", "3", "2", 0, 0, 3},
      {"an absent pace is due at once", "", "-1", 0, 0, 1},
      {"an absent later limit of 0 holds it back", "", "", 0, 0, 0},
      {"too many laters", "1", "2", 2, 0, 0},
      {"already shown", "1", "-1", 0, 1, 0},
  };
  // Each case starts with a coordinator of its own, as made at launch.
  Engine::GameObject::Destroy(missions->GetGameObject());
  // Lets the destruction take effect, so the fixture's own coordinator does not count the game
  // starts below as well.
  Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The stored counts are set before the coordinator is created, as they would be at a launch.
    Engine::Preferences::SetInt(Keys::DailyMissionTotalGameCount, 0);
    Engine::Preferences::SetInt(Keys::DailyMissionFirstTimeCurrentLaterCount, c.laterCount);
    Engine::Preferences::SetInt(Keys::DailyMissionFirstTimePopUpShowed, c.shownFlag);
    auto& variables = configuration->variables["Ruzaruvi_DailyMission"];
    // Both variables are removed first, so an empty string in a case means "absent" and not a
    // leftover from the case before. Null leaves them absent too, and also holds back the
    // experiments broadcast.
    variables.erase("ftuPopUpShowAfter");
    variables.erase("ftuMaxLaterCount");
    if (c.showAfter && *c.showAfter) { variables["ftuPopUpShowAfter"] = c.showAfter; }
    if (c.maxLater && *c.maxLater) { variables["ftuMaxLaterCount"] = c.maxLater; }
    Engine::GameObject* object = Engine::GameObject::Create("Coordinator");
    DailyMissionCoordinator* coordinator = object->AddComponent<DailyMissionCoordinator>();
    if (c.showAfter) { SolitaireMessenger::Broadcast<>(Events::ExperimentsAvailable); }
    int dueAt = 0;
    // Stops at the first start that makes the popup due, so `dueAt` is that start's number, or 0
    // after five starts without it.
    for (int start = 1; start <= 5 && dueAt == 0; ++start) {
      Post(Events::NewGameClicked);
      if (coordinator->FirstTimeShouldShow) { dueAt = start; }
    }
    EXPECT_EQ(dueAt, c.dueAtStart);
    Engine::GameObject::Destroy(object);
    Step();
  }
}

TEST_F(DailyMissionCoordinatorTest, MissionTextsTakeTheParameterAndTheEnglishPlural) {
  // {0} takes the number and {1} the English plural ending, which is empty for 1 and "s" for 2.
  // The German text has no {1} and must come out unharmed.
  Engine::Localization::Current().AddTerms("en", {{"DMKey_WinGames", "Win {0} game{1}"}});
  Engine::Localization::Current().AddTerms("de", {{"DMKey_WinGames", "Gewinne {0} Spiele"}});
  Engine::Localization::Current().SetCurrentLanguage("en");
  EXPECT_EQ(missions->GetLocalizedDescription("WinGames", 1), "Win 1 game");
  EXPECT_EQ(missions->GetLocalizedDescription("WinGames", 2), "Win 2 games");
  Engine::Localization::Current().SetCurrentLanguage("de");
  EXPECT_EQ(missions->GetLocalizedDescription("WinGames", 2), "Gewinne 2 Spiele");
  // The localization object is shared beyond this test, so English is put back for the tests that
  // follow.
  Engine::Localization::Current().SetCurrentLanguage("en");
}

}  // namespace

namespace {

// The ads sit above the missions: a skip keeps the mission it skips before it asks them for a
// video, so that a video paying out at once already finds it.
TEST_F(DailyMissionCoordinatorTest, ASkipKeepsItsMissionBeforeItAsksTheAdsForAVideo) {
  // The ads are installed after the preparation, so the log holds just what the skip asks of them.
  Ready();
  std::vector<std::string> log;
  InstalledRecordingAds ads(log);
  ads->ready = true;
  // Pays out from inside the show call, the earliest moment possible. If the mission were noted
  // only after asking for the video, this reward would find nothing to skip.
  ads->onShow = [this] { missions->FinishRewardedAdFlow(); };
  const DailyMissionData skipped = Missions()[2];
  SolitaireMessenger::Broadcast<DailyMissionData>(Events::DailyMissionStartRewardedAdFlow, skipped);
  EXPECT_EQ(log, (std::vector<std::string>{"ads ready forced", "ads show 9"}));
  EXPECT_NE(Missions()[2].code, skipped.code);
  // Without a ready video none is asked for and the list stays.
  log.clear();
  ads->ready = false;
  const DailyMissionData next = Missions()[1];
  SolitaireMessenger::Broadcast<DailyMissionData>(Events::DailyMissionStartRewardedAdFlow, next);
  // Readiness is asked for but no show follows, and the list is unchanged.
  EXPECT_EQ(log, std::vector<std::string>{"ads ready forced"});
  EXPECT_EQ(Missions()[1], next);
}

}  // namespace
