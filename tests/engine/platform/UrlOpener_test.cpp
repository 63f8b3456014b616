/*
 * Checks that opening an address really starts a program, and that doing so does not take the exit
 * status of other child processes. The fixture puts a script in front of PATH, the test waits for
 * the file that the script leaves, and then it runs a child of its own and collects its status.
 */
#include "engine/platform/UrlOpener.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

// POSIX leaves it to the program to declare this variable; posix_spawnp below passes it on as the
// child's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// A stand-in xdg-open first on PATH writes the address it was given, so opening really spawns.
class UrlOpenerSpawnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("url_opener_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path script = folder / "xdg-open";
    // The script writes to a temporary name and then renames it, so once "opened" exists it holds
    // the whole address and the waiting loop cannot read half of it.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << (folder / "opened.tmp").string() << "\"\nmv \""
                          << (folder / "opened.tmp").string() << "\" \"" << (folder / "opened").string() << "\"\n";
    fs::permissions(script, fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    oldPath = path ? path : "";
    ::setenv("PATH", (folder.string() + ":" + oldPath).c_str(), 1);
  }
  void TearDown() override {
    ::setenv("PATH", oldPath.c_str(), 1);
    Engine::UrlOpener::SetRecording(true);
    Engine::UrlOpener::ClearOpened();
    fs::remove_all(folder);
  }

  fs::path folder;
  std::string oldPath;
};

TEST_F(UrlOpenerSpawnTest, OpeningLeavesOtherChildrenOfTheProcessToTheirOwnWaitpid) {
  Engine::UrlOpener::SetRecording(false);
  ASSERT_TRUE(Engine::UrlOpener::OpenURL("https://example.com/terms"));
  // The limit turns a script that never ran into a failed comparison instead of an endless wait.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!fs::exists(folder / "opened") && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  std::ifstream in(folder / "opened");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "https://example.com/terms");

  // Another part of the process runs a command and waits for its exit status.
  char program[] = "true";
  char* argv[] = {program, nullptr};
  pid_t child = 0;
  ASSERT_EQ(::posix_spawnp(&child, "true", nullptr, nullptr, argv, environ), 0);
  int status = -1;
  // If the opener waited for just any child, it could collect this one first, and waitpid would
  // return -1 here.
  EXPECT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
