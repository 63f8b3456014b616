#pragma once

#include "ui/RewardedVideoTarget.h"

#include <memory>

// What the screens and the features below the ads take from them: whether a rewarded video is
// ready, the start of one for a target (paid out later through that target's receiver), and
// whether the win offer opens after a won game. The running game installs the ads' side when it
// builds its scene; until then no video is ready, none starts and the win offer never opens, as
// when the ads are not running. Main thread only.
class IRewardedAds {
 public:
  virtual ~IRewardedAds() = default;

  // `force` asks the ads for a fresh answer instead of the last one they were told.
  virtual bool IsRewardedAdReady(bool force) = 0;
  // Starts a video (or its stand-in) for the target; false when none could start.
  virtual bool ShouldShowRewardedAd(RewardedVideoTarget target) = 0;
  // After a won game: whether the win offer opens instead of the end screen.
  virtual bool ShouldShowWinOffer() = 0;

  // The installed side, or null.
  static IRewardedAds* Installed();
  static void Install(std::shared_ptr<IRewardedAds> ads);

  // The installed side's answers, or the answers of no ads at all.
  static bool IsReady(bool force);
  static bool Show(RewardedVideoTarget target);
  static bool WinOfferOpens();
};
