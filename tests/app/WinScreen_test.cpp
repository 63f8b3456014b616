/*
 * Wins a saved game that is one card from its end in the real executable, then judges the win
 * screen and the next deal from what the run leaves on disk. SetUp writes the saved game as
 * preferences, Run plays a script in a headless process and waits for it, and Objects turns one
 * scene dump into a map by path. Everything passes through files in the test's folder, so the
 * dumps and the stored preferences can be read only once Run has returned.
 */
#include "tests/app/GameFolderTest.h"
#include "tests/app/SavedGames.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Wins a game one card from the end in the real executable and plays the win screen through.
class WinScreenTest : public GameFolderTest<::testing::Test> {
 protected:
  const char* FolderPrefix() const override { return "win-screen-test"; }

  void SetUp() override {
    GameFolderTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check the
    // saved game would be written into a folder that may not be ready.
    if (HasFatalFailure()) return;
    fs::create_directories(dir / "data");
    json snapshot = OneMoveFromAWin();
    // The results checked later build on these numbers: 90 moves become 91 with the winning card,
    // and the score of 500 ends at 515. The board goes in as JSON text inside a JSON string, hence
    // its own dump().
    json prefs = {{"int", {{"SeedNumber", 77}, {"BackupSeedNumber", -1}, {"GameScore", 500}, {"GameMoveCount", 90}}},
                  {"float", json::object()},
                  {"string", {{"ShadowBoardString", snapshot.dump()}, {"GameActionsString", R"({"gameActions":[]})"}}}};
    std::ofstream(dir / "data" / "prefs.json") << prefs.dump();
  }

  int Run(const std::string& script) {
    std::ofstream(dir / "script.txt") << script;
    std::string cmd = std::string(RUZARUVI_BINARY_DIR) + "/ruzaruvi --headless --data-dir " + (dir / "data").string() +
                      " --script " + (dir / "script.txt").string() + " >" + (dir / "out.txt").string() + " 2>" +
                      (dir / "err.txt").string();
    int status = std::system(cmd.c_str());
    // std::system gives a wait status, not the exit code: on Linux an exit code of 1 arrives as
    // 256. A shell that did not end normally gives -1, which can't pass for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Only builds the path for the script; the game writes the file when it reaches that step.
  std::string Dump(const char* name) { return (dir / name).string(); }

  // The dumped objects under a path prefix, by path.
  std::map<std::string, json> Objects(const char* dump, const std::string& prefix) {
    std::map<std::string, json> out;
    json doc = json::parse(Read(dir / dump));
    for (const auto& o : doc["objects"]) {
      std::string path = o["path"];
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test.
      if (path.rfind(prefix, 0) == 0) { out[path] = o; }
    }
    return out;
  }
};

TEST_F(WinScreenTest, AWonGameCountsUpItsResultsCelebratesItsRecordsAndTheMenuDealsTheNextGame) {
  const std::string panel = "EndGameCanvas/Portrait/SafeArea/Content/";
  // The waits place each dump: 3.6 seconds after the drag the results are up but the score still
  // reads zero, and 5 seconds later the counts have ended.
  std::string script =
      "wait 1.5\n"
      "dump " +
      Dump("before.json") +
      "\n"
      "drag Board/Tableaus/Tableau0/52 Board/Foundations/Foundation3/51 0.3\n"
      "wait 3.6\n"
      "dump " +
      Dump("shown.json") +
      "\n"
      "wait 5\n"
      "dump " +
      Dump("counted.json") +
      "\n"
      "tap " +
      panel +
      "Stats/Play\n"
      "wait 1\n"
      "dump " +
      Dump("menu.json") +
      "\n"
      "tap " +
      panel +
      "Menu/NewGame\n"
      "wait 2.5\n"
      "dump " +
      Dump("next.json") +
      "\n"
      "quit\n";
  // A failed run may leave dumps unwritten, and parsing an empty text throws, so the test stops
  // here with the game's error output.
  ASSERT_EQ(Run(script), 0) << Read(dir / "err.txt");

  EXPECT_FALSE(Objects("before.json", "EndGameCanvas/Portrait")["EndGameCanvas/Portrait"]["active"]);
  auto shown = Objects("shown.json", panel);
  ASSERT_TRUE(shown[panel + "Header"]["active"]);
  EXPECT_EQ(shown[panel + "Header"]["text"], "RESULTS");
  EXPECT_EQ(shown[panel + "GameMode"]["text"], "Draw 1");
  EXPECT_EQ(shown[panel + "Stats/Score/Value"]["text"], "0") << "the score counts up from zero";
  EXPECT_FALSE(shown[panel + "Stats/Score/BestBackground"]["active"]);

  // The first win sets every record: each result ends on its value with the record look.
  auto counted = Objects("counted.json", panel);
  EXPECT_EQ(counted[panel + "Stats/Time/Value"]["text"], "00:00");
  EXPECT_EQ(counted[panel + "Stats/Score/Value"]["text"], "515");
  EXPECT_EQ(counted[panel + "Stats/Moves/Value"]["text"], "91");
  for (const char* stat : {"Time", "Score", "Moves"}) {
    SCOPED_TRACE(stat);
    EXPECT_TRUE(counted[panel + "Stats/" + stat + "/BestBackground"]["active"]);
    EXPECT_FALSE(counted[panel + "Stats/" + stat + "/Icon"]["active"]);
  }
  EXPECT_EQ(counted[panel + "Stats/Score/Caption"]["text"], "Best Score");

  auto menu = Objects("menu.json", panel);
  EXPECT_FALSE(menu[panel + "Stats"]["active"]);
  EXPECT_TRUE(menu[panel + "Menu"]["active"]);
  EXPECT_EQ(menu[panel + "Menu/NewGame/Text"]["text"], "New Game");
  EXPECT_EQ(menu[panel + "Menu/Replay/Text"]["text"], "Replay");
  // A first run's menu carries the terms notice with its links, as the new-game menu does.
  EXPECT_TRUE(menu[panel + "Menu/TermsNotice"]["active"]);
  EXPECT_EQ(menu[panel + "Menu/TermsNotice/Text"]["text"],
            "By playing you agree to our Terms of Service and Privacy Policy.");

  EXPECT_FALSE(Objects("next.json", "EndGameCanvas/Portrait")["EndGameCanvas/Portrait"]["active"]);
  // A full deal puts 1 + 2 + ... + 7 = 28 cards in the columns and leaves 52 - 28 = 24 in the
  // stock.
  EXPECT_EQ(Objects("next.json", "Board/Stock/Count")["Board/Stock/Count"]["text"], "24") << "a new deal";
  json prefs = json::parse(Read(dir / "data" / "prefs.json"));
  EXPECT_NE(prefs["int"]["SeedNumber"], -1) << "the next game is the running game";
}

}  // namespace
