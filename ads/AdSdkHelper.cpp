#include "ads/AdSdkHelper.h"

bool AdSdkHelper::IsRewardedAdReady(bool /*force*/) {
  return false;
}

bool AdSdkHelper::ShouldShowRewardedAd(RewardedVideoTarget /*target*/) {
  return false;
}
