/*
 * Answers the UI's rewarded-ad questions by forwarding each to its owner, keeping no state.
 */
#include "ads/AdSdkRewardedAds.h"

#include "ads/AdSdkHelper.h"
#include "ads/WinOfferManager.h"

#include <memory>

bool AdSdkRewardedAds::IsRewardedAdReady(bool force) {
  return AdSdkHelper::IsRewardedAdReady(force);
}

bool AdSdkRewardedAds::ShouldShowRewardedAd(RewardedVideoTarget target) {
  return AdSdkHelper::ShouldShowRewardedAd(target);
}

bool AdSdkRewardedAds::ShouldShowWinOffer() {
  return WinOfferManager::Instance().ShouldShowWinOffer();
}

void AdSdkRewardedAds::Install() {
  // The instance has no fields, so replacing it with another loses nothing.
  IRewardedAds::Install(std::make_shared<AdSdkRewardedAds>());
}
