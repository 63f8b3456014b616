/*
 * Connects two directions of traffic between the player aids and the ads. Outward, Install fills
 * the aids' outlets with lambdas that ask the ad service, the cross promotion and the menu banner
 * at each call. Inward, it registers a reward receiver per target, which runs the aid's grant once
 * a video pays out. Remove undoes both, so an outlet or target added to Install needs its
 * counterpart there.
 */
#include "ads/AidsAdsBridge.h"

#include "ads/AdRewardReceivers.h"
#include "ads/AdSdkHelper.h"
#include "ads/BrindlowCrossPromoCoordinator.h"
#include "ads/MenuBannerHelper.h"
#include "core/aids/AidsOutlets.h"
#include "core/aids/EasyToWinManager.h"
#include "core/aids/HintManager.h"
#include "core/aids/ShuffleManager.h"

namespace AidsAdsBridge {
namespace {

// Maps the aids' own enum to the ad service's, so that the aids need not know the latter. A new
// aid target needs a case here.
RewardedVideoTarget TargetOf(AidsOutlets::RewardedTarget target) {
  switch (target) {
    case AidsOutlets::RewardedTarget::Hint:
      return RewardedVideoTarget::Hint;
    case AidsOutlets::RewardedTarget::Shuffle:
      return RewardedVideoTarget::Shuffle;
    case AidsOutlets::RewardedTarget::EasyToWinFlow:
      return RewardedVideoTarget::EasyToWinFlow;
    case AidsOutlets::RewardedTarget::EasyToWinPopup:
      return RewardedVideoTarget::EasyToWinPopup;
  }
  // Reached only by a value outside the four cases, which is then treated as a hint.
  return RewardedVideoTarget::Hint;
}

}  // namespace

void Install() {
  AidsOutlets& outlets = AidsOutlets::Current();
  outlets.isRewardedAdReady = [](bool force) { return AdSdkHelper::IsRewardedAdReady(force); };
  outlets.showRewardedAd = [](AidsOutlets::RewardedTarget target) {
    // The result is dropped, so the aid does not learn from this call whether a video started.
    AdSdkHelper::ShouldShowRewardedAd(TargetOf(target));
  };
  outlets.isCcpaAllowed = [] { return AdSdkHelper::isCcpaAllowed(); };
  outlets.isCrossPromoActive = [] { return BrindlowCrossPromoCoordinator::IsActive(); };
  outlets.menuBannerZoomRatio = [] { return MenuBannerHelper::GetZoomRatio(); };

  // A receiver holds the payout, the granted amount, the item key and the unlock progress, in that
  // order; the aids have no key or progress and leave both null.
  AdRewardReceivers::Register(RewardedVideoTarget::Hint,
                              {[] { HintManager::Instance().DidWinHint(); },
                               [] { return HintManager::Instance().GiftAmountPerAd(); }, nullptr, nullptr});
  AdRewardReceivers::Register(RewardedVideoTarget::Shuffle,
                              {[] { ShuffleManager::Instance().DidWinShuffle(); },
                               [] { return ShuffleManager::Instance().GiftAmountPerAd(); }, nullptr, nullptr});
  // The flow's video refills the hands; the coordinator hears the watched video from the ad service.
  AdRewardReceivers::Register(RewardedVideoTarget::EasyToWinFlow,
                              {[] { EasyToWinManager::Instance().DidWatchRewardedAd(); },
                               [] { return EasyToWinManager::Instance().RemainingHandAmount(); }, nullptr, nullptr});
  // The between-games popup's video refills the hands and deals the first winnable game at once.
  AdRewardReceivers::Register(RewardedVideoTarget::EasyToWinPopup,
                              {[] {
                                 // The refill comes first, so the flow starts with the hands
                                 // already granted.
                                 EasyToWinManager::Instance().DidWatchRewardedAd();
                                 EasyToWinManager::Instance().StartFlowFromAd();
                               },
                               [] { return EasyToWinManager::Instance().RemainingHandAmount(); }, nullptr, nullptr});
}

void Remove() {
  // These are the four targets registered by Install; receivers of other features stay in place.
  for (RewardedVideoTarget target : {RewardedVideoTarget::Hint, RewardedVideoTarget::Shuffle,
                                     RewardedVideoTarget::EasyToWinFlow, RewardedVideoTarget::EasyToWinPopup}) {
    AdRewardReceivers::Unregister(target);
  }
  AidsOutlets& outlets = AidsOutlets::Current();
  outlets.isRewardedAdReady = nullptr;
  outlets.showRewardedAd = nullptr;
  outlets.isCcpaAllowed = nullptr;
  outlets.isCrossPromoActive = nullptr;
  outlets.menuBannerZoomRatio = nullptr;
}

}  // namespace AidsAdsBridge
