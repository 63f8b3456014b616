// The exclusive offers, the win offer and the interstitial pacing in the running game, as a player
// meets them against the loopback services.

#include "tests/app/OffersGameTest.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Plays the built game as a separate headless process and judges it by what the run leaves behind.
// Each test shapes `experiments` where it needs to, calls Serve, writes the player's prefs into
// the data folder, and only then calls Run, which returns once the process has ended. A state that
// exists only in the middle of play therefore has to be captured by a dump command in the script;
// the rest is read afterwards from the prefs, the logs and the tracking records. The helpers here
// supply a nearly finished game and the object paths that the scripts and checks share.
class OffersTest : public OffersGameTest {
 protected:
  const char* FolderPrefix() const override { return "offers-test"; }

  // The saved game one card from its end: the ace... king of every suit home but the king of the
  // last suit, which lies alone on the first tableau.
  void NearlyWon() {
    // Builds on whatever prefs.json already holds, so a test that wants a clean player empties the
    // data folder first. The folder itself must exist, because writing the prefs does not create
    // it.
    json prefs = SeasonedPlayer();
    json foundations = json::array();
    for (int suit = 0; suit < 4; ++suit) {
      json cards = json::array();
      for (int rank = 1; rank <= 13; ++rank) {
        // Cards are numbered suit * 13 + rank, from 1 to 52. The king of suit 3 is 3 * 13 + 13 =
        // 52, so foundation 3 ends at 51 while the other three hold thirteen cards each.
        if (suit * 13 + rank != 52) { cards.push_back(suit * 13 + rank); }
      }
      foundations.push_back({{"foundation", cards}});
    }
    json tableaus = json::array();
    for (int t = 0; t < 7; ++t) {
      tableaus.push_back({{"closeCards", json::array()}, {"openCards", t == 0 ? json::array({52}) : json::array()}});
    }
    // The board is stored as a string inside the prefs, not as nested JSON, hence the inner
    // dump().
    prefs["string"]["ShadowBoardString"] = json{
        {"stock", json::array()},
        {"talon", json::array()},
        {"foundations", foundations},
        {"tableaus", tableaus}}.dump();
    prefs["string"]["GameActionsString"] = R"({"gameActions":[]})";
    prefs["int"]["SeedNumber"] = 77;
    prefs["int"]["BackupSeedNumber"] = -1;
    WritePrefs(prefs);
  }

  static inline const std::string Popup = "ExclusiveOfferCanvas/ExclusiveOfferPopup/PanelParent/Panel";
  // Both ends name cards by number: 52 is dragged from the first tableau onto 51, the top of the
  // last foundation. The path holds only for the board NearlyWon writes.
  static inline const std::string WinLastCard =
      "drag Board/Tableaus/Tableau0/52 Board/Foundations/Foundation3/51 0.3\n";
};

TEST_F(OffersTest, TheSpecialOfferRewardIsReportedWithTheCountOfTheOffersFirstItem) {
  Serve();
  WritePrefs(SeasonedPlayer());
  // The game start's interstitial plays first, over the popup.
  ASSERT_EQ(Run(Settle + "key n\nuntil active " + Popup + "/WatchButton/Watch 30\nwait 8\ntap " + Popup +
                "/WatchButton/Watch\nwait 10\n" + Settle + Quit),
            0)
      << Read(dir / "err.txt");
  // The offer the video went to: the one progress with a watched video.
  const json record = json::parse(Prefs()["string"]["ExclusiveOfferItemProgress"].get<std::string>());
  // Both stay at -1 if no slot has a watched video, and the check on `count` then fails with the
  // whole record printed.
  int count = -1, watched = -1;
  for (const json& slot : record["Progresses"]) {
    // A slot is null when no offer fills it, so that is tested before its fields are read.
    if (!slot.is_null() && slot["WatchedAdCount"].get<int>() > 0) {
      count = slot["Offer"]["Items"][0]["Count"].get<int>();
      watched = slot["WatchedAdCount"].get<int>();
    }
  }
  ASSERT_GT(count, 0) << record.dump();
  // The reported number must be the item's count and not the number of videos watched. If both
  // were 1, say, the check below would pass whichever of them the game sent.
  ASSERT_NE(count, watched) << "the case tells the two apart";
  // Tracked looks for this text as one unbroken piece within a single record, so the fields must
  // stand in exactly this order with nothing between them.
  EXPECT_TRUE(Tracked("ad_monetization",
                      "\"kingdom\":\"rewarded\",\"phylum\":\"reward_granted\",\"class\":\"special_"
                      "offer:pop_up\",\"family\":\"normal\",\"genus\":\"" +
                          std::to_string(count) + "\""))
      << TrackCalls().substr(0, 3000);
}

TEST_F(OffersTest, SettingsOutsideTheirDomainAreRefusedWithALineAndANegativeProgressStepShowsNoWinOffer) {
  struct Case {
    const char* name;
    const char* progress;  // NormalProgressIncrease
    bool shown;
  };
  const Case cases[] = {{"a sound configuration", "0.5", true}, {"a negative progress step", "-0.5", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rebuilt on each turn, so that one case's changed variables cannot reach the next.
    experiments = Loopback::GameExperiments::Offers(base);
    experiments["Ruzaruvi_WinOffer"].variables["NormalProgressIncrease"] = c.progress;
    // The refused case also breaks two unrelated settings, so a single run shows that each is
    // refused with its own line in the log.
    if (!c.shown) {
      experiments["Ruzaruvi_ExclusiveOffer"].variables["IntervalCount"] = "-3";
      experiments["Ruzaruvi_InterstitialFrequency"] = {
          "Variant1", {{"frequency", R"({"frequency":[{"ad":-1,"game":-5}]})"}}, ""};
    }
    Serve();
    // Logs gathers every log in the data folder, so the folder is emptied to keep one case's lines
    // and prefs out of the next case's checks.
    std::filesystem::remove_all(dir / "data");
    std::filesystem::create_directories(dir / "data");
    NearlyWon();
    ASSERT_EQ(Run(Settle + WinLastCard + "wait 3\n" + DumpTo("won.json") + Quit), 0) << Read(dir / "err.txt");
    EXPECT_EQ(IsActive(Dump("won.json"), "WinOfferCanvas/WinOfferProgress"), c.shown);
    const std::string logs = Logs();
    const bool refused =
        logs.find("| E | WinOffer: the configuration is refused: NormalProgressIncrease") != std::string::npos;
    EXPECT_EQ(refused, !c.shown);
    // The remaining checks concern the values that only the negative case has set.
    if (c.shown) { continue; }
    EXPECT_NE(logs.find("| E | ExclusiveOffer: IntervalCount -3 is refused; it stays 1"), std::string::npos);
    EXPECT_NE(logs.find("| E | Interstitial frequency rule of day 0 {\"ad\":-1,\"game\":-5} is refused"),
              std::string::npos);
    // An absent backup reads as an empty string and passes too: what matters is that the refused
    // step was not stored.
    const std::string backup = Prefs()["string"].value("WinOfferBackupData", "");
    EXPECT_EQ(backup.find("-0.5"), std::string::npos) << "a refused configuration is not kept: " << backup;
  }
}

TEST_F(OffersTest, AConfiguredOfferThatCannotRunIsRefusedByNameAndTheOthersStillRun) {
  // Three offers, of which one can run: "never" asks for no videos, "backwards" has one bad item
  // beside a good one, and "hints3" is sound. The good Shuffle item does not save "backwards",
  // since an offer is refused whole.
  experiments["Ruzaruvi_ExclusiveOffer"].variables["OfferData"] =
      R"([{"Id":"never","RequiredAdCount":0,"Duration":900,"Type":0,"Items":[{"Key":"Hint","Count":3}]},)"
      R"({"Id":"backwards","RequiredAdCount":1,"Duration":900,"Type":1,)"
      R"("Items":[{"Key":"Hint","Count":-2},{"Key":"Shuffle","Count":2}]},)"
      R"({"Id":"hints3","RequiredAdCount":2,"Duration":900,"Type":0,"Items":[{"Key":"Hint","Count":3}]}])";
  Serve();
  WritePrefs(SeasonedPlayer());
  ASSERT_EQ(Run(Settle + Quit), 0) << Read(dir / "err.txt");
  const std::string logs = Logs();
  EXPECT_NE(logs.find("| E | ExclusiveOffer: offer \"never\" is refused: RequiredAdCount 0 is below 1"),
            std::string::npos);
  EXPECT_NE(logs.find("| E | ExclusiveOffer: offer \"backwards\" is refused: Count -2 of Hint is below 1"),
            std::string::npos);
  const json record = json::parse(Prefs()["string"]["ExclusiveOfferItemProgress"].get<std::string>());
  // The sound offer stands last in the configuration yet must fill the first slot, so the refused
  // ones may not use up a place.
  ASSERT_FALSE(record["Progresses"][0].is_null());
  EXPECT_EQ(record["Progresses"][0]["Offer"]["Id"], "hints3");
  EXPECT_TRUE(record["Progresses"][1].is_null()) << "no double offer could run";
}

// The offer wall and the popups laid out on the screens a player has.
class OfferScreensTest : public OffersTest {
 protected:
  // Rectangles are x, y, width, height. The comparisons are strict, so parts that merely touch do
  // not overlap: one spanning x 0 to 10 and another starting at x 10 are apart. Both objects must
  // have been found, as a null one has no rectangle.
  static bool Overlap(const json& a, const json& b) {
    const auto& r = a["rect"];
    const auto& q = b["rect"];
    return r[0].get<double>() < q[0].get<double>() + q[2].get<double>() &&
           q[0].get<double>() < r[0].get<double>() + r[2].get<double>() &&
           r[1].get<double>() < q[1].get<double>() + q[3].get<double>() &&
           q[1].get<double>() < r[1].get<double>() + r[3].get<double>();
  }
  static inline const std::string Wall =
      "SettingsCanvas/Content/Container/OfferPanel/WallHolder/ExclusiveOfferSettingsPanel";
};

TEST_F(OfferScreensTest, WithoutTheServerClockTheWallShowsItsAvailableSoonPanel) {
  Loopback::ServicesReply down;
  down.status = 503;
  // Both methods are scripted to fail, so the clock is unavailable however the game asks for it.
  // This has to be in place before Run, because the game is already talking to the services during
  // Settle.
  for (const char* method : {"GET", "POST"}) { server.Script(method, Loopback::TimeService::Path, down); }
  Serve();
  WritePrefs(SeasonedPlayer());
  ASSERT_EQ(Run(Settle + "tap " + SettingsButton("540x960") + "\nwait 2\n" + DumpTo("wall.json") + Quit), 0)
      << Read(dir / "err.txt");
  const json wall = Dump("wall.json");
  EXPECT_TRUE(IsActive(wall, Wall + "/Content/CompletedPanel"));
  EXPECT_FALSE(Text(wall, Wall + "/Content/CompletedPanel/CompletedText").empty());
  EXPECT_FALSE(IsActive(wall, Wall + "/Content/CompletedPanel/Timer"));
  // A notice under the header, not a sheet of empty space above the settings rows.
  const json panel = Find(wall, Wall);
  ASSERT_FALSE(panel.is_null());
  // A fifth of the window's height, here 192 pixels.
  EXPECT_LE(panel["rect"][3].get<double>(), 0.2 * 960) << panel["rect"];
}

TEST_F(OfferScreensTest, TheWallsCardsSwipeAndClosingTheSettingsReportsTheSwipes) {
  Serve();
  WritePrefs(SeasonedPlayer());
  // The settings are closed with the back key before quitting because the swipes are reported on
  // closing; the idle wait then gives the report time to go out.
  ASSERT_EQ(Run(Settle + "tap " + SettingsButton("540x960") + "\nwait 1\nuntil active " + Wall + " 30\nwait 1\n" +
                DumpTo("before.json") + "drag @470,300 @70,300 0.3\nwait 2\n" + DumpTo("after.json") +
                "key back\nwait 2\nuntil idle 30\n" + Quit),
            0)
      << Read(dir / "err.txt");
  // The leftmost card on the wall, in screen pixels.
  const auto firstCardX = [&](const std::string& name) {
    double x = 1e9;
    // Held in a named variable because the loop walks a reference into it, which a temporary would
    // not outlive.
    const json dump = Dump(name);
    for (const json& o : dump["objects"]) {
      // All cards share one path, so Find would give only the first in the dump; the smallest x
      // over all of them is wanted.
      if (o["path"] == Wall + "/Content/OfferList/Cards/OfferCard" && o["active"].get<bool>()) {
        x = std::min(x, o["rect"][0].get<double>());
      }
    }
    return x;
  };
  const double before = firstCardX("before.json");
  const double after = firstCardX("after.json");
  ASSERT_LT(before, 1e9) << "the wall shows its cards";
  // The drag covers 400 pixels to the left, from x 470 to 70, and the leftmost card must have
  // moved by more than half of that.
  EXPECT_LT(after, before - 200) << "a swipe to the left brings the next card in";
  EXPECT_TRUE(Tracked("offer_wall", "\"kingdom\":\"swipe\"")) << TrackCalls().substr(0, 3000);
}

TEST_F(OfferScreensTest, TheWallLeavesTheSettingsRowsInViewAndThePopupsPartsDoNotOverlap) {
  Serve();
  for (const char* screen : {"540x960", "960x540", "1280x720"}) {
    SCOPED_TRACE(screen);
    std::filesystem::remove_all(dir / "data");
    std::filesystem::create_directories(dir / "data");
    WritePrefs(SeasonedPlayer());
    const std::string popup = "ExclusiveOfferCanvas/ExclusiveOfferPopup/PanelParent/Panel";
    // The popup has to be closed and gone before the settings button is tapped. SettingsButton
    // takes the window size because the toolbar's path differs between portrait and landscape.
    ASSERT_EQ(Run(Settle + "key n\nuntil active " + popup + "/WatchButton/Watch 30\nwait 3\n" + DumpTo("popup.json") +
                      "key back\nwait 1\nuntil inactive " + popup + " 30\nwait 1\ntap " + SettingsButton(screen) +
                      "\nwait 1\nuntil active " + Wall + " 30\nwait 1\n" + DumpTo("wall.json") + Quit,
                  screen),
              0)
        << Read(dir / "err.txt");
    const json dump = Dump("popup.json");
    const json close = Find(dump, popup + "/CloseButton");
    const json ribbon = Find(dump, popup + "/Ribbon");
    ASSERT_FALSE(close.is_null());
    ASSERT_FALSE(ribbon.is_null());
    EXPECT_FALSE(Overlap(close, ribbon)) << "the close button keeps off the ribbon";
    const json wall = Find(Dump("wall.json"), Wall);
    ASSERT_FALSE(wall.is_null());
    // The height follows the 'x' in the size: "960x540" gives 540, so the wall may be at most 324
    // pixels tall.
    const int height = std::stoi(std::string(screen).substr(std::string(screen).find('x') + 1));
    EXPECT_LE(wall["rect"][3].get<double>(), 0.6 * height) << "the open wall leaves room for the rows";
  }
}

TEST_F(OfferScreensTest, TheWinOffersProgressScreenStacksItsPartsInsideEveryWindow) {
  Serve();
  NearlyWon();
  struct Case {
    int width, height;
  };
  // Tall, short and wide windows, each turned to from the one before, as a player drags the window's edge.
  const Case cases[] = {{540, 960}, {360, 480}, {960, 540}, {800, 600}, {1920, 1080}, {1280, 960}};
  // One run serves all the windows: the game is won once, and the same progress screen is then
  // resized and dumped under a name of its own for each size.
  std::string script = Settle + WinLastCard + "until active WinOfferCanvas/WinOfferProgress 30\nwait 4\n";
  for (const Case& c : cases) {
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    script += "resize " + std::to_string(c.width) + " " + std::to_string(c.height) + "\nframes 4\n" +
              DumpTo("progress-" + size + ".json");
  }
  ASSERT_EQ(Run(script + Quit), 0) << Read(dir / "err.txt");
  const std::string column = "WinOfferCanvas/WinOfferProgress/Column";
  for (const Case& c : cases) {
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    SCOPED_TRACE(size);
    const json dump = Dump("progress-" + size + ".json");
    // The prize may be a deck or a background. Find returns null when no deck item is active, and
    // the background's path is used instead.
    json item = Find(dump, column + "/DeckProgressItem");
    const std::string itemPath = column + (item.is_null() ? "/BackgroundProgressItem" : "/DeckProgressItem");
    // Top to bottom: the title, the line under it, the prize's ring, its percentage, the prompt.
    const std::vector<json> parts = {Find(dump, column + "/Texts/Congratulations"),
                                     Find(dump, column + "/Texts/Content"), Find(dump, itemPath),
                                     Find(dump, itemPath + "/Percentage"), Find(dump, column + "/Continue")};
    for (std::size_t i = 0; i < parts.size(); ++i) {
      ASSERT_FALSE(parts[i].is_null()) << "part " << i;
      const json& r = parts[i]["rect"];
      // Half a pixel of tolerance on every edge absorbs fractional layout positions.
      EXPECT_GE(r[0].get<double>(), -0.5) << parts[i]["path"];
      EXPECT_GE(r[1].get<double>(), -0.5) << parts[i]["path"];
      EXPECT_LE(r[0].get<double>() + r[2].get<double>(), c.width + 0.5) << parts[i]["path"];
      EXPECT_LE(r[1].get<double>() + r[3].get<double>(), c.height + 0.5) << parts[i]["path"];
      if (i == 0) { continue; }
      const json& above = parts[i - 1]["rect"];
      // Each part must start at or below the bottom of the one before it: if that one is at y 100
      // and 50 tall, this one may start no higher than 149.5.
      EXPECT_LE(above[1].get<double>() + above[3].get<double>(), r[1].get<double>() + 0.5)
          << parts[i - 1]["path"] << " " << above << " runs into " << parts[i]["path"] << " " << r;
    }
  }
}

}  // namespace
