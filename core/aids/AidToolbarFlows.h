#pragma once

#include "core/aids/AidsOutlets.h"
#include "engine/runtime/Routine.h"

#include <string_view>

namespace Engine {
class Component;
class RectTransform;
}  // namespace Engine

// The steps the hint and shuffle buttons share: the button's jump and the request of a rewarded
// video that refills the aid, with its delayed tooltips when no video can be had.
class AidToolbarFlows {
 public:
  // Up by half the button's height in 0.2 s and back in 0.2 s after a 0.2 s delay, both easing back out.
  static void JumpButton(Engine::RectTransform* button);
  // type is the analytics type ("hint", "shuffle"); the tooltips are owned by owner's routines.
  static void StartRewardedAd(Engine::Component& owner, std::string_view type, AidsOutlets::RewardedTarget target,
                              AidsOutlets::TooltipContent content);

 private:
  static Engine::Routine DelayedTooltip(AidsOutlets::TooltipType type, AidsOutlets::TooltipContent content);
};
