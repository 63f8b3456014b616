#include "tests/app/GameFolderTest.h"
#include "tools/loopback/GameExperiments.h"
#include "tools/loopback/ServicesServer.h"
#include "tools/loopback/TimeService.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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
    Loopback::GameExperiments::Register(*server, {{"Ruzaruvi_DailyChallenge", tuning}, {Button, ButtonTuning()}});
    server->SetExperiment(Loopback::TimeService::ListsExperiment, Loopback::TimeService::ListsExperimentConfig(true));
    server->SetNow(Now);
    ASSERT_TRUE(server->Start());
  }
  void TearDown() override {
    if (server) server->Stop();
    GameFolderTest::TearDown();
  }

  int Run(const std::string& script, const std::string& screen = "540x960") {
    std::ofstream(dir / "script.txt") << script;
    const std::string url = server->BaseUrl().substr(0, server->BaseUrl().size() - 1);
    std::string cmd = std::string(RUZARUVI_BINARY_DIR) + "/ruzaruvi --headless --screen " + screen + " --data-dir " +
                      (dir / "data").string() + " --set services.base=" + url + " --set game.webAddress=" + url +
                      " --script " + (dir / "script.txt").string() + " >" + (dir / "out.txt").string() + " 2>" +
                      (dir / "err.txt").string();
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Runs the game and kills it (SIGKILL, no quit path) as soon as its preferences file on disk has
  // held `first` and then holds `then`.
  bool RunAndKillWhenSaved(const std::string& script, const std::string& first, const std::string& then) {
    std::ofstream(dir / "script.txt") << script;
    const std::string url = server->BaseUrl().substr(0, server->BaseUrl().size() - 1);
    const std::string cmd = "exec " + std::string(RUZARUVI_BINARY_DIR) + "/ruzaruvi --headless --data-dir " +
                            (dir / "data").string() + " --set services.base=" + url + " --set game.webAddress=" + url +
                            " --script " + (dir / "script.txt").string() + " >" + (dir / "out.txt").string() + " 2>" +
                            (dir / "err.txt").string();
    const pid_t pid = fork();
    if (pid == 0) {
      execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    const fs::path prefs = dir / "data" / "prefs.json";
    bool seenFirst = false;
    bool seenThen = false;
    int status = 0;
    while (!seenThen && waitpid(pid, &status, WNOHANG) == 0) {
      std::ifstream in(prefs);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      seenFirst = seenFirst || text.find(first) != std::string::npos;
      seenThen = seenFirst && text.find(then) != std::string::npos;
    }
    if (!seenThen) { return false; }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status);
  }
  std::string Path(const char* name) { return (dir / name).string(); }
  // A returning player's preferences, written before the game starts.
  void SeedPrefs(const json& ints, const json& strings = json::object()) {
    std::ofstream(dir / "data" / "prefs.json") << json{{"int", ints}, {"float", json::object()}, {"string", strings}};
  }
  json Prefs() { return json::parse(Read(dir / "data" / "prefs.json")); }
  static Loopback::ExperimentConfig ButtonTuning() {
    return {"Yellow King",
            {{"buttonStyle", "2"},
             {"animationStyle", "2"},
             {"animationShowLimit", "50"},
             {"firstAnimationWaitDuration", "1"},
             {"currentDayAnimationInterval", "30"},
             {"previousDayAnimationInterval", "30"},
             {"tooltipPerGame", "3"},
             {"tooltipMaxCount", "2"}},
            {}};
  }
  static constexpr const char* Button = "Ruzaruvi_DailyChallenge_Button";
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
      Info +
      "PlayButton\nwait 3\n"
      // The deal accepted the terms: the first-time notice, held while the calendar stood, is put off.
      "until active DailyChallengeCanvas/SafeArea/EventTint/EventPopUp/Frame/LaterButton\nwait 1\n"
      "tap DailyChallengeCanvas/SafeArea/EventTint/EventPopUp/Frame/LaterButton\nwait 1\n" +
      WinningTaps() +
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

// The toolbar's Daily button in the running game: its dot, its look and variant from the
// experiment, its attention animation and the play-today tooltip on the 3rd and 6th new game.
TEST_F(DailyChallengeScreenTest, TheHomeButtonShowsItsDotStyleAnimationAndTooltips) {
  SeedPrefs({{"AcceptedTosPP", 1},
             {"DailyChallengeDidShowFirstTimePopup", 1},
             {"DailyChallengeDidShowTutorial", 1},
             {"DailyChallengeIsDailyButtonNotificationAvailable", 1}});
  const std::string icon = "ScreenCanvas/Toolbar/Buttons/Daily/Icon";
  std::string script = "wait 200\ndump " + Path("home.json") + "\n";
  for (int game = 1; game <= 7; ++game) {
    script += "key n\nwait 2\ndump " + Path(("game" + std::to_string(game) + ".json").c_str()) + "\n";
    if (game == 3 || game == 6) { script += "key back\nwait 1\n"; }
  }
  // The experiment's tag reaches the services before the quit.
  script += "until tracked 60\nquit\n";
  ASSERT_EQ(Run(script), 0) << Read(dir / "err.txt");
  auto home = Dump("home.json");
  ASSERT_TRUE(home.count(icon));
  EXPECT_TRUE(Active(home, icon + "/Notification"));
  const std::string bubble = "ScreenCanvas/TooltipPopup/Bubble";
  for (int game = 1; game <= 7; ++game) {
    SCOPED_TRACE(game);
    auto objects = Dump(("game" + std::to_string(game) + ".json").c_str());
    const bool due = game == 3 || game == 6;
    EXPECT_EQ(Active(objects, bubble), due);
    if (due) {
      EXPECT_EQ(objects[bubble + "/Title"]["text"], "Daily Challenge");
      EXPECT_NE(objects[bubble + "/Text"]["text"], "");
    }
  }
  const json prefs = Prefs();
  EXPECT_EQ(prefs["int"].value("DailyChallengeButtonStyle", -1), 2);
  EXPECT_EQ(prefs["string"].value("DailyChallengeButtonVariant", ""), "Yellow King");
  bool reported = false;
  for (const Loopback::TrackRecordSeen& seen : server->TrackRecords()) {
    reported = reported || (seen.record.find("ab_tag") != std::string::npos &&
                            seen.record.find("daily_challenge_button") != std::string::npos);
  }
  EXPECT_TRUE(reported);
}

// A new player: the first-time notice comes once the first game start has accepted the terms,
// although the day's data was in before; once it is answered, a later run announces an event.
TEST_F(DailyChallengeScreenTest, AFreshProfileGetsTheFirstTimeNoticeAndLaterTheEvent) {
  const std::string popUp = "DailyChallengeCanvas/SafeArea/EventTint/EventPopUp";
  ASSERT_EQ(Run("wait 200\ndump " + Path("before.json") + "\nkey n\nwait 3\ndump " + Path("notice.json") + "\ntap " +
                popUp + "/Frame/MainButton\nwait 2\nquit\n"),
            0)
      << Read(dir / "err.txt");
  auto before = Dump("before.json");
  EXPECT_FALSE(Active(before, popUp));
  auto notice = Dump("notice.json");
  ASSERT_TRUE(Active(notice, popUp));
  EXPECT_TRUE(Active(notice, popUp + "/Frame/ContentDailyChallenge"));
  EXPECT_EQ(notice[popUp + "/Frame/MainButton/Label"]["text"], "Play");
  EXPECT_EQ(Prefs()["int"].value("DailyChallengeDidShowFirstTimePopup", 0), 1);

  // The missions' own introduction, which the announcement also waits for, has been seen since.
  json prefs = Prefs();
  prefs["int"]["DailyMissionFirstTimePopUpShowed"] = 1;
  std::ofstream(dir / "data" / "prefs.json") << prefs;
  server->Time().SetSpecialEvent(Loopback::TimeService::RunningEvent(Now, 7, 30));
  ASSERT_EQ(Run("wait 200\ndump " + Path("event.json") + "\nquit\n"), 0) << Read(dir / "err.txt");
  auto event = Dump("event.json");
  ASSERT_TRUE(Active(event, popUp));
  EXPECT_TRUE(Active(event, popUp + "/Frame/ContentSpecialEvent"));
  EXPECT_EQ(Prefs()["int"].value("DailyChallengeSpecialEventShownStartPopupId", 0), 7);
}

// Put off, the first-time notice flies onto the home screen's Daily button and goes only once it is
// there; the notice then counts as seen.
TEST_F(DailyChallengeScreenTest, PuttingOffTheFirstTimeNoticeFliesItOntoTheDailyButton) {
  const std::string popUp = "DailyChallengeCanvas/SafeArea/EventTint/EventPopUp";
  const std::string daily = "ScreenCanvas/Toolbar/Buttons/Daily";
  ASSERT_EQ(Run("wait 200\nkey n\nwait 3\ndump " + Path("notice.json") + "\ntap " + popUp +
                "/Frame/LaterButton\nframes 18\ndump " + Path("flying.json") + "\nwait 1\ndump " + Path("landed.json") +
                "\nquit\n"),
            0)
      << Read(dir / "err.txt");
  // How far the pop-up's centre lies from the button's.
  auto distance = [&](std::map<std::string, json>& objects) {
    auto centre = [&](const std::string& path) {
      const json& r = objects.at(path)["rect"];
      return std::pair{r[0].get<double>() + r[2].get<double>() / 2, r[1].get<double>() + r[3].get<double>() / 2};
    };
    const auto [px, py] = centre(popUp);
    const auto [bx, by] = centre(daily);
    return std::hypot(px - bx, py - by);
  };
  auto notice = Dump("notice.json");
  ASSERT_TRUE(Active(notice, popUp));
  auto flying = Dump("flying.json");
  ASSERT_TRUE(Active(flying, popUp)) << "it flies before it goes";
  EXPECT_LT(distance(flying), distance(notice) * 0.75);
  auto landed = Dump("landed.json");
  EXPECT_FALSE(Active(landed, popUp));
  EXPECT_EQ(Prefs()["int"].value("DailyChallengeDidShowFirstTimePopup", 0), 1);
}

// A kill right after the winning move of a day keeps the day's win beside the statistics: the
// next run shows the day solved, and the month counts it once.
TEST_F(DailyChallengeScreenTest, ADailyWinSurvivesAKillRightAfterTheWinningMove) {
  SeedPrefs({{"DailyChallengeDidShowFirstTimePopup", 1}});
  const std::string play =
      "wait 200\ntap ScreenCanvas/Toolbar/Buttons/Daily\nwait 1\n"
      "tap DailyChallengeCanvas/SafeArea/HowToPlayTint/HowToPlayPopUp/Frame/CloseButton\nwait 1\n"
      "tap " +
      Grid + "Day30\nwait 0.5\ntap " + Info + "PlayButton\nwait 3\n" + WinningTaps() + "wait 600\n";
  // Killed the moment the won game's cleared save reaches the disk.
  ASSERT_TRUE(RunAndKillWhenSaved(play, "\"SeedNumber\":-20261229", "\"SeedNumber\":-1")) << Read(dir / "err.txt");
  const json prefs = Prefs();
  const json months = json::parse(prefs["string"].value("DailyChallengeMonthlyProgress", "{}"));
  ASSERT_FALSE(months["monthlyProgresses"].empty());
  EXPECT_EQ(months["monthlyProgresses"][0]["monthId"], 202612);
  EXPECT_EQ(months["monthlyProgresses"][0]["dailyProgress"][28], true);
  EXPECT_EQ(months["monthlyProgresses"][0]["totalWin"], 1);
  EXPECT_EQ(prefs["int"].value("SeedNumber", 0), -1);  // the won game is not resumed

  ASSERT_EQ(Run("wait 200\ntap ScreenCanvas/Toolbar/Buttons/Daily\nwait 2\ndump " + Path("after.json") + "\nquit\n"), 0)
      << Read(dir / "err.txt");
  auto after = Dump("after.json");
  EXPECT_EQ(after[Info + "SolveStatus"]["text"], "Solved");
  EXPECT_EQ(after[Info + "PlayButton/PlayCaption"]["text"], "Replay");
}

// The how-to-play pop-up pages by swipes of the strip, and its close record says on which page
// it was closed: "swiped" on the second, none on the first.
TEST_F(DailyChallengeScreenTest, TheHowToPlayPopUpSwipesBetweenItsPagesAndReportsWhereItClosed) {
  SeedPrefs({{"DailyChallengeDidShowFirstTimePopup", 1}});
  const std::string popUp = "DailyChallengeCanvas/SafeArea/HowToPlayTint/HowToPlayPopUp";
  const std::string pages = popUp + "/Frame/Pages";
  // The first visit's pop-up is closed on its first page; the help button's one is paged.
  const std::string help = "DailyChallengeCanvas/SafeArea/DailyTint/DailyPanel/Frame/Header/HelpButton";
  std::string script = "until idle 60\nwait 200\ntap ScreenCanvas/Toolbar/Buttons/Daily\nuntil active " + popUp +
                       " 30\nwait 1\ntap " + popUp + "/Frame/CloseButton\nwait 1\ntap " + help + "\nuntil active " +
                       popUp + " 30\nwait 1\n";
  struct Drag {
    const char* name;
    int dx;
    int page;
  };
  // From the middle of the strip; a small drag snaps back, long ones page and stop at either end.
  const Drag drags[] = {{"short", -20, 0}, {"left", -400, 1},       {"left-again", -350, 1},
                        {"right", 450, 0}, {"right-again", 400, 0}, {"left-last", -450, 1}};
  for (const Drag& d : drags) {
    script += std::string("drag @270,450 @") + std::to_string(270 + d.dx) + ",450 0.3\nwait 1\ndump " +
              Path((std::string("page-") + d.name + ".json").c_str()) + "\n";
  }
  // The track batches go out before the quit.
  script += "tap " + popUp + "/Frame/CloseButton\nwait 1\nuntil tracked 60\nquit\n";
  ASSERT_EQ(Run(script), 0) << Read(dir / "err.txt");
  for (const Drag& d : drags) {
    SCOPED_TRACE(d.name);
    auto objects = Dump((std::string("page-") + d.name + ".json").c_str());
    EXPECT_EQ(Active(objects, popUp + "/Frame/Pin0/Filled"), d.page == 0);
    EXPECT_EQ(Active(objects, popUp + "/Frame/Pin1/Filled"), d.page == 1);
    const double pagesX = objects[pages]["rect"][0].get<double>();
    const double pageX = objects[pages + "/Content/Page" + std::to_string(d.page)]["rect"][0].get<double>();
    EXPECT_NEAR(pageX, pagesX, 1.0);
  }
  std::vector<json> closes;
  for (const Loopback::TrackRecordSeen& seen : server->TrackRecords()) {
    if (seen.record.find("how_to_play") == std::string::npos || seen.record.find("pop-up") == std::string::npos) {
      continue;
    }
    closes.push_back(json::parse(seen.record));
  }
  ASSERT_EQ(closes.size(), 2u);
  // The game sends an empty genus for the first page, which the track record leaves out as it does
  // every empty level.
  EXPECT_FALSE(closes[0].contains("genus"));
  EXPECT_EQ(closes[1].value("genus", ""), "swiped");
}

// Replies the records cannot take are refused, and a bad special event costs the event alone: the
// time stands and the calendar opens.
TEST_F(DailyChallengeScreenTest, BadTimeRepliesNeverCostTheDailyChallenge) {
  struct Case {
    const char* name;
    std::string body;
    bool timeTaken;
  };
  const std::string now = std::to_string(Now);
  const Case cases[] = {
      {"2100", "{\"timestamp\":4102444800}", false},
      {"event end past 32 bits",
       "{\"timestamp\":" + now + ",\"special_event\":{\"id\":5,\"start\":1,\"end\":99999999999}}", true},
      {"next event start not a number",
       "{\"timestamp\":" + now + ",\"special_event\":{\"id\":5,\"start\":1,\"end\":" + std::to_string(Now + 600) +
           ",\"next_event_start\":\"q\"}}",
       true},
  };
  const std::string panel = "DailyChallengeCanvas/SafeArea/DailyTint/DailyPanel";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir / "data");
    fs::create_directories(dir / "data");
    SeedPrefs({{"AcceptedTosPP", 1}, {"DailyChallengeDidShowFirstTimePopup", 1}, {"DailyChallengeDidShowTutorial", 1}});
    Loopback::ServicesReply reply;
    reply.body = c.body;
    reply.contentType = "application/json";
    server->Script("GET", Loopback::TimeService::Path, reply);
    ASSERT_EQ(Run("until idle 60\nwait 200\ntap ScreenCanvas/Toolbar/Buttons/Daily\nwait 2\ndump " + Path("open.json") +
                  "\nquit\n"),
              0)
        << Read(dir / "err.txt");
    auto open = Dump("open.json");
    EXPECT_EQ(Active(open, panel), c.timeTaken);
    const json prefs = Prefs();
    // Nothing rolled: no month is kept and no trophy entry was added for a refused time.
    EXPECT_EQ(prefs["int"].contains("DailyChallengeCurrentMonthId"), c.timeTaken);
    if (c.timeTaken) {
      EXPECT_EQ(prefs["int"].value("DailyChallengeCurrentMonthId", 0), 202612);
      EXPECT_FALSE(Active(open, panel + "/Frame/Calendar/InfoBlock/Card/EventCountdown"));
    } else {
      EXPECT_FALSE(prefs["string"].contains("DailyChallengeTrophyProgress"));
    }
    server->ClearScripts();
  }
}

// A server time before the kept months shows that month's grid without another month's checkmarks
// and statistics.
TEST_F(DailyChallengeScreenTest, AMonthsCalendarShowsOnlyThatMonthsRecords) {
  // December 2026 is kept with its 3rd won; the server then says 3 January 1970.
  json december{
      {"monthId", 202612}, {"bronzeTrophyLimit", 1}, {"silverTrophyLimit", 2}, {"totalWin", 1}, {"totalDays", 31}};
  december["dailyProgress"] = json::array();
  december["dailyStats"] = json::array();
  for (int day = 1; day <= 31; ++day) {
    december["dailyProgress"].push_back(day == 3);
    december["dailyStats"].push_back(
        {{"Duration", day == 3 ? 125 : 0}, {"Score", day == 3 ? 900 : 0}, {"MoveCount", 0}});
  }
  SeedPrefs({{"AcceptedTosPP", 1},
             {"DailyChallengeDidShowFirstTimePopup", 1},
             {"DailyChallengeDidShowTutorial", 1},
             {"DailyChallengeCurrentMonthId", 202612}},
            {{"DailyChallengeMonthlyProgress", json{{"monthlyProgresses", json::array({december})}}.dump()}});
  server->SetNow(2 * 86400 + 12 * 3600);
  ASSERT_EQ(Run("until idle 60\nwait 200\ntap ScreenCanvas/Toolbar/Buttons/Daily\nwait 2\ndump " +
                Path("january.json") + "\nquit\n"),
            0)
      << Read(dir / "err.txt");
  auto january = Dump("january.json");
  ASSERT_TRUE(Active(january, "DailyChallengeCanvas/SafeArea/DailyTint/DailyPanel"));
  EXPECT_EQ(
      january["DailyChallengeCanvas/SafeArea/DailyTint/DailyPanel/Frame/Calendar/MonthBlock/Month/MonthName"]["text"],
      "January");
  EXPECT_EQ(january[Info + "SelectedDate"]["text"], "Jan: 3");
  EXPECT_EQ(january[Info + "SolveStatus"]["text"], "Unsolved");
  EXPECT_EQ(january[Info + "MonthProgress/Progress"]["text"], "0/31");
  EXPECT_EQ(january[Info + "Stats/Score"]["text"], "Score: 0");
  EXPECT_EQ(january[Info + "Stats/Time"]["text"], "Time: 00:00");
}

// The calendar's day pop-ups and Play: a day needing three videos counts them on its button, a
// disabled Play says what it waits for ("Next event in") with an empty countdown while no event is
// announced, a day whose own line is good is dealt from
// it although another line of the month is empty, and its info bar comes with the deal.
TEST_F(DailyChallengeScreenTest, DayPopUpsPlayAndTheDealOfADayWithAGoodLine) {
  Loopback::ExperimentConfig tuning{"Variant1",
                                    {{"bronzeCupDays", "1"},
                                     {"silverCupDays", "2"},
                                     {"allowedRewardedGameCountPerDay", "2"},
                                     {"requiredRewardedAdPerGame", "3"}},
                                    {}};
  Loopback::GameExperiments::Register(*server, {{"Ruzaruvi_DailyChallenge", tuning}, {Button, ButtonTuning()}});
  Loopback::ExperimentConfig lists = Loopback::TimeService::ListsExperimentConfig(true);
  std::string& decemberLines = lists.variables["december"];
  decemberLines.replace(decemberLines.find('\n') + 1,
                        decemberLines.find('\n', decemberLines.find('\n') + 1) - decemberLines.find('\n') - 1, "");
  server->SetExperiment(Loopback::TimeService::ListsExperiment, lists);
  SeedPrefs({{"AcceptedTosPP", 1}, {"DailyChallengeDidShowFirstTimePopup", 1}, {"DailyChallengeDidShowTutorial", 1}});
  const std::string month = "DailyChallengeCanvas/SafeArea/DailyTint/DailyPanel/Frame/Calendar/MonthBlock/";
  ASSERT_EQ(Run("until idle 60\nwait 200\ntap ScreenCanvas/Toolbar/Buttons/Daily\nwait 2\ntap " + month +
                "PreviousMonth\nwait 1\ntap " + Grid + "Day10\nwait 1\ndump " + Path("offer.json") + "\ntap " + month +
                "NextMonth\nwait 1\ntap " + Grid + "Day30\nwait 0.5\ntap " + Info + "PlayButton\nwait 0.5\ndump " +
                Path("deal.json") + "\nquit\n"),
            0)
      << Read(dir / "err.txt");
  auto offer = Dump("offer.json");
  const std::string multiple = Grid + "RewardedAdPopUp/Card/WatchMultiple";
  ASSERT_TRUE(Active(offer, multiple));
  bool counted = false;
  for (auto& [path, object] : offer) {
    counted = counted || (path.rfind(multiple, 0) == 0 && object.value("text", "") == "0/3");
  }
  EXPECT_TRUE(counted);

  EXPECT_FALSE(Active(offer, Info + "PlayButton/PlayCaption"));
  EXPECT_TRUE(Active(offer, Info + "PlayButton/CountdownSection"));
  EXPECT_EQ(offer[Info + "PlayButton/CountdownSection/Caption"]["text"], "Next event in");
  EXPECT_EQ(offer[Info + "PlayButton/CountdownSection/Countdown"]["text"], "");
  EXPECT_FALSE(offer[Info + "PlayButton"]["interactable"].get<bool>());

  auto deal = Dump("deal.json");
  EXPECT_TRUE(Active(deal, "DailyChallengeCanvas/SafeArea/InfoBar"));
  std::string log;
  for (const auto& entry : fs::directory_iterator(dir / "data")) {
    if (entry.path().extension() == ".log") { log += Read(entry.path()); }
  }
  EXPECT_NE(log.find("DC SeedListConnection: s(-20261229) l(" + Loopback::TimeService::EasyDealLine() + ")"),
            std::string::npos);
}

// A past day of the top row that cannot be played: the warning that the day's unlocks are used up
// opens above its day, as everywhere; only the offer of videos opens below a top-row day.
TEST_F(DailyChallengeScreenTest, TheLimitWarningOpensAboveATopRowDayAndOnlyTheOfferBelowIt) {
  struct Case {
    const char* allowed;
    const char* popUp;
    bool above;
  };
  const Case cases[] = {{"0", "WarningPopUp", true}, {"2", "RewardedAdPopUp", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popUp);
    Loopback::ExperimentConfig tuning{"Variant1",
                                      {{"bronzeCupDays", "1"},
                                       {"silverCupDays", "2"},
                                       {"allowedRewardedGameCountPerDay", c.allowed},
                                       {"requiredRewardedAdPerGame", "1"}},
                                      {}};
    Loopback::GameExperiments::Register(*server, {{"Ruzaruvi_DailyChallenge", tuning}, {Button, ButtonTuning()}});
    server->SetExperiment(Loopback::TimeService::ListsExperiment, Loopback::TimeService::ListsExperimentConfig(true));
    SeedPrefs({{"AcceptedTosPP", 1}, {"DailyChallengeDidShowFirstTimePopup", 1}, {"DailyChallengeDidShowTutorial", 1}});
    ASSERT_EQ(Run("until idle 60\nwait 200\ntap ScreenCanvas/Toolbar/Buttons/Daily\nwait 2\ntap " + Grid +
                  "Day2\nwait 0.5\ndump " + Path("day.json") + "\nquit\n"),
              0)
        << Read(dir / "err.txt");
    auto day = Dump("day.json");
    const std::string card = Grid + c.popUp + "/Card";
    ASSERT_TRUE(Active(day, card));
    const json& popUp = day[card]["rect"];
    const json& cell = day[Grid + "Day2"]["rect"];
    const double popUpTop = popUp[1].get<double>();
    const double popUpBottom = popUpTop + popUp[3].get<double>();
    const double cellTop = cell[1].get<double>();
    const double cellBottom = cellTop + cell[3].get<double>();
    if (c.above) {
      EXPECT_LE(popUpBottom, cellTop + 1) << "above its day, clear of the second week";
    } else {
      EXPECT_GE(popUpTop, cellBottom - 1) << "below its day";
    }
  }
}

// The daily panel as a player sees it in a tall and two wide windows: the title band on the
// window's top, the day's card inside the window, the month's cups apart, the event banner's tint
// over the whole panel, and a missions tab without missions saying so.
TEST_F(DailyChallengeScreenTest, TheDailyPanelFitsTallAndWideWindows) {
  struct Window {
    const char* screen;
    double width, height;
  };
  const Window windows[] = {
      {"540x960", 540, 960}, {"960x540", 960, 540}, {"1280x720", 1280, 720}, {"1280x960", 1280, 960}};
  const std::string panel = "DailyChallengeCanvas/SafeArea/DailyTint/DailyPanel/Frame/";
  for (const Window& w : windows) {
    SCOPED_TRACE(w.screen);
    fs::remove_all(dir / "data");
    fs::create_directories(dir / "data");
    SeedPrefs({{"AcceptedTosPP", 1}, {"DailyChallengeDidShowFirstTimePopup", 1}, {"DailyChallengeDidShowTutorial", 1}});
    server->Time().SetSpecialEvent(Loopback::TimeService::RunningEvent(Now, 7, 30));
    ASSERT_EQ(Run("until idle 60\nwait 200\ntap ScreenCanvas/Toolbar/Buttons/Daily\nwait 2.5\ndump " +
                      Path("banner.json") + "\nwait 6\ndump " + Path("calendar.json") + "\ntap " + panel +
                      "Tabs/MissionsTab\nwait 2\ndump " + Path("missions.json") + "\nquit\n",
                  w.screen),
              0)
        << Read(dir / "err.txt");
    server->Time().ClearSpecialEvent();
    auto calendar = Dump("calendar.json");
    const json header = calendar[panel + "Header"]["rect"];
    EXPECT_NEAR(header[1].get<double>(), 0, 1);
    const json card = calendar[Info.substr(0, Info.size() - 1)]["rect"];
    EXPECT_LE(card[1].get<double>() + card[3].get<double>(), w.height);
    const json bronze = calendar[Info + "MonthProgress/Bar/Bronze"]["rect"];
    const json silver = calendar[Info + "MonthProgress/Bar/Silver"]["rect"];
    EXPECT_GE(silver[0].get<double>(), bronze[0].get<double>() + bronze[2].get<double>());
    // The month and the day's card stand in the middle of the room under the tabs: a window of another shape
    // than the layout leaves as much of it above them as below.
    const json month = calendar[panel + "Calendar/MonthBlock"]["rect"];
    const json tabsBelow = calendar[panel + "Tabs"]["rect"];
    const double top = std::min(month[1].get<double>(), card[1].get<double>());
    const double bottom =
        std::max(month[1].get<double>() + month[3].get<double>(), card[1].get<double>() + card[3].get<double>());
    const double above = top - (tabsBelow[1].get<double>() + tabsBelow[3].get<double>());
    EXPECT_NEAR(above, w.height - bottom, 0.05 * w.height) << "above " << above << ", below " << w.height - bottom;

    auto banner = Dump("banner.json");
    const std::string bannerRoot = panel + "EventBanner";
    ASSERT_TRUE(Active(banner, bannerRoot + "/Banner"));
    const json tint = banner[bannerRoot + "/Tint"]["rect"];
    EXPECT_NEAR(tint[1].get<double>(), 0, 1);
    EXPECT_NEAR(tint[3].get<double>(), w.height, 1);
    const json tabs = banner[panel + "Tabs"]["rect"];
    EXPECT_GE(banner[bannerRoot + "/Banner"]["rect"][1].get<double>(), tabs[1].get<double>() + tabs[3].get<double>());

    auto missions = Dump("missions.json");
    EXPECT_TRUE(Active(missions, panel + "Missions/Empty"));
    EXPECT_FALSE(Active(missions, panel + "Missions/Body"));
  }
}

}  // namespace
