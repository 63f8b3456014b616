#pragma once

#include "ads/RewardedVideoTarget.h"

// The game's facade over the ads mediation SDK. No mediation SDK is started yet, so no rewarded
// video is ever loaded: features draw their watch buttons as unavailable and report "not ready".
class AdSdkHelper {
 public:
  // True when a rewarded video is loaded (with `force`, also when a rewarded interstitial may
  // stand in for one).
  static bool IsRewardedAdReady(bool force);
  // Starts a rewarded video for the target; true when one was started.
  static bool ShouldShowRewardedAd(RewardedVideoTarget target);
};
