#include "app/Harness.h"

#include "tests/app/GameFolderTest.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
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

  // Nothing is said again at the next start.
  ASSERT_EQ(Run("wait 1\nquit\n"), 0) << Read(dir / "err.txt");
  EXPECT_EQ(Read(dir / "err.txt"), "");
}

// The preferences file is read before the scene is built: its own line reaches the file log as well.
TEST_F(StoredDamageTest, ADamagedPreferencesFileIsSaidInTheFileLogToo) {
  std::ofstream(dir / "data" / "prefs.json") << "{\"int\":{\"GameScore\":4";
  ASSERT_EQ(Run("wait 1\nquit\n"), 0) << Read(dir / "err.txt");
  const std::string line = "is not valid JSON; moved aside as prefs.json.corrupt-";
  EXPECT_EQ(Count(Read(dir / "err.txt"), line), 1) << Read(dir / "err.txt");
  EXPECT_EQ(Count(FileLog(), line), 1) << FileLog();
  EXPECT_EQ(KeptAside("prefs.json"), std::vector<std::string>{"{\"int\":{\"GameScore\":4"});
}

}  // namespace
