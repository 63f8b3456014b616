/*
 * Follows the supply of winnable hands from the first batch through the deals to the refill, along
 * with the switch that turns the feature on. A coordinator on the tagged board object holds the
 * seed list, and the manager takes its seeds from there. Time comes from a member of the fixture,
 * so waiting is a matter of adding seconds. Remote values, stored preferences and outlets are set
 * before the call that reads them, and all but the online state are put back by the shared reset.
 */
#include "core/aids/EasyToWinManager.h"

#include "core/aids/AidsOutlets.h"
#include "core/aids/AidsRemoteConfig.h"
#include "core/aids/EasyToWinCoordinator.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/platform/Reachability.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "tests/core/aids/AidsTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Engine::Preferences;

class EasyToWinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AidsTest::ResetAids();
    Engine::GameObject* root = Engine::GameObject::Create("Board");
    // The tag marks this object as the main board, in place of a full board scene.
    root->SetTag("MainBoard");
    coordinator = root->AddComponent<EasyToWinCoordinator>();
    coordinator->LoadSeeds("11\n22\n33\n");
    // Set after the reset, which starts the manager over. The clock reads the member at each call,
    // so a test moves time by changing it.
    EasyToWinManager::Instance().nowSeconds = [this] { return now; };
  }
  void TearDown() override { AidsTest::ResetAids(); }

  // Availability and enabling are separate answers, so a test can have an experiment that has
  // replied and is off. The values are captured by copy because the source outlives the call.
  void Remote(bool available, bool enabled, std::map<std::string, std::string> variables) {
    AidsRemoteConfig::Source source;
    source.isExperimentsAvailable = [available] { return available; };
    source.isExperimentEnabled = [enabled](std::string_view) { return enabled; };
    source.variable = [variables](std::string_view, std::string_view v) -> std::optional<std::string> {
      auto it = variables.find(std::string(v));
      if (it == variables.end()) { return std::nullopt; }
      return it->second;
    };
    AidsRemoteConfig::SetSource(source);
  }

  Engine::Application app;
  EasyToWinCoordinator* coordinator = nullptr;
  std::int64_t now = 1'800'000'000;
};

TEST(EasyToWinSeedListTest, OnlySeedsOfTheDealRangeCount) {
  struct Row {
    const char* text;
    int count;
    int first;
  };
  // Seeds run from 0 to 399998, so of 0, 399998 and 399999 two count. Spaces and a carriage return
  // around a number are dropped, but a sign or a trailing letter spoils the line. A number too
  // large for an int is skipped and the next line becomes the first seed. Without any seed the
  // first one reads as -1.
  const Row rows[] = {
      {"5\n6\n", 2, 5},      {" 7 \r\n8", 2, 7}, {"0\n399998\n399999\n", 2, 0}, {"-1\nabc\n+3\n12x\n", 0, -1},
      {"\n\n42\n\n", 1, 42}, {"", 0, -1},        {"99999999999\n1\n", 1, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EasyToWinSeedList list(row.text);
    EXPECT_EQ(list.Count(), row.count);
    EXPECT_EQ(list.IsUsable(), row.count > 0);
    EXPECT_EQ(list.GetSeedFromLine(0), row.first);
  }
}

TEST_F(EasyToWinTest, ThreeHandsDealThreeSeedsThenTheFlowEnds) {
  Remote(true, true, {{"First_Time", "3"}, {"Reward", "2"}, {"Time_Limit", "30"}});
  EasyToWinManager& e = EasyToWinManager::Instance();
  // Looked up before the first read, because that read grants the first batch and stores it.
  EXPECT_FALSE(Preferences::HasKey("EasyToWinRemainingHandAmount"));
  EXPECT_EQ(e.RemainingHandAmount(), 3);
  int drained = 0;
  Callback<> onDrained(&drained, [&drained] { ++drained; });
  SolitaireMessenger::AddListener(SolitaireMessengerEvents::EasyToWinDrainedWhileInFlow, onDrained);
  int reminderMinutes = -1;
  // Seconds are added unscaled, so the sum is 30 only if the half hour arrives without stray
  // seconds.
  AidsOutlets::Current().scheduleEasyToWinReminder = [&](int h, int m, int s) { reminderMinutes = h * 60 + m + s; };
  e.IsWinnableHandFlowActive = true;
  EXPECT_EQ(e.GetNextSeed(), 11);
  EXPECT_EQ(e.GetNextSeed(), 22);
  EXPECT_TRUE(e.IsWinnableHandFlowActive);
  // This deal takes the last hand, and that alone ends the flow, posts the drained message and
  // starts the wait for the refill.
  EXPECT_EQ(e.GetNextSeed(), 33);
  EXPECT_FALSE(e.IsWinnableHandFlowActive);
  EXPECT_EQ(drained, 1);
  EXPECT_EQ(Preferences::GetInt("EasyToWinUsedSeedCount"), 3);
  EXPECT_EQ(e.RemainingHandAmount(), 0);
  // The limit is in minutes: 30 gives 1800 seconds, all of them left because the clock has not
  // moved.
  EXPECT_EQ(e.RemainingTimeToReward(), 1800);
  EXPECT_EQ(reminderMinutes, 30);
  // No flow starts without hands.
  EXPECT_FALSE(e.StartFlow());
  EXPECT_FALSE(e.IsWinnableHandFlowActive);
  // The list wraps after its last seed.
  Preferences::SetInt("EasyToWinRemainingHandAmount", 5);
  e.IsWinnableHandFlowActive = true;
  // Three of three seeds were used, so the list starts over with 11 and the used count goes from 3
  // to 1, not 4.
  EXPECT_EQ(e.GetNextSeed(), 11);
  EXPECT_EQ(Preferences::GetInt("EasyToWinUsedSeedCount"), 1);
  SolitaireMessenger::RemoveListener(SolitaireMessengerEvents::EasyToWinDrainedWhileInFlow, onDrained);
}

TEST_F(EasyToWinTest, RefillsGrantTheRewardOnlyWhenNoHandIsLeft) {
  Remote(true, true, {{"Reward", "4"}, {"Time_Limit", "1"}});
  EasyToWinManager& e = EasyToWinManager::Instance();
  Preferences::SetInt("EasyToWinRemainingHandAmount", -3);  // stored by an older build
  // A negative stored amount reads as no hand left, which is what lets the refill below go
  // through.
  EXPECT_EQ(e.RemainingHandAmount(), 0);
  e.StartTimer();
  // One minute is 60 seconds: after 59 one is left, and one more brings it to 0.
  now += 59;
  EXPECT_EQ(e.RemainingTimeToReward(), 1);
  now += 1;
  EXPECT_EQ(e.RemainingTimeToReward(), 0);
  e.DidWaitedForTimer();
  EXPECT_EQ(e.RemainingHandAmount(), 4);
  // Four hands are still left, so the reward for the video adds nothing and the amount does not
  // become 8.
  e.DidWatchRewardedAd();
  EXPECT_EQ(e.RemainingHandAmount(), 4);
  // A stored -1 is a stored value, not "never stored": no first batch is granted over it.
  Remote(true, true, {{"First_Time", "9"}});
  Preferences::SetInt("EasyToWinRemainingHandAmount", -1);
  EXPECT_EQ(e.RemainingHandAmount(), 0);
}

TEST_F(EasyToWinTest, FeatureSwitchFollowsTheExperimentAndNeedsASeedList) {
  EasyToWinManager& e = EasyToWinManager::Instance();
  Preferences::SetInt("EasyToWinActive", 1);
  EXPECT_TRUE(e.IsEasyToWinActive());  // last run's answer holds before any reply
  // Starts the manager over so that the answer is formed again, now from an experiment that is
  // off. The stored switch then follows it to 0.
  e.ResetForTests();
  Remote(true, false, {});
  EXPECT_FALSE(e.IsEasyToWinActive());
  EXPECT_EQ(Preferences::GetInt("EasyToWinActive"), 0);
  Remote(true, true, {{"Reward", "6"}});
  EXPECT_TRUE(e.IsEasyToWinActive());
  // Asking for the switch also saves the remote reward, so it is there for a run without a reply.
  EXPECT_EQ(Preferences::GetInt("EasyToWinReward"), 6);
  // The experiment is still on here; a list without a single usable seed is enough to turn the
  // feature off.
  coordinator->LoadSeeds("not a seed\n");
  EXPECT_FALSE(e.IsEasyToWinActive());
  // A deal asked for all the same is an ordinary one and takes no hand.
  Preferences::SetInt("EasyToWinRemainingHandAmount", 2);
  e.IsWinnableHandFlowActive = true;
  // The seed of an ordinary deal is not fixed, so only its range can be checked. The flow ends and
  // the two hands stay.
  int seed = e.GetNextSeed();
  EXPECT_GE(seed, 0);
  EXPECT_LT(seed, 399999);
  EXPECT_FALSE(e.IsWinnableHandFlowActive);
  EXPECT_EQ(e.RemainingHandAmount(), 2);
}

TEST_F(EasyToWinTest, OfflineVideoRequestShowsTheTooltipOnTheButton) {
  Engine::Reachability::SetOnline(false);
  bool forButton = false;
  std::string events;
  AidsOutlets::Current().showTooltip = [&](AidsOutlets::TooltipType, AidsOutlets::TooltipContent, bool b) {
    forButton = b;
  };
  AidsOutlets::Current().track = [&](std::string_view e, std::string_view, int, std::string_view r) {
    // Joins event and reason in order of arrival, so one comparison checks both events, their
    // order and the reason.
    events += std::string(e) + ":" + std::string(r) + " ";
  };
  EasyToWinManager::Instance().StartRewardedAdFlow();
  // The online state is not part of the shared reset, so it is put back here for the tests that
  // follow.
  Engine::Reachability::SetOnline(true);
  EXPECT_TRUE(forButton);
  EXPECT_EQ(events, "AdWatchClicked: AdNotStarted:offline ");
}

}  // namespace
