#pragma once

#include "ui/IRewardedAds.h"

// The rewarded videos of the scene's main AdSdkHelper and the win offer of the WinOfferManager,
// looked up at every call so that it holds no scene object: with no helper alive no video is
// ready and none starts.
class AdSdkRewardedAds final : public IRewardedAds {
 public:
  bool IsRewardedAdReady(bool force) override;
  bool ShouldShowRewardedAd(RewardedVideoTarget target) override;
  bool ShouldShowWinOffer() override;

  // Installs one for the running game.
  static void Install();
};
