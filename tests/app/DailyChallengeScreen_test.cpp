#include "tests/app/GameFolderTest.h"
#include "tools/loopback/GameExperiments.h"
#include "tools/loopback/ServicesServer.h"
#include "tools/loopback/TimeService.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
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

// Noon UTC of Tuesday 29 December 2026: today is the grid's 31st cell.
constexpr std::int64_t Now = 1798545600;
const std::string Grid = "DailyChallengeCanvas/SafeArea/DailyTint/DailyPanel/Frame/Calendar/MonthBlock/Month/Grid/";
const std::string Info = "DailyChallengeCanvas/SafeArea/DailyTint/DailyPanel/Frame/Calendar/InfoBlock/Card/";

// The real game against the loopback services, whose every day deals a game that taps alone win.
class DailyChallengeScreenTest : public GameFolderTest<::testing::Test> {
 protected:
  const char* FolderPrefix() const override { return "daily-challenge-screen-test"; }
  void SetUp() override {
    GameFolderTest::SetUp();
    if (HasFatalFailure()) return;
    fs::create_directories(dir / "data");
    Loopback::ServicesServer::Options options;
    options.appId = "7318642";
    server = std::make_unique<Loopback::ServicesServer>(options);
    Loopback::ExperimentConfig tuning{"Variant1",
                                      {{"bronzeCupDays", "1"},
                                       {"silverCupDays", "2"},
                                       {"allowedRewardedGameCountPerDay", "2"},
                                       {"requiredRewardedAdPerGame", "1"}},
                                      {}};
    Loopback::GameExperiments::Register(*server, {{"Ruzaruvi_DailyChallenge", tuning}});
    server->SetExperiment(Loopback::TimeService::ListsExperiment, Loopback::TimeService::ListsExperimentConfig(true));
    server->SetNow(Now);
    ASSERT_TRUE(server->Start());
  }
  void TearDown() override {
    if (server) server->Stop();
    GameFolderTest::TearDown();
  }

  int Run(const std::string& script) {
    std::ofstream(dir / "script.txt") << script;
    const std::string url = server->BaseUrl().substr(0, server->BaseUrl().size() - 1);
    std::string cmd = std::string(RUZARUVI_BINARY_DIR) + "/ruzaruvi --headless --data-dir " + (dir / "data").string() +
                      " --set services.base=" + url + " --set game.webAddress=" + url + " --script " +
                      (dir / "script.txt").string() + " >" + (dir / "out.txt").string() + " 2>" +
                      (dir / "err.txt").string();
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Path(const char* name) { return (dir / name).string(); }
  std::map<std::string, json> Dump(const char* name) {
    std::map<std::string, json> out;
    json doc = json::parse(Read(dir / name));
    for (const auto& o : doc["objects"]) { out[o["path"]] = o; }
    return out;
  }
  static bool Active(std::map<std::string, json>& objects, const std::string& path) {
    return objects.count(path) && objects[path]["active"].get<bool>();
  }

  // Taps that win the easy deal: the stock's cards to their foundations, then the piles top first.
  static std::string WinningTaps() {
    std::vector<int> deck;
    std::stringstream line(Loopback::TimeService::EasyDealLine());
    for (std::string card; std::getline(line, card, ',');) { deck.push_back(std::stoi(card)); }
    std::string taps;
    for (std::size_t i = 28; i < deck.size(); ++i) {
      taps += "tap #Stock\nwait 0.4\ntap Board/Talon/" + std::to_string(deck[i]) + "\nwait 0.4\n";
    }
    std::size_t start = 0;
    for (int pile = 0; pile < 7; ++pile) {
      for (int k = pile; k >= 0; --k) {
        taps += "tap Board/Tableaus/Tableau" + std::to_string(pile) + "/" +
                std::to_string(deck[start + static_cast<std::size_t>(k)]) + "\nwait 0.4\n";
      }
      start += static_cast<std::size_t>(pile) + 1;
    }
    return taps;
  }

  std::unique_ptr<Loopback::ServicesServer> server;
};

TEST_F(DailyChallengeScreenTest, TodaysDealWonFromTheCalendarBringsItsCupAndFillsTheDay) {
  const std::string script =
      // Time for the login, the experiments and the server time, which come over the network.
      "wait 200\n"
      "tap ScreenCanvas/Toolbar/Buttons/Daily\nwait 1\n"
      "tap DailyChallengeCanvas/SafeArea/HowToPlayTint/HowToPlayPopUp/Frame/CloseButton\nwait 1\n"
      "dump " +
      Path("calendar.json") +
      "\n"
      "tap " +
      Grid +
      "Day30\nwait 0.5\n"
      "tap " +
      Info + "PlayButton\nwait 3\n" + WinningTaps() +
      "wait 9\ntap EndGameCanvas/Portrait/SafeArea/Content/Stats/Play\nwait 1\n"
      "tap EndGameCanvas/Portrait/SafeArea/Content/Menu/NewGame\nwait 3\n"
      "dump " +
      Path("trophy.json") +
      "\n"
      "tap DailyChallengeCanvas/SafeArea/TrophyTint/TrophyPopUp/Frame/GreatButton\nwait 4\n"
      "tap ScreenCanvas/Toolbar/Buttons/Daily\nwait 2\n"
      "dump " +
      Path("won.json") +
      "\n"
      "quit\n";
  ASSERT_EQ(Run(script), 0) << Read(dir / "err.txt");
  auto calendar = Dump("calendar.json");
  EXPECT_TRUE(Active(calendar, "DailyChallengeCanvas/SafeArea/DailyTint/DailyPanel"));
  EXPECT_EQ(calendar[Info + "PlayButton/PlayCaption"]["text"], "Play");
  auto trophy = Dump("trophy.json");
  ASSERT_TRUE(Active(trophy, "DailyChallengeCanvas/SafeArea/TrophyTint/TrophyPopUp"));
  EXPECT_EQ(trophy["DailyChallengeCanvas/SafeArea/TrophyTint/TrophyPopUp/Frame/TrophyText"]["text"],
            "the bronze trophy");
  auto won = Dump("won.json");
  EXPECT_EQ(won[Info + "SolveStatus"]["text"], "Solved");
  EXPECT_EQ(won[Info + "PlayButton/PlayCaption"]["text"], "Replay");
  EXPECT_TRUE(Active(won, Info + "TrophyRoomButton/Notification"));
}

}  // namespace
