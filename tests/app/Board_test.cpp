#include "app/Harness.h"

#include "tests/app/GameFolderTest.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

int Rank(int raw) {
  return raw % 13 == 0 ? 13 : raw % 13;
}
int Suit(int raw) {
  return (raw - 1) / 13;
}
bool Red(int raw) {
  return Suit(raw) >= 2;
}

// Plays the real executable on a data folder of its own, one script per launch.
class BoardGameTest : public GameFolderTest<::testing::Test> {
 protected:
  const char* FolderPrefix() const override { return "board-test"; }
  void SetUp() override {
    GameFolderTest::SetUp();
    if (this->HasFatalFailure()) return;
    fs::create_directories(dir / "data");
  }

  std::string Command(const std::string& script) {
    // The splash stays up for its first second; the scripts start on the game screen.
    std::ofstream(dir / "script.txt") << "wait 1\n" << script;
    return std::string(RUZARUVI_BINARY_DIR) + "/ruzaruvi --headless --data-dir " + (dir / "data").string() +
           " --script " + (dir / "script.txt").string();
  }
  int Run(const std::string& script) {
    std::string cmd = Command(script) + " >" + (dir / "out.txt").string() + " 2>" + (dir / "err.txt").string();
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void WritePrefs(const json& prefs) { std::ofstream(dir / "data" / "prefs.json") << prefs.dump(); }
  json Prefs() { return json::parse(Read(dir / "data" / "prefs.json")); }
  bool HoldsASavedGame() {
    json prefs = json::parse(Read(dir / "data" / "prefs.json"), nullptr, false);
    return !prefs.is_discarded() && prefs["string"].contains("ShadowBoardString");
  }
  json Snapshot() { return json::parse(Prefs()["string"]["ShadowBoardString"].get<std::string>()); }
  json Actions() { return json::parse(Prefs()["string"]["GameActionsString"].get<std::string>())["gameActions"]; }
  void DealSeed(int seed, bool draw3 = false) {
    json prefs = {{"int", {{"BackupSeedNumber", seed}}}, {"float", json::object()}, {"string", json::object()}};
    if (draw3) { prefs["string"]["Settings"] = "1000000"; }
    WritePrefs(prefs);
  }
  // The object path of every card in a dump, by raw index.
  std::map<int, json> CardsInDump(const fs::path& dump) {
    std::map<int, json> out;
    json doc = json::parse(Read(dump));
    for (const auto& o : doc["objects"]) {
      std::string name = o["name"];
      std::string path = o["path"];
      if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos &&
          path.rfind("Board/Templates", 0) != 0) {
        out[std::stoi(name)] = o;
      }
    }
    return out;
  }
  static std::string TableauPath(const json& snapshot, int tableau, int raw) {
    std::string path = "Board/Tableaus/Tableau" + std::to_string(tableau);
    for (int r : snapshot["tableaus"][tableau]["openCards"]) {
      path += "/" + std::to_string(r);
      if (r == raw) { break; }
    }
    return path;
  }
  // A complete game one step from the end: every card home but the given ones, which lie alone
  // on the first tableaus.
  static json NearlyWon(const std::vector<int>& left) {
    json snapshot = {{"stock", json::array()}, {"talon", json::array()}};
    for (int s = 0; s < 4; ++s) {
      json pile = json::array();
      for (int r = 1; r <= 13; ++r) {
        int raw = s * 13 + r;
        if (std::find(left.begin(), left.end(), raw) == left.end()) { pile.push_back(raw); }
      }
      snapshot["foundations"].push_back({{"foundation", pile}});
    }
    for (int t = 0; t < 7; ++t) {
      json open = json::array();
      if (t < static_cast<int>(left.size())) { open.push_back(left[static_cast<std::size_t>(t)]); }
      snapshot["tableaus"].push_back({{"closeCards", json::array()}, {"openCards", open}});
    }
    return snapshot;
  }
  void WriteSavedGame(const json& snapshot) {
    json prefs = {{"int", {{"SeedNumber", 77}, {"BackupSeedNumber", -1}, {"GameScore", 500}, {"GameMoveCount", 90}}},
                  {"float", json::object()},
                  {"string", {{"ShadowBoardString", snapshot.dump()}, {"GameActionsString", R"({"gameActions":[]})"}}}};
    WritePrefs(prefs);
  }
};

struct TapMove {
  int tableau = -1;
  int raw = 0;
  std::string target;  // "foundation" or "tableauN"
};

// The first card the tap rule would move off the dealt tableaus: a last card to a foundation, or
// any lowest face-up card onto another tableau.
TapMove FindTableauMove(const json& snapshot) {
  for (int t = 0; t < 7; ++t) {
    const json& open = snapshot["tableaus"][t]["openCards"];
    if (open.empty()) { continue; }
    int last = open.back();
    if (Rank(last) == 1) { return {t, last, "foundation"}; }
    int first = open.front();
    for (int u = 0; u < 7; ++u) {
      const json& other = snapshot["tableaus"][u]["openCards"];
      if (u == t || other.empty()) { continue; }
      int top = other.back();
      if (Rank(top) == Rank(first) + 1 && Red(top) != Red(first)) { return {t, first, "tableau" + std::to_string(u)}; }
    }
  }
  return {};
}

TEST_F(BoardGameTest, ADealtSeedIsPlayedByTapsSavedOnQuitRestoredAndUndoneAfterARestart) {
  json dealt;
  TapMove move;
  int seed = 1;
  for (; seed < 40 && move.tableau < 0; ++seed) {
    DealSeed(seed);
    ASSERT_EQ(Run("wait 1.5\nquit\n"), 0) << Read(dir / "err.txt");
    dealt = Snapshot();
    EXPECT_EQ(Prefs()["int"]["SeedNumber"], seed);
    EXPECT_EQ(Prefs()["int"]["BackupSeedNumber"], -1) << "the deal's end deletes the reserved seed";
    move = FindTableauMove(dealt);
  }
  ASSERT_GE(move.tableau, 0);
  --seed;
  for (int t = 0; t < 7; ++t) {
    EXPECT_EQ(dealt["tableaus"][t]["closeCards"].size(), static_cast<std::size_t>(t));
    EXPECT_EQ(dealt["tableaus"][t]["openCards"].size(), 1u);
  }
  ASSERT_EQ(dealt["stock"].size(), 24u);

  // A tap on the card, then a tap on the stock: two moves.
  std::string path = TableauPath(dealt, move.tableau, move.raw);
  ASSERT_EQ(Run("wait 0.5\ntap " + path + "\nwait 1\ntap #Stock\nwait 1\nquit\n"), 0) << Read(dir / "err.txt");
  json played = Snapshot();
  json actions = Actions();
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[0]["CardRawIndex"], move.raw);
  EXPECT_EQ(actions[0]["FromCardHolderRawIndex"], 100 + move.tableau);
  EXPECT_EQ(actions[0]["DidBreakHolderStructure"], move.tableau > 0);
  EXPECT_EQ(actions[1]["FromCardHolderRawIndex"], 0);
  EXPECT_EQ(actions[1]["ToCardHolderRawIndex"], 1);
  EXPECT_EQ(actions[1]["ActionIndex"], 2);
  EXPECT_EQ(Prefs()["int"]["GameMoveCount"], 2);
  EXPECT_GE(Prefs()["int"]["GameScore"].get<int>(), move.tableau > 0 ? 5 : 0);
  if (move.target == "foundation") {
    EXPECT_EQ(actions[0]["ToCardHolderRawIndex"], 10);
    EXPECT_EQ(played["foundations"][0]["foundation"], json::array({move.raw}));
  } else {
    int u = std::stoi(move.target.substr(7));
    EXPECT_EQ(actions[0]["ToCardHolderRawIndex"], 100 + u);
    EXPECT_EQ(played["tableaus"][u]["openCards"].back(), move.raw);
  }
  if (move.tableau > 0) {
    // The card under it was turned up.
    EXPECT_EQ(played["tableaus"][move.tableau]["openCards"],
              json::array({dealt["tableaus"][move.tableau]["closeCards"].back()}));
  }
  EXPECT_EQ(played["talon"], json::array({dealt["stock"].back()}));
  EXPECT_EQ(played["stock"].size(), 23u);

  // Restart: the game is restored as saved, then the draw and the move are undone.
  std::string dump = (dir / "restored.json").string();
  ASSERT_EQ(Run("wait 0.5\ndump " + dump + "\nkey u\nwait 0.5\nkey u\nwait 1\nquit\n"), 0) << Read(dir / "err.txt");
  auto cards = CardsInDump(dump);
  ASSERT_EQ(cards.size(), 52u);
  int waste = played["talon"][0];
  EXPECT_EQ(cards[waste]["path"], "Board/Talon/" + std::to_string(waste));
  EXPECT_TRUE(cards[waste]["active"].get<bool>());
  EXPECT_EQ(Prefs()["int"]["SeedNumber"], seed);
  EXPECT_EQ(Snapshot(), dealt) << "two undos bring back the dealt board";
  EXPECT_TRUE(Actions().empty());
}

TEST_F(BoardGameTest, DrawThreeRecordsThreeEntriesAsOneMoveAndOneUndoReturnsThem) {
  DealSeed(11, true);
  ASSERT_EQ(Run("wait 1.5\ntap #Stock\nwait 0.5\nquit\n"), 0) << Read(dir / "err.txt");
  json snapshot = Snapshot();
  json actions = Actions();
  ASSERT_EQ(actions.size(), 3u);
  for (const auto& a : actions) {
    EXPECT_EQ(a["ActionIndex"], 1);
    EXPECT_EQ(a["ToCardHolderRawIndex"], 1);
  }
  EXPECT_EQ(Prefs()["int"]["GameMoveCount"], 1);
  EXPECT_EQ(snapshot["talon"].size(), 3u);
  EXPECT_EQ(snapshot["stock"].size(), 21u);

  ASSERT_EQ(Run("wait 0.5\nkey u\nwait 0.5\nquit\n"), 0) << Read(dir / "err.txt");
  EXPECT_TRUE(Snapshot()["talon"].empty());
  EXPECT_EQ(Snapshot()["stock"].size(), 24u);
  EXPECT_TRUE(Actions().empty());
}

TEST_F(BoardGameTest, AnEmptyStockRecyclesTheWasteAndDrawsInOneTap) {
  DealSeed(12);
  std::string script = "wait 1.5\n";
  for (int i = 0; i < 25; ++i) { script += "tap #Stock\nframes 12\n"; }
  ASSERT_EQ(Run(script + "quit\n"), 0) << Read(dir / "err.txt");
  json snapshot = Snapshot();
  json actions = Actions();
  ASSERT_EQ(actions.size(), 26u);
  EXPECT_EQ(actions[24]["FromCardHolderRawIndex"], 1) << "the recycle, from the waste to the stock";
  EXPECT_EQ(actions[24]["ToCardHolderRawIndex"], 0);
  EXPECT_EQ(actions[25]["ToCardHolderRawIndex"], 1);
  EXPECT_EQ(snapshot["stock"].size(), 23u);
  EXPECT_EQ(snapshot["talon"].size(), 1u);
}

TEST_F(BoardGameTest, TheLastCardDroppedHomeWinsClearsTheSaveAndReservesTheNextSeed) {
  WriteSavedGame(NearlyWon({52}));
  std::string start = (dir / "start.json").string();
  ASSERT_EQ(Run("wait 0.5\ndump " + start +
                "\ndrag Board/Tableaus/Tableau0/52 Board/Foundations/Foundation3/51 0.3\nwait 3\nquit\n"),
            0)
      << Read(dir / "err.txt");
  EXPECT_EQ(CardsInDump(start).size(), 52u);
  json prefs = Prefs();
  EXPECT_EQ(prefs["int"]["SeedNumber"], -1) << "a won game is not kept as the running game";
  EXPECT_NE(prefs["int"]["BackupSeedNumber"], -1) << "the next game's seed is reserved at the win";
  EXPECT_EQ(prefs["string"]["ShadowBoardString"], "");

  // The next launch deals the reserved seed.
  int reserved = prefs["int"]["BackupSeedNumber"];
  ASSERT_EQ(Run("wait 1.5\nquit\n"), 0) << Read(dir / "err.txt");
  EXPECT_EQ(Prefs()["int"]["SeedNumber"], reserved);
  EXPECT_EQ(Snapshot()["stock"].size(), 24u);
}

TEST_F(BoardGameTest, AutomaticCompletionSendsTheRemainingCardsHomeOneByOne) {
  WriteSavedGame(NearlyWon({13, 26, 39, 51, 52}));
  ASSERT_EQ(Run("wait 0.5\nkey a\nwait 4\nquit\n"), 0) << Read(dir / "err.txt");
  EXPECT_EQ(Prefs()["int"]["SeedNumber"], -1);
  EXPECT_NE(Prefs()["int"]["BackupSeedNumber"], -1);
}

// The keys are shortcuts of the buttons: they act when a tap on the button would, and not while a sheet
// or a cover lies over it. D flips the draw mode from the game screen, where the settings button would take a tap.
TEST_F(BoardGameTest, KeysActOnlyWhereTheirButtonWouldTakeATap) {
  struct Case {
    const char* what;
    const char* before;  // script lines run before the keys
    bool acts;           // U, D and N act
  };
  const Case cases[] = {
      {"the game screen", "", true},
      {"the settings sheet open", "tap ScreenCanvas/Toolbar/Buttons/Settings\nwait 1\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DealSeed(41);
    // A draw from the stock gives U a move to take back.
    ASSERT_EQ(
        Run(std::string("wait 1.5\ntap #Stock\nwait 0.5\n") + c.before + "key u\nwait 0.5\nkey d\nwait 0.3\nquit\n"), 0)
        << Read(dir / "err.txt");
    json prefs = Prefs();
    EXPECT_EQ(prefs["int"]["GameMoveCount"], c.acts ? 2 : 1) << "an undo counts as a move";
    EXPECT_EQ(prefs["string"].value("Settings", std::string("0")).substr(0, 1), c.acts ? "1" : "0")
        << "D switched to drawing three";
    ASSERT_EQ(Run(std::string("wait 1.5\n") + c.before + "key n\nwait 2\nquit\n"), 0) << Read(dir / "err.txt");
    EXPECT_EQ(Prefs()["int"]["SeedNumber"] != 41, c.acts) << "N dealt a new game";
  }
}

TEST_F(BoardGameTest, ANewGameRunsThroughTheTaskQueueAndItsAnimatedDealSavesAtItsEnd) {
  DealSeed(31);
  std::string midDeal = (dir / "mid.json").string();
  ASSERT_EQ(Run("wait 1\ntap #Stock\nwait 0.3\nkey n\nwait 0.3\ndump " + midDeal + "\nwait 2\nquit\n"), 0)
      << Read(dir / "err.txt");
  json prefs = Prefs();
  EXPECT_NE(prefs["int"]["SeedNumber"], 31);
  EXPECT_EQ(prefs["int"]["BackupSeedNumber"], -1) << "the end of the deal used up the reserved seed";
  EXPECT_TRUE(Actions().empty());
  json snapshot = Snapshot();
  EXPECT_EQ(snapshot["stock"].size(), 24u);
  EXPECT_TRUE(snapshot["talon"].empty());
  // Mid-deal every dealt card already belongs to its tableau while it is still on its way.
  auto cards = CardsInDump(midDeal);
  int top = snapshot["tableaus"][6]["openCards"][0];
  EXPECT_EQ(cards[top]["path"], "Board/Tableaus/Tableau6/" + std::to_string(top));
}

TEST_F(BoardGameTest, AKilledGameAlwaysLeavesAReadableConsistentSave) {
  DealSeed(21);
  std::string script = "wait 1.2\n";
  for (int i = 0; i < 100; ++i) { script += "tap #Stock\nframes 20\npause\nresume\n"; }
  // Each round kills the game after it has replaced its save a given number of times, so every
  // round checks a save written by the killed process, however fast or slow the machine is.
  for (int saves : {1, 2, 4}) {
    SCOPED_TRACE(saves);
    const fs::path prefsPath = dir / "data" / "prefs.json";
    auto saveId = [&] {
      struct stat st {};
      if (::stat(prefsPath.c_str(), &st) != 0) return std::pair<ino_t, long>{0, 0};
      return std::pair<ino_t, long>{st.st_ino, st.st_mtim.tv_nsec};
    };
    // Written again every round: the restore check below runs a script of its own.
    const std::string cmd = Command(script);
    auto last = saveId();
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int devnull = ::open("/dev/null", O_WRONLY);
      dup2(devnull, 1);
      dup2(devnull, 2);
      execl("/bin/sh", "sh", "-c", ("exec " + cmd).c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    int seenSaves = 0;
    bool exited = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (seenSaves < saves && std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        exited = true;
        break;
      }
      const auto now = saveId();
      // Other parts of the game write their own keys too; only a rewrite holding a saved game counts.
      if (now != last && HoldsASavedGame()) {
        last = now;
        ++seenSaves;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!exited) {
      kill(pid, SIGKILL);
      int status = 0;
      waitpid(pid, &status, 0);
    }
    ASSERT_EQ(seenSaves, saves) << "the game did not save while it played";
    json prefs = Prefs();
    json snapshot = Snapshot();
    std::set<int> seen;
    for (int r : snapshot["stock"]) { seen.insert(r); }
    for (int r : snapshot["talon"]) { seen.insert(r); }
    for (const auto& t : snapshot["tableaus"]) {
      for (int r : t["closeCards"]) { seen.insert(r); }
      for (int r : t["openCards"]) { seen.insert(r); }
    }
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_EQ(prefs["int"]["SeedNumber"], 21);
    // The stored game passes the restore's validation: the next launch restores it unchanged
    // instead of dealing a new game.
    ASSERT_EQ(Run("wait 0.3\nquit\n"), 0) << Read(dir / "err.txt");
    EXPECT_EQ(Prefs()["int"]["SeedNumber"], 21);
    EXPECT_EQ(Snapshot(), snapshot);
  }
  std::string dump = (dir / "after.json").string();
  ASSERT_EQ(Run("wait 0.5\ndump " + dump + "\nquit\n"), 0) << Read(dir / "err.txt");
  EXPECT_EQ(CardsInDump(dump).size(), 52u);
}

// A quit at any moment after a new deal (N, R or the menu's New Game) keeps that deal as dealt, its tableaus' top
// cards face up, and the next launch restores exactly it.
TEST_F(BoardGameTest, AQuitSoonAfterANewDealKeepsThatDeal) {
  DealSeed(31);
  ASSERT_EQ(Run("wait 2\nquit\n"), 0) << Read(dir / "err.txt");
  const json dealt31 = Snapshot();
  auto isAsDealt = [](const json& snapshot) {
    if (snapshot["stock"].size() != 24u || !snapshot["talon"].empty()) return false;
    for (const auto& f : snapshot["foundations"]) {
      if (!f["foundation"].empty()) return false;
    }
    for (std::size_t t = 0; t < snapshot["tableaus"].size(); ++t) {
      const json& pile = snapshot["tableaus"][t];
      if (pile["closeCards"].size() != t || pile["openCards"].size() != 1u) return false;
    }
    return snapshot["tableaus"].size() == 7u;
  };
  ASSERT_TRUE(isAsDealt(dealt31)) << dealt31.dump();
  struct Case {
    const char* label;
    std::string start;
    bool sameSeed;
  };
  const Case cases[] = {
      {"N", "key n\n", false},
      {"R", "key r\n", true},
      {"the menu's New Game",
       "tap ScreenCanvas/Toolbar/Buttons/Play\nwait 0.6\ntap ScreenCanvas/NewGameMenu/Container/Panel/NewGame\n",
       false},
  };
  for (const Case& c : cases) {
    for (const char* after : {"0.05", "0.3", "1", "1.5"}) {
      SCOPED_TRACE(std::string(c.label) + " then a quit after " + after + " s");
      // The game under way has a card drawn, so neither the old position nor the old deal passes for the new one.
      DealSeed(31);
      ASSERT_EQ(Run("wait 1\ntap #Stock\nwait 0.3\n" + c.start + "wait " + after + "\nquit\n"), 0)
          << Read(dir / "err.txt");
      const json prefs = Prefs();
      const json snapshot = Snapshot();
      EXPECT_TRUE(isAsDealt(snapshot)) << snapshot.dump();
      EXPECT_TRUE(Actions().empty());
      if (c.sameSeed) {
        EXPECT_EQ(prefs["int"]["SeedNumber"], 31);
        EXPECT_EQ(snapshot, dealt31);
      } else {
        EXPECT_NE(prefs["int"]["SeedNumber"], 31);
      }
      // The next launch restores that deal instead of dealing again.
      ASSERT_EQ(Run("wait 0.5\nquit\n"), 0) << Read(dir / "err.txt");
      EXPECT_EQ(Prefs()["int"]["SeedNumber"], prefs["int"]["SeedNumber"]);
      EXPECT_EQ(Snapshot(), snapshot);
    }
  }
}

}  // namespace
