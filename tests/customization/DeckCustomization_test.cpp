/*
 * Follows a themed deck through its life in the deck coordinator: chosen over the bus, downloaded,
 * charged once per game, left when drained and refilled by rewarded videos. Other tests change the
 * catalogue under the deck in use, start offline, restore a stored deck and check the order of
 * reports around a watch press. Most begin with Ready, which brings experiments, content and
 * coordinator up together, and then settle before they read the deck manager, because a deck is
 * switched only when its art is there. The graphics tier choice is a plain function and is tested
 * without the fixture.
 */
#include "customization/DeckCustomizationCoordinator.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "customization/ContentManager.h"
#include "customization/ContentUpdateManager.h"
#include "customization/DeckCustomizationManager.h"
#include "engine/prefs/Preferences.h"
#include "tests/customization/CustomizationTestSupport.h"
#include "tests/support/RecordingRewardedAds.h"

namespace {

using Events = SolitaireMessengerEvents;

class DeckCustomizationTest : public CustomizationTest {
 protected:
  // Experiments in, content initialised, the deck coordinator built and its catalogue merged.
  void Ready(int durabilityLimit = 3, int unlockLimit = 1) {
    // The coordinator is built before content is initialised and the experiments are announced, so
    // it hears both. The test of the stored deck uses the opposite order on purpose.
    SetExperiments(durabilityLimit, unlockLimit);
    BuildDeck();
    ContentUpdateManager::Instance().Initialize();
    ExperimentsArrive();
    ASSERT_TRUE(Settle([] { return ContentUpdateManager::Instance().ContentManagerInitialized(); }));
    SettleAll();
  }
  // Sends the two events the screen sends: the tap records the choice and the hidden panel applies
  // it. Without the second one no deck would change.
  void Choose(DeckType type, const std::string& key) {
    SolitaireMessenger::Broadcast<DeckType, std::string>(Events::DeckCustomizationDeckUseTapped, type, key);
    SolitaireMessenger::Broadcast<>(Events::DeckCustomizationDeckPanelHidden);
  }
  // Refers to the shared singleton, which the base constructor has already reset by the time this
  // member is bound.
  DeckCustomizationManager& manager = DeckCustomizationManager::Instance();
};

// With a limit of 2 the choice itself takes the first use and the first new game the second, so
// the deck is drained but still worn during that game. The second new game finds it drained and
// moves on to Royals, which is charged 1.
TEST_F(DeckCustomizationTest, AChosenDeckDownloadsWearsDownPerGameAndIsLeftWhenDrained) {
  Ready(/*durabilityLimit=*/2);
  ASSERT_TRUE(deck->States());
  EXPECT_EQ(deck->States()->size(), 3u);
  Choose(DeckType::Themed, "Ocean");
  ASSERT_TRUE(Settle([&] { return manager.deckType == DeckType::Themed; }));
  EXPECT_EQ(manager.DeckKey, "Ocean");
  EXPECT_EQ(Engine::Preferences::GetString("DeckCustomizationCurrentDeckKey"), "Ocean");
  ASSERT_GE(manager.FaceSprites.size(), 54u);
  EXPECT_TRUE(manager.BackFaceSprite);
  EXPECT_TRUE(manager.PhoneClosed);
  // The pointer is kept across the games below, so later expectations read the live state and not
  // a copy.
  CustomizationItemState* ocean = deck->ProgressKeeper().GetState("Ocean");
  EXPECT_EQ(ocean->usedAmount, 1);  // the choice itself
  EXPECT_FALSE(ocean->isNew);       // worn once
  NewGame();
  EXPECT_EQ(ocean->usedAmount, 2);
  EXPECT_FALSE(deck->CanUseDeck(DeckType::Themed, "Ocean"));
  // The next game starts drained: the first usable deck takes over and is charged.
  NewGame();
  ASSERT_TRUE(Settle([&] { return manager.DeckKey == "Royals" && manager.deckType == DeckType::Themed; }));
  EXPECT_EQ(deck->DrainedKey, "Ocean");
  EXPECT_EQ(deck->ProgressKeeper().GetState("Royals")->usedAmount, 1);
}

// Two limits are at work: one use drains the deck, and two videos are needed to refill it. The
// first report only moves the count to 1/2; the second completes it, puts the used amount back to
// 0 and selects the deck again.
TEST_F(DeckCustomizationTest, ARewardedVideoRefillsTheDrainedDeckAndSelectsItAgain) {
  Ready(/*durabilityLimit=*/1, /*unlockLimit=*/2);
  Choose(DeckType::Themed, "Ember");
  ASSERT_TRUE(Settle([&] { return manager.DeckKey == "Ember" && manager.deckType == DeckType::Themed; }));
  NewGame();  // drained: switches to Royals
  ASSERT_TRUE(Settle([&] { return manager.DeckKey == "Royals"; }));
  // Set directly, in place of a watch press, so that the reward can be reported without an ad
  // service.
  deck->KeyForRewardedFlow = "Ember";
  deck->FinishRewardedAdFlow();
  EXPECT_EQ(deck->ProgressKeeper().GetState("Ember")->watchedAdAmount, 1);
  EXPECT_EQ(deck->GetRewardProgress(), "1/2");
  EXPECT_EQ(deck->DrainedKey, "");  // one video of two: not refilled, not selected
  // Set again by hand, since the first report left it empty; the next report then brings the count
  // to two of two.
  deck->DrainedKey = "Ember";
  deck->FinishRewardedAdFlow();
  const CustomizationItemState* ember = deck->ProgressKeeper().GetState("Ember");
  EXPECT_EQ(ember->usedAmount, 0);
  EXPECT_TRUE(ember->adUnlocked);
  ASSERT_TRUE(Settle([&] { return manager.DeckKey == "Ember" && manager.deckType == DeckType::Themed; }));
}

TEST_F(DeckCustomizationTest, AWatchButtonWithoutAReadyVideoHidesTheCoverItRaised) {
  Ready();
  deck->DrainedKey = "Royals";
  SolitaireMessenger::Broadcast<>(Events::DeckCustomizationActionPopupWatchAd);
  std::vector<std::string> cover;
  for (const std::string& line : operations->log) {
    // rfind with position 0 is a prefix test. Other events share the log and are left out, so they
    // cannot disturb the expected order.
    if (line.rfind("cover", 0) == 0 || line.rfind("SendAd", 0) == 0) { cover.push_back(line); }
  }
  EXPECT_EQ(cover, (std::vector<std::string>{"cover shown deck", "SendAdWatchClicked deck:Royals  0/1",
                                             "SendAdNotStarted deck:Royals Loading ", "cover hidden"}));
}

TEST_F(DeckCustomizationTest, RewardsGoOnlyToItemsWithAState) {
  Ready(/*durabilityLimit=*/3);
  CustomizationItemState* royals = deck->ProgressKeeper().GetState("Royals");
  deck->AddAmount("Royals", 2);
  // A reward lowers the used amount and may take it below zero: an unused deck granted 2 stands at
  // -2, which leaves it more uses than its limit.
  EXPECT_EQ(royals->usedAmount, -2);
  royals->usedAmount = 5;  // drained
  deck->AddAmount("Royals", 2);
  // Use beyond the limit is not taken out of the reward. Plain subtraction would give 5 - 2 = 3
  // used of 3 and nothing left, yet the player must get the full 2.
  EXPECT_EQ(royals->RemainingDurability(), 2);
  // The whole stored text is compared, so an unknown key may neither create a state nor alter a
  // saved one.
  const std::string before = Engine::Preferences::GetString("DeckCustomizationProgress");
  deck->AddAmount("Unknown", 4);
  deck->AddTutorialAmount("Unknown");
  EXPECT_EQ(Engine::Preferences::GetString("DeckCustomizationProgress"), before);
  // The key is random, so it is drawn repeatedly; a key without a state would lead to a reward
  // that is dropped, as the calls above show.
  for (int i = 0; i < 20; ++i) {
    const std::string key = deck->GetRandomDeckKey();
    EXPECT_TRUE(deck->ProgressKeeper().GetState(key)) << key;
  }
}

TEST_F(DeckCustomizationTest, ACatalogueWithoutTheDeckInUseSwitchesToTheNormalDeckFirst) {
  Ready();
  Choose(DeckType::Themed, "Royals");
  ASSERT_TRUE(Settle([&] { return manager.deckType == DeckType::Themed; }));
  // The new catalogue has just Ocean, so the Royals deck being worn vanishes from it.
  operations->experiments[DeckCustomizationCoordinator::Experiment]["decks"] =
      R"({"decks":[{"key":"Ocean","isActive":true,"durabilityLimit":3,"initialDurability":3,"unlockLimit":1}]})";
  ExperimentsArrive();
  // Checked without settling: the switch to the normal deck has to happen inside the broadcast,
  // before any download or queue runs.
  EXPECT_EQ(manager.deckType, DeckType::NormalBig);
  EXPECT_EQ(manager.DeckKey, "");
  EXPECT_FALSE(deck->ProgressKeeper().GetState("Royals"));
}

TEST_F(DeckCustomizationTest, OfflineTheStoredDeckIsNotSelectedAndTheBuiltInPreviewsStillLoad) {
  Engine::Preferences::SetString(ContentUpdateManager::EndpointKey, "http://127.0.0.1:9");
  Engine::Preferences::SetString("DeckCustomizationBackupData", Loopback::ContentService::DecksCatalogue());
  Engine::Preferences::SetString("DeckCustomizationCurrentDeckKey", "Royals");
  BuildDeck();
  ContentUpdateManager::Instance().Initialize();
  SettleAll();
  EXPECT_EQ(manager.deckType, DeckType::NormalBig);
  // The stored choice survives an offline start although it is not applied, so it is not lost for
  // a later start.
  EXPECT_EQ(Engine::Preferences::GetString("DeckCustomizationCurrentDeckKey"), "Royals");
  // The two start values are opposites: `local` is empty and must be filled, `remote` holds a
  // sprite and must be emptied. With `answered` this tells a callback that delivered null from one
  // that never came.
  Engine::Render::SpritePtr local;
  Engine::Render::SpritePtr remote = Engine::Render::Sprite::FromSurface("x", Engine::Render::Surface(1, 1));
  bool answered = false;
  manager.GetDeckPreviewSprite("NormalBigBox", [&](Engine::Render::SpritePtr s) { local = s; });
  manager.GetDeckPreviewSprite("RoyalsBox", [&](Engine::Render::SpritePtr s) {
    remote = s;
    answered = true;
  });
  SettleAll();
  EXPECT_TRUE(local);
  EXPECT_TRUE(answered);
  EXPECT_FALSE(remote);
}

TEST_F(DeckCustomizationTest, TheStoredDeckIsSelectedEvenWhenTheContentSystemWasReadyBeforeTheStartStep) {
  Engine::Preferences::SetString(ContentUpdateManager::EndpointKey, Address());
  Engine::Preferences::SetString("DeckCustomizationBackupData", Loopback::ContentService::DecksCatalogue());
  // The stored progress already has a state for Ember, so the deck can be selected without
  // experiments, which this test does not send.
  Engine::Preferences::SetString("DeckCustomizationProgress",
                                 R"({"deckStates":[{"key":"Ember","durabilityLimit":3,"unlockLimit":1,"order":0}]})");
  Engine::Preferences::SetString("DeckCustomizationCurrentDeckKey", "Ember");
  // Content is fully initialised before the coordinator exists, so the coordinator misses that
  // announcement and has to notice the ready state by itself.
  ContentUpdateManager::Instance().Initialize();
  ASSERT_TRUE(Settle([] { return ContentUpdateManager::Instance().ContentManagerInitialized(); }));
  BuildDeck();
  ASSERT_TRUE(Settle([&] { return manager.deckType == DeckType::Themed; }));
  EXPECT_EQ(manager.DeckKey, "Ember");
}

TEST(DeckVariant, TheEligibleTierWithTheWidestReferenceWins) {
  // Each tier has a name, the least screen side it accepts, its reference width and whether it is
  // for tablets only.
  const std::vector<GraphicTier> tiers = {{"A", 0, 720, false}, {"B", 1000, 1440, false}, {"C", 1400, 2048, true}};
  struct Case {
    int side;
    bool tablet;
    const char* expected;
  };
  // At 1080 both A and B are eligible and B wins with 1440 over 720. At 1600 C would be wider, but
  // counts only on a tablet. At 900 B's minimum of 1000 is not met, which leaves A.
  const Case cases[] = {{1080, false, "B"}, {1600, false, "B"}, {1600, true, "C"}, {900, false, "A"}};
  for (const Case& c : cases) {
    EXPECT_EQ(DeckCustomizationManager::ResolveVariantName(tiers, c.side, c.tablet), c.expected) << c.side;
  }
  // No tier accepts a side of 900 here, yet a name must still come back; it is A, the first in the
  // list and the one with the lowest minimum.
  EXPECT_EQ(
      DeckCustomizationManager::ResolveVariantName({{"A", 1200, 720, false}, {"B", 1300, 1440, false}}, 900, false),
      "A");
  // With equal reference widths the later tier wins.
  EXPECT_EQ(DeckCustomizationManager::ResolveVariantName({{"A", 0, 720, false}, {"B", 0, 720, false}}, 900, false),
            "B");
}

}  // namespace

namespace {

// The ads sit above customization: a watch press reaches them through their seam, between the
// press's own reports, in this order.
TEST_F(DeckCustomizationTest, AWatchPressAsksTheAdsBetweenItsClickAndItsStart) {
  struct Case {
    const char* name;
    bool ready;
    bool starts;
    std::vector<std::string> steps;
  };
  // The first two cases differ in the last step alone: a video that starts keeps the cover up, one
  // that fails to start has it hidden. In the third the video is not ready, so it is never asked
  // to show and `starts` plays no part.
  const Case cases[] = {
      {"a ready video starts after its start is reported and keeps the cover",
       true,
       true,
       {"cover shown deck", "SendAdWatchClicked deck:Royals  0/1", "ads ready forced", "SendAdStarted deck:Royals  0/1",
        "ads show 6"}},
      {"a video that does not start lifts the cover",
       true,
       false,
       {"cover shown deck", "SendAdWatchClicked deck:Royals  0/1", "ads ready forced", "SendAdStarted deck:Royals  0/1",
        "ads show 6", "cover hidden"}},
      {"without a ready video it is reported as loading",
       false,
       true,
       {"cover shown deck", "SendAdWatchClicked deck:Royals  0/1", "ads ready forced",
        "SendAdNotStarted deck:Royals Loading ", "cover hidden"}},
  };
  Ready();
  deck->DrainedKey = "Royals";
  // The ads write into the same log as the operations, which is what makes the order between
  // reports and ad calls visible.
  InstalledRecordingAds ads(operations->log);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so the log is emptied for each. No video pays out in any of
    // them, which is why the progress reads 0/1 every time.
    operations->log.clear();
    ads->ready = c.ready;
    ads->starts = c.starts;
    SolitaireMessenger::Broadcast<>(Events::DeckCustomizationActionPopupWatchAd);
    std::vector<std::string> steps;
    for (const std::string& line : operations->log) {
      if (line.rfind("cover", 0) == 0 || line.rfind("SendAd", 0) == 0 || line.rfind("ads ", 0) == 0) {
        steps.push_back(line);
      }
    }
    EXPECT_EQ(steps, c.steps);
  }
}

}  // namespace
