// The daily missions in the running game: the real executable against the loopback services, whose
// clock the test sets, so the mission day is the server's and nothing waits on the wall clock.

#include "tests/app/GameFolderTest.h"
#include "tools/loopback/ContentService.h"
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
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// 2026-03-10 00:00:00 UTC; the game runs in UTC, so the local day is the server's.
constexpr std::int64_t March10 = 1773100800;
constexpr std::int64_t Hour = 3600;

class DailyMissionsGameTest : public GameFolderTest<::testing::Test> {
 protected:
  const char* FolderPrefix() const override { return "missions-test"; }

  void SetUp() override {
    GameFolderTest::SetUp();
    ASSERT_TRUE(server.Start());
    Loopback::GameExperiments::Register(server, Loopback::GameExperiments::Missions());
  }
  void TearDown() override {
    server.Stop();
    GameFolderTest::TearDown();
  }

  int Run(const std::string& script, const std::string& screen = "540x960", const std::string& options = "") {
    std::ofstream(dir / "script.txt") << script;
    const std::string base = server.BaseUrl();
    std::string cmd = "TZ=UTC " + std::string(RUZARUVI_BINARY_DIR) + "/ruzaruvi --headless " + options + " --screen " +
                      screen + " --data-dir " + (dir / "data").string() + " --set services.base=" + base +
                      " --set game.webAddress=" + base + " --script " + (dir / "script.txt").string() + " >" +
                      (dir / "out.txt").string() + " 2>" + (dir / "err.txt").string();
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  json Dump(const std::string& name) const { return json::parse(Read(dir / name)); }
  json Prefs() const { return json::parse(Read(dir / "data" / "prefs.json")); }
  // Where a run puts its screenshots: RUZARUVI_MISSION_SHOTS keeps them for a look, else the test's folder.
  std::string Shot(const std::string& name) const {
    const char* keep = std::getenv("RUZARUVI_MISSION_SHOTS");
    return ((keep && *keep) ? fs::path(keep) : dir) / (name + ".png");
  }
  std::string DumpTo(const std::string& name) const { return "dump " + (dir / name).string() + "\n"; }

  // The active objects at a path, in scene order.
  static std::vector<json> Active(const json& dump, const std::string& path) {
    std::vector<json> found;
    for (const auto& o : dump["objects"]) {
      if (o["path"] == path && o["active"].get<bool>()) { found.push_back(o); }
    }
    return found;
  }
  // The mission rows' texts, top to bottom.
  static std::vector<std::string> Descriptions(const json& dump, const std::string& row = Row) {
    std::vector<std::pair<double, std::string>> rows;
    for (const json& o : Active(dump, row + "/Content/Description")) {
      rows.emplace_back(o["rect"][1].get<double>(), o["text"].get<std::string>());
    }
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> texts;
    for (auto& [y, text] : rows) { texts.push_back(text); }
    return texts;
  }
  static std::string Text(const json& dump, const std::string& path) {
    std::vector<json> found = Active(dump, path);
    return found.empty() ? std::string() : found.front().value("text", "");
  }
  static std::string Centre(const json& o) {
    const auto& r = o["rect"];
    return "@" + std::to_string(static_cast<int>(r[0].get<double>() + r[2].get<double>() / 2)) + "," +
           std::to_string(static_cast<int>(r[1].get<double>() + r[3].get<double>() / 2));
  }

  static inline const std::string Row = "DailyMissionScreen/Panel/Body/List/Content/MissionRow";
  // The button shows once the day's missions are listed.
  static inline const std::string OpenTab =
      "until active DailyMissionButtonCanvas/SafeArea/MissionsButton/Face 30\n"
      "tap DailyMissionButtonCanvas/SafeArea/MissionsButton/Face\nwait 1\n";
  static inline const std::string Banner = "DailyMissionNotifications/SafeArea/CompletedNotification/Panel";
  static inline const std::string HintCount = "ScreenCanvas/Toolbar/Buttons/Hint/Icon/Badge/Count";

  static Loopback::ServicesServer::Options GameOptions() {
    Loopback::ServicesServer::Options options;
    options.appId = "7318642";  // the game's own, from its settings
    return options;
  }
  Loopback::ServicesServer server{GameOptions()};
};

TEST_F(DailyMissionsGameTest, TheListRollsOverAtTheResetHourOfTheServerClock) {
  // First launch at noon: the start missions, whatever the hour.
  server.SetNow(March10 + 12 * Hour);
  ASSERT_EQ(Run("wait 4\n" + OpenTab + DumpTo("first.json") + "quit\n"), 0) << Read(dir / "err.txt");
  EXPECT_EQ(Descriptions(Dump("first.json")),
            (std::vector<std::string>{"Complete 3 missions", "Play 1 game", "Use 1 hint", "Open the daily missions"}));
  EXPECT_EQ(Prefs()["int"]["DailyMissionLastRecordedDayId"], 20260310);
  EXPECT_EQ(Prefs()["string"]["DailyMissionSelectedMissionCodes"], "C,P,H,O");

  json stored = Prefs();
  stored["int"]["ShuffleRemainingAmount"] = 1;
  std::ofstream(dir / "data" / "prefs.json") << stored.dump();
  // Thirty seconds before the next day's reset hour the day is still the 10th; the end-of-day timer
  // builds the 11th's list one second after 05:00.
  server.SetNow(March10 + 24 * Hour + 5 * Hour - 30);
  ASSERT_EQ(Run("wait 4\n" + OpenTab + DumpTo("before.json") + "screenshot " + Shot("missions-countdown") +
                "\nwait 30\n" + DumpTo("after.json") + "screenshot " + Shot("missions-new-day") +
                "\nkey back\nresize 960 540\nwait 1\ntap ScreenCanvas/Toolbar/Buttons/Shuffle\nwait 1.5\nscreenshot " +
                Shot("missions-banner-landscape") + "\nquit\n"),
            0)
      << Read(dir / "err.txt");
  const json before = Dump("before.json");
  EXPECT_EQ(Descriptions(before)[1], "Play 1 game");
  const std::string countdown = Text(before, "DailyMissionScreen/Panel/Body/Countdown/Timer/Text");
  EXPECT_EQ(countdown.rfind("Time left: 0H 0M ", 0), 0u) << countdown;
  const std::vector<std::string> after = Descriptions(Dump("after.json"));
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(after[0], "Complete 3 missions");
  for (const char* old : {"Play 1 game", "Use 1 hint", "Open the daily missions"}) {
    EXPECT_EQ(std::count(after.begin(), after.end(), old), 0) << old;
  }
  const json prefs = Prefs();
  EXPECT_EQ(prefs["int"]["DailyMissionLastRecordedDayId"], 20260311);
  EXPECT_EQ(prefs["int"]["DailyMissionTotalDaysInCurrentDifficultyLevel"], 1);
  // No mission of the new day repeats a code of the day before.
  const std::string codes = prefs["string"]["DailyMissionSelectedMissionCodes"];
  EXPECT_EQ(codes.rfind("C,", 0), 0u) << codes;
  for (const char* old : {",P", ",H", ",O"}) { EXPECT_EQ(codes.find(old), std::string::npos) << codes; }
}

TEST_F(DailyMissionsGameTest, GameEventsAdvanceMissionsCollectingPaysAndASkipVideoReplacesAMission) {
  server.SetNow(March10 + 12 * Hour);
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data" / "prefs.json") << R"({"int":{"HintRemainingAmount":3,"ShuffleRemainingAmount":1}})";
  // Opening the tab counts the "open" mission without a notification; a hint completes "use a hint",
  // whose banner is collected for its hints and shuffle; the complete-all mission's toast follows.
  ASSERT_EQ(Run("wait 4\n" + DumpTo("start.json") + "screenshot " + Shot("missions-button") + "\n" + OpenTab +
                DumpTo("tab.json") + "screenshot " + Shot("missions-tab") +
                "\nkey back\nwait 0.5\ntap ScreenCanvas/Toolbar/Buttons/Hint\nwait 1\n" + DumpTo("banner.json") +
                "screenshot " + Shot("missions-banner") + "\ntap " + Banner + "/CollectButton\nwait 0.7\n" +
                DumpTo("rising.json") + "wait 1.3\n" + DumpTo("collected.json") + "screenshot " +
                Shot("missions-toast") + "\nwait 5\nquit\n"),
            0)
      << Read(dir / "err.txt");
  const json tab = Dump("tab.json");
  EXPECT_EQ(Descriptions(tab).size(), 4u);
  // A list shorter than its view starts right under the countdown.
  std::vector<json> rowRects = Active(tab, Row);
  ASSERT_FALSE(rowRects.empty());
  double top = 1e9;
  for (const json& r : rowRects) { top = std::min(top, r["rect"][1].get<double>()); }
  EXPECT_NEAR(top, Active(tab, "DailyMissionScreen/Panel/Body/List").at(0)["rect"][1].get<double>(), 1.0);
  const json banner = Dump("banner.json");
  EXPECT_EQ(Text(banner, Banner + "/Description"), "Use 1 hint");
  EXPECT_EQ(Text(banner, HintCount), "2");
  // The reward rises from the badges it belongs to ("+ 2" hints, "+ 1" shuffle) while their numbers
  // still show the amounts before it; then they count up.
  const json rising = Dump("rising.json");
  EXPECT_EQ(Text(rising, HintCount), "2");
  EXPECT_EQ(Text(rising, "ScreenCanvas/Toolbar/Buttons/Hint/Icon/Badge/Increase"), "+ 2");
  EXPECT_EQ(Text(rising, "ScreenCanvas/Toolbar/Buttons/Shuffle/Icon/Badge/Increase"), "+ 1");
  const json collected = Dump("collected.json");
  EXPECT_EQ(Text(collected, HintCount), "4");
  EXPECT_EQ(Text(collected, "ScreenCanvas/Toolbar/Buttons/Hint/Icon/Badge/Increase"), "");
  EXPECT_EQ(Prefs()["int"]["HintRemainingAmount"], 4);
  EXPECT_EQ(Prefs()["int"]["ShuffleRemainingAmount"], 2);
  EXPECT_EQ(Text(collected, "DailyMissionNotifications/SafeArea/ProgressNotification/Panel/ProgressText"), "1 / 3");

  // The skip button of "play a game" starts a rewarded video; once it has paid out, another mission
  // takes the row and the complete-all target stays.
  std::vector<json> skips = Active(tab, Row + "/Content/SkipButton/Watch");
  ASSERT_FALSE(skips.empty());
  std::sort(skips.begin(), skips.end(), [](const json& a, const json& b) { return a["rect"][1] < b["rect"][1]; });
  ASSERT_EQ(Run("wait 4\n" + OpenTab + "tap " + Centre(skips.front()) + "\nwait 7\n" + DumpTo("skipped.json") +
                "screenshot " + Shot("missions-skipped") + "\nresize 960 540\nwait 1\nscreenshot " +
                Shot("missions-tab-landscape") + "\nquit\n"),
            0)
      << Read(dir / "err.txt");
  const std::vector<std::string> rows = Descriptions(Dump("skipped.json"));
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0], "Complete 3 missions");
  EXPECT_NE(rows[1], "Play 1 game");
  const std::string codes = Prefs()["string"]["DailyMissionSelectedMissionCodes"];
  EXPECT_EQ(codes.find(",P"), std::string::npos) << codes;
  EXPECT_EQ(codes.rfind("C,", 0), 0u) << codes;
}

TEST_F(DailyMissionsGameTest, TheDailyPanelsMissionsTabListsTodaysMissions) {
  server.SetNow(March10 + 12 * Hour);
  const std::string panel = "DailyChallengeCanvas/SafeArea/DailyTint/DailyPanel/Frame/";
  // The how-to-play pop-up opens once the login and the day's data have come over the network.
  ASSERT_EQ(Run("wait 60\ntap ScreenCanvas/Toolbar/Buttons/Daily\nwait 1\n"
                "tap DailyChallengeCanvas/SafeArea/HowToPlayTint/HowToPlayPopUp/Frame/CloseButton\nwait 1\ntap " +
                panel + "Tabs/MissionsTab\nwait 1\n" + DumpTo("tab.json") + "screenshot " + Shot("daily-missions-tab") +
                "\nquit\n"),
            0)
      << Read(dir / "err.txt");
  const json tab = Dump("tab.json");
  std::vector<std::pair<double, std::string>> rows;
  for (const json& o : Active(tab, panel + "Missions/Body/List/Content/MissionRow/Content/Description")) {
    rows.emplace_back(o["rect"][1].get<double>(), o["text"].get<std::string>());
  }
  std::sort(rows.begin(), rows.end());
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].second, "Complete 3 missions");
  EXPECT_FALSE(Text(tab, panel + "Missions/Body/Countdown/Timer/Text").empty());
}

TEST_F(DailyMissionsGameTest, ADurabilityRewardGoesToAThemedDeckOfTheCatalogue) {
  server.SetNow(March10 + 12 * Hour);
  const std::string base = server.BaseUrl();
  server.SetExperiment(
      Loopback::ContentService::DeckExperiment,
      {"Variant1",
       {{"decks", Loopback::ContentService::DecksCatalogue(3, 1)}, {"endpoint", base.substr(0, base.size() - 1)}},
       ""});
  Loopback::ExperimentConfig lists{"Variant1", {}, ""};
  lists.variables["startMissions"] = Loopback::GameExperiments::MissionTypes({{"H", "UseHint"}});
  const std::string deck = R"([{"rewards":[{"type":"Deck","amount":2}]}])";
  lists.variables["rewards"] = json{
      {"D", json::parse(deck)},
      {"C", json::parse(deck)},
      {"B", json::parse(deck)},
      {"A", json::parse(deck)},
      {"S", json::parse(deck)}}.dump();
  server.SetExperiment("Ruzaruvi_DailyMission_List", lists);
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data" / "prefs.json") << R"({"int":{"HintRemainingAmount":3}})";

  ASSERT_EQ(Run("wait 4\n" + OpenTab + "wait 6\nscreenshot " + Shot("missions-deck-reward") +
                "\nkey back\nwait 0.5\ntap ScreenCanvas/Toolbar/Buttons/Hint\nwait 1\n" + DumpTo("banner.json") +
                "tap " + Banner + "/CollectButton\nwait 6\n" + OpenTab + DumpTo("done.json") + "screenshot " +
                Shot("missions-all-done") + "\nquit\n"),
            0)
      << Read(dir / "err.txt");
  EXPECT_EQ(Text(Dump("banner.json"), Banner + "/Description"), "Use 1 hint");
  const json prefs = Prefs();
  const json stored = json::parse(prefs["string"]["DailyMissionCurrentMissionList"].get<std::string>());
  const std::string key = stored["missions"][1]["dailyMissionRewards"][0]["optionalKey"];
  const std::vector<std::string>& keys = Loopback::ContentService::DeckKeys();
  ASSERT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
  EXPECT_TRUE(stored["missions"][1]["isRewardCollected"].get<bool>());
  // Two uses of durability on top of the item's own.
  const std::string progress = prefs["string"]["DeckCustomizationProgress"];
  bool granted = false;
  const json states = json::parse(progress);
  for (const json& state : states["deckStates"]) {
    if (state["key"] == key) { granted = state["usedAmount"] == -2 && state["adUnlocked"] == true; }
  }
  EXPECT_TRUE(granted) << progress;

  // With the only mission collected the complete-all mission is done too: the countdown turns to the
  // next day's missions.
  const json done = Dump("done.json");
  EXPECT_TRUE(Active(done, "DailyMissionScreen/Panel/Body/Countdown/Timer").empty());
  EXPECT_EQ(Text(done, "DailyMissionScreen/Panel/Body/Countdown/CompletedTimer/Caption"), "New missions in:");
}

// The missions tutorial in the running game: from the toolbar's daily button into the daily-challenge
// screen, its missions tab, the second mission's reward (opening the missions completes it) and the
// countdown, each step by tapping what the hand points at.
TEST_F(DailyMissionsGameTest, TheMissionsTutorialGoesThroughTheDailyScreensMissionsTab) {
  Loopback::GameExperiments::Register(
      server, Loopback::GameExperiments::Missions({{"O", "OpenDailyMissions"}, {"P", "PlayGame"}, {"H", "UseHint"}}));
  // Noon of 29 December 2026, a day the daily-challenge screen has its data for.
  server.SetNow(1798545600);
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data" / "prefs.json") << R"({"int":{"HintRemainingAmount":3,"ShuffleRemainingAmount":1}})";
  const std::string pointer = "tap TutorialCanvas/Pointer\nwait 1\n";
  ASSERT_EQ(Run("wait 60\ntap #StartMissionsTutorial\nwait 0.6\n" + pointer + DumpTo("tab.json") + pointer +
                    DumpTo("collect.json") + "tap TutorialCanvas/Pointer\nwait 4\n" + DumpTo("timer.json") +
                    "tap TutorialCanvas/TapToContinue\nwait 0.6\n" + DumpTo("done.json") + "quit\n",
                "540x960", "--set tutorials.developerTriggers=true"),
            0)
      << Read(dir / "err.txt");
  const std::string frame = "DailyChallengeCanvas/SafeArea/DailyTint/DailyPanel/Frame/";
  EXPECT_FALSE(Active(Dump("tab.json"), frame + "Tabs/MissionsTab").empty())
      << "the daily button opened the daily-challenge screen";
  const std::vector<std::string> rows =
      Descriptions(Dump("collect.json"), frame + "Missions/Body/List/Content/MissionRow");
  ASSERT_GE(rows.size(), 2u) << "the missions tab shows the list";
  EXPECT_EQ(rows[1], "Open the daily missions");
  const json done = Dump("done.json");
  EXPECT_TRUE(Active(done, "TutorialCanvas/TapToContinue").empty());
  EXPECT_EQ(Prefs()["int"]["HintRemainingAmount"], 5) << "the second mission's reward was collected";
}

}  // namespace
