/*
 * Checks the file handling around a data folder: the lock that keeps a second user out, writes
 * that go through a temporary file, copies set aside under a name ending in a time stamp, and the
 * modes of created folders. Each test works in a fresh temporary folder that is deleted
 * afterwards, so a test can count the files in it. The operations report failure through a return
 * value and an error text, and the tests check both.
 */
#include "engine/platform/AsideFile.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/DataFolders.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Opening the stream truncates, so an existing file is replaced. This plain write prepares the
// files the tests start from.
void Write(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

class DataFolderFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the six X characters in place, so it needs a mutable
    // string.
    std::string pattern = (fs::temp_directory_path() / "datafolder-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
};

// Both locks belong to the same process, so the refusal must work between two objects and not only
// between processes.
TEST_F(DataFolderFilesTest, ASecondLockOnTheSameFolderIsRefusedUntilTheFirstIsReleased) {
  Engine::DataFolderLock first;
  Engine::DataFolderLock second;
  std::string error;
  ASSERT_TRUE(first.Acquire(folder, error)) << error;
  EXPECT_FALSE(second.Acquire(folder, error));
  EXPECT_EQ(error, "the data folder " + folder.string() + " is in use by another ruzaruvi process");
  EXPECT_FALSE(second.IsHeld());

  // The lock moves with the object: ownership passes to the new one, and only its Release frees
  // the folder for others.
  Engine::DataFolderLock moved = std::move(first);
  EXPECT_FALSE(second.Acquire(folder, error)) << "a moved lock is still held";
  moved.Release();
  EXPECT_TRUE(second.Acquire(folder, error)) << error;
}

TEST_F(DataFolderFilesTest, AWriteLeavesAnotherWritersTemporaryFileAlone) {
  // What a second writer of the same file has half written under the old fixed temporary name.
  Write(folder / "prefs.json.tmp", "{\"int\":{\"Other");
  std::string error;
  ASSERT_TRUE(Engine::AtomicFile::Write(folder / "prefs.json", "{}", 0600, error)) << error;
  ASSERT_TRUE(Engine::AtomicFile::Write(folder / "prefs.json", "{\"int\":{}}", 0600, error)) << error;
  EXPECT_EQ(Read(folder / "prefs.json"), "{\"int\":{}}");
  EXPECT_EQ(Read(folder / "prefs.json.tmp"), "{\"int\":{\"Other");
  int files = 0;
  for (const auto& e : fs::directory_iterator(folder)) {
    ++files;
    (void)e;
  }
  // The two files are prefs.json and the foreign prefs.json.tmp; a temporary file left by either
  // write would make it three.
  EXPECT_EQ(files, 2) << "no temporary file of a finished write is left";
}

TEST_F(DataFolderFilesTest, TemporaryFileNamesOfATargetAreRecognised) {
  struct Case {
    const char* name;
    bool temp;
  };
  // Accepted are the bare ".tmp" ending and ".tmp-" followed by exactly six characters. Five
  // characters, anything after the six, or another target's name must not match, since such a file
  // does not belong to this target.
  constexpr Case cases[] = {{"prefs.json.tmp", true},          {"prefs.json.tmp-a1B2c3", true},
                            {"prefs.json.tmp-a1B2c", false},   {"prefs.json", false},
                            {"prefs.json.corrupt-1", false},   {"other.json.tmp-a1B2c3", false},
                            {"prefs.json.tmp-a1B2c3.x", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Engine::AtomicFile::IsTempFileOf(folder / "prefs.json", folder / c.name), c.temp);
  }
}

// The same time stamp is passed four times. The first copy gets the plain name and the next ones
// get -2, -3 and -4, with MoveAside and KeepAside sharing one numbering.
TEST_F(DataFolderFilesTest, AsidesInOneSecondNeverOverwriteEachOther) {
  std::string error;
  std::set<fs::path> asides;
  for (const char* text : {"first", "second", "third"}) {
    Write(folder / "prefs.json", text);
    fs::path aside = Engine::AsideFile::MoveAside(folder / "prefs.json", "20261229-010203", error);
    ASSERT_FALSE(aside.empty()) << error;
    EXPECT_EQ(Read(aside), text);
    asides.insert(aside);
  }
  fs::path kept = Engine::AsideFile::KeepAside(folder / "prefs.json", "fourth", "20261229-010203", error);
  ASSERT_FALSE(kept.empty()) << error;
  asides.insert(kept);
  EXPECT_EQ(asides,
            (std::set<fs::path>{
                folder / "prefs.json.corrupt-20261229-010203", folder / "prefs.json.corrupt-20261229-010203-2",
                folder / "prefs.json.corrupt-20261229-010203-3", folder / "prefs.json.corrupt-20261229-010203-4"}));
  EXPECT_EQ(Read(folder / "prefs.json.corrupt-20261229-010203"), "first");
  // MoveAside renames the file away, and KeepAside writes only the copy from the text it is given,
  // so nothing is left under the plain name.
  EXPECT_FALSE(fs::exists(folder / "prefs.json"));

  // An empty path means failure, and the error text has to name the file concerned.
  EXPECT_TRUE(Engine::AsideFile::MoveAside(folder / "missing", "20261229-010203", error).empty());
  EXPECT_NE(error.find("missing"), std::string::npos);
}

// A copy that cannot be written whole (a full disk; here a limit on the size of files this process writes) leaves no
// file cut short that would pass for the kept text, and says why.
TEST_F(DataFolderFilesTest, ACopyAsideThatCannotBeWrittenWholeLeavesNoFile) {
  struct rlimit before {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  // Going over the size limit raises SIGXFSZ, which ends the process by default. When it is
  // ignored, the write fails with an error that the code can report.
  void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = before;
  // The text to keep is 23 bytes, so a limit of 8 cuts it short. Only the soft limit is lowered,
  // which lets the process raise it again afterwards.
  small.rlim_cur = 8;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const fs::path kept = Engine::AsideFile::KeepAside(folder / "DailyChallengeMonthlyProgress",
                                                     "{\"monthlyProgresses\":[{", "20261229-010203", error);
  ::setrlimit(RLIMIT_FSIZE, &before);
  // The limit and the signal handler belong to the whole process, so both are put back before any
  // check can end the test or write output.
  std::signal(SIGXFSZ, previous);
  EXPECT_TRUE(kept.empty());
  EXPECT_NE(error.find("cannot write " + (folder / "DailyChallengeMonthlyProgress.corrupt-20261229-010203").string()),
            std::string::npos)
      << error;
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(DataFolderFilesTest, OnlyAFolderTheGameCreatesGetsItsMode) {
  fs::path shared = folder / "shared";
  // An existing folder keeps its mode, here 01777 as on a shared temporary directory; tightening
  // it would lock out its other users.
  fs::create_directory(shared);
  ::chmod(shared.c_str(), 01777);
  std::string error;
  ASSERT_TRUE(Engine::DataFolders::UnderRoot(shared).Create(error)) << error;
  struct stat st {};
  ASSERT_EQ(::stat(shared.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 01777u);

  // Neither level exists yet, so Create has to make the parent as well. The folder itself must get
  // 0700, open to its owner alone, and hold the cache subfolder.
  fs::path fresh = folder / "fresh" / "data";
  ASSERT_TRUE(Engine::DataFolders::UnderRoot(fresh).Create(error)) << error;
  ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  EXPECT_TRUE(fs::is_directory(fresh / "cache"));
}

}  // namespace
