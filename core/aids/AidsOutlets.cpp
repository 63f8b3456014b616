/*
 * Holds the one set of outlets that the aids call through and lists its fields for the reference
 * audit. The table is registered during static initialisation, but its callback fetches the set
 * only when it runs.
 */
#include "core/aids/AidsOutlets.h"

#include "engine/runtime/ReferenceAudit.h"
#include "engine/runtime/References.h"

namespace {
const Engine::ReferenceAudit::Table table("AidsOutlets", [](Engine::References& refs) {
  AidsOutlets::Current().DescribeReferences(refs);
});
}  // namespace

AidsOutlets& AidsOutlets::Current() {
  // Built on first call, so it does not depend on the initialisation order of other source files.
  // Reset assigns over this same object, which keeps references from Current valid.
  static AidsOutlets outlets;
  return outlets;
}

void AidsOutlets::DescribeReferences(Engine::References& refs) {
  refs.Required("showTooltip", showTooltip);
  refs.Required("showActionPopup", showActionPopup);
  refs.Required("showEasyToWinPopup", showEasyToWinPopup);
  refs.Required("isRewardedAdReady", isRewardedAdReady);
  refs.Required("showRewardedAd", showRewardedAd);
  refs.Required("isCcpaAllowed", isCcpaAllowed);
  refs.Required("track", track);
  refs.Required("scheduleEasyToWinReminder", scheduleEasyToWinReminder);
  refs.Required("cancelEasyToWinReminder", cancelEasyToWinReminder);
  refs.Required("isCrossPromoActive", isCrossPromoActive);
  refs.Required("menuBannerZoomRatio", menuBannerZoomRatio);
  refs.Required("endDailyChallengeFlow", endDailyChallengeFlow);
}
