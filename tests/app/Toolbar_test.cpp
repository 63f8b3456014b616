// The toolbar's badges and the panels the main screen holds, in the running game: the real executable,
// offline or against the loopback services with the offers on.

#include "tests/app/GameFolderTest.h"
#include "tools/loopback/GameExperiments.h"
#include "tools/loopback/ServicesServer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class ToolbarGameTest : public GameFolderTest<::testing::Test> {
 protected:
  const char* FolderPrefix() const override { return "toolbar-test"; }

  int Run(const std::string& script, const std::string& options = "") {
    std::ofstream(dir / "script.txt") << script;
    std::string cmd = std::string(RUZARUVI_BINARY_DIR) + "/ruzaruvi --headless --screen 540x960 " + options +
                      " --data-dir " + (dir / "data").string() + " --script " + (dir / "script.txt").string() + " >" +
                      (dir / "out.txt").string() + " 2>" + (dir / "err.txt").string();
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string DumpTo(const std::string& name) const { return "dump " + (dir / name).string() + "\n"; }
  json Dump(const std::string& name) const { return json::parse(Read(dir / name)); }
  json Prefs() const { return json::parse(Read(dir / "data" / "prefs.json")); }

  static const json* Find(const json& dump, const std::string& path) {
    for (const auto& o : dump["objects"]) {
      if (o["path"] == path) { return &o; }
    }
    return nullptr;
  }

  // Whether an active object shows the text.
  static bool Shows(const json& dump, const std::string& text) {
    for (const auto& o : dump["objects"]) {
      if (o["active"].get<bool>() && o.value("text", "") == text) { return true; }
    }
    return false;
  }

  static inline const std::string Buttons = "ScreenCanvas/Toolbar/Buttons/";
};

// The badges show the supplies from the first frame, and the first launch stores the starting amounts.
TEST_F(ToolbarGameTest, AFreshInstallShowsAndStoresTheStartingAidCounts) {
  // The first frame the game scene shows its toolbar.
  ASSERT_EQ(Run("until active " + Buttons + "Hint/Icon/Badge 20\n" + DumpTo("start.json") + "quit\n"), 0)
      << Read(dir / "err.txt");
  const json start = Dump("start.json");
  for (const char* aid : {"Hint", "Shuffle"}) {
    SCOPED_TRACE(aid);
    const json* count = Find(start, Buttons + aid + "/Icon/Badge/Count");
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE((*count)["active"].get<bool>());
    EXPECT_EQ((*count)["text"], "3");
    const json* increase = Find(start, Buttons + aid + "/Icon/Badge/Increase");
    ASSERT_NE(increase, nullptr);
    EXPECT_FALSE((*increase)["active"].get<bool>());
  }
  const json prefs = Prefs();
  EXPECT_EQ(prefs["int"]["HintRemainingAmount"], 3);
  EXPECT_EQ(prefs["int"]["ShuffleRemainingAmount"], 3);
}

// The best-scores panel sits under the scoreboard's three lines, its markers read "Best" and stay
// hidden while nothing has earned them.
TEST_F(ToolbarGameTest, TheBestScoresPanelHoldsThreeHiddenMarkers) {
  ASSERT_EQ(
      Run("until active ScreenCanvas/SafeArea/Scoreboard/BestScores 20\nframes 2\n" + DumpTo("start.json") + "quit\n"),
      0)
      << Read(dir / "err.txt");
  const json start = Dump("start.json");
  for (const char* marker : {"BestTime", "BestScore", "BestMoves"}) {
    SCOPED_TRACE(marker);
    const std::string path = std::string("ScreenCanvas/SafeArea/Scoreboard/BestScores/") + marker;
    const json* o = Find(start, path);
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE((*o)["active"].get<bool>());
    const json* indicator = Find(start, path + "/Indicator");
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ((*indicator)["text"], "Best");
  }
}

class OffersGameTest : public ToolbarGameTest {
 protected:
  void SetUp() override {
    ToolbarGameTest::SetUp();
    ASSERT_TRUE(server.Start());
    const std::string base = server.BaseUrl();
    for (auto& [name, config] : Loopback::GameExperiments::Offers(base.substr(0, base.size() - 1))) {
      server.SetExperiment(name, config);
    }
    fs::create_directories(dir / "data");
    // A player who has seen the first-time notices of the daily screen.
    std::ofstream(dir / "data" / "prefs.json")
        << R"({"int":{"CustomizationFirstTimePopUpShowed":1,"DailyMissionFirstTimePopUpShowed":1}})";
  }
  void TearDown() override {
    server.Stop();
    ToolbarGameTest::TearDown();
  }
  std::string Services() const {
    const std::string base = server.BaseUrl();
    return "--set services.base=" + base + " --set game.webAddress=" + base;
  }
  // Until the services have answered the game's start (the offers need the server time and the
  // experiments).
  static std::string Answered() { return "wait 5\nuntil idle 60\nwait 1\nuntil idle 60\n"; }
  static Loopback::ServicesServer::Options GameOptions() {
    Loopback::ServicesServer::Options options;
    options.appId = "7318642";  // the game's own, from its settings
    return options;
  }
  Loopback::ServicesServer server{GameOptions()};
};

// Opening the settings screen while offers run starts the exclusive-offer tutorial on its offer panel,
// once; it is stored as shown before its first step.
TEST_F(OffersGameTest, OpeningSettingsStartsTheExclusiveOfferTutorialOnce) {
  ASSERT_EQ(Run(Answered() + "tap " + Buttons + "Settings\nwait 1\n" + DumpTo("tutorial.json") + "quit\n", Services()),
            0)
      << Read(dir / "err.txt");
  EXPECT_TRUE(Shows(Dump("tutorial.json"), "Swipe to see all the exclusive offers."))
      << "the swipe step's explanation shows";
  EXPECT_EQ(Prefs()["int"]["ExclusiveOfferDidTutorialShown"], 1);

  // The next launch opens the settings screen without it.
  ASSERT_EQ(Run(Answered() + "tap " + Buttons + "Settings\nwait 1\n" + DumpTo("again.json") + "quit\n", Services()), 0)
      << Read(dir / "err.txt");
  EXPECT_FALSE(Shows(Dump("again.json"), "Swipe to see all the exclusive offers."));
}

}  // namespace
