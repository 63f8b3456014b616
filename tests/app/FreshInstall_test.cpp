// A first launch on a fresh account: the game run headless with HOME set to an empty folder and no
// XDG variables, so it makes its standard folders itself.

#include "tests/app/GameFolderTest.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class FreshInstallTest : public GameFolderTest<::testing::Test> {
 protected:
  const char* FolderPrefix() const override { return "fresh-install-test"; }

  void SetUp() override {
    GameFolderTest::SetUp();
    home = dir / "home";
    fs::create_directory(home);
    fs::permissions(home, fs::perms::owner_all, fs::perm_options::replace);
  }

  int Launch(const std::string& script) {
    std::ofstream(dir / "script.txt") << script;
    const std::string cmd =
        "env -u XDG_DATA_HOME -u XDG_STATE_HOME -u XDG_CACHE_HOME -u XDG_CONFIG_HOME HOME=" + home.string() + " " +
        std::string(RUZARUVI_BINARY_DIR) + "/ruzaruvi --headless --script " + (dir / "script.txt").string() + " >" +
        (dir / "out.txt").string() + " 2>" + (dir / "err.txt").string();
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path DataFolder() const { return home / ".local/share/ruzaruvi"; }

  // Every line of the track-call queue files.
  std::vector<std::string> QueuedCalls() const {
    std::vector<std::string> lines;
    for (const auto& entry : fs::recursive_directory_iterator(DataFolder())) {
      if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
      if (entry.path().filename().string().rfind("TrackCalls", 0) != 0) continue;
      std::ifstream in(entry.path());
      for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    return lines;
  }

  fs::path home;
};

TEST_F(FreshInstallTest, EveryFileTheGameMakesIsTheUsersAlone) {
  ASSERT_EQ(Launch("wait 3\ntap #Stock\nwait 1\npause\nresume\nquit\n"), 0) << Read(dir / "err.txt");
  // The files the issue names among them; the walk checks everything made.
  for (const char* expected : {".local/share/ruzaruvi/prefs.json", ".local/share/ruzaruvi/crash-reporting.log",
                               ".local/share/ruzaruvi/attribution-adid", ".local/state/ruzaruvi", ".cache/ruzaruvi"}) {
    EXPECT_TRUE(fs::exists(home / expected)) << expected;
  }
  int checked = 0;
  for (const auto& entry : fs::recursive_directory_iterator(home)) {
    struct stat info;
    ASSERT_EQ(::lstat(entry.path().c_str(), &info), 0) << entry.path();
    const unsigned mode = info.st_mode & 07777;
    SCOPED_TRACE(entry.path().string());
    if (S_ISDIR(info.st_mode)) {
      EXPECT_EQ(mode, 0700u) << std::oct << mode;
    } else {
      EXPECT_EQ(mode, 0600u) << std::oct << mode;
    }
    ++checked;
  }
  EXPECT_GT(checked, 10);
}

// Every call is stamped with one cold id, made before the first call: the launch is reported once,
// and the session start carries the id that the launch stored.
TEST_F(FreshInstallTest, ALaunchHasOneColdAppLoadId) {
  ASSERT_EQ(Launch("wait 2\nquit\n"), 0) << Read(dir / "err.txt");
  const std::vector<std::string> calls = QueuedCalls();
  ASSERT_FALSE(calls.empty());
  const std::regex loadId(R"re(\\"appLoadId\\":\\"(-?[0-9]+)\\")re");
  int coldReports = 0;
  std::string sessionStartId;
  for (const auto& call : calls) {
    if (call.find(R"(\"counter\":\"cold_app_load_id\")") != std::string::npos) ++coldReports;
    std::smatch match;
    if (call.find(R"(\"kingdom\":\"started\",\"phylum\":\"cold_start\")") != std::string::npos &&
        std::regex_search(call, match, loadId)) {
      sessionStartId = match[1];
    }
  }
  EXPECT_EQ(coldReports, 1);
  const nlohmann::json prefs = nlohmann::json::parse(Read(DataFolder() / "prefs.json"));
  std::string stored;
  for (const auto& table : prefs) {
    if (!table.contains("Qavix_QDK_Services_Track_cold_app_load_id")) continue;
    const auto& value = table["Qavix_QDK_Services_Track_cold_app_load_id"];
    stored = value.is_string() ? value.get<std::string>() : value.dump();
  }
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(sessionStartId, stored);
}

}  // namespace
