/*
 * Checks the promises that a soak run tests after play: saved games restore, statistics do not
 * slip back and aid counts stay at zero or above. The first test hands board and move log strings
 * straight to the static damage check. The second launches the game and runs two record checks on
 * one SoakPromises object, because the second answer depends on what the first one saw. The last
 * writes a preferences file and has it checked by path. An empty answer means that nothing is
 * broken; otherwise a piece of the expected message must appear in it.
 */
#include "app/soak/SoakPromises.h"

#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/Preferences.h"

#include "tests/app/RunningGame.h"
#include "tests/app/SavedGames.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using Keys = SolitairePlayerPrefsKeys;

// A whole deck with `open` face up on the first tableau and the rest in the stock.
nlohmann::json BoardWithFirstColumn(const std::vector<int>& open) {
  nlohmann::json board = {{"talon", nlohmann::json::array()}};
  std::vector<int> stock;
  for (int raw = 1; raw <= 52; ++raw) {
    // Cards already open are left out, so no card appears twice: two open cards leave fifty in the
    // stock and the deck stays at 52.
    if (std::find(open.begin(), open.end(), raw) == open.end()) { stock.push_back(raw); }
  }
  board["stock"] = stock;
  // The key does not exist at first; pushing to the null value it creates turns it into an array.
  // The tableaus below grow the same way.
  for (int f = 0; f < 4; ++f) { board["foundations"].push_back({{"foundation", nlohmann::json::array()}}); }
  for (int t = 0; t < 7; ++t) {
    // Every column starts without closed cards, so the open run on the first column is the one
    // thing the rules can object to.
    board["tableaus"].push_back({{"closeCards", nlohmann::json::array()},
                                 {"openCards", t == 0 ? nlohmann::json(open) : nlohmann::json::array()}});
  }
  return board;
}

// Each line ends in a newline and no lines give an empty string, so one comparison with "" proves
// that nothing was reported.
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) { all += l + "\n"; }
  return all;
}

TEST(SoakPromises, ASavedGameRestoresOnlyWhenItsBoardAndMoveLogPassTheValidator) {
  struct Case {
    const char* what;
    std::string board;
    std::string moveLog;
    const char* damage;  // in the answer; empty: it restores
  };
  // The king and queen row and the king and three row differ in one card, so the rule about runs
  // alone decides between them. The last row keeps a legal board and spoils just the move log,
  // which shows that the log is checked too.
  const Case cases[] = {
      {"nothing saved", "", "", ""},
      {"a game one move from its win", OneMoveFromAWin().dump(), R"({"gameActions":[]})", ""},
      {"a run that follows the rules", BoardWithFirstColumn({Heart(13), Spade(12)}).dump(), "", ""},
      // What a card dropped on a column while its dealt card was still in flight leaves.
      {"a king under a three", BoardWithFirstColumn({Heart(13), Spade(3)}).dump(), "",
       "ShadowBoardString is not a legal board"},
      {"a board that does not read", "{not json", "", "ShadowBoardString does not read"},
      {"a move to a holder that does not exist", OneMoveFromAWin().dump(),
       R"({"gameActions":[{"FromCardHolderRawIndex":1,"ToCardHolderRawIndex":107,"CardRawIndex":12,)"
       R"("DidBreakHolderStructure":false,"ActionIndex":1}]})",
       "GameActionsString names a place that does not exist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string damage = SoakPromises::SavedGameDamage(c.board, c.moveLog);
    // An empty expectation needs an exact comparison: searching for an empty string succeeds in
    // any text, so a reported damage would go unnoticed.
    if (std::string(c.damage).empty()) {
      EXPECT_EQ(damage, "");
    } else {
      EXPECT_NE(damage.find(c.damage), std::string::npos) << damage;
    }
  }
}

// Gives the tests that need the game's folder their own prefix. The preferences test below writes
// its file into that folder.
class SoakPromisesInTheGameTest : public RunningGameTest {
 protected:
  const char* FolderPrefix() const override { return "soak-promises"; }
};

// Statistics and aid counts as the running game stores them, checked before and after a change.
TEST_F(SoakPromisesInTheGameTest, StatisticsNeverGoDownButByTheResetAndNoAidCountIsNegative) {
  // The game is launched once and all rows run inside it, so each row has to clear what the row
  // before it stored.
  Launch();
  struct Case {
    const char* what;
    std::map<std::string_view, int> before;
    // Holds only the keys that change. The others keep their earlier value: in the draw three row
    // the total falls from 900 to 0 while the played count stays at 2, so it does not pass as a
    // reset.
    std::map<std::string_view, int> after;
    const char* broken;  // in the second check's answer; empty: every promise holds
  };
  // The best time runs the other way from the counters: 120 to 95 is progress, 95 to 130 is a
  // loss. A drop to 0 passes in the reset row, where the played and won counts go to 0 with it.
  const Case cases[] = {
      {"a game played and won",
       {{Keys::GamePlayedAmountStat, 3}, {Keys::GameWonAmountStat, 1}},
       {{Keys::GamePlayedAmountStat, 4}, {Keys::GameWonAmountStat, 2}},
       ""},
      {"games played lost one",
       {{Keys::GamePlayedAmountStat, 4}},
       {{Keys::GamePlayedAmountStat, 3}},
       "GamePlayedAmountStat went down from 4 to 3"},
      {"draw three's total time lost",
       {{Keys::TotalDuration3Stat, 900}, {Keys::GamePlayedAmount3Stat, 2}},
       {{Keys::TotalDuration3Stat, 0}},
       "TotalDuration3Stat went down"},
      {"the reset",
       {{Keys::GamePlayedAmountStat, 9}, {Keys::BestDurationStat, 80}, {Keys::GameWonAmountStat, 2}},
       {{Keys::GamePlayedAmountStat, 0}, {Keys::BestDurationStat, 0}, {Keys::GameWonAmountStat, 0}},
       ""},
      {"a better best time",
       {{Keys::BestDurationStat, 120}, {Keys::GamePlayedAmountStat, 1}},
       {{Keys::BestDurationStat, 95}},
       ""},
      {"a worse best time",
       {{Keys::BestDurationStat, 95}, {Keys::GamePlayedAmountStat, 1}},
       {{Keys::BestDurationStat, 130}},
       "BestDurationStat got worse"},
      {"a negative hint count", {}, {{Keys::HintRemainingAmount, -1}}, "HintRemainingAmount is -1"},
      {"no shuffles left", {{Keys::ShuffleRemainingAmount, 1}}, {{Keys::ShuffleRemainingAmount, 0}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Covers each key the rows use. A row with a new key needs it added here, or its value leaks
    // into the rows that follow.
    for (std::string_view key : {Keys::GamePlayedAmountStat, Keys::GameWonAmountStat, Keys::TotalDurationStat,
                                 Keys::BestDurationStat, Keys::GamePlayedAmount3Stat, Keys::GameWonAmount3Stat,
                                 Keys::TotalDuration3Stat, Keys::HintRemainingAmount, Keys::ShuffleRemainingAmount}) {
      Engine::Preferences::DeleteKey(key);
    }
    // A new object for each row, so that its figures are not compared with those of the previous
    // row.
    SoakPromises promises;
    for (const auto& [key, value] : c.before) { Engine::Preferences::SetInt(key, value); }
    // This first check must be clean, and it also sets the values that the second one compares
    // with. Without it a drop from 4 to 3 could not be seen.
    EXPECT_EQ(Joined(promises.CheckRecords()), "");
    for (const auto& [key, value] : c.after) { Engine::Preferences::SetInt(key, value); }
    const std::string broken = Joined(promises.CheckRecords());
    if (std::string(c.broken).empty()) {
      EXPECT_EQ(broken, "");
    } else {
      EXPECT_NE(broken.find(c.broken), std::string::npos) << broken;
    }
  }
}

// The preferences file as a quit leaves it: its saved game is checked as the next start will read it.
TEST_F(SoakPromisesInTheGameTest, APreferencesFileWithABoardThatBreaksTheRulesIsNamed) {
  const std::filesystem::path file = dir / "prefs.json";
  // Values are grouped by type, and the saved board is kept as JSON text inside a JSON string,
  // hence the second dump.
  nlohmann::json prefs = {{"int", {{"SeedNumber", 344586}}}, {"float", nlohmann::json::object()}};
  prefs["string"] = {{"ShadowBoardString", BoardWithFirstColumn({Heart(13), Spade(12)}).dump()}};
  // The temporary stream closes at the end of the statement, so the whole text is on disk before
  // the check opens the file.
  std::ofstream(file) << prefs.dump();
  EXPECT_EQ(Joined(SoakPromises::CheckFile(file)), "");
  // Only the queen becomes a three. Since the file passed a moment ago, the new complaint can come
  // from the board alone.
  prefs["string"]["ShadowBoardString"] = BoardWithFirstColumn({Heart(13), Spade(3)}).dump();
  std::ofstream(file) << prefs.dump();
  const std::string broken = Joined(SoakPromises::CheckFile(file));
  // The message carries the file's name without its folder, followed by the same damage text that
  // the first test expects.
  EXPECT_NE(broken.find("the saved game in prefs.json would not restore: ShadowBoardString is not a legal board"),
            std::string::npos)
      << broken;
}

}  // namespace
