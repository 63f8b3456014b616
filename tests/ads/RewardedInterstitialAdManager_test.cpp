/*
 * Checks when a rewarded interstitial is allowed: the experiment must be enabled, and both the
 * number of tries and the time since the first try must reach their limits. The tests share one
 * manager instance, so the helper sets the experiment values, resets the instance and then
 * broadcasts.
 */
#include "ads/RewardedInterstitialAdManager.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "tests/ads/AdsTestSupport.h"

#include <gtest/gtest.h>

namespace {

class RewardedInterstitialAdManagerTest : public AdsTest {
 protected:
  RewardedInterstitialAdManager& Manager(bool enabled, int count, int interval) {
    operations->enabled.clear();
    if (enabled) { operations->enabled[RewardedInterstitialAdManager::Experiment] = true; }
    operations->variables[RewardedInterstitialAdManager::Experiment] = {{"count", std::to_string(count)},
                                                                        {"interval", std::to_string(interval)}};
    RewardedInterstitialAdManager& manager = RewardedInterstitialAdManager::Instance();
    // Must come before the broadcast: the experiment is read only once, so values from an earlier
    // test would otherwise stay.
    manager.Reset();
    SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::ExperimentsAvailable);
    return manager;
  }
};

TEST_F(RewardedInterstitialAdManagerTest, CountThreeIntervalSixtyRefusesTwoTriesThenWaitsForTheClock) {
  RewardedInterstitialAdManager& manager = Manager(true, 3, 60);
  EXPECT_FALSE(manager.IsRewardedInterstitialAllowed());
  Seconds(10.0f);
  EXPECT_FALSE(manager.IsRewardedInterstitialAllowed());
  EXPECT_FALSE(manager.IsRewardedInterstitialAllowed());  // third try, 10 s after the first
  // The clock now stands at 60 s after the first try, and this fourth try is past the count of 3,
  // so both limits are met.
  Seconds(50.0f);
  EXPECT_TRUE(manager.IsRewardedInterstitialAllowed());
  // A shown ad resets the tries; the next try starts a new clock.
  manager.DidShowRewarded();
  EXPECT_FALSE(manager.IsRewardedInterstitialAllowed());
}

TEST_F(RewardedInterstitialAdManagerTest, CountAndIntervalZeroAllowTheFirstTryOnlyWithTheExperimentEnabled) {
  EXPECT_TRUE(Manager(true, 0, 0).IsRewardedInterstitialAllowed());
  EXPECT_FALSE(Manager(false, 0, 0).IsRewardedInterstitialAllowed());
}

TEST_F(RewardedInterstitialAdManagerTest, ExperimentsAlreadyInAreReadOnceAndNeverAgain) {
  operations->experimentsAvailable = true;
  RewardedInterstitialAdManager& manager = Manager(true, 0, 0);
  operations->enabled.clear();
  // The experiment is no longer enabled at this second broadcast, so staying available shows that
  // the first reading is kept.
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::ExperimentsAvailable);
  EXPECT_TRUE(manager.IsExperimentAvailable());
}

}  // namespace
