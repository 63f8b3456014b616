/*
 * Runs a rewarded video and an interstitial turn against a real daily challenge coordinator, on
 * top of the shared ads fixture. Each test builds the tagged board first and only then brings up
 * the ad service with Ready(). It then lets time or game starts pass and reads the outcome from
 * the coordinator, the recorded operations and the mediation SDK's call log.
 */
#include "ads/AdSdkHelper.h"

#include "ads/InterstitialFrequencyHelper.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "core/game/MonthIdHelper.h"
#include "customization/DailyMissionCoordinator.h"
#include "daily_challenge/DailyChallengeCoordinator.h"
#include "engine/platform/AdsMediationSdk.h"
#include "engine/runtime/GameObject.h"
#include "tests/ads/AdsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Events = SolitaireMessengerEvents;

class AdSdkHelperDailyChallengeTest : public AdsTest {
 protected:
  // The tag and the mission coordinator go on the board before the daily coordinator, so both are
  // in place when it is added. Every call creates another board, so a test calls this once and
  // keeps the reference.
  DailyChallengeCoordinator& Daily() {
    Engine::GameObject* board = Engine::GameObject::Create("Board");
    board->SetTag(DailyChallengeCoordinator::Tag);
    board->AddComponent<DailyMissionCoordinator>();
    return *board->AddComponent<DailyChallengeCoordinator>();
  }
};

TEST_F(AdSdkHelperDailyChallengeTest, ARewardedVideoForADayCountsOneWatchForThatDayOnly) {
  DailyChallengeCoordinator& daily = Daily();
  Ready();
  const auto date =
      Qavix::Core::Util::DateTime::FromParts(2021, 3, 4, 0, 0, 0, 0, Qavix::Core::Util::DateTime::Kind::Local);
  const int dayId = MonthIdHelper::GetDayIdFromDateTime(date);
  daily.ShowRewardedAd(date);
  EXPECT_EQ(Engine::AdsMediationSdk::ShowingAdUnit(), ads->ChosenRewardedAdUnit());
  Seconds(8.0f);
  EXPECT_EQ(daily.GetWatchedRewardedAdCount(dayId), 1);
  EXPECT_EQ(daily.GetWatchedRewardedAdCount(dayId + 1), 0);
  EXPECT_EQ(operations->Count("SendAdRewardGranted dc_offer 1 daily_challenge"), 1);
  EXPECT_EQ(operations->Count("SendAdWatchComplete dc_offer daily_challenge -"), 1);
}

TEST_F(AdSdkHelperDailyChallengeTest, ThePlayFlagPassesAnEmptyTaskWithoutMovingThePacingOrBroadcastingAndIsCleared) {
  DailyChallengeCoordinator& daily = Daily();
  Ready();
  PostCounter notReady(Events::InterstitialNotReady);
  daily.PlayButtonShouldBeConsumedForInterstitial = true;
  // The flag uses up one turn. This start shows nothing and clears it, and the start at the end of
  // the test shows the interstitial, so the count goes from 0 to 1.
  GameStart();
  EXPECT_FALSE(queue->HasActiveTask());
  EXPECT_EQ(Engine::AdsMediationSdk::CountCalls("ShowInterstitialAd"), 0);
  EXPECT_EQ(notReady.count, 0);
  EXPECT_FALSE(daily.PlayButtonShouldBeConsumedForInterstitial);
  EXPECT_EQ(ads->GetComponent<InterstitialFrequencyHelper>()->CurrentAskedAmount(), 0);
  GameStart();
  EXPECT_EQ(Engine::AdsMediationSdk::CountCalls("ShowInterstitialAd"), 1);
}

}  // namespace
