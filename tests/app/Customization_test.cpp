// Themed decks and backgrounds in the running game: the real executable against the loopback
// services serving the catalogues and the content bundles, as a player meets them.

#include "tests/app/OffersGameTest.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Loopback::ContentService;
using nlohmann::json;

// Each test drives whole runs of the executable: Serve brings up the services, Run plays a script
// and returns the exit code, and the dumps, preferences and logs are read back afterwards. The
// data folder stays in place between the runs of one test, so a first run can prepare the state
// that a later one is tested on.
class CustomizationGameTest : public OffersGameTest {
 protected:
  const char* FolderPrefix() const override { return "customization-test"; }
};

// Both kinds of damage go through the same steps and must end alike: a clean exit, the player's
// choice untouched, one error line naming deck and bundle, one request, and a stock on the board.
TEST_F(CustomizationGameTest, ADamagedDeckBundleKeepsTheChosenDeckDrawsTheBuiltInOneAndNamesTheBundle) {
  struct Case {
    const char* name;
    ContentService::Damage damage;
  };
  const Case cases[] = {{"truncated", ContentService::Damage::Truncated},
                        {"not an image", ContentService::Damage::NotAnImage}};
  Serve();
  // A first run gives the player the catalogue and the states of the three decks.
  ASSERT_EQ(Run(Settle + Quit), 0) << Read(dir / "err.txt");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.Content().DamageBundle("deck_Royals_Mid", c.damage);
    // The second argument is the number of uses already spent. With 0 the deck still has uses
    // left, so only the damaged bundle can keep its art off the board. The choice is made anew for
    // each case because the run before it has written the preferences.
    ChooseDeck("Royals", 0);
    // Files with this prefix are cleared before each run so that the error line looked for below
    // comes from this case and not from the one before it.
    for (const auto& e : fs::directory_iterator(dir / "data")) {
      // A search with rfind limited to position 0 can match only at the very start, which makes
      // this a prefix test.
      if (e.path().filename().string().rfind("ruzaruvi-", 0) == 0) { fs::remove(e.path()); }
    }
    // The server's count goes on through the whole test, so each case takes the difference around
    // its own run.
    const int before = server.Content().Requests("deck_Royals_Mid.png");
    ASSERT_EQ(Run(Settle + DumpTo("board.json") + Quit), 0) << Read(dir / "err.txt");
    EXPECT_EQ(Prefs()["string"]["DeckCustomizationCurrentDeckKey"], "Royals") << "the choice is kept";
    const std::string logs = Logs();
    // The text searched for stops right after the bundle's name, so whatever follows it on the
    // line may differ between the two kinds of damage.
    EXPECT_NE(logs.find("| E | Deck: the art of Royals cannot be used (bundle deck_Royals_Mid.png"), std::string::npos)
        << logs.substr(0, 2000);
    EXPECT_EQ(server.Content().Requests("deck_Royals_Mid.png") - before, 1) << "one fetch for both who asked";
    // The board is dealt and drawn with the built-in deck.
    EXPECT_TRUE(IsActive(Dump("board.json"), "Board/Stock"));
  }
}

TEST_F(CustomizationGameTest, AtStartEachBundleIsFetchedOnce) {
  Serve();
  ASSERT_EQ(Run(Settle + Quit), 0) << Read(dir / "err.txt");
  ChooseDeck("Royals", 0);
  // Without the cache the next run has to fetch the bundle again. A copy left on disk could
  // otherwise serve the deck and bring the expected single request down to none.
  fs::remove_all(dir / "data" / "cache");
  const int before = server.Content().Requests("deck_Royals_Mid.png");
  ASSERT_EQ(Run(Settle + Quit), 0) << Read(dir / "err.txt");
  EXPECT_EQ(server.Content().Requests("deck_Royals_Mid.png") - before, 1);
  EXPECT_NE(Logs().find("Deck: Selected Deck Themed with Key Royals"), std::string::npos);
}

// Two runs share one player: the first stores states from the shortened catalogues, the second
// meets the full ones and has to notice what was added. The experiments are filled in before each
// Serve, and Serve is called again after they change.
TEST_F(CustomizationGameTest, NewDecksAndBackgroundsOfACatalogueUpdateAreAnnouncedOneNoticeAtATime) {
  // The player's states know two of the three decks and two of the three backgrounds.
  experiments[ContentService::DeckExperiment].variables["decks"] =
      R"({"decks":[{"key":"Royals","isActive":true,"durabilityLimit":3,"initialDurability":3,"unlockLimit":1},)"
      R"({"key":"Ocean","isActive":true,"durabilityLimit":3,"initialDurability":3,"unlockLimit":1}]})";
  const std::string backgrounds = ContentService::BackgroundsCatalogue();
  json fewer = json::parse(backgrounds);
  // Drops the last background, which leaves the one entry that the second run will find new.
  fewer["backgrounds"].erase(fewer["backgrounds"].end() - 1);
  experiments[ContentService::BackgroundExperiment].variables["backgrounds"] = fewer.dump();
  Serve();
  WritePrefs(SeasonedPlayer());
  ASSERT_EQ(Run(Settle + Quit), 0) << Read(dir / "err.txt");
  EXPECT_FALSE(Tracked("deck_customization", "\"kingdom\":\"tooltip\",\"phylum\":\"see\",\"class\":\"new\""))
      << "the first catalogue announces nothing";

  // Replaces the shortened catalogues with the full ones while the preferences of the first run
  // stay on disk.
  experiments = Loopback::GameExperiments::Offers(base);
  Serve();
  // Both notices use the same popup path. The one second pause after the first close gives that
  // popup time to go away, since the second "until active" would otherwise be met at once by the
  // notice just closed.
  ASSERT_EQ(Run(Settle + "until active " + ActionPopup + " 30\nwait 1\n" + DumpTo("first.json") + "tap " + ActionPopup +
                "/Close\nwait 1\nuntil active " + ActionPopup + " 30\nwait 1\n" + DumpTo("second.json") + "tap " +
                ActionPopup + "/Close\nwait 1\n" + DumpTo("after.json") + Quit),
            0)
      << Read(dir / "err.txt");
  // One notice after the other, each naming its kind.
  std::vector<std::string> titles;
  for (const char* name : {"first.json", "second.json"}) {
    const json notice = Dump(name);
    ASSERT_TRUE(IsActive(notice, ActionPopup)) << name;
    EXPECT_FALSE(Text(notice, ActionPopup + "/Text").empty()) << name;
    titles.push_back(Text(notice, ActionPopup + "/Title"));
  }
  // Sorted because the test does not fix which of the two notices comes first, only that each kind
  // appears once.
  std::sort(titles.begin(), titles.end());
  EXPECT_EQ(titles, (std::vector<std::string>{"NEW BACKGROUNDS", "NEW DECKS"}));
  EXPECT_FALSE(IsActive(Dump("after.json"), ActionPopup));
  for (const char* counter : {"deck_customization", "background_customization"}) {
    SCOPED_TRACE(counter);
    EXPECT_TRUE(Tracked(counter, "\"kingdom\":\"tooltip\",\"phylum\":\"see\",\"class\":\"new\""));
    EXPECT_TRUE(Tracked(counter, "\"kingdom\":\"tooltip\",\"phylum\":\"close\",\"class\":\"new\""));
  }
  const json prefs = Prefs();
  // Three decks in the full catalogue less the two already known leave 1, and the same holds for
  // the backgrounds.
  EXPECT_EQ(prefs["int"]["DeckCustomizationNewDecksAvailable"], 1);
  EXPECT_EQ(prefs["int"]["BackgroundCustomizationNewBackgroundsAvailable"], 1);
}

TEST_F(CustomizationGameTest, ADrainedDeckAtAGameStartSwitchesAndShowsTheDrainedNoticeWhoseButtonOpensTheDecks) {
  // No exclusive offer and no interstitial take the game start's turns before the notice.
  experiments["Ruzaruvi_ExclusiveOffer"] = {"control", {}, ""};
  experiments["Ruzaruvi_InterstitialFrequency"] = {
      "Variant1", {{"frequency", R"({"frequency":[{"ad":0,"game":100}]})"}}, ""};
  Serve();
  ASSERT_EQ(Run(Settle + Quit), 0) << Read(dir / "err.txt");
  // Royals starts with 3 uses spent, which is all it has, so the new game started by the "n" key
  // finds it drained.
  ChooseDeck("Royals", 3);
  ASSERT_EQ(Run(Settle + "key n\nuntil active " + ActionPopup + " 30\nwait 1\n" + DumpTo("notice.json") + "tap " +
                ActionPopup + "/Controls/Action\nwait 1.5\n" + DumpTo("screen.json") + Quit),
            0)
      << Read(dir / "err.txt");
  const json notice = Dump("notice.json");
  ASSERT_TRUE(IsActive(notice, ActionPopup));
  EXPECT_FALSE(Text(notice, ActionPopup + "/Text").empty());
  EXPECT_EQ(Prefs()["string"]["DeckCustomizationCurrentDeckKey"], "Ocean") << "the next deck with uses left";
  EXPECT_TRUE(Tracked("deck_customization", "\"kingdom\":\"tooltip\",\"phylum\":\"see\",\"class\":\"drained\""));
  EXPECT_TRUE(Tracked("deck_customization", "\"kingdom\":\"tooltip\",\"phylum\":\"click\",\"class\":\"drained\""));
  // Unlike the two events above, which belong to the notice, this one records the customization
  // screen being viewed, with the notice as the way in.
  EXPECT_TRUE(Tracked("deck_customization", "\"kingdom\":\"view\",\"phylum\":\"tooltip\",\"class\":\"drained\""));
  EXPECT_TRUE(IsActive(Dump("screen.json"), "CustomizationCanvas/Panel"))
      << "the button opens the customization screen";
}

// With a limit of 3 the count runs 1, 2 and then, in the third game, back to 0 as the tooltip type
// moves from 0 to 1. The fourth and fifth games count 1 and 2 again under type 1.
TEST_F(CustomizationGameTest, TheTooltipRotationCountsGamesWithoutAThemedItemOnceBothKindsWereUsed) {
  experiments[ContentService::BackgroundExperiment].variables["consecutiveNotUsedTooltipCount"] = "3";
  Serve();
  json prefs = SeasonedPlayer();
  // Both flags are set by hand because the count is expected only for a player who has used a deck
  // and a background before.
  prefs["int"]["DeckCustomizationEverUsedBefore"] = 1;
  prefs["int"]["BackgroundCustomizationEverUsedBefore"] = 1;
  WritePrefs(prefs);
  // (games in a row without a themed item, tooltip type) after each of five new games.
  const std::vector<std::pair<int, int>> expected = {{1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
  for (std::size_t game = 0; game < expected.size(); ++game) {
    SCOPED_TRACE("game " + std::to_string(game + 1));
    // Every game is a run of its own, so the count and the type have to survive a restart through
    // the preferences.
    ASSERT_EQ(Run(Settle + "key n\n" + Settle + Quit), 0) << Read(dir / "err.txt");
    const json stored = Prefs();
    // The fallback of -1 matches no expected count, so a missing key fails even in the third game,
    // where 0 is expected. The type below falls back to 0, so its key may be absent until the
    // first change.
    EXPECT_EQ(stored["int"].value("CustomizationConsecutiveNotUsedCount", -1), expected[game].first);
    EXPECT_EQ(stored["int"].value("CustomizationConsecutiveTooltipType", 0), expected[game].second);
  }
}

TEST_F(CustomizationGameTest, AFirstDayMissionRewardingADeckNamesOneEvenWhenNoDeckHasAStateYet) {
  auto missions = Loopback::GameExperiments::Missions();
  const json deckBundle = json::parse(R"([{"rewards":[{"type":"Deck","amount":2},{"type":"Background","amount":1}]}])");
  json rewards = json::object();
  // All grades get the same rewards, so the outcome does not depend on which grade a mission is
  // given.
  for (const char* grade : {"D", "C", "B", "A", "S"}) { rewards[grade] = deckBundle; }
  missions["Ruzaruvi_DailyMission_List"].variables["rewards"] = rewards.dump();
  // Assignment by name adds the mission experiments to those already there and replaces any that
  // share a name.
  for (auto& [name, config] : missions) { experiments[name] = config; }
  // A catalogue whose entries are not active yet: the first merge makes no states.
  for (const char* experiment : {ContentService::DeckExperiment, ContentService::BackgroundExperiment}) {
    // A reference, so the edits below change the catalogue that Serve will hand out. The
    // experiment's name is compared through std::string because comparing two char pointers would
    // compare addresses instead of text.
    std::string& catalogue =
        experiments[experiment]
            .variables[experiment == std::string(ContentService::DeckExperiment) ? "decks" : "backgrounds"];
    // The search resumes at the place just replaced. That text now reads false and no longer
    // matches, so the loop moves on and ends after the last entry.
    for (std::size_t at = catalogue.find("\"isActive\":true"); at != std::string::npos;
         at = catalogue.find("\"isActive\":true", at)) {
      // 15 is the length of the searched text: 10 for the quoted name, 1 for the colon and 4 for
      // true.
      catalogue.replace(at, 15, "\"isActive\":false");
    }
  }
  Serve();
  WritePrefs(SeasonedPlayer());
  ASSERT_EQ(Run(Settle + Quit), 0) << Read(dir / "err.txt");
  // The mission list is stored as JSON text inside a string preference, so it takes a second
  // parse.
  const json list = json::parse(Prefs()["string"]["DailyMissionCurrentMissionList"].get<std::string>());
  int named = 0;
  for (const json& mission : list["missions"]) {
    for (const json& reward : mission["dailyMissionRewards"]) {
      if (reward["type"] != "Deck" && reward["type"] != "Background") { continue; }
      // A reward without a key yields an empty name, which then fails the lookup below instead of
      // being passed over.
      const std::string key = reward.value("optionalKey", "");
      const auto& keys = reward["type"] == "Deck" ? ContentService::DeckKeys() : ContentService::BackgroundKeys();
      EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << mission.dump();
      ++named;
    }
  }
  // Guards the loops above, which would pass without checking anything if no mission carried a
  // deck or background reward.
  EXPECT_GT(named, 0);
}

// The screen opened from the settings sheet, the offer wall kept minimised so the rows show.
class CustomizationScreenTest : public CustomizationGameTest {
 protected:
  // Landscape rows start lower: the list is swiped up to the customization rows first.
  static std::string OpenDecks(const std::string& screen) {
    // The size is written as width, an x and height, so "960x540" gives w = 960 and h = 540. It
    // has to be the size the run is started with, since the swipe is worked out from it.
    const int w = std::stoi(screen.substr(0, screen.find('x')));
    const int h = std::stoi(screen.substr(screen.find('x') + 1));
    const std::string x = std::to_string(w / 2);
    // For 960x540 this drags from 480,324 up to 480,180. A portrait window gets no swipe.
    const std::string swipe = w > h ? "drag @" + x + "," + std::to_string(h * 3 / 5) + " @" + x + "," +
                                          std::to_string(h / 3) + " 0.6\nwait 1.5\n"
                                    : "";
    return "tap " + SettingsButton(screen) + "\nwait 1\n" + swipe +
           "tap SettingsCanvas/Content/Container/Viewport/List/DeckCustomization\nwait 1\n";
  }
  // A player of a first run with Ocean drained and the wall minimised.
  void DrainedOcean() {
    // Needs an earlier Run in the same test, because the deck states changed below are the ones
    // that run saved.
    ChooseDeck("Royals", 0);
    json prefs = Prefs();
    json states = json::parse(prefs["string"]["DeckCustomizationProgress"].get<std::string>());
    for (json& state : states["deckStates"]) {
      // A deck counts as drained once its used amount reaches its durability limit.
      if (state["key"] == "Ocean") { state["usedAmount"] = state["durabilityLimit"]; }
    }
    prefs["string"]["DeckCustomizationProgress"] = states.dump();
    prefs["string"]["DeckCustomizationCurrentDeckKey"] = "";
    prefs["int"]["ExclusiveOfferPanelState"] = 0;
    WritePrefs(prefs);
  }
  static inline const std::string List = "CustomizationCanvas/Panel/Viewport/List/";
};

TEST_F(CustomizationScreenTest, ADrainedCardCarriesTheRewardedAdButtonWithItsFacesAndCountsOfVideos) {
  Serve();
  ASSERT_EQ(Run(Settle + Quit), 0) << Read(dir / "err.txt");
  DrainedOcean();
  const std::string watch = List + "Item_Ocean/WatchButton";
  // One run shows both faces of the button: the screen is opened offline and dumped, left with two
  // back keys, then opened again with the network on. The wait for the Watch face allows up to 30
  // for it to appear.
  ASSERT_EQ(Run(Settle + "online off\nwait 1\n" + OpenDecks("540x960") + DumpTo("offline.json") + "online on\n" +
                "key back\nwait 1\nkey back\nwait 1\n" + OpenDecks("540x960") + "until active " + watch +
                "/Watch 30\nwait 0.5\n" + DumpTo("online.json") + "tap " + watch + "/Watch\nwait 1\n" + Quit),
            0)
      << Read(dir / "err.txt");
  const json offline = Dump("offline.json");
  EXPECT_TRUE(IsActive(offline, watch + "/NoConnection")) << "no network: the no-connection face";
  EXPECT_FALSE(IsActive(offline, watch + "/Watch"));
  const json online = Dump("online.json");
  EXPECT_EQ(Text(online, watch + "/Watch/Label"), "0/1") << "watched over needed, nothing else";
  EXPECT_FALSE(IsActive(online, watch + "/NoConnection"));
  EXPECT_NE(Logs().find("| I | Rewarded Ad Watch Button Clicked"), std::string::npos);
}

TEST_F(CustomizationScreenTest, EveryItemHasACardAndTheListEndsWithTheComingSoonCardsInBothOrientations) {
  Serve();
  ASSERT_EQ(Run(Settle + Quit), 0) << Read(dir / "err.txt");
  DrainedOcean();
  Loopback::ServicesReply down;
  down.status = 503;
  server.Script("GET", "/content/catalog.json", down);
  struct Case {
    const char* screen;
    const char* last;  // the card that ends the list
  };
  const Case cases[] = {{"540x960", "ComingSoon"}, {"960x540", "MoreComing"}, {"1280x720", "MoreComing"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    // The content server is down: the themed decks' art cannot arrive, and their cards wait with
    // their loading face.
    std::filesystem::remove_all(dir / "data" / "cache");
    // The same size goes to OpenDecks and to Run, so the scripted swipe fits the window it is
    // played in.
    ASSERT_EQ(Run(Settle + OpenDecks(c.screen) + DumpTo("decks.json") +
                      "tap CustomizationCanvas/Panel/BackgroundsTab\nwait 1\n" + DumpTo("backgrounds.json") + Quit,
                  c.screen),
              0)
        << Read(dir / "err.txt");
    const json decks = Dump("decks.json");
    for (const char* key : {"Royals", "Ocean", "Ember"}) {
      SCOPED_TRACE(key);
      EXPECT_TRUE(IsActive(decks, List + "Item_" + key + "/Loading")) << "shown, waiting for its art";
    }
    EXPECT_TRUE(IsActive(decks, List + c.last));
    const json backgrounds = Dump("backgrounds.json");
    EXPECT_TRUE(IsActive(backgrounds, List + "Item_Meadow"));
    EXPECT_TRUE(IsActive(backgrounds, List + c.last));
    // Every card leaves its buttons room for their captions.
    const json card = Find(backgrounds, List + "Item_Meadow");
    // Stops here if the card was not found, since its rect is read next. Index 2 of a rect is the
    // width and index 3 the height.
    ASSERT_FALSE(card.is_null());
    EXPECT_GE(card["rect"][3].get<double>(), 200.0) << "card height";
    const json view = Find(backgrounds, List + "Item_Meadow/PreviewButton");
    ASSERT_FALSE(view.is_null());
    EXPECT_GE(view["rect"][2].get<double>(), 80.0) << "the View oval holds its word";
    EXPECT_GE(Find(backgrounds, List + "Item_Meadow/UseButton")["rect"][3].get<double>(), 36.0);
  }
}

// The cards take the window's width in columns; a resize that keeps the orientation lays them out again.
TEST_F(CustomizationScreenTest, AResizeThatKeepsTheOrientationLaysTheCardsOutForTheNewWidth) {
  Serve();
  ASSERT_EQ(Run(Settle + Quit), 0) << Read(dir / "err.txt");
  DrainedOcean();
  struct Case {
    const char* screen;
    const char* resize;
    double cardWidth;  // (width - 24) / columns - 12
  };
  // The first window stays landscape: (1920 - 24) / 3 - 12 = 620 with three columns. The second
  // stays portrait: (360 - 24) / 2 - 12 = 156 with two.
  const Case cases[] = {{"960x540", "1920 1080", 620}, {"540x960", "360 480", 156}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    // The resize comes while the screen is open, and the few frames after it let the new layout
    // settle before the dump.
    ASSERT_EQ(Run(Settle + OpenDecks(c.screen) + "resize " + c.resize + "\nframes 4\n" + DumpTo("decks.json") + Quit,
                  c.screen),
              0)
        << Read(dir / "err.txt");
    const json card = Find(Dump("decks.json"), List + "Item_NormalSmall");
    ASSERT_FALSE(card.is_null());
    EXPECT_NEAR(card["rect"][2].get<double>(), c.cardWidth, 1.0);
  }
}

TEST_F(CustomizationScreenTest, ASwipeFromTheLeftEdgeClosesTheScreenAndATouchClosesThePreview) {
  Serve();
  ASSERT_EQ(Run(Settle + Quit), 0) << Read(dir / "err.txt");
  DrainedOcean();
  // The order matters: the preview must be closed before the swipes reach the screen, and the
  // swipe from the edge comes last because it closes the panel. The two swipes differ mainly in
  // their start, x = 200 against x = 40 in a window 540 wide.
  ASSERT_EQ(Run(Settle + OpenDecks("540x960") + "tap CustomizationCanvas/Panel/BackgroundsTab\nwait 1\ntap " + List +
                "Item_Meadow/PreviewButton\nwait 1\n" + DumpTo("preview.json") + "tap @270,480\nwait 0.5\n" +
                DumpTo("touched.json") + "drag @200,600 @520,600 0.2\nwait 0.5\n" + DumpTo("middle.json") +
                "drag @40,600 @400,600 0.2\nwait 0.5\n" + DumpTo("edge.json") + Quit),
            0)
      << Read(dir / "err.txt");
  EXPECT_TRUE(IsActive(Dump("preview.json"), "CustomizationCanvas/BackgroundPreview"));
  EXPECT_FALSE(IsActive(Dump("touched.json"), "CustomizationCanvas/BackgroundPreview"));
  EXPECT_TRUE(IsActive(Dump("middle.json"), "CustomizationCanvas/Panel")) << "a swipe from the middle stays";
  EXPECT_FALSE(IsActive(Dump("edge.json"), "CustomizationCanvas/Panel")) << "a swipe from the edge closes";
}

// The preview fades in before touches close it, and the back key closes the preview alone.
TEST_F(CustomizationScreenTest, ThePreviewIgnoresTouchesWhileItFadesInAndTheBackKeyClosesItAlone) {
  Serve();
  ASSERT_EQ(Run(Settle + Quit), 0) << Read(dir / "err.txt");
  DrainedOcean();
  // There is no wait after the preview button, so the touch that follows two frames later falls
  // within the fade.
  const std::string open = OpenDecks("540x960") + "tap CustomizationCanvas/Panel/BackgroundsTab\nwait 1\ntap " + List +
                           "Item_Meadow/PreviewButton\n";
  // The half second after the early touch gives the preview time to close if it had taken the
  // touch, so finding it still open means the touch was ignored.
  ASSERT_EQ(Run(Settle + open + "frames 2\ntap @270,480\nwait 0.5\n" + DumpTo("early.json") + "key back\nwait 0.5\n" +
                DumpTo("back.json") + Quit),
            0)
      << Read(dir / "err.txt");
  EXPECT_TRUE(IsActive(Dump("early.json"), "CustomizationCanvas/BackgroundPreview"))
      << "a touch while it fades in leaves it open";
  const json back = Dump("back.json");
  EXPECT_FALSE(IsActive(back, "CustomizationCanvas/BackgroundPreview"));
  EXPECT_TRUE(IsActive(back, "CustomizationCanvas/Panel")) << "the back key closed the preview alone";
}

}  // namespace
