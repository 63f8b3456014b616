#include "app/Harness.h"

#include "tests/app/GameFolderTest.h"

#include "core/art/GameArt.h"
#include "engine/render/PngFile.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the real executable, as a person or CI would.
class HarnessBinaryTest : public GameFolderTest<::testing::Test> {
 protected:
  const char* FolderPrefix() const override { return "harness-test"; }

  int Run(const std::string& script, const std::string& extra = "") {
    std::ofstream(dir / "script.txt") << script;
    std::string cmd = std::string(RUZARUVI_BINARY_DIR) + "/ruzaruvi --headless --data-dir " + (dir / "data").string() +
                      " --script " + (dir / "script.txt").string() + " " + extra + " >" + (dir / "out.txt").string() +
                      " 2>" + (dir / "err.txt").string();
    return Status(cmd);
  }
  // The exit status of a shell command, -1 when it did not exit normally.
  static int Status(const std::string& cmd) {
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(HarnessBinaryTest, AScriptThatCannotBeCarriedOutStopsWithStatusTwoNamingTheLine) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"wait 0.1\nfrobnicate\n", "script.txt:2: unknown command \"frobnicate\""},
      {"# comment\n\ntap #NoSuchTag\n", "script.txt:3: target \"#NoSuchTag\" not found"},
      {"tap Board/Nothing\n", "script.txt:1: target \"Board/Nothing\" not found"},
      {"wait soon\n", "script.txt:1: wait wants seconds"},
      {"key NoSuchKey\n", "script.txt:1: unknown key"},
      {"text \"hello\"\n", "script.txt:1: no text input has the focus"},
      {"drag #Stock\n", "script.txt:1: \"drag\" takes 2 to 3 arguments"},
      {"online maybe\n", "script.txt:1: online wants on or off"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(Run(c.script), 2);
    EXPECT_NE(Read(dir / "err.txt").find(c.message), std::string::npos) << Read(dir / "err.txt");
  }
}

// A script saved with CRLF line ends runs as it would with LF, its header's options included: the carriage return is
// no part of a line's last word, for the game's script runner and for the walk runner that reads the header.
TEST_F(HarnessBinaryTest, AScriptWithCrlfLineEndsRunsAsWithLf) {
  const std::string script =
      "# game: --screen 600x900\r\n# game: --screen 900x600 --dpi 96\r\n"
      "wait 1.5\r\nuntil pref SeedNumber *\r\nkey D\r\nwait 0.5\r\ndump scene.json\r\nquit\r\n";
  std::ofstream(dir / "crlf.txt", std::ios::binary) << script;
  // The layout audit of the walks is left out: this is about reading the lines.
  const std::string cmd = "RUZARUVI_HARNESS_LAYOUT= " + std::string(RUZARUVI_SOURCE_DIR) + "/scripts/harness-run " +
                          RUZARUVI_BINARY_DIR + " " + (dir / "walk").string() + " " + (dir / "crlf.txt").string() +
                          " >" + (dir / "out.txt").string() + " 2>" + (dir / "err.txt").string();
  ASSERT_EQ(Status(cmd), 0) << Read(dir / "out.txt") << Read(dir / "err.txt");
  const std::pair<const char*, std::vector<float>> runs[] = {{"run-1", {600, 900}}, {"run-2", {900, 600}}};
  for (const auto& [run, size] : runs) {
    SCOPED_TRACE(run);
    const std::string dump = Read(dir / "walk" / run / "scene.json");
    ASSERT_FALSE(dump.empty());
    const auto doc = nlohmann::json::parse(dump);
    bool sized = false;
    for (const auto& o : doc["objects"]) {
      if (o.contains("rect") && o["rect"][2] == size[0] && o["rect"][3] == size[1]) { sized = true; }
    }
    EXPECT_TRUE(sized) << "no object fills a " << size[0] << "x" << size[1] << " screen";
  }
}

TEST_F(HarnessBinaryTest, TapsGoThroughThePointerPathAndQuitSavesThePreferences) {
  std::string dump = (dir / "dump.json").string();
  std::string script =
      "wait 1.5\n"
      "tap #Stock\n"
      "frames 10\n"
      "tap Board/Stock   # the same object by its path\n"
      "frames 10\n"
      "dump " +
      dump +
      "\n"
      "screenshot " +
      (dir / "shot.png").string() +
      "\n"
      "pause\nresume\nfocus off\nfocus on\nonline off\nresize 960 540\n"
      "quit\n"
      "frobnicate\n";
  ASSERT_EQ(Run(script), 0) << Read(dir / "err.txt");
  auto doc = nlohmann::json::parse(Read(dump));
  bool found = false;
  for (const auto& o : doc["objects"]) {
    if (o["path"] == "Board/Stock/Count") {
      found = true;
      EXPECT_EQ(o["text"], "22");
    }
    if (o["path"] == "Board/Stock") {
      ASSERT_EQ(o["rect"].size(), 4u);
      // Top-left origin: the stock sits at the top right of the board.
      EXPECT_GT(o["rect"][0].get<double>(), 400.0);
      EXPECT_LT(o["rect"][1].get<double>(), 200.0);
    }
  }
  EXPECT_TRUE(found);
  EXPECT_GT(doc["frame"].get<int>(), 90);
  EXPECT_TRUE(fs::exists(dir / "shot.png"));
  auto prefs = nlohmann::json::parse(Read(dir / "data" / "prefs.json"));
  EXPECT_EQ(prefs["int"]["GameMoveCount"], 2);
}

// The back key with nothing open quits the game cleanly; the run says after which line, and a script that
// still had commands to run fails instead of passing for having run them.
TEST_F(HarnessBinaryTest, TheBackKeyOnTheMainScreenQuitsAndTheRunSaysWhere) {
  struct Case {
    const char* script;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"wait 1.5\nkey back\n# nothing more\n\n", 0, "the game quit after SCRIPT:2 (\"key back\")"},
      {"wait 1.5\nkey back\n\nwait 1\ntap #Stock\n", 2,
       "SCRIPT:4: the game quit after SCRIPT:2 (\"key back\"), so this line and the rest did not run (in \"wait 1\")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(Run(c.script), c.status);
    std::string message = c.message;
    for (auto at = message.find("SCRIPT"); at != std::string::npos; at = message.find("SCRIPT")) {
      message.replace(at, 6, (dir / "script.txt").string());
    }
    EXPECT_NE(Read(dir / "err.txt").find(message), std::string::npos) << Read(dir / "err.txt");
    EXPECT_TRUE(fs::exists(dir / "data" / "prefs.json")) << "the quit path saved";
  }
  EXPECT_EQ(Run("wait 0.5\nquit\nwait 1\n"), 0);
  EXPECT_EQ(Read(dir / "err.txt").find("the game quit after"), std::string::npos) << Read(dir / "err.txt");
}

// CI walks the screens for their checks and leaves the pictures out.
TEST_F(HarnessBinaryTest, ScreenshotsCanBeLeftOutWhileTheChecksStay) {
  std::string shot = (dir / "shot.png").string();
  ASSERT_EQ(Run("wait 0.5\nscreenshot " + shot + "\nquit\n", "--set harness.screenshots=off"), 0)
      << Read(dir / "err.txt");
  EXPECT_FALSE(fs::exists(shot));
  EXPECT_EQ(Run("wait 0.5\nscreenshot " + shot + "\ntap #NoSuchTag\n", "--set harness.screenshots=off"), 2);
  ASSERT_EQ(Run("wait 0.5\nscreenshot " + shot + "\nquit\n"), 0) << Read(dir / "err.txt");
  EXPECT_TRUE(fs::exists(shot));
}

TEST_F(HarnessBinaryTest, CommandLineErrorsAndInformation) {
  std::string bin = std::string(RUZARUVI_BINARY_DIR) + "/ruzaruvi";
  auto status = [](const std::string& cmd) { return Status(cmd + " >/dev/null 2>&1"); };
  EXPECT_EQ(status(bin + " --version"), 0);
  EXPECT_EQ(status(bin + " --help"), 0);
  EXPECT_EQ(status(bin + " --bogus"), 2);
  EXPECT_EQ(status(bin + " --screen 12 --headless"), 2);
  EXPECT_EQ(status(bin + " --set novalue --headless"), 2);
  EXPECT_EQ(status(bin + " --headless --script " + (dir / "missing.txt").string()), 2);
}

TEST_F(HarnessBinaryTest, AFolderAsScriptAndAScreenTooLargeToDrawAreRefused) {
  std::string bin = std::string(RUZARUVI_BINARY_DIR) + "/ruzaruvi --headless --data-dir " + (dir / "data").string();
  struct Case {
    std::string arguments;
    const char* message;
  };
  const Case cases[] = {
      {"--script " + dir.string(), "is a folder, not a file"},
      {"--screen 999999x999999", "--screen wants WxH with sides of 1 to 16384 pixels"},
      {"--screen 16385x960", "--screen wants WxH with sides of 1 to 16384 pixels"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    EXPECT_EQ(Status(bin + " " + c.arguments + " >/dev/null 2>" + (dir / "err.txt").string()), 2);
    EXPECT_NE(Read(dir / "err.txt").find(c.message), std::string::npos) << Read(dir / "err.txt");
  }
  EXPECT_EQ(Run("resize 16385 100\n"), 2);
  EXPECT_NE(Read(dir / "err.txt").find("resize wants a width and a height of 1 to 16384 pixels"), std::string::npos);
}

TEST_F(HarnessBinaryTest, HelpListsTheKeysOfTheGame) {
  std::string bin = std::string(RUZARUVI_BINARY_DIR) + "/ruzaruvi";
  ASSERT_EQ(Status(bin + " --help >" + (dir / "out.txt").string()), 0);
  std::string help = Read(dir / "out.txt");
  for (const char* key :
       {"U or Backspace", "undo", "new game", "replay", "auto-complete", "draw", "  N ", "  R ", "  A ", "  D "}) {
    EXPECT_NE(help.find(key), std::string::npos) << key;
  }
}

// The installed game runs from wherever its installation is moved, reading the installed assets.
TEST_F(HarnessBinaryTest, AnInstalledGameFindsItsAssetsRelativeToItself) {
  fs::path installed = dir / "installed";
  std::string install = std::string(RUZARUVI_CMAKE_COMMAND) + " --install " + RUZARUVI_BINARY_DIR + " --prefix " +
                        installed.string() + " >" + (dir / "install.txt").string() + " 2>&1";
  ASSERT_EQ(Status(install), 0) << Read(dir / "install.txt");
  ASSERT_TRUE(fs::exists(installed / "share" / "ruzaruvi" / "localization" / "en.json"));
  // Desktop launchers list the game from its entry and show its icon from the hicolor theme.
  std::string entry = Read(installed / "share" / "applications" / "ruzaruvi.desktop");
  for (std::string line : {std::string("[Desktop Entry]"), std::string("Type=Application"),
                           std::string("Name=Ruzaruvi"), "Exec=" + (installed / "bin" / "ruzaruvi").string(),
                           std::string("Icon=ruzaruvi"), std::string("Categories=Game;CardGame;")}) {
    EXPECT_NE(entry.find(line + "\n"), std::string::npos) << line << "\n" << entry;
  }
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    const std::string side = std::to_string(size);
    std::string error;
    auto icon = Engine::Render::PngFile::Load(
        (installed / "share" / "icons" / "hicolor" / (side + "x" + side) / "apps" / "ruzaruvi.png").string(), &error);
    ASSERT_TRUE(icon) << error;
    EXPECT_EQ(icon->Width(), size);
    EXPECT_EQ(icon->Height(), size);
  }
  fs::path moved = dir / "moved";
  fs::rename(installed, moved);
  std::string bin = (moved / "bin" / "ruzaruvi").string() + " --headless --data-dir " + (dir / "data").string() +
                    " --script " + (dir / "script.txt").string() + " >/dev/null 2>" + (dir / "err.txt").string();
  std::ofstream(dir / "script.txt") << "wait 0.5\nquit\n";
  EXPECT_EQ(Status(bin), 0) << Read(dir / "err.txt");

  fs::path settings = moved / "share" / "ruzaruvi" / "settings.json";
  std::ofstream(settings, std::ios::trunc) << "not json";
  EXPECT_EQ(Status(bin), 1);
  EXPECT_NE(Read(dir / "err.txt").find(settings.string()), std::string::npos) << Read(dir / "err.txt");
}

// An installed game starts as fast as the build tree's: it reads the atlases the build painted from its
// own installation (the build tree it came from may be gone), and paints them only when they are missing.
TEST_F(HarnessBinaryTest, AnInstalledGameReadsItsInstalledAtlasesInsteadOfPaintingThem) {
  fs::path installed = dir / "installed";
  std::string install = std::string(RUZARUVI_CMAKE_COMMAND) + " --install " + RUZARUVI_BINARY_DIR + " --prefix " +
                        installed.string() + " >" + (dir / "install.txt").string() + " 2>&1";
  ASSERT_EQ(Status(install), 0) << Read(dir / "install.txt");
  fs::path moved = dir / "moved";
  fs::rename(installed, moved);
  fs::path art = moved / "share" / "ruzaruvi" / "art";
  std::ofstream(dir / "script.txt") << "wait 1\nscreenshot " << (dir / "board.png").string() << "\nquit\n";
  // The file log of a first start on a data folder of its own, and its cache of painted atlases.
  auto runFresh = [&](const std::string& name) {
    fs::path data = dir / name;
    std::string run = (moved / "bin" / "ruzaruvi").string() + " --headless --data-dir " + data.string() + " --script " +
                      (dir / "script.txt").string() + " >/dev/null 2>" + (dir / "err.txt").string();
    EXPECT_EQ(Status(run), 0) << Read(dir / "err.txt");
    std::string log;
    for (const auto& e : fs::directory_iterator(data)) {
      if (e.path().extension() == ".log") { log += Read(e.path()); }
    }
    return std::make_pair(log, data / "cache" / ("art-v" + std::to_string(GameArt::ArtVersion)));
  };
  auto [log, cached] = runFresh("data");
  EXPECT_NE(log.find("Art: Cards read from " + (art / "Cards.rzpx").string()), std::string::npos) << log;
  // Every atlas it used came from its installation: none from the build tree, none painted.
  for (std::size_t at = log.find("Art: "); at != std::string::npos; at = log.find("Art: ", at + 1)) {
    const std::string line = log.substr(at, log.find('\n', at) - at);
    EXPECT_NE(line.find(" read from " + art.string() + "/"), std::string::npos) << line;
  }
  EXPECT_FALSE(fs::exists(cached / "Cards.rzpx"));

  // Without them it paints what it draws and keeps it for the next start.
  fs::remove_all(art);
  std::tie(log, cached) = runFresh("data-without-art");
  EXPECT_NE(log.find("Art: Cards painted"), std::string::npos) << log;
  EXPECT_TRUE(fs::is_regular_file(cached / "Cards.rzpx"));
}

}  // namespace
