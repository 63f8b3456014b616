/*
 * Drives the hint and shuffle managers through their stored supplies, ad rewards and button jumps.
 * Both managers are single shared instances over shared preferences, so each test, and each row of
 * a table, begins with a full reset. Tests that need remote values install a source next, and only
 * then use the managers. Results are read back from the manager and, for supplies and gifts, from
 * the preferences as well.
 */
#include "core/aids/AidSupply.h"

#include "core/aids/AidsRemoteConfig.h"
#include "core/aids/HintManager.h"
#include "core/aids/ShuffleManager.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Application.h"
#include "tests/core/aids/AidsTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The application is a member, so it exists before SetUp and outlives TearDown; both resets run
// while it is alive.
class AidSupplyTest : public ::testing::Test {
 protected:
  void SetUp() override { AidsTest::ResetAids(); }
  void TearDown() override { AidsTest::ResetAids(); }

  void Remote(std::map<std::string, std::string> variables) {
    AidsRemoteConfig::Source source;
    // The map is captured by value because the source stays installed after this function returns.
    // The first argument is ignored, so a variable has the same value whichever experiment asks. A
    // missing name gives no value, which is different from an empty text.
    source.variable = [variables](std::string_view, std::string_view v) -> std::optional<std::string> {
      auto it = variables.find(std::string(v));
      if (it == variables.end()) { return std::nullopt; }
      return it->second;
    };
    AidsRemoteConfig::SetSource(source);
  }

  Engine::Application app;
};

TEST_F(AidSupplyTest, FirstStartGrantsThreeAndEveryReadAtZeroReloads) {
  std::vector<int> posted;
  Callback<int> listener(&posted, [&posted](int v) { posted.push_back(v); });
  SolitaireMessenger::AddListener(SolitaireMessengerEvents::HintRemainingAmountUpdated, listener);
  HintManager& hints = HintManager::Instance();
  // Nothing is stored yet, so this read grants three, saves them and posts the new amount once.
  EXPECT_EQ(hints.GetRemainingHintAmount(), 3);
  EXPECT_EQ(Engine::Preferences::GetInt("HintRemainingAmount", -1), 3);
  EXPECT_EQ(posted, std::vector<int>{3});
  hints.SetRemainingHintAmount(0);
  // Drops the post made by setting the amount, so that only those caused by the two reads below
  // are counted.
  posted.clear();
  EXPECT_FALSE(hints.CanShowHint());
  EXPECT_EQ(hints.GetRemainingHintAmount(), 0);
  // At zero, both the question and the read load the stored amount again and post it, hence two
  // zeros. The stored 0 is a value of its own and brings no second grant.
  EXPECT_EQ(posted, (std::vector<int>{0, 0}));
  // The listener writes to a local vector, so it is taken off before that vector goes away.
  SolitaireMessenger::RemoveListener(SolitaireMessengerEvents::HintRemainingAmountUpdated, listener);
}

TEST_F(AidSupplyTest, SuppliesNeverGoNegative) {
  struct Row {
    const char* name;
    int stored;
    int offer;
    int expected;
  };
  // Stored and offered amounts are limited differently. An offer is cut to the range: 2 - 10 stops
  // at 0, and 5 plus the largest int stops at the most instead of overflowing. A stored amount
  // outside the range is not cut to the nearest end but counts as 0, even when it is too large.
  const Row rows[] = {
      {"stored negative reads as none left", -7, 0, 0},
      {"negative offer stops at zero", 2, -10, 0},
      {"offer adds", 2, 5, 7},
      {"offer stops at the most a supply holds", 5, 2147483647, AidSupply::MostAmount},
      {"stored beyond the most reads as none left", 2147483647, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    AidsTest::ResetAids();
    // Stored after the reset, which wipes the preferences, and before the manager is first asked.
    Engine::Preferences::SetInt("ShuffleRemainingAmount", row.stored);
    ShuffleManager::Instance().DidWinSpecialOffer(row.offer);
    EXPECT_EQ(ShuffleManager::Instance().GetRemainingShuffleAmount(), row.expected);
    EXPECT_EQ(Engine::Preferences::GetInt("ShuffleRemainingAmount", -1), row.expected);
  }
}

TEST_F(AidSupplyTest, LimitAndGiftComeFromTheExperimentOrTheBackup) {
  struct Row {
    const char* name;
    std::map<std::string, std::string> remote;
    int storedGift;
    int gift;
    int storedGiftAfter;
    int limit;
  };
  // A remote text beats the stored gift even when it is no number: "four" gives 0 and overwrites
  // the stored 5. The backup keeps the parsed number as it is, so "-3" is stored as -3 while the
  // gift in use is 0. Spaces and a plus sign are accepted, so " +4 " is 4. With neither source the
  // gift is 2 and the limit 100.
  const Row rows[] = {
      {"nothing anywhere", {}, 0, 2, 0, 100},
      {"backup", {}, 5, 5, 5, 100},
      {"remote wins and is backed up", {{"Hint_W2E_Reward", " +4 "}, {"Hint_W2E_GameLimit", "7"}}, 5, 4, 4, 7},
      {"remote not a number", {{"Hint_W2E_Reward", "four"}}, 5, 0, 0, 100},
      {"remote gift below zero counts as zero", {{"Hint_W2E_Reward", "-3"}}, 0, 0, -3, 100},
      {"empty text is missing", {{"Hint_W2E_Reward", ""}}, 6, 6, 6, 100},
      {"limit of zero", {{"Hint_W2E_GameLimit", "0"}}, 0, 2, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    AidsTest::ResetAids();
    // Zero stands for no stored gift, so the key is left absent.
    if (row.storedGift) { Engine::Preferences::SetInt("HintGiftPerAd", row.storedGift); }
    Remote(row.remote);
    HintManager& hints = HintManager::Instance();
    EXPECT_EQ(hints.GiftAmountPerAd(), row.gift);
    EXPECT_EQ(Engine::Preferences::GetInt("HintGiftPerAd", 0), row.storedGiftAfter);
    EXPECT_EQ(hints.GetAdWatchLimitPerGame(), row.limit);
    EXPECT_EQ(hints.CanWinHint(), row.limit > 0);
    // The supply starts at the three of a first start, so a gift of 4 leads to 7 and a gift of 0
    // leaves 3.
    int before = hints.GetRemainingHintAmount();
    hints.DidWinHint();
    EXPECT_EQ(hints.GetRemainingHintAmount(), before + row.gift);
  }
}

TEST_F(AidSupplyTest, WrongTapsJumpTheHintButtonWhileJumpsAreLeft) {
  // Allows one jump in a game. The third wrong tap in a row uses it and sets the count back to 0.
  Remote({{"Footer_Hint_Max", "1"}});
  HintManager& hints = HintManager::Instance();
  hints.TappedAnyCard(false);
  hints.TappedAnyCard(false);
  EXPECT_EQ(hints.FollowingWrongWiggleAmount(), 2);
  hints.TappedAnyCard(false);
  EXPECT_EQ(hints.FollowingWrongWiggleAmount(), 0);  // jumped
  for (int i = 0; i < 3; ++i) { hints.TappedAnyCard(false); }
  EXPECT_EQ(hints.FollowingWrongWiggleAmount(), 3);  // no jump left in this game
  hints.TappedAnyCard(true);
  EXPECT_EQ(hints.FollowingWrongWiggleAmount(), 0);
  // A new game gives the jump back, so the same three wrong taps end at 0 again instead of 3.
  hints.NewGameStarted();
  for (int i = 0; i < 3; ++i) { hints.TappedAnyCard(false); }
  EXPECT_EQ(hints.FollowingWrongWiggleAmount(), 0);
}

TEST_F(AidSupplyTest, FifthDrawJumpsTheShuffleButtonAndTheCountSurvivesNewGames) {
  Remote({{"Footer_Shuffle_Max", "1"}});
  ShuffleManager& shuffles = ShuffleManager::Instance();
  for (int i = 0; i < 4; ++i) { shuffles.SetFollowingCardDrawAmount(shuffles.FollowingCardDrawAmount() + 1); }
  // The count stays at 4 across the new game, so the next draw is still the fifth and triggers the
  // jump.
  ShuffleManager::NewGameStarted();
  EXPECT_EQ(shuffles.FollowingCardDrawAmount(), 4);
  shuffles.SetFollowingCardDrawAmount(5);
  EXPECT_EQ(shuffles.FollowingCardDrawAmount(), 0);
  // The only jump is spent, so the count passes five without falling back and ends at 6.
  for (int i = 0; i < 6; ++i) { shuffles.SetFollowingCardDrawAmount(shuffles.FollowingCardDrawAmount() + 1); }
  EXPECT_EQ(shuffles.FollowingCardDrawAmount(), 6);
}

}  // namespace
