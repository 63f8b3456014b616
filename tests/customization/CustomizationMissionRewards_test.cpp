#include "customization/CustomizationMissionRewards.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "customization/BackgroundCustomizationCoordinator.h"
#include "customization/ContentUpdateManager.h"
#include "customization/DeckCustomizationCoordinator.h"
#include "tests/customization/CustomizationTestSupport.h"
#include "tests/support/PostCounter.h"

#include <gtest/gtest.h>

namespace {

using Events = SolitaireMessengerEvents;

class CustomizationMissionRewardsTest : public CustomizationTest {
 protected:
  CustomizationMissionRewards rewards;
};

TEST_F(CustomizationMissionRewardsTest, WithoutTheCoordinatorsThereIsNoThemedKeyAndAGrantDoesNothing) {
  EXPECT_EQ(rewards.GetRandomDeckKey(), "");
  EXPECT_EQ(rewards.GetRandomBackgroundKey(), "");
  rewards.AddDeckAmount("Ocean", 2);
  rewards.AddBackgroundAmount("Dunes", 2);
}

TEST_F(CustomizationMissionRewardsTest, DurabilityRewardsNameAThemedItemAndGrantItThroughItsCoordinator) {
  SetExperiments(/*durabilityLimit=*/3);
  BuildDeck();
  BuildBackground();
  ContentUpdateManager::Instance().Initialize();
  ExperimentsArrive();
  ASSERT_TRUE(Settle([] { return ContentUpdateManager::Instance().ContentManagerInitialized(); }));
  SettleAll();
  PostCounter deckGrants(Events::DailyMissionDeckDurabilityIncreased);
  PostCounter backgroundGrants(Events::DailyMissionBackgroundDurabilityIncreased);

  const std::string deckKey = rewards.GetRandomDeckKey();
  CustomizationItemState* deckState = deck->ProgressKeeper().GetState(deckKey);
  ASSERT_NE(deckState, nullptr) << deckKey;
  const int deckBefore = deckState->RemainingDurability();
  rewards.AddDeckAmount(deckKey, 2);
  EXPECT_EQ(deckState->RemainingDurability(), deckBefore + 2);
  EXPECT_EQ(deckGrants.count, 1);

  const std::string backgroundKey = rewards.GetRandomBackgroundKey();
  CustomizationItemState* backgroundState = background->ProgressKeeper().GetState(backgroundKey);
  ASSERT_NE(backgroundState, nullptr) << backgroundKey;
  const int backgroundBefore = backgroundState->RemainingDurability();
  rewards.AddBackgroundAmount(backgroundKey, 1);
  EXPECT_EQ(backgroundState->RemainingDurability(), backgroundBefore + 1);
  EXPECT_EQ(backgroundGrants.count, 1);
}

}  // namespace
