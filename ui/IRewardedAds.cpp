/*
 * Keeps one process-wide ads object and answers for it: each yes-or-no call fetches it and asks
 * it, or returns false when none is installed.
 */
#include "ui/IRewardedAds.h"

#include "engine/runtime/ReferenceAudit.h"
#include "engine/runtime/References.h"

#include <utility>

namespace {

std::shared_ptr<IRewardedAds>& Slot() {
  static std::shared_ptr<IRewardedAds> installed;
  return installed;
}

// The running game installs one; the scene audit names it when it is missing.
const Engine::ReferenceAudit::Table table("IRewardedAds",
                                          [](Engine::References& refs) { refs.Required("installed", Slot()); });

}  // namespace

IRewardedAds* IRewardedAds::Installed() {
  return Slot().get();
}

// Drops the slot's share of the previous object and takes over the passed one; an empty pointer
// puts the answers back to false. A pointer from Installed does not keep the object alive.
void IRewardedAds::Install(std::shared_ptr<IRewardedAds> ads) {
  Slot() = std::move(ads);
}

bool IRewardedAds::IsReady(bool force) {
  IRewardedAds* ads = Installed();
  return ads && ads->IsRewardedAdReady(force);
}

bool IRewardedAds::Show(RewardedVideoTarget target) {
  IRewardedAds* ads = Installed();
  return ads && ads->ShouldShowRewardedAd(target);
}

bool IRewardedAds::WinOfferOpens() {
  IRewardedAds* ads = Installed();
  return ads && ads->ShouldShowWinOffer();
}
