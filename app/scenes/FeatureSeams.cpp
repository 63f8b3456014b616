/*
 * Installs the ad SDK's rewarded ads, then the daily challenge's mission facts.
 */
#include "app/scenes/FeatureSeams.h"

#include "ads/AdSdkRewardedAds.h"
#include "daily_challenge/DailyChallengeMissionFacts.h"

void FeatureSeams::Install() {
  AdSdkRewardedAds::Install();
  DailyChallengeMissionFacts::Install();
}
