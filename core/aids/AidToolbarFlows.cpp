/*
 * Animates an aid button and carries a rewarded-video request from the click to either the video
 * or an explanation. The request goes through the installed outlets and reports the click first,
 * then its outcome. When no video can be shown, a routine on the owner shows the tooltip after a
 * short wait.
 */
#include "core/aids/AidToolbarFlows.h"

#include "engine/runtime/Component.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

void AidToolbarFlows::JumpButton(Engine::RectTransform* button) {
  if (!button) { return; }
  // The resting height is read once, before either tween moves the button, so the second returns
  // it to where it began: from y 100 with height 40 it rises to 120 and comes back to 100.
  float y = button->Position().y;
  float h = button->Size().y;
  Engine::Tweens::MoveY(*button, y + 0.5f * h, 0.2f).SetEase(Engine::Ease::OutBack);
  Engine::Tweens::MoveY(*button, y, 0.2f).SetDelay(0.2f).SetEase(Engine::Ease::OutBack);
}

void AidToolbarFlows::StartRewardedAd(Engine::Component& owner, std::string_view type,
                                      AidsOutlets::RewardedTarget target, AidsOutlets::TooltipContent content) {
  const AidsOutlets& outlets = AidsOutlets::Current();
  outlets.Track("AdWatchClicked", type);
  if (outlets.IsRewardedAdReady(true)) {
    // The reward arrives later through the ads facade; whether the video could be shown is its business.
    outlets.ShowRewardedAd(target);
    outlets.Track("AdStarted", type);
  } else if (outlets.IsCcpaAllowed()) {
    owner.StartRoutine(DelayedTooltip(AidsOutlets::TooltipType::NoFill, content));
    outlets.Track("AdNotStarted", type, 0, "");
  } else {
    // This branch needs an installed isCcpaAllowed that answers false, as an empty outlet counts
    // as allowed and leads to the NoFill tooltip.
    owner.StartRoutine(DelayedTooltip(AidsOutlets::TooltipType::CcpaNotAllowed, content));
    outlets.Track("AdNotStarted", type, 0, "ccpa");
  }
}

Engine::Routine AidToolbarFlows::DelayedTooltip(AidsOutlets::TooltipType type, AidsOutlets::TooltipContent content) {
  co_yield Engine::WaitForSeconds{0.3f};
  // The outlets are looked up after the wait, so the tooltip uses whatever is installed at that
  // moment.
  AidsOutlets::Current().ShowTooltip(type, content);
}
