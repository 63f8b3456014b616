// The aids' records from the running game on the loopback services: a hint or shuffle that has nothing
// to show, the video limit reached, and the easy-to-win hands' timer started and run out.

#include "core/cards/RawIndicesTestSupport.h"
#include "engine/prefs/Preferences.h"

#include "tests/app/RunningGameOnServices.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Stock and waste empty, nothing on the foundations, and seven red cards face up over face-down
// columns: no card can move anywhere, so neither a hint nor a shuffle has anything to do.
json StuckGame() {
  const std::vector<int> open = {Heart(3), Heart(5), Heart(7), Heart(9), Heart(11), Diamond(4), Diamond(6)};
  std::vector<int> rest;
  for (int raw = 1; raw <= 52; ++raw) {
    if (std::find(open.begin(), open.end(), raw) == open.end()) { rest.push_back(raw); }
  }
  json snapshot = {{"stock", json::array()}, {"talon", json::array()}};
  for (int f = 0; f < 4; ++f) { snapshot["foundations"].push_back({{"foundation", json::array()}}); }
  std::size_t next = 0;
  for (std::size_t t = 0; t < open.size(); ++t) {
    const std::size_t closed = t < 4 ? 6 : 7;
    json down = json::array();
    for (std::size_t i = 0; i < closed; ++i) { down.push_back(rest[next++]); }
    snapshot["tableaus"].push_back({{"closeCards", down}, {"openCards", json::array({open[t]})}});
  }
  return snapshot;
}

class AidsRecordsTest : public RunningGameOnServicesTest {
 protected:
  const char* FolderPrefix() const override { return "aids-records-test"; }

  static bool Has(const std::vector<std::string>& levels, const std::string& wanted) {
    return std::find(levels.begin(), levels.end(), wanted) != levels.end();
  }
  // The easy-to-win feature as the services switch it on: a refill of three hands 30 minutes after the last.
  void SwitchOnEasyToWin() {
    server.SetExperiment("Easy_to_Win", {"Variant1", {{"Reward", "3"}, {"Time_Limit", "30"}, {"First_Time", "3"}}, ""});
  }
};

struct AidCase {
  const char* aid;     // the toolbar button, "Hint" or "Shuffle"
  const char* record;  // the counter's name
  bool limit;          // none left and no video allowed, else some left on a game without a move
};

class AidRecordsTest : public AidsRecordsTest, public ::testing::WithParamInterface<AidCase> {};

// With aids in stock, a tap on a game without a move says there is nothing to show and costs nothing;
// with none left and no video allowed in this game, a tap shows the limit.
TEST_P(AidRecordsTest, ATapThatCannotHelpIsRecorded) {
  const AidCase& c = GetParam();
  const int stock = c.limit ? 0 : 3;
  json prefs = SeenPrefs({{"HintRemainingAmount", stock}, {"ShuffleRemainingAmount", stock}});
  if (c.limit) {
    server.SetExperiment("HintShuffle_W2E_4",
                         {"Variant1", {{"Hint_W2E_GameLimit", "0"}, {"Shuffle_W2E_GameLimit", "0"}}, ""});
  } else {
    prefs["int"]["SeedNumber"] = 77;
    prefs["int"]["BackupSeedNumber"] = -1;
    prefs["string"]["ShadowBoardString"] = StuckGame().dump();
    prefs["string"]["GameActionsString"] = R"({"gameActions":[]})";
  }
  LaunchOnServices(prefs);
  Play(Ready + "tap " + Bar + c.aid + "\nwait 2\n");
  EXPECT_EQ(Engine::Preferences::GetInt(std::string(c.aid) + "RemainingAmount"), stock);
  const std::string wanted =
      c.limit ? "ad_limit_popup|seen|<none>|normal|<none>" : "<none>|not_available|<none>|normal|<none>";
  EXPECT_TRUE(AwaitRecord(c.record, wanted)) << Lines(Levels(c.record));
}

INSTANTIATE_TEST_SUITE_P(Aids, AidRecordsTest,
                         ::testing::Values(AidCase{"Hint", "hint", false}, AidCase{"Shuffle", "shuffle", false},
                                           AidCase{"Hint", "hint", true}, AidCase{"Shuffle", "shuffle", true}),
                         [](const ::testing::TestParamInfo<AidCase>& info) {
                           return std::string(info.param.aid) + (info.param.limit ? "AtTheVideoLimit" : "WithoutAMove");
                         });

// The last easy-to-win hand from the menu starts the refill's timer.
TEST_F(AidsRecordsTest, TheLastEasyToWinHandStartsTheTimeLimit) {
  SwitchOnEasyToWin();
  LaunchOnServices(SeenPrefs({{"EasyToWinActive", 1}, {"EasyToWinRemainingHandAmount", 1}}));
  Play(Ready + "tap " + Bar + "Play\nwait 1\ntap " + Menu + "EasyToWin\nwait 3\n");
  EXPECT_EQ(Engine::Preferences::GetInt("EasyToWinRemainingHandAmount", -1), 0);
  EXPECT_TRUE(AwaitRecord("easy_to_win", "time_limit_started|<none>|<none>|<none>|<none>"))
      << Lines(Levels("easy_to_win"));
  EXPECT_FALSE(Has(Levels("easy_to_win"), "time_limit_finished|<none>|<none>|<none>|<none>"))
      << Lines(Levels("easy_to_win"));
}

// The menu opened after the refill's time has run out refills the hands and ends the time limit.
TEST_F(AidsRecordsTest, TheMenuOpenedAfterTheTimeLimitRefillsTheHands) {
  SwitchOnEasyToWin();
  // The last hand was dealt a day ago.
  LaunchOnServices(SeenPrefs({{"EasyToWinActive", 1},
                              {"EasyToWinRemainingHandAmount", 0},
                              {"EasyToWinTimerStartSeconds", std::time(nullptr) - 86400}}));
  Play(Ready + "tap " + Bar + "Play\nwait 2\n");
  EXPECT_EQ(Engine::Preferences::GetInt("EasyToWinRemainingHandAmount"), 3) << "the hands are refilled";
  EXPECT_TRUE(AwaitRecord("easy_to_win", "time_limit_finished|<none>|<none>|<none>|<none>"))
      << Lines(Levels("easy_to_win"));
}

}  // namespace
