/*
 * Follows mission progress from the posted game events to what the player sees: a toast for a
 * step, a banner for a finished mission, and the countdown. Toast and banner share one popup
 * queue, so one waits until the action of the other has ended. The tests move time on by fixed
 * waits and then check both the view and whether the queue was released. An action that never ends
 * would hold back the popups behind it.
 */
#include "customization/missions/DailyMissionCompletedNotification.h"
#include "customization/missions/DailyMissionCountdown.h"
#include "customization/missions/DailyMissionProgressNotification.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "customization/missions/DailyMissionPersistentStore.h"
#include "engine/runtime/GameObject.h"
#include "tests/customization/missions/MissionSceneSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Events = SolitaireMessengerEvents;

class DailyMissionNotificationsTest : public MissionSceneTest {
 protected:
  DailyMissionNotificationsTest() {
    UsableConfiguration();
    Build();
    // The start missions: "H" with a target of 2 is the one these tests move.
    ExperimentsArrive();
    // Ten seconds before the countdown runs out, which the countdown test reads as 10S. The
    // mission list exists from here on, as the tests index into it directly.
    Reply(UnixTime(2021, 3, 10, 4, 59, 50));
  }
  // True once the popup queue is free again: a probe action queued now has run.
  bool QueueFreeAfterwards() {
    bool ran = false;
    queue->AddAction([&ran, this] {
      ran = true;
      queue->CompleteActiveAction();
    });
    return ran;
  }
  const DailyMissionData& Hint() const { return Missions()[3]; }
};

// The slide is over by 0.45 s and the bar starts growing after it. At 0.95 s the bar is filled to
// 1 / 2, at 3.45 s the toast still stands, and by 3.95 s it is gone and its action has ended.
TEST_F(DailyMissionNotificationsTest, AToastSlidesInGrowsItsBarAndEndsItsActionWhenGone) {
  ASSERT_EQ(Hint().code, "H");
  Post(Events::DailyMissionHintUsed);
  ASSERT_TRUE(toast->IsShowing());
  EXPECT_EQ(toast->ProgressText(), "1 / 2");
  EXPECT_FLOAT_EQ(toast->FillWidth(), 0.0f);
  EXPECT_FLOAT_EQ(toast->PositionX(), -toast->_width);
  Wait(0.45f);
  EXPECT_FLOAT_EQ(toast->PositionX(), 0.0f);
  EXPECT_FLOAT_EQ(toast->FillWidth(), 0.0f);
  Wait(0.5f);
  EXPECT_FLOAT_EQ(toast->FillWidth(), toast->TrackWidth() / 2);
  Wait(2.5f);
  EXPECT_TRUE(toast->IsShowing());
  Wait(0.5f);
  EXPECT_FALSE(toast->IsShowing());
  EXPECT_TRUE(QueueFreeAfterwards());
}

TEST_F(DailyMissionNotificationsTest, ABannerLeftAloneLeavesAfterItsTimeAndEndsItsAction) {
  Post(Events::DailyMissionHintUsed);
  Post(Events::DailyMissionHintUsed);  // 2 / 2: the banner waits for the toast
  EXPECT_FALSE(banner->IsShowing());
  Wait(3.9f);
  ASSERT_TRUE(banner->IsShowing());
  // While the banner is still sliding in it can be seen but not collected, and the same holds
  // while it slides out.
  EXPECT_FALSE(banner->IsCollectable());
  Wait(0.5f);
  EXPECT_TRUE(banner->IsCollectable());
  Wait(5.0f);
  EXPECT_FALSE(banner->IsCollectable());
  EXPECT_TRUE(banner->IsShowing());
  Wait(0.5f);
  EXPECT_FALSE(banner->IsShowing());
  // Leaving by itself does not collect the reward; the mission stays finished and unpaid.
  EXPECT_FALSE(Missions()[3].isRewardCollected);
  EXPECT_TRUE(QueueFreeAfterwards());
}

TEST_F(DailyMissionNotificationsTest, ACollectedBannerPaysAndEndsItsActionAfterTheLastBadge) {
  std::vector<std::function<void()>> badges;
  std::vector<std::string> rewards;
  // Keeps the completion callbacks without calling them. The banner's action thus stays open until
  // the test releases it.
  SolitaireMessenger::AddListener(Events::DailyMissionAccessoryUpdated,
                                  Callback<DailyMissionReward, std::function<void()>>(
                                      this, [&](DailyMissionReward reward, std::function<void()> done) {
                                        rewards.push_back(reward.type);
                                        badges.push_back(std::move(done));
                                      }));
  Post(Events::DailyMissionHintUsed);
  Post(Events::DailyMissionHintUsed);
  Wait(3.9f);
  ASSERT_TRUE(banner->IsShowing());
  // Long enough for the banner to have arrived, and short of the 5 s after which it leaves by
  // itself.
  Wait(2.0f);
  banner->OnCollectButtonTapped();
  banner->OnCollectButtonTapped();  // a second tap does nothing
  Wait(0.5f);
  EXPECT_FALSE(banner->IsShowing());
  EXPECT_TRUE(Missions()[3].isRewardCollected);
  // One update per reward of the mission, so the second tap has paid nothing more.
  ASSERT_EQ(rewards.size(), Missions()[3].dailyMissionRewards.size());
  ASSERT_FALSE(badges.empty());
  // Collecting paid the mission, which moved "complete all" on a step: its toast waits its turn.
  Wait(6.0f);
  EXPECT_FALSE(toast->IsShowing());
  // The banner has long gone; the waiting toast depends on these callbacks alone.
  for (auto& done : badges) { done(); }
  EXPECT_TRUE(toast->IsShowing());
  Wait(4.0f);
  // The later banner's timed leaving still ends its action.
  EXPECT_TRUE(QueueFreeAfterwards());
}

// Progress is still counted, but no popup is queued, so nothing appears later either.
TEST_F(DailyMissionNotificationsTest, ProgressWhileTheMissionsTabIsOpenQueuesNothing) {
  missions->SetMissionTabOpen(true);
  Post(Events::DailyMissionHintUsed);
  EXPECT_FALSE(toast->IsShowing());
  EXPECT_EQ(Missions()[3].dailyMissionProgress.currentStep, 1);
  EXPECT_TRUE(QueueFreeAfterwards());
}

TEST_F(DailyMissionNotificationsTest, TheCountdownShowsTheTimeLeftAndSwitchesWhenAllAreDone) {
  Engine::GameObject* object = Engine::GameObject::Create("Countdown");
  DailyMissionCountdown* countdown = object->AddComponent<DailyMissionCountdown>();
  EXPECT_FALSE(countdown->IsMissionsCompleted());
  EXPECT_EQ(countdown->VisibleText(), "Time left: 0H 0M 10S");
  EXPECT_FLOAT_EQ(countdown->ListTopOffset(), DailyMissionCountdown::OpenListTop);
  // The extra 0.05 s carries the clock clearly past the third second: 10 - 3 = 7.
  Wait(3.05f);
  EXPECT_EQ(countdown->VisibleText(), "Time left: 0H 0M 7S");
  EXPECT_EQ(DailyMissionCountdown::DurationText(std::chrono::seconds(5 * 3600 + 3 * 60 + 9)), "5H 3M 9S");

  // Finish every mission, the complete-all one by collecting the others.
  Post(Events::FirstMoveSubmitted);
  Post(Events::GameWon);
  Post(Events::DailyMissionHintUsed);
  Post(Events::DailyMissionHintUsed);
  for (std::size_t i = 1; i < 4; ++i) {
    // Each collected mission moves the complete-all one by a step, so three of them reach its
    // target of 3. The loop starts at 1 to leave out the complete-all mission itself.
    SolitaireMessenger::Broadcast<DailyMissionData>(Events::DailyMissionRewardCollected, Missions()[i]);
  }
  ASSERT_TRUE(Missions()[0].IsComplete());
  EXPECT_TRUE(countdown->IsMissionsCompleted());
  EXPECT_FLOAT_EQ(countdown->ListTopOffset(), DailyMissionCountdown::CompletedListTop);
  // No time passes after the last check, so the number is still 7; just the leading words are
  // dropped.
  EXPECT_EQ(countdown->VisibleText(), "0H 0M 7S");
}

}  // namespace
