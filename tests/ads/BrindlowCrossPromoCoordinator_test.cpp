/*
 * Checks that the coordinator's global flag starts off and then follows the experiment at each
 * ExperimentsAvailable message, when it is switched on as well as when it is withdrawn.
 */
#include "ads/BrindlowCrossPromoCoordinator.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/runtime/GameObject.h"
#include "tests/ads/AdsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using BrindlowCrossPromoCoordinatorTest = AdsTest;

TEST_F(BrindlowCrossPromoCoordinatorTest, TheFlagIsTheLastReplysAndOffUntilTheFirst) {
  Engine::GameObject* board = Engine::GameObject::Create("Board");
  board->SetTag(BrindlowCrossPromoCoordinator::Tag);
  board->AddComponent<BrindlowCrossPromoCoordinator>();
  app.Step();
  EXPECT_FALSE(BrindlowCrossPromoCoordinator::IsActive());
  operations->enabled[BrindlowCrossPromoCoordinator::Experiment] = true;
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::ExperimentsAvailable);
  EXPECT_TRUE(BrindlowCrossPromoCoordinator::IsActive());
  // The entry has to be removed: IsExperimentEnabled in the test operations looks only for the
  // key, so an entry set to false would still count as enabled.
  operations->enabled.clear();
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::ExperimentsAvailable);
  EXPECT_FALSE(BrindlowCrossPromoCoordinator::IsActive());
  EXPECT_NE(BrindlowCrossPromoCoordinator::MainCoordinator(), nullptr);
}

}  // namespace
