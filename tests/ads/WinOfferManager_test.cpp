/*
 * Plays the win offer end to end without a real game: a broadcast win adds progress to the current
 * prize, a completed prize is granted, and a show request leads through the progress and prize
 * screens to the next panel. The fixture builds the board, and the screens on request, then feeds
 * an experiment reply to the manager. Tests read the outcome from the manager's current item, the
 * stored preferences, the logged lines and the calls recorded by the fake operations. The board
 * has to be built before the experiment reply and the wins, because a test's broadcasts are
 * answered by what stands on it.
 */
#include "ads/WinOfferManager.h"

#include "ads/offers/WinOfferCanvas.h"
#include "ads/offers/WinOfferCoordinator.h"
#include "ads/offers/WinOfferPrize.h"
#include "ads/offers/WinOfferProgress.h"
#include "ads/offers/WinOfferProgressItem.h"
#include "ads/offers/WinOfferProgressKeeper.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/log/Logger.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "customization/BackgroundCustomizationCoordinator.h"
#include "customization/DeckCustomizationCoordinator.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/ads/OffersTestSupport.h"
#include "ui/IRewardedAds.h"

#include "tests/engine/platform/CapturedErrors.h"

#include <gtest/gtest.h>

namespace {

using Events = SolitaireMessengerEvents;
using Keys = SolitairePlayerPrefsKeys;

// Everything the tests share hangs on this fixture. The screen pointers stay null unless
// BuildWinOffer is asked for screens, so tests that use canvas, progress or prize must pass true.
class WinOfferTest : public OffersTest {
 protected:
  // The log sink is set in the constructor, which GoogleTest runs before SetUp, so lines written
  // during set-up are collected too.
  WinOfferTest() {
    Logger::SetCrashReportingLog([this](const std::string& line) { log.push_back(line); });
  }
  // The sink captures this fixture, so it has to be removed before the log vector is destroyed; a
  // later line would otherwise be appended to a dead object.
  ~WinOfferTest() override { Logger::SetCrashReportingLog(nullptr); }

  // The board with the win offer's coordinator and the customization coordinators it grants to.
  void BuildWinOffer(bool withScreens = false) {
    BuildBoard();
    board->AddComponent<DeckCustomizationCoordinator>();
    Engine::GameObject* table = Engine::GameObject::Create("Background");
    table->SetTag(BackgroundCustomizationCoordinator::Tag);
    auto* renderer = table->AddComponent<Engine::SpriteRenderer>();
    table->AddComponent<BackgroundCustomizationCoordinator>()->_table = renderer;
    // Screens come before the coordinator because its canvas outlet is copied from the fixture's
    // pointer just below. Without screens that pointer is still null, and the coordinator runs
    // with no canvas.
    if (withScreens) { BuildScreens(); }
    coordinator = board->AddComponent<WinOfferCoordinator>();
    coordinator->canvas = canvas;
    app.Step();
  }

  void BuildScreens() {
    Engine::GameObject* root = Engine::GameObject::Create("WinOfferCanvas");
    root->AddComponent<Engine::RectTransform>();
    // The root is kept inactive while components are added and outlets filled, and is switched on
    // as the last step, once progress and prize are both set.
    root->SetActive(false);
    canvas = root->AddComponent<WinOfferCanvas>();
    canvas->canvas = root->AddComponent<Engine::UI::Canvas>();
    canvas->canvasGroup = root->AddComponent<Engine::UI::CanvasGroup>();
    Engine::GameObject* progressObject = Engine::GameObject::Create("Progress", root);
    progressObject->AddComponent<Engine::RectTransform>();
    progress = progressObject->AddComponent<WinOfferProgress>();
    progress->progressGroup = progressObject->AddComponent<Engine::UI::CanvasGroup>();
    // The loop walks the addresses of the two outlets, so the deck and background items get the
    // same parts and each finished view is written back through its slot.
    for (auto* slot : {&progress->deckItem, &progress->backgroundItem}) {
      Engine::GameObject* item = Engine::GameObject::Create("Item", progressObject);
      item->AddComponent<Engine::RectTransform>();
      auto* view = item->AddComponent<WinOfferProgressItem>();
      Engine::GameObject* percent = Engine::GameObject::Create("Percent", item);
      percent->AddComponent<Engine::RectTransform>();
      view->percentageText = percent->AddComponent<Engine::UI::Label>();
      view->canvasGroup = item->AddComponent<Engine::UI::CanvasGroup>();
      view->fillSpeed = 2.0f;
      *slot = view;
    }
    Engine::GameObject* prizeObject = Engine::GameObject::Create("Prize", root);
    prizeObject->AddComponent<Engine::RectTransform>();
    prize = prizeObject->AddComponent<WinOfferPrize>();
    Engine::GameObject* durability = Engine::GameObject::Create("Durability", prizeObject);
    durability->AddComponent<Engine::RectTransform>();
    prize->durabilityText = durability->AddComponent<Engine::UI::Label>();
    // The prize starts hidden, so finding it active later proves that the completed progress
    // screen opened it.
    prizeObject->SetActive(false);
    canvas->progress = progress;
    canvas->prize = prize;
    root->SetActive(true);
  }

  // Writes the variables as text, as a reply carries them, and then announces the reply. The deck
  // and background boosts differ (5 and 7) so that one cannot pass for the other. Switching the
  // feature off removes its entry but leaves the variables in place, so a test can tell a disabled
  // feature from an unconfigured one.
  void Configure(float normal, const std::string& items, bool enabled = true) {
    auto& variables = operations->variables[WinOfferManager::Experiment];
    variables["NormalProgressIncrease"] = std::to_string(normal);
    variables["DeckFavoriteProbabilityBoost"] = "5";
    variables["BackgroundFavoriteProbabilityBoost"] = "7";
    variables["Items"] = items;
    if (enabled) {
      operations->enabled[WinOfferManager::Experiment] = true;
    } else {
      operations->enabled.erase(WinOfferManager::Experiment);
    }
    ExperimentsArrive();
  }

  void Win() { SolitaireMessenger::Broadcast<>(Events::GameWon); }
  // Press and release each get their own step, so they are handled in separate frames.
  void Tap() {
    app.PostEvent(Engine::PlatformEvent::Pointer(Engine::PlatformEvent::Type::PointerDown, 0, {270, 480}));
    app.Step();
    app.PostEvent(Engine::PlatformEvent::Pointer(Engine::PlatformEvent::Type::PointerUp, 0, {270, 480}));
    app.Step();
  }
  // Counts lines containing the text, not occurrences within a line. The log is not cleared during
  // a test, so counts add up: one grant gives 1, a second grant of the same prize gives 2.
  int Logged(const std::string& text) const {
    int count = 0;
    for (const std::string& line : log) { count += line.find(text) != std::string::npos ? 1 : 0; }
    return count;
  }
  WinOfferManager& Offer() { return WinOfferManager::Instance(); }

  std::vector<std::string> log;
  WinOfferCoordinator* coordinator = nullptr;
  WinOfferCanvas* canvas = nullptr;
  WinOfferProgress* progress = nullptr;
  WinOfferPrize* prize = nullptr;
};

// One prize of each type makes every draw by type predictable: a deck draw can only give Autumn, a
// background draw only Beach. The durabilities 3 and 4 differ so a mix-up would show.
const std::string Pool = R"({"Items":[{"Key":"Autumn","Type":"Deck","Probability":1,"Durability":3},)"
                         R"({"Key":"Beach","Type":"Background","Probability":1,"Durability":4}]})";

// With 0.4 a win, the first prize goes 0.4, 0.8, 1.2. It stays current after completion, and only
// the fourth win replaces it with a prize of the other type.
TEST_F(WinOfferTest, CountedWinsFillADeckPrizeFirstThenAlternateAndGrantOnCompletion) {
  BuildWinOffer();
  Configure(0.4f, Pool);
  ASSERT_TRUE(Offer().ShouldShowWinOffer());
  Win();
  ASSERT_TRUE(Offer().CurrentItem().has_value());
  EXPECT_EQ(Offer().CurrentItem()->Type, "Deck");
  Win();
  Win();
  // 0.8 -> 1.2: complete, unclamped, granted at once.
  EXPECT_FLOAT_EQ(Offer().CurrentItem()->Progress, 1.2f);
  EXPECT_FLOAT_EQ(Offer().CurrentItem()->PreviousProgress, 0.8f);
  // The test board has no Autumn deck, so the deck coordinator's complaint is the evidence that
  // the grant reached it, and the count of 1 that it did so once.
  EXPECT_EQ(Logged("no item Autumn to add durability to"), 1);
  Win();
  EXPECT_EQ(Offer().CurrentItem()->Type, "Background");
  EXPECT_EQ(Offer().CurrentItem()->Key, "Beach");
  EXPECT_FLOAT_EQ(Offer().CurrentItem()->Progress, 0.4f);
  EXPECT_FLOAT_EQ(Offer().CurrentItem()->PreviousProgress, 0.0f);
  EXPECT_FALSE(Offer().CurrentItem()->IsDoubleUpUsed);
  // The whole text is compared, which fixes the field order and the short number form: 0.4 must
  // not be written as a widened float such as 0.4000000059604645.
  EXPECT_EQ(Engine::Preferences::GetString(Keys::WinOfferProgress),
            R"({"Key":"Beach","Type":"Background","Progress":0.4,"PreviousProgress":0,"Durability":4,)"
            R"("IsDoubleUpUsed":false})");
  EXPECT_GE(Logged("WinOffer: Progress Save {\"Key\":\"Beach\""), 1);
}

// A stored prize whose progress or durability is below 0: read as 0 with one line naming the key, the prize kept, and
// stored mended so the next read says nothing.
TEST_F(WinOfferTest, AStoredPrizeWithNumbersBelowZeroIsReadAsZeroAndKept) {
  struct Case {
    const char* stored;
    WinOfferItemState read;
    const char* fault;
  };
  const Case cases[] = {
      {R"({"Key":"Beach","Type":"Background","Progress":-5,"PreviousProgress":0,"Durability":4,"IsDoubleUpUsed":false})",
       {"Beach", "Background", 0, 0, 4, false},
       "Progress -5"},
      {R"({"Key":"Autumn","Type":"Deck","Progress":0.5,"PreviousProgress":0.25,"Durability":-3,"IsDoubleUpUsed":true})",
       {"Autumn", "Deck", 0.5f, 0.25f, 0, true},
       "Durability -3 (read as 0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Stored before the keeper exists, so the keeper starts from the faulty text.
    Engine::Preferences::SetString(Keys::WinOfferProgress, c.stored);
    CapturedErrors captured;
    WinOfferProgressKeeper keeper;
    ASSERT_TRUE(keeper.Item());
    EXPECT_EQ(keeper.Item()->Key, c.read.Key);
    EXPECT_EQ(keeper.Item()->Type, c.read.Type);
    EXPECT_FLOAT_EQ(keeper.Item()->Progress, c.read.Progress);
    EXPECT_FLOAT_EQ(keeper.Item()->PreviousProgress, c.read.PreviousProgress);
    EXPECT_EQ(keeper.Item()->Durability, c.read.Durability);
    EXPECT_EQ(keeper.Item()->IsDoubleUpUsed, c.read.IsDoubleUpUsed);
    ASSERT_EQ(captured.lines.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this checks the prefix;
    // the fault itself may stand anywhere in the line.
    EXPECT_EQ(captured.lines[0].rfind("Stored \"WinOfferProgress\" holds values outside their range: ", 0), 0u)
        << captured.lines[0];
    EXPECT_NE(captured.lines[0].find(c.fault), std::string::npos) << captured.lines[0];
    // Both keepers report into the same captured list, so a count still at 1 means the second one
    // added nothing.
    WinOfferProgressKeeper again;
    EXPECT_EQ(captured.lines.size(), 1u);
  }
}

TEST_F(WinOfferTest, TheDrawWeighsFavouritesAndFallsBackToTheFirstItem) {
  struct Case {
    const char* name;
    const char* favouriteDeck;
    const char* deckBoost;  // the background boost is 7, the favourite background "Both"
    const char* items;
    const char* expected;  // of a "Deck" draw
  };
  // A favourite's boost is added to its probability. In the first case A weighs 0 and Fav 0 + 5,
  // so Fav is certain. In the second, Both weighs 0 + 0 against B's 9; if the background boost of
  // 7 were added as well, Both would be drawn in about 7 of 16 draws.
  const Case cases[] = {
      {"the favourite deck's boost wins", "Fav", "5",
       R"({"Items":[{"Key":"A","Type":"Deck","Probability":0},{"Key":"Fav","Type":"Deck","Probability":0}]})", "Fav"},
      {"a key that is both favourites gets the deck boost only", "Both", "0",
       R"({"Items":[{"Key":"Both","Type":"Deck","Probability":0},{"Key":"B","Type":"Deck","Probability":9}]})", "B"},
      {"all weights 0: the first item of the list", "Fav", "5",
       R"({"Items":[{"Key":"Bg","Type":"Background","Probability":0},{"Key":"D","Type":"Deck","Probability":0}]})",
       "Bg"},
      {"no item of the type: the first item of the list", "Fav", "5",
       R"({"Items":[{"Key":"Bg","Type":"Background","Probability":3}]})", "Bg"},
  };
  Engine::Preferences::SetString("BackgroundCustomizationFavoriteBackground", "Both");
  BuildWinOffer();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Preferences::SetString("DeckCustomizationFavoriteDeck", c.favouriteDeck);
    Configure(0.5f, c.items);
    // Configure has already announced a deck boost of 5, so the case's own value is written over
    // it and announced again.
    operations->variables[WinOfferManager::Experiment]["DeckFavoriteProbabilityBoost"] = c.deckBoost;
    ExperimentsArrive();
    // The draw is random, so one correct result proves little. With a wrong weight of 7 against 9,
    // twenty draws in a row would still all give B only about once in 100,000 runs.
    for (int draw = 0; draw < 20; ++draw) {
      const std::optional<WinOfferItemState> item = Offer().GetNextItem("Deck");
      ASSERT_TRUE(item.has_value());
      EXPECT_EQ(item->Key, c.expected);
    }
  }
}

TEST_F(WinOfferTest, WithoutAPrizeToDrawOrWithTheFeatureOffAWinChangesNothing) {
  BuildWinOffer();
  Configure(0.5f, R"({"Items":[]})");
  // Whether the offer shows depends on the feature being on, not on there being a prize to draw:
  // it is true here with an empty list.
  EXPECT_TRUE(Offer().ShouldShowWinOffer());
  Win();
  EXPECT_FALSE(Offer().CurrentItem().has_value());
  EXPECT_EQ(Logged("Win Offer Data Null in Get Next Item"), 1);
  Configure(0.5f, Pool);
  Win();
  // Taken at progress 0.5. A win that still counted would move the stored progress to 1, so equal
  // text afterwards shows that the disabled feature ignored it.
  const std::string stored = Engine::Preferences::GetString(Keys::WinOfferProgress);
  Configure(0.5f, Pool, false);
  EXPECT_FALSE(Offer().ShouldShowWinOffer());
  Win();
  EXPECT_EQ(Engine::Preferences::GetString(Keys::WinOfferProgress), stored);
}

TEST_F(WinOfferTest, TheBackupRunsTheFeatureBeforeAReplyAndKeepsTheSeenCount) {
  BuildWinOffer();
  Configure(1.0f, Pool);
  Offer().IncreaseSeenCount();
  Offer().IncreaseSeenCount();
  // The second reply carries no seen count, so the 2 must survive from the data held before it.
  Configure(1.0f, Pool);
  EXPECT_EQ(Offer().Data()->SeenOfferCount, 2);
  // The next run starts from the backup alone.
  Engine::GameObject::Destroy(board);
  app.Step();
  SolitaireMessenger::ClearRegistrations();
  // With no experiment enabled and no Configure call after the rebuild, the availability, the seen
  // count and the increase of 1.0 a win can come only from what was stored.
  operations->enabled.clear();
  BuildWinOffer();
  EXPECT_TRUE(Offer().IsAvailable());
  EXPECT_EQ(Offer().Data()->SeenOfferCount, 2);
  Win();
  EXPECT_FLOAT_EQ(Offer().CurrentItem()->Progress, 1.0f);
}

// Ready has to come first; without it the ad is still loading and the flow stops at its start, as
// the next test shows.
TEST_F(WinOfferTest, TheDoubleUpGrantsTheUsesAgainAndDoublesTheReportedDurability) {
  Ready();
  BuildWinOffer();
  Configure(1.0f, Pool);
  Win();
  PostCounter doubled(Events::DoubleUpUsed);
  Offer().StartRewardedAdFlow();
  EXPECT_EQ(operations->Count("SendAdWatchClicked double_up:Autumn - -"), 1);
  EXPECT_EQ(operations->Count("SendAdStarted double_up:Autumn - -"), 1);
  Seconds(6.0f);
  EXPECT_EQ(doubled.count, 1);
  EXPECT_TRUE(Offer().CurrentItem()->IsDoubleUpUsed);
  // One line came from the win's grant and the other from the ad's reward, so the reward runs the
  // same grant a second time.
  EXPECT_EQ(Logged("no item Autumn to add durability to"), 2);
  EXPECT_EQ(operations->Count("SendAdRewardGranted double_up:Autumn 1"), 1);
  Offer().SendOfferSeenEvent(true);
  // The seen count is 0 because no prize screen was opened, and the durability is Autumn's 3
  // doubled to 6.
  EXPECT_EQ(operations->Count("SendWinOfferSeenCount 0 Autumn true 6 false"), 1);
}

TEST_F(WinOfferTest, ADoubleUpThatIsNotReadyChangesNothing) {
  BuildWinOffer();
  Configure(1.0f, Pool);
  Win();
  Offer().StartRewardedAdFlow();
  EXPECT_EQ(operations->Count("SendAdNotStarted double_up:Autumn Loading -"), 1);
  EXPECT_FALSE(Offer().CurrentItem()->IsDoubleUpUsed);
}

TEST_F(WinOfferTest, AnIncompletePrizeCountsUpThenATapLeadsToTheEndScreen) {
  BuildWinOffer(true);
  Configure(0.25f, Pool);
  Win();
  Win();  // 0.25 -> 0.5
  // Registered before the request, so an end screen that opened too early would be counted as
  // well.
  PostCounter endScreen(Events::EndGamePanelShow);
  SolitaireMessenger::Broadcast<bool>(Events::WinOfferShow, false);
  EXPECT_TRUE(canvas->IsShown());
  EXPECT_TRUE(progress->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(progress->IsCompleted());
  EXPECT_EQ(progress->CurrentItem(), progress->deckItem.Get());
  // The first tap skips the count-up to its end; the next one closes.
  Seconds(0.5f);
  Tap();
  EXPECT_FLOAT_EQ(progress->CurrentItem()->PercentageValue(), 50.0f);
  EXPECT_EQ(progress->CurrentItem()->percentageText->GetText(), "%50");
  EXPECT_EQ(endScreen.count, 0);
  Tap();
  // The end screen is asked for at the closing tap itself, while the offer's own objects are
  // hidden only within the second that follows.
  EXPECT_EQ(endScreen.count, 1);
  Seconds(1.0f);
  EXPECT_FALSE(progress->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(canvas->IsShown());
}

TEST_F(WinOfferTest, ACompletedPrizeGoesToThePrizeScreenWhoseCloseEndsInTheDailyChallengePopup) {
  BuildWinOffer(true);
  Configure(0.7f, Pool);
  Win();
  Win();  // 0.7 -> 1.4, shown as 100
  PostCounter dailyPopup(Events::DailyChallengeGameWonPopupShow);
  SolitaireMessenger::Broadcast<bool>(Events::WinOfferShow, true);
  EXPECT_TRUE(progress->IsCompleted());
  // The stored progress is 1.4, but the screen's value is capped at 1 so that it never shows more
  // than 100 percent.
  EXPECT_FLOAT_EQ(progress->ShownProgress(), 1.0f);
  Seconds(0.3f);
  Tap();
  EXPECT_FALSE(progress->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(prize->GetGameObject()->ActiveSelf());
  // Reaching the prize screen is what raises the seen count, and the event sent on closing carries
  // that 1.
  EXPECT_EQ(Offer().Data()->SeenOfferCount, 1);
  EXPECT_EQ(prize->durabilityText->GetText(), Engine::Localization::Translate("DCDurability") + ": 3");
  prize->CloseTapped();
  EXPECT_EQ(dailyPopup.count, 1);
  EXPECT_EQ(operations->Count("SendWinOfferSeenCount 1 Autumn false 3"), 1);
}

TEST_F(WinOfferTest, WithoutTheScreensAWinOfferRequestGoesOnToTheEndScreen) {
  BuildWinOffer();
  PostCounter endScreen(Events::EndGamePanelShow);
  SolitaireMessenger::Broadcast<bool>(Events::WinOfferShow, false);
  // Checked without a step in between: the request is passed on within the same broadcast, so a
  // missing canvas does not hold up the end of the game.
  EXPECT_EQ(endScreen.count, 1);
}

}  // namespace

namespace {

// The daily challenge asks the win offer through the ads' seam after a won game.
TEST_F(WinOfferTest, TheSeamAnswersAsTheWinOfferDoes) {
  BuildWinOffer();
  Configure(0.5f, Pool);
  // The manager's own answer is asserted first in each state, and both states are tried, so a seam
  // with a fixed answer would fail.
  ASSERT_TRUE(Offer().ShouldShowWinOffer());
  EXPECT_TRUE(IRewardedAds::WinOfferOpens());
  Configure(0.5f, Pool, false);
  ASSERT_FALSE(Offer().ShouldShowWinOffer());
  EXPECT_FALSE(IRewardedAds::WinOfferOpens());
}

}  // namespace
