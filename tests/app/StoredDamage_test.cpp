#include "app/Harness.h"

#include "tests/app/GameFolderTest.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The real game started on a preferences file whose stored values are damaged, one of each store: every store says
// so once on stderr and once in the file log, keeps the damaged text beside prefs.json, and goes on without it.
class StoredDamageTest : public GameFolderTest<::testing::Test> {
 protected:
  const char* FolderPrefix() const override { return "stored-damage-test"; }
  void SetUp() override {
    GameFolderTest::SetUp();
    if (this->HasFatalFailure()) return;
    fs::create_directories(dir / "data");
  }
  int Run(const std::string& script) {
    std::ofstream(dir / "script.txt") << script;
    const std::string cmd = std::string(RUZARUVI_BINARY_DIR) + "/ruzaruvi --headless --data-dir " +
                            (dir / "data").string() + " --script " + (dir / "script.txt").string() + " >" +
                            (dir / "out.txt").string() + " 2>" + (dir / "err.txt").string();
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) { ++n; }
    return n;
  }
  std::string FileLog() const {
    std::string all;
    for (const auto& e : fs::directory_iterator(dir / "data")) {
      const std::string name = e.path().filename().string();
      if (name.rfind("ruzaruvi-", 0) == 0 && e.path().extension() == ".log") { all += Read(e.path()); }
    }
    return all;
  }
  std::vector<std::string> KeptAside(const std::string& name) const {
    std::vector<std::string> kept;
    for (const auto& e : fs::directory_iterator(dir / "data")) {
      if (e.path().filename().string().rfind(name + ".corrupt-", 0) == 0) { kept.push_back(Read(e.path())); }
    }
    return kept;
  }
};

TEST_F(StoredDamageTest, EveryStoreSaysOnceWhatItCannotUseAndKeepsItAside) {
  struct Case {
    const char* name;  // the value's name, and the stem of its aside copy
    const char* line;  // how its line starts
    json stored;       // the damaged value as stored; in the "int" table when a number
    const char* kept;  // the aside copy
  };
  const Case cases[] = {
      {"Settings", "Stored \"Settings\" is not a text of seven 0s and 1s", "2147483647", "2147483647"},
      {"DeckCustomizationProgress", "Stored \"DeckCustomizationProgress\" is not a readable list of \"deckStates\"",
       "{}", "{}"},
      {"DeckCustomizationBackupData", "Stored \"DeckCustomizationBackupData\" is not a readable catalogue of \"decks\"",
       "{not json", "{not json"},
      {"BackgroundCustomizationProgress",
       "Stored \"BackgroundCustomizationProgress\" is not a readable list of \"backgroundStates\"", "null", "null"},
      {"BackgroundCustomizationBackupData",
       "Stored \"BackgroundCustomizationBackupData\" is not a readable catalogue of \"backgrounds\"",
       "{\"backgrounds\":[{\"key\":\"sea\",\"unlockLimit\":99999999999}]}",
       "{\"backgrounds\":[{\"key\":\"sea\",\"unlockLimit\":99999999999}]}"},
      {"DailyChallengeMonthlyProgress", "Stored \"DailyChallengeMonthlyProgress\" is not readable",
       "{\"monthlyProgresses\":[{", "{\"monthlyProgresses\":[{"},
      {"ExclusiveOfferItemProgress", "Stored \"ExclusiveOfferItemProgress\" is not a readable offer progress", "{x",
       "{x"},
      {"AcceptedTosPP", "Stored \"AcceptedTosPP\" of -5 is not 0 or 1 (accepted)", -5, "-5"},
      {"BackupSeedNumber", "Reserved seed -7 is outside 0 to 399998", -7, "-7"},
      {"WinOfferBackupData", "Stored \"WinOfferBackupData\" is not a readable win offer configuration", "{not json",
       "{not json"},
      {"DailyChallengeTrophyProgress", "Stored \"DailyChallengeTrophyProgress\" is not readable", "{}", "{}"},
      {"HintRemainingAmount", "Stored \"HintRemainingAmount\" of 2147483647 is not a count", 2147483647, "2147483647"},
  };
  json prefs = {{"int", {{"GamePlayedAmountStat", 12}, {"SeedNumber", "9"}}},
                {"float", json::object()},
                {"string", {{"ShadowBoardString", "{\"stock\":[]}"}, {"GameActionsString", ""}}}};
  for (const Case& c : cases) { prefs[c.stored.is_number() ? "int" : "string"][c.name] = c.stored; }
  std::ofstream(dir / "data" / "prefs.json") << prefs.dump();

  ASSERT_EQ(Run("wait 2\nquit\n"), 0) << Read(dir / "err.txt");
  const std::string err = Read(dir / "err.txt");
  const std::string log = FileLog();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Count(err, c.line), 1) << err;
    EXPECT_EQ(Count(log, c.line), 1) << log;
    EXPECT_EQ(KeptAside(c.name), std::vector<std::string>{c.kept});
  }
  // The seed that is not a number: the preferences skip it, the saved game says it cannot be restored, and both the
  // file as read and the saved game's texts are kept.
  for (const char* line : {"preferences: skipping \"SeedNumber\", not a valid int",
                           "Saved game of seed -1 cannot be restored: the seed is missing or not a number"}) {
    EXPECT_EQ(Count(err, line), 1) << err;
    EXPECT_EQ(Count(log, line), 1) << log;
  }
  EXPECT_EQ(KeptAside("prefs.json").size(), 1u);
  EXPECT_EQ(KeptAside("savedgame.json").size(), 1u);
  EXPECT_EQ(Count(err, "Unobserved task fault"), 0) << err;

  // The game went on: a new deal, the defaults, and what was stored rightly kept.
  const json after = json::parse(Read(dir / "data" / "prefs.json"));
  EXPECT_EQ(after["int"]["GamePlayedAmountStat"], 12);
  EXPECT_EQ(after["string"]["Settings"], "0000000");
  EXPECT_GE(after["int"]["SeedNumber"].get<int>(), 0);

  // What was set aside is no longer stored: the next start says nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* table : {"int", "string"}) {
      if (after[table].contains(c.name)) { EXPECT_NE(after[table][c.name], c.stored); }
    }
  }
  ASSERT_EQ(Run("wait 2\nquit\n"), 0) << Read(dir / "err.txt");
  EXPECT_EQ(Read(dir / "err.txt"), "");
}

// A damaged record is said at the start that finds it, and not at the starts after: one copy kept aside.
TEST_F(StoredDamageTest, ADamagedRecordIsSaidAndKeptAsideOnceOverManyStarts) {
  const std::string damaged = "{\"monthlyProgresses\":[{";
  json prefs = {{"int", json::object()},
                {"float", json::object()},
                {"string", {{"DailyChallengeMonthlyProgress", damaged}, {"WinOfferBackupData", "{x"}}}};
  std::ofstream(dir / "data" / "prefs.json") << prefs.dump();
  std::string allErr;
  for (int start = 0; start < 3; ++start) {
    ASSERT_EQ(Run("wait 2\nquit\n"), 0) << Read(dir / "err.txt");
    allErr += Read(dir / "err.txt");
  }
  EXPECT_EQ(Count(allErr, "Stored \"DailyChallengeMonthlyProgress\""), 1) << allErr;
  EXPECT_EQ(Count(allErr, "Stored \"WinOfferBackupData\""), 1) << allErr;
  EXPECT_EQ(KeptAside("DailyChallengeMonthlyProgress"), std::vector<std::string>{damaged});
  EXPECT_EQ(KeptAside("WinOfferBackupData"), std::vector<std::string>{"{x"});
}

// A record that reads but holds numbers outside their domain: each is read as its fallback, the rest of the record
// (here December's two wins and its best result) is kept, one line names the key, and the text as read is kept
// aside.
TEST_F(StoredDamageTest, NumbersOutsideTheirDomainAreReadAsTheirFallbackAndTheRestKept) {
  const auto month = [](int monthId, int days, int totalWin, std::vector<int> solved, int bronze) {
    json progress = json::array();
    json stats = json::array();
    for (int d = 1; d <= days; ++d) {
      const bool won = std::find(solved.begin(), solved.end(), d) != solved.end();
      progress.push_back(won);
      stats.push_back({{"Duration", won ? 95 : 0}, {"Score", won ? 1200 : 0}, {"MoveCount", won ? 110 : 0}});
    }
    return json{{"monthId", monthId}, {"bronzeTrophyLimit", bronze}, {"silverTrophyLimit", 20}, {"totalWin", totalWin},
                {"totalDays", days},  {"dailyProgress", progress},   {"dailyStats", stats}};
  };
  struct Case {
    const char* name;
    json current;  // the first of the three records, damaged
    const char* line;
  };
  const Case cases[] = {
      {"a month id beyond any year", month(2147483647, 31, 0, {}, 10), "monthId 2147483647 (left out)"},
      {"wins below none", month(202701, 31, -5, {3}, 10), "totalWin -5 of 202701 (read as 1)"},
      {"wins beyond the month", month(202701, 31, 2147483647, {3}, 10), "totalWin 2147483647 of 202701 (read as 1)"},
      {"a limit below none", month(202701, 31, 1, {3}, -5), "bronzeTrophyLimit -5 of 202701 (read as "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir / "data");
    fs::create_directories(dir / "data");
    const json december = month(202612, 31, 2, {4, 9}, 10);
    const json stored = {{"monthlyProgresses", {c.current, december, month(202611, 30, 0, {}, 10)}}};
    json prefs = {{"int", json::object()},
                  {"float", json::object()},
                  {"string", {{"DailyChallengeMonthlyProgress", stored.dump()}}}};
    std::ofstream(dir / "data" / "prefs.json") << prefs.dump();

    ASSERT_EQ(Run("wait 2\nquit\n"), 0) << Read(dir / "err.txt");
    const std::string err = Read(dir / "err.txt");
    const std::string line = "Stored \"DailyChallengeMonthlyProgress\" holds values outside their range: ";
    EXPECT_EQ(Count(err, line), 1) << err;
    EXPECT_EQ(Count(err, c.line), 1) << err;
    EXPECT_EQ(Count(FileLog(), c.line), 1);
    EXPECT_EQ(KeptAside("DailyChallengeMonthlyProgress"), std::vector<std::string>{stored.dump()});

    const json after = json::parse(
        json::parse(Read(dir / "data" / "prefs.json"))["string"]["DailyChallengeMonthlyProgress"].get<std::string>());
    bool decemberKept = false;
    for (const json& record : after["monthlyProgresses"]) {
      if (record["monthId"] == 202612) { decemberKept = record == december; }
      EXPECT_GE(record["totalWin"].get<int>(), 0);
      EXPECT_LE(record["totalWin"].get<int>(), record["totalDays"].get<int>());
      EXPECT_GE(record["bronzeTrophyLimit"].get<int>(), 0);
    }
    EXPECT_TRUE(decemberKept) << after.dump();

    ASSERT_EQ(Run("wait 2\nquit\n"), 0) << Read(dir / "err.txt");
    EXPECT_EQ(Read(dir / "err.txt"), "");
  }
}

// The preferences file is read before the scene is built: its own line reaches the file log as well.
TEST_F(StoredDamageTest, ADamagedPreferencesFileIsSaidInTheFileLogToo) {
  std::ofstream(dir / "data" / "prefs.json") << "{\"int\":{\"GameScore\":4";
  ASSERT_EQ(Run("wait 2\nquit\n"), 0) << Read(dir / "err.txt");
  const std::string line = "is not valid JSON; moved aside as prefs.json.corrupt-";
  EXPECT_EQ(Count(Read(dir / "err.txt"), line), 1) << Read(dir / "err.txt");
  EXPECT_EQ(Count(FileLog(), line), 1) << FileLog();
  EXPECT_EQ(KeptAside("prefs.json"), std::vector<std::string>{"{\"int\":{\"GameScore\":4"});
}

}  // namespace
