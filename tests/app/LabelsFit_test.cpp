#include "app/Harness.h"

#include "tests/app/GameFolderTest.h"
#include "tests/app/SavedGames.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct WindowCase {
  int width;
  int height;
};

std::string Name(const WindowCase& c) {
  return std::to_string(c.width) + "x" + std::to_string(c.height);
}

// Plays the real executable at one window size through the screens a player meets (the board with
// a long column, which splits the toolbar in landscape, the settings sheet scrolled through, the
// statistics and scoring popups, the win screen counting up, with its records, and its end menu) and
// reads every label's laid-out lines from the scene dumps.
class LabelsFitTest : public GameFolderTest<::testing::TestWithParam<WindowCase>> {
 protected:
  const char* FolderPrefix() const override { return "labels-fit"; }

  std::string Size() const { return std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height); }
  bool Landscape() const { return GetParam().width >= GetParam().height; }
  std::string Dump(const std::string& name) { return "dump " + (dir / (name + ".json")).string() + "\n"; }

  void Play(const json& prefs, const std::string& script) {
    fs::remove_all(dir / "data");
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "prefs.json") << prefs.dump();
    std::ofstream(dir / "script.txt") << script;
    std::string cmd = std::string(RUZARUVI_BINARY_DIR) + "/ruzaruvi --headless --screen " + Size() + " --data-dir " +
                      (dir / "data").string() + " --script " + (dir / "script.txt").string() + " >" +
                      (dir / "out.txt").string() + " 2>" + (dir / "err.txt").string();
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Read(dir / "err.txt");
  }

  // A line may end only where a line may break: after a space, a hyphen or a slash, at a newline.
  static bool EndsAtABreak(const std::string& line) {
    if (line.empty()) { return true; }
    char last = line.back();
    return last == ' ' || last == '\n' || last == '-' || last == '/' || static_cast<unsigned char>(last) >= 0x80;
  }

  // Every active label of a dump keeps within its rectangle and breaks its lines only between words.
  // Returns the texts shown.
  std::vector<std::string> CheckLabels(const std::string& name, const std::vector<std::string>& mustShow) {
    SCOPED_TRACE(name);
    json doc = json::parse(Read(dir / (name + ".json")));
    int checked = 0;
    std::vector<std::string> shown;
    for (const auto& o : doc["objects"]) {
      if (!o.contains("layout")) { continue; }
      const std::string path = o["path"];
      const json& layout = o["layout"];
      float box = layout["box"];
      float width = layout["width"];
      std::vector<std::string> lines = layout["lines"];
      if (box > 0) {
        ++checked;
        EXPECT_LE(width, box + 0.5f) << path << " \"" << o["text"].get<std::string>()
                                     << "\" is wider than its rectangle";
      }
      for (size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_TRUE(EndsAtABreak(lines[i]))
            << path << " breaks inside a word: \"" << lines[i] << "\" / \"" << lines[i + 1] << "\"";
      }
      shown.push_back(o["text"]);
    }
    EXPECT_GT(checked, 10);
    for (const std::string& text : mustShow) {
      EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << "no label shows \"" << text << "\"";
    }
    return shown;
  }
};

TEST_P(LabelsFitTest, NoLabelIsWiderThanItsRectangleOrBrokenInsideAWord) {
  const std::string settings =
      Landscape() ? "ScreenCanvas/SplitToolbar/Left/Settings" : "ScreenCanvas/Toolbar/Buttons/Settings";
  const std::string list = "SettingsCanvas/Content/Container/Viewport/List/";
  const int w = GetParam().width, h = GetParam().height;
  // Drags over the rows' titles, clear of their switches and controls.
  const std::string up = "drag @" + std::to_string(w / 4) + "," + std::to_string(h * 7 / 10) + " @" +
                         std::to_string(w / 4) + "," + std::to_string(h * 4 / 10) + " 1\nwait 1\n";
  // A game past an hour with a five-digit score, the customization rows in the settings sheet.
  json prefs = {{"int",
                 {{"SeedNumber", 77},
                  {"BackupSeedNumber", -1},
                  {"GameScore", 19525},
                  {"GameMoveCount", 190},
                  {"GameDuration", 3725},
                  {"GameWonAmountStat", 1234},
                  {"GamePlayedAmountStat", 56789},
                  {"BestScoreStat", 19525},
                  {"BestMoveCountStat", 88},
                  {"BestDurationStat", 400},
                  {"TotalDurationStat", 363725}}},
                {"float", json::object()},
                {"string",
                 {{"ShadowBoardString", LongColumnGame().dump()},
                  {"GameActionsString", R"({"gameActions":[]})"},
                  {"AssetServerEndpointAddress", "http://127.0.0.1:9"}}}};
  // The board, then the settings sheet scrolled through step by step.
  constexpr int Steps = 8;
  std::string script = "wait 1.5\n" + Dump("board") + "tap " + settings + "\nwait 0.8\n" + Dump("settings");
  for (int i = 1; i <= Steps; ++i) { script += up + Dump("settings-" + std::to_string(i)); }
  ASSERT_NO_FATAL_FAILURE(Play(prefs, script + "quit\n"));
  CheckLabels("board", {"Time 01:02:05", "Score: 19525", "Moves: 190", "Settings", "Shuffle"});
  CheckLabels("settings", {"Time / Score / Moves", "Animations"});
  // The first step at which a row is wholly in sight below the sheet's title bar.
  auto firstStepShowing = [&](const std::string& row) {
    for (int i = 1; i <= Steps; ++i) {
      const json doc = json::parse(Read(dir / ("settings-" + std::to_string(i) + ".json")));
      for (const auto& o : doc["objects"]) {
        if (o["path"] != list + row || !o["active"].get<bool>()) { continue; }
        float top = o["rect"][1], height = o["rect"][3];
        if (top >= 0.2f * static_cast<float>(h) && top + height <= static_cast<float>(h)) { return i; }
      }
    }
    return 0;
  };
  std::vector<std::string> sheet;
  for (int i = 1; i <= Steps; ++i) {
    std::vector<std::string> shown = CheckLabels("settings-" + std::to_string(i), {});
    sheet.insert(sheet.end(), shown.begin(), shown.end());
  }
  for (const char* row : {"Deck Customization", "Background Customization", "Volume", "Share App"}) {
    EXPECT_NE(std::find(sheet.begin(), sheet.end(), row), sheet.end()) << "the sheet never shows \"" << row << "\"";
  }
  const int statistics = firstStepShowing("Statistics"), scoring = firstStepShowing("Scoring");
  ASSERT_GT(statistics, 0) << "the statistics row never came in sight";
  ASSERT_GT(scoring, 0) << "the scoring row never came in sight";
  // Frames are stepped on a virtual clock, so the same steps scroll the sheet to the same place.
  auto openFromRow = [&](int steps, const std::string& row, const std::string& dump) {
    std::string replay = "wait 1.5\ntap " + settings + "\nwait 0.8\n";
    for (int i = 1; i <= steps; ++i) { replay += up; }
    Play(prefs, replay + "tap " + list + row + "\nwait 0.6\n" + Dump(dump) + "quit\n");
  };
  ASSERT_NO_FATAL_FAILURE(openFromRow(statistics, "Statistics", "statistics"));
  ASSERT_NO_FATAL_FAILURE(openFromRow(scoring, "Scoring", "scoring"));
  CheckLabels("statistics", {"Games Won", "Games Played", "Best Score", "Fewest Moves", "Best Time", "Total Time"});
  CheckLabels("scoring", {"Turn over Tableau card"});

  // One move from a win that sets all three records.
  json won = OneMoveFromAWin();
  prefs["int"]["GameMoveCount"] = 90;
  prefs["int"]["BestMoveCountStat"] = 200;
  prefs["int"]["BestDurationStat"] = 5000;
  prefs["int"]["BestScoreStat"] = 100;
  prefs["string"]["ShadowBoardString"] = won.dump();
  const std::string panel =
      std::string("EndGameCanvas/") + (Landscape() ? "Landscape" : "Portrait") + "/SafeArea/Content/";
  ASSERT_NO_FATAL_FAILURE(Play(prefs,
                               "wait 1.5\ndrag Board/Tableaus/Tableau0/52 Board/Foundations/Foundation3/51 0.3\n"
                               "wait 4.2\n" +
                                   Dump("win-counting") + "wait 5\n" + Dump("win") + "tap " + panel +
                                   "Stats/Play\nwait 1\n" + Dump("win-menu") + "quit\n"));
  CheckLabels("win-counting", {});
  CheckLabels("win", {"Best Time", "Best Score", "Fewest Moves"});
  CheckLabels("win-menu", {"New Game", "Replay"});
}

// The smallest window the game allows, a small phone, and the landscape windows of a desktop.
const WindowCase kCases[] = {
    {Harness::MinimumWindowWidth, Harness::MinimumWindowHeight},
    {360, 640},
    {1280, 720},
    {1920, 1080},
};

INSTANTIATE_TEST_SUITE_P(Sizes, LabelsFitTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return Name(info.param); });

}  // namespace
