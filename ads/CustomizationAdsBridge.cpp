/*
 * Registers the payouts for decks, backgrounds and mission skips with AdRewardReceivers. Decks and
 * backgrounds share one template, so both coordinators must offer the same members; a mission skip
 * has only a payout.
 */
#include "ads/CustomizationAdsBridge.h"

#include "ads/AdRewardReceivers.h"
#include "customization/BackgroundCustomizationCoordinator.h"
#include "customization/DailyMissionCoordinator.h"
#include "customization/DeckCustomizationCoordinator.h"

namespace CustomizationAdsBridge {
namespace {

// The coordinator is looked up at payout: the video may end after the scene replaced it.
template <typename Coordinator>
AdRewardReceiver ItemReceiver() {
  // The four entries are payout, granted amount, item key and unlock progress. With no coordinator
  // alive the payout does nothing, and the others report 0, an empty key and no progress.
  return {[] {
            if (Coordinator* c = Coordinator::MainCoordinator()) { c->FinishRewardedAdFlow(); }
          },
          [] {
            Coordinator* c = Coordinator::MainCoordinator();
            return c ? c->GetRewardedDurability() : 0;
          },
          [] {
            Coordinator* c = Coordinator::MainCoordinator();
            return c ? c->KeyForRewardedFlow : std::string();
          },
          []() -> std::optional<std::string> {
            Coordinator* c = Coordinator::MainCoordinator();
            if (!c) { return std::nullopt; }
            std::string progress = c->GetRewardProgress();
            // An empty progress text becomes nullopt, so a reader has one form of "no progress" to
            // handle.
            return progress.empty() ? std::nullopt : std::optional<std::string>(std::move(progress));
          }};
}

void FinishMissionSkip() {
  if (DailyMissionCoordinator* missions = DailyMissionCoordinator::MainCoordinator()) {
    missions->FinishRewardedAdFlow();
  }
}

}  // namespace

void Install() {
  AdRewardReceivers::Register(RewardedVideoTarget::DeckCustomization, ItemReceiver<DeckCustomizationCoordinator>());
  AdRewardReceivers::Register(RewardedVideoTarget::BackgroundCustomization,
                              ItemReceiver<BackgroundCustomizationCoordinator>());
  // The null entries mean that a skip reports no amount, key or progress.
  AdRewardReceivers::Register(RewardedVideoTarget::DailyMission, {FinishMissionSkip, nullptr, nullptr, nullptr});
}

void Remove() {
  // Must name the same targets as Install, or a receiver would stay registered after removal.
  for (RewardedVideoTarget target : {RewardedVideoTarget::DeckCustomization,
                                     RewardedVideoTarget::BackgroundCustomization, RewardedVideoTarget::DailyMission}) {
    AdRewardReceivers::Unregister(target);
  }
}

}  // namespace CustomizationAdsBridge
