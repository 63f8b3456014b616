/*
 * Mission rewards are drawn and granted for decks and backgrounds, and the effect is read from the
 * progress of the matching coordinator. A table holds the draw and grant calls of both kinds, so
 * the same steps check each. Without coordinators the keys are empty and a grant passes without
 * effect.
 */
#include "customization/CustomizationMissionRewards.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "customization/BackgroundCustomizationCoordinator.h"
#include "customization/ContentUpdateManager.h"
#include "customization/DeckCustomizationCoordinator.h"
#include "tests/customization/CustomizationTestSupport.h"
#include "tests/support/PostCounter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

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
  // Keys can be drawn once the catalogue has filled the progress lists, so the test waits for the
  // content first.
  ASSERT_TRUE(Settle([] { return ContentUpdateManager::Instance().ContentManagerInitialized(); }));
  SettleAll();
  struct Case {
    const char* kind;
    std::string_view message;
    CustomizationCoordinator* coordinator;
    std::function<std::string()> draw;
    std::function<void(const std::string&, int)> grant;
    int amount;
  };
  // The amounts differ, 2 and 1, so a grant that ignored its amount would fail for the deck.
  const Case cases[] = {
      {"deck", Events::DailyMissionDeckDurabilityIncreased, deck, [&] { return rewards.GetRandomDeckKey(); },
       [&](const std::string& key, int amount) { rewards.AddDeckAmount(key, amount); }, 2},
      {"background", Events::DailyMissionBackgroundDurabilityIncreased, background,
       [&] { return rewards.GetRandomBackgroundKey(); },
       [&](const std::string& key, int amount) { rewards.AddBackgroundAmount(key, amount); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The counter is in place before the grant, so it sees the message the grant sends.
    PostCounter grants(c.message);
    const std::string key = c.draw();
    CustomizationItemState* state = c.coordinator->ProgressKeeper().GetState(key);
    ASSERT_NE(state, nullptr) << key;
    // The drawn key is not fixed by the test, so the result is measured against the durability
    // read just before the grant.
    const int before = state->RemainingDurability();
    c.grant(key, c.amount);
    EXPECT_EQ(state->RemainingDurability(), before + c.amount);
    EXPECT_EQ(grants.count, 1);
  }
}

}  // namespace
