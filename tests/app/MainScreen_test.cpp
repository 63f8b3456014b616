/*
 * Runs the game's executable headless with a written script and judges it by what it leaves
 * behind: scene dumps, a screenshot, the preferences, the file log and the exit code. A test
 * builds its script from waits, taps and dump commands, passes it to Run, then reads the dumps as
 * maps from object path to JSON. Runs within one test share the data folder, so saved preferences
 * and logs carry over unless the test clears it. The tests cover the start, the toolbar and
 * scoreboard, resizing, the new-game menu, the settings sheet, the offer wall and a hint cut short
 * by quitting.
 */
#include "engine/render/PngFile.h"

#include "tests/app/GameFolderTest.h"
#include "tools/loopback/GameExperiments.h"
#include "tools/loopback/ServicesServer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Starts the real executable on a data folder of its own and reads what its scripts leave behind.
class MainScreenTest : public GameFolderTest<::testing::Test> {
 protected:
  const char* FolderPrefix() const override { return "main-screen-test"; }
  void SetUp() override {
    GameFolderTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be checked
    // here before dir is used.
    if (this->HasFatalFailure()) return;
    fs::create_directories(dir / "data");
  }

  // Returns the game's exit code, or -1 when the process did not exit normally, for example when a
  // signal ended it. The options reach the shell unquoted and are split at spaces, so one string
  // can hold several of them.
  int Run(const std::string& script, const std::string& options = {}) {
    // The temporary stream closes at the end of this statement, so the script is fully on disk
    // before the game starts. A later Run overwrites it, along with out.txt and err.txt.
    std::ofstream(dir / "script.txt") << script;
    std::string cmd = std::string(RUZARUVI_BINARY_DIR) + "/ruzaruvi --headless " + options + " --data-dir " +
                      (dir / "data").string() + " --script " + (dir / "script.txt").string() + " >" +
                      (dir / "out.txt").string() + " 2>" + (dir / "err.txt").string();
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Path(const char* name) { return (dir / name).string(); }
  // Objects of a dump by path.
  std::map<std::string, json> Dump(const char* name) {
    std::map<std::string, json> out;
    json doc = json::parse(Read(dir / name));
    // If several objects share a path, the last one in the dump wins.
    for (const auto& o : doc["objects"]) { out[o["path"]] = o; }
    return out;
  }
  // Joins the game's log files in the data folder, including those of earlier runs. Directory
  // order is unspecified, so callers may search the text for a line but not rely on the order of
  // lines from different files.
  std::string Logs() {
    std::string all;
    for (const auto& e : fs::directory_iterator(dir / "data")) {
      if (e.path().filename().string().rfind("ruzaruvi-", 0) == 0) { all += Read(e.path()); }
    }
    return all;
  }
  // The rectangles of a tableau's cards, bottom card first.
  static std::vector<json> PileRects(const std::map<std::string, json>& objects, int tableau) {
    const std::string pile = "Board/Tableaus/Tableau" + std::to_string(tableau) + "/";
    std::vector<std::pair<float, json>> cards;
    for (const auto& [path, o] : objects) {
      // Keeps the direct children of the pile: a further slash after the prefix means a part
      // inside a card, such as Tableau3/12/Face.
      if (path.rfind(pile, 0) != 0 || path.find('/', pile.size()) != std::string::npos || !o.contains("rect")) {
        continue;
      }
      if (path.substr(pile.size()) == "Background") { continue; }
      cards.emplace_back(o["rect"][1].get<float>(), o["rect"]);
    }
    // Sorts by the top edge, as the map is ordered by path and not by place in the pile. The
    // bottom card has the smallest value because each card laid on it starts further down the
    // screen.
    std::sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<json> out;
    for (auto& c : cards) { out.push_back(c.second); }
    return out;
  }
  // Compares x, y, width and height, allowing one unit for rounding.
  static void ExpectSameRect(const json& actual, const json& expected) {
    for (int i = 0; i < 4; ++i) { EXPECT_NEAR(actual[i].get<float>(), expected[i].get<float>(), 1.0f) << "side " << i; }
  }
  // The same path serves a script's tap and the lookup in a dump.
  static std::string Button(const char* name) { return std::string("ScreenCanvas/Toolbar/Buttons/") + name; }
  static inline const std::string Menu = "ScreenCanvas/NewGameMenu/Container/Panel/";
};

TEST_F(MainScreenTest, TheSplashStaysItsSecondThenTheGameScreenShowsWithItsFileLog) {
  // The dumps are taken 0.5 and 1.2 seconds into the run, one on each side of the moment the
  // splash gives way.
  ASSERT_EQ(Run("wait 0.5\ndump " + Path("boot.json") + "\nwait 0.7\ndump " + Path("game.json") + "\nquit\n"), 0)
      << Read(dir / "err.txt");
  auto boot = Dump("boot.json");
  EXPECT_TRUE(boot.count("Splash/Picture"));
  EXPECT_TRUE(boot.at("Splash").at("active").get<bool>());
  // The game's screen must not exist yet, not merely be hidden.
  EXPECT_FALSE(boot.count("ScreenCanvas"));
  auto game = Dump("game.json");
  EXPECT_FALSE(game.count("Splash"));
  // Unlike the splash, the cover stays in the scene and is only switched off, so it is looked up
  // with at().
  EXPECT_FALSE(game.at("LoadingScreen").at("active").get<bool>()) << "the start cover has lifted";
  std::string logs = Logs();
  for (const char* line : {"| I | Application did start", "| I | Time since startup: ", "| I | New Game: ",
                           "| I | Orientation: Portrait", "| I | Application did quit"}) {
    EXPECT_NE(logs.find(line), std::string::npos) << line << "\n" << logs;
  }
  // The terminal shows only warnings and errors; the info lines go to the file log alone.
  std::string terminal = Read(dir / "out.txt") + Read(dir / "err.txt");
  for (const char* line : {"[info]", "Orientation: Portrait", "Application did start"}) {
    EXPECT_EQ(terminal.find(line), std::string::npos) << line << "\n" << terminal;
  }
}

TEST_F(MainScreenTest, ToolbarAndScoreboardSitAtTheEdgesInBothOrientations) {
  struct Case {
    const char* screen;
    float w, h;
  };
  constexpr Case cases[] = {{"540x960", 540, 960}, {"960x540", 960, 540}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    // The wait takes the run past the splash before anything is measured.
    ASSERT_EQ(Run("wait 1.5\ndump " + Path("dump.json") + "\nscreenshot " + Path("shot.png") + "\nquit\n",
                  std::string("--screen ") + c.screen),
              0)
        << Read(dir / "err.txt");
    auto objects = Dump("dump.json");
    json bar = objects.at("ScreenCanvas/Toolbar")["rect"];
    EXPECT_FLOAT_EQ(bar[0].get<float>(), 0);
    EXPECT_FLOAT_EQ(bar[2].get<float>(), c.w);
    // A rectangle is x, y, width and height with y counted down from the top, so y plus height is
    // the bottom edge: 960 in portrait, 540 in landscape.
    EXPECT_NEAR(bar[1].get<float>() + bar[3].get<float>(), c.h, 0.5f) << "on the bottom edge";
    json score = objects.at("ScreenCanvas/SafeArea/Scoreboard")["rect"];
    EXPECT_NEAR(score[1].get<float>(), 0, 0.5f) << "on the top edge";
    EXPECT_EQ(objects.at("ScreenCanvas/SafeArea/Scoreboard/Time")["text"], "Time 00:00");
    EXPECT_EQ(objects.at("ScreenCanvas/SafeArea/Scoreboard/Score")["text"], "Score: 0");
    EXPECT_EQ(objects.at("ScreenCanvas/SafeArea/Scoreboard/Moves")["text"], "Moves: 0");
    // Starts below zero so that a first button flush with the left edge still passes the strict
    // comparison.
    float x = -1;
    for (const char* name : {"Settings", "Play", "Daily", "Hint", "Shuffle", "Undo"}) {
      SCOPED_TRACE(name);
      const json& button = objects.at(Button(name));
      EXPECT_TRUE(button["interactable"].get<bool>());
      EXPECT_GT(button["rect"][0].get<float>(), x) << "left to right";
      x = button["rect"][0].get<float>();
      // The object's name and its caption are the same word, so one list checks both.
      EXPECT_EQ(objects.at(Button(name) + "/Caption")["text"], name);
    }
    // The picture: a dark toolbar at the bottom, the green table above it.
    std::string error;
    auto shot = Engine::Render::PngFile::Load(Path("shot.png"), &error);
    ASSERT_TRUE(shot) << error;
    ASSERT_EQ(shot->Width(), static_cast<int>(c.w));
    // Samples four pixels above the bottom edge, inside the toolbar.
    uint32_t toolbar = shot->Pixel(static_cast<int>(c.w) / 2 + 3, static_cast<int>(c.h) - 4);
    // Samples at 70% of the height, which is row 672 of 960 or row 378 of 540, above the toolbar.
    uint32_t table = shot->Pixel(static_cast<int>(c.w) / 2, static_cast<int>(c.h * 0.7f));
    // Green is read from bits 8 to 15 of the pixel and red from bits 16 to 23.
    auto green = [](uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); };
    auto red = [](uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); };
    EXPECT_LT(green(toolbar), 60);
    EXPECT_GT(green(table), 80);
    // Brightness alone would let a grey or white table pass; the margin over red makes sure it is
    // green.
    EXPECT_GT(green(table), red(table) + 30);
  }
}

// A live resize that keeps the orientation lays the screens out as a fresh start at the new size would:
// the toolbar, the scoreboard, the board's cards, the (closed) settings sheet and the tutorials' overlay.
TEST_F(MainScreenTest, AResizeWithinTheOrientationLaysOutAsAFreshStartAtTheNewSize) {
  struct Case {
    const char* from;
    int w, h;
  };
  constexpr Case cases[] = {{"540x960", 1080, 1920}, {"1920x1080", 1280, 720}, {"1080x1920", 540, 960}};
  // The tutorials' overlay stands for the full-screen canvases that no screen tells of a resize.
  const std::vector<std::string> paths = {"ScreenCanvas/Toolbar", "ScreenCanvas/SafeArea/Scoreboard",
                                          "ScreenCanvas/Toolbar/Buttons/Settings", "SettingsCanvas/Content/Toolbar",
                                          "TutorialCanvas/TouchCatcher"};
  for (const Case& c : cases) {
    const std::string to = std::to_string(c.w) + "x" + std::to_string(c.h);
    SCOPED_TRACE(std::string(c.from) + " -> " + to);
    // The reference: a run that has the target size from its start.
    ASSERT_EQ(Run("wait 3\ndump " + Path("fresh.json") + "\nquit\n", "--screen " + to), 0) << Read(dir / "err.txt");
    auto fresh = Dump("fresh.json");
    // Clears what the reference run saved, so the resized run starts from an empty data folder.
    fs::remove_all(dir / "data");
    fs::create_directories(dir / "data");
    // Starts at the old size, waits as long as the reference did, then resizes and gives the
    // layout three frames to follow.
    ASSERT_EQ(Run("wait 3\nresize " + std::to_string(c.w) + " " + std::to_string(c.h) + "\nframes 3\ndump " +
                      Path("resized.json") + "\nquit\n",
                  std::string("--screen ") + c.from),
              0)
        << Read(dir / "err.txt");
    auto resized = Dump("resized.json");
    for (const std::string& path : paths) {
      SCOPED_TRACE(path);
      ASSERT_TRUE(fresh.at(path).contains("rect"));
      // Stops here if the object is gone, before at() would throw on it.
      ASSERT_TRUE(resized.count(path));
      ExpectSameRect(resized.at(path)["rect"], fresh.at(path)["rect"]);
    }
    // The deals differ between the runs, so the cards are compared by their place in each pile.
    for (int t = 0; t < 7; ++t) {
      SCOPED_TRACE("tableau " + std::to_string(t));
      auto a = PileRects(fresh, t), b = PileRects(resized, t);
      // A fresh deal puts t + 1 cards on tableau t, from one on the first to seven on the last.
      // Checking the count first also keeps the index loop below within both lists.
      ASSERT_EQ(a.size(), static_cast<size_t>(t + 1));
      ASSERT_EQ(b.size(), a.size());
      // Index i is the same place in both piles, whichever card lies there.
      for (size_t i = 0; i < a.size(); ++i) { ExpectSameRect(b[i], a[i]); }
    }
  }
}

TEST_F(MainScreenTest, TheToolbarUndoesAndDealsThroughTheSameRoutesAsTheKeys) {
  // A draw from the stock is one move; the toolbar's Undo takes it back.
  ASSERT_EQ(Run("wait 1.5\ntap #Stock\nwait 0.5\ndump " + Path("moved.json") + "\ntap " + Button("Undo") +
                "\nwait 0.5\ndump " + Path("undone.json") + "\ntap " + Button("Play") + "\nwait 0.5\ndump " +
                Path("menu.json") + "\ntap " + Menu + "NewGame\nframes 2\ndump " + Path("dealing.json") +
                "\nwait 3\ndump " + Path("dealt.json") + "\nquit\n"),
            0)
      << Read(dir / "err.txt");
  EXPECT_EQ(Dump("moved.json").at("ScreenCanvas/SafeArea/Scoreboard/Moves")["text"], "Moves: 1");
  // The counter goes from 1 to 2 rather than back to 0.
  EXPECT_EQ(Dump("undone.json").at("ScreenCanvas/SafeArea/Scoreboard/Moves")["text"], "Moves: 2")
      << "an undo counts as a move";
  // Play opens the new-game menu: its three entries under the terms notice of a first run.
  auto menu = Dump("menu.json");
  for (auto [entry, text] : {std::pair{"NewGame", "New Game"}, {"Replay", "Replay"}}) {
    SCOPED_TRACE(entry);
    EXPECT_TRUE(menu.at(Menu + entry)["active"].get<bool>());
    EXPECT_EQ(menu.at(Menu + entry + "/Text")["text"], text);
  }
  EXPECT_TRUE(menu.at(Menu + "EasyToWin")["active"].get<bool>());
  EXPECT_TRUE(menu.at(Menu + "TermsNotice")["active"].get<bool>());
  EXPECT_FALSE(menu.at(Menu + "AdConsentNotice")["active"].get<bool>()) << "no consent is asked offline";
  // Two frames after the tap the cards are still being dealt, which is the only time the buttons
  // can be seen switched off.
  auto dealing = Dump("dealing.json");
  EXPECT_FALSE(dealing.at("ScreenCanvas/NewGameMenu/Container/Panel/TermsNotice")["active"].get<bool>())
      << "starting a game from the menu accepted the terms";
  for (const char* name : {"Play", "Daily", "Hint", "Shuffle", "Undo"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(dealing.at(Button(name))["interactable"].get<bool>()) << "off while the deal runs";
  }
  // Settings is left out of the list above because it stays usable during the deal.
  EXPECT_TRUE(dealing.at(Button("Settings"))["interactable"].get<bool>());
  auto dealt = Dump("dealt.json");
  EXPECT_TRUE(dealt.at(Button("Undo"))["interactable"].get<bool>());
  // The two moves counted before are gone, so this is a new game and not the old one continued.
  EXPECT_EQ(dealt.at("ScreenCanvas/SafeArea/Scoreboard/Moves")["text"], "Moves: 0");
  std::string logs = Logs();
  EXPECT_NE(logs.find("| I | Undo Tapped"), std::string::npos);
  EXPECT_NE(logs.find("| I | New Game Tapped"), std::string::npos);
}

TEST_F(MainScreenTest, EveryToolbarButtonAnswersEvenWhereItsScreenIsStillToCome) {
  // Settings slides its sheet in over the game; the back key slides it out again.
  std::string script = "wait 1.2\ntap " + Button("Settings") + "\nwait 0.5\ndump " + Path("settings.json") +
                       "\nkey back\nwait 0.5\ndump " + Path("closed.json") + "\n";
  // These taps come after the sheet has closed, as it would otherwise cover the toolbar. Daily has
  // no log line checked below; for it the run only has to end with exit code 0.
  for (const char* name : {"Daily", "Hint", "Shuffle"}) { script += "tap " + Button(name) + "\nframes 2\n"; }
  ASSERT_EQ(Run(script + "quit\n"), 0) << Read(dir / "err.txt");
  // The sheet slides sideways, so its left edge tells its state: 0 when open, beyond 500 when
  // closed.
  EXPECT_NEAR(Dump("settings.json").at("SettingsCanvas/Content")["rect"][0].get<float>(), 0, 0.5f);
  EXPECT_EQ(Dump("settings.json").at("SettingsCanvas/Content/Toolbar/Title")["text"], "Settings");
  EXPECT_GT(Dump("closed.json").at("SettingsCanvas/Content")["rect"][0].get<float>(), 500) << "off to the right";
  std::string logs = Logs();
  for (const char* line : {"| I | Settings Tapped", "| I | Hint Tapped", "| I | Shuffle Tapped"}) {
    EXPECT_NE(logs.find(line), std::string::npos) << line;
  }
}

TEST_F(MainScreenTest, TheSettingsSheetsSwitchesReachTheGameAndAreKept) {
  const std::string list = "SettingsCanvas/Content/Container/Viewport/List/";
  std::string script = "wait 1.2\ndump " + Path("before.json") + "\ntap " + Button("Settings") + "\nwait 0.5\n";
  // Each tap flips a switch away from its starting state, and the last picks the Off segment. The
  // checks below therefore depend on the defaults of an empty data folder.
  for (const char* row : {"Draw3Card", "RightHand", "ShowScoreboard", "Animations/Segments/Off"}) {
    script += "tap " + list + row + "\n";
  }
  // The sheet is closed before the dump, so the second dump shows the board and scoreboard in the
  // same situation as the first.
  script += "key back\nwait 0.5\ndump " + Path("after.json") + "\nquit\n";
  ASSERT_EQ(Run(script), 0) << Read(dir / "err.txt");
  auto before = Dump("before.json");
  auto after = Dump("after.json");
  EXPECT_GT(before.at("Board/Stock")["rect"][0].get<float>(), 270) << "right-handed: the stock on the right";
  EXPECT_LT(after.at("Board/Stock")["rect"][0].get<float>(), 270) << "left-handed: the stock on the left";
  EXPECT_GT(before.at("ScreenCanvas/SafeArea/Scoreboard")["rect"][2].get<float>(), 0);
  // A hidden scoreboard is still in the dump; it is recognised by a width of 0.
  EXPECT_EQ(after.at("ScreenCanvas/SafeArea/Scoreboard")["rect"][2].get<float>(), 0) << "the scoreboard is hidden";
  // Read after the run has ended, so this is what a next launch would find.
  json prefs = json::parse(Read(dir / "data" / "prefs.json"));
  EXPECT_EQ(prefs["string"]["Settings"], "1111000") << "draw three, left hand, no scoreboard, no animations";
  std::string logs = Logs();
  for (const char* line : {"| I | Draw 3 Card Toggle Tapped", "| I | Right Hand Toggle Tapped",
                           "| I | Time/Score/Move Toggle Tapped", "| I | Animations Segment Value Changed: 2"}) {
    EXPECT_NE(logs.find(line), std::string::npos) << line;
  }
}

TEST_F(MainScreenTest, WithOffersTheWallTopsTheSettingsListAndTheRowsBelowItStillTakeTaps) {
  Loopback::ServicesServer::Options options;
  options.appId = "7318642";  // the game's own, from its settings
  Loopback::ServicesServer server(options);
  ASSERT_TRUE(server.Start());
  // Cuts the last character off the server's address; the result is the base for the offers and
  // for both settings passed to the game.
  const std::string base = server.BaseUrl().substr(0, server.BaseUrl().size() - 1);
  // The offers must be in place before Run, because the game asks for them while the script plays.
  for (auto& [name, config] : Loopback::GameExperiments::Offers(base)) { server.SetExperiment(name, config); }
  // A player who has seen the first-time notices and the offer wall's tutorial.
  std::ofstream(dir / "data" / "prefs.json")
      << R"({"int":{"CustomizationFirstTimePopUpShowed":1,)"
         R"("DailyMissionFirstTimePopUpShowed":1,"ExclusiveOfferDidTutorialShown":1}})";
  const std::string list = "SettingsCanvas/Content/Container/Viewport/List/";
  const std::string wall = "SettingsCanvas/Content/Container/OfferPanel/WallHolder/ExclusiveOfferSettingsPanel";
  // The exit code is kept rather than asserted on the spot, because a failed ASSERT would return
  // before the server is stopped.
  const int rc = Run("wait 3\ntap " + Button("Settings") + "\nwait 1\ndump " + Path("open.json") + "\ntap " + list +
                         "RightHand\nkey back\nwait 0.5\nquit\n",
                     "--set services.base=" + base + " --set game.webAddress=" + base);
  server.Stop();
  ASSERT_EQ(rc, 0) << Read(dir / "err.txt");
  auto open = Dump("open.json");
  ASSERT_TRUE(open.at(wall)["active"].get<bool>()) << "the offers are on";
  const json& wallRect = open.at(wall)["rect"];
  // Top plus height gives the wall's bottom edge, which the rows are measured against.
  const float wallBottom = wallRect[1].get<float>() + wallRect[3].get<float>();
  EXPECT_GT(wallRect[3].get<float>(), 100) << "the wall is open at its full height";
  for (const char* row : {"Draw3Card", "RightHand", "ShowScoreboard"}) {
    SCOPED_TRACE(row);
    // Half a unit of overlap is allowed for rounding.
    EXPECT_GE(open.at(list + row)["rect"][1].get<float>(), wallBottom - 0.5f) << "the row starts below the wall";
  }
  // The position alone does not show that a row can be used; the log line proves that the tap got
  // through to it.
  EXPECT_NE(Logs().find("| I | Right Hand Toggle Tapped"), std::string::npos);
}

TEST_F(MainScreenTest, AHintFliesItsCardAndQuittingMidFlightEndsCleanly) {
  // Quit while the hint's flying copy is in the air: the scene tears the copy down before its
  // coordinator, which must not touch it afterwards.
  ASSERT_EQ(Run("wait 1.2\ntap " + Button("Hint") + "\nwait 0.45\ndump " + Path("hint.json") + "\nquit\n"), 0)
      << Read(dir / "err.txt");
  bool toast = false, clone = false;
  // Goes through the raw list instead of Dump, so objects that share a path are all seen.
  const json doc = json::parse(Read(dir / "hint.json"));
  for (const json& o : doc["objects"]) {
    const std::string path = o["path"];
    // Objects without a text count as empty. Only the start is compared, since the number of hints
    // depends on the deal.
    toast |= path == "ScreenCanvas/SafeArea/Toast/Text" && o.value("text", "").rfind("Hint 1 of", 0) == 0;
    clone |= path == "HintClone" && o["active"].get<bool>();
  }
  EXPECT_TRUE(toast) << "the toast numbers the hint";
  EXPECT_TRUE(clone) << "the card's copy is in flight";
}

}  // namespace
