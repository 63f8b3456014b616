/*
 * Checks a store that appends jobs as text lines to numbered files, switches to another file when
 * a batch begins, and reads back what an earlier run left. Reading and writing happen as
 * background file work, so a test calls WaitForFileWork before it looks at the disk. Loaded jobs
 * come back through the posting function given to the constructor; the fixture keeps those actions
 * in _posted, and RunPosted plays the main thread.
 */
#include "sdk/services/track/FileJobStorage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "sdk/services/track/TrackTestFolder.h"

namespace Qavix::Qdk::Services::Track {
namespace {

using Job = std::shared_ptr<std::string>;

// Lines are the job text itself, then ",x"; a job "bad" refuses to load.
class TextSerializer : public IJobSerializer<Job> {
 public:
  std::string Serialize(const Job& job) const override {
    if (*job == "throw") throw std::runtime_error("cannot serialize");
    return *job;
  }
  // A line reaches this split in two: "one,x" arrives as "one" and "x". Returning null refuses the
  // line.
  Job Deserialize(const std::string& data, const std::string& additional) const override {
    if (data == "bad" || additional != "x") return nullptr;
    return std::make_shared<std::string>(data);
  }
};

class FileJobStorageTest : public testing::Test {
 protected:
  void SetUp() override { _folder = TrackTestFolder::Make("filejobstorage"); }

  // Leaves Init to the test, so files can be laid out first and the load handler is attached
  // before any job is read.
  std::unique_ptr<FileJobStorage<Job>> MakeStore(int maxQueued = 2000) {
    auto store = std::make_unique<FileJobStorage<Job>>(
        [this](std::function<void()> a) { _posted.push_back(std::move(a)); }, "jobs", _folder, "Calls", 1, maxQueued,
        std::make_shared<TextSerializer>());
    store->OnJobLoaded.Add([this](const void*, const JobEventArgs<Job>& e) { _loaded.push_back(*e.Job); });
    return store;
  }

  void RunPosted() {
    // The list is moved out first because an action may post another while the loop runs; that one
    // waits for the next RunPosted.
    auto posted = std::move(_posted);
    _posted.clear();
    for (auto& a : posted) a();
  }

  std::string FilePath(int id) const { return _folder + "/jobs/Calls" + std::to_string(id) + ".txt"; }

  void WriteFile(int id, const std::string& content) {
    std::filesystem::create_directories(_folder + "/jobs");
    std::ofstream(FilePath(id), std::ios::binary) << content;
  }

  std::string ReadFile(int id) const {
    std::ifstream in(FilePath(id), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  static Job J(const std::string& s) { return std::make_shared<std::string>(s); }

  std::string _folder;
  std::vector<std::function<void()>> _posted;
  std::vector<std::string> _loaded;
};

TEST_F(FileJobStorageTest, FirstStartCreatesBatchFileZeroAndStoresLines) {
  auto store = MakeStore();
  store->Init();
  store->Store(J("a,x"));
  store->Store(J("b,x"));
  store->WaitForFileWork();
  EXPECT_EQ(ReadFile(0), "a,x\nb,x\n");
  EXPECT_EQ(store->QueuedCount(), 0);
  EXPECT_TRUE(_posted.empty());
}

TEST_F(FileJobStorageTest, RestartLoadsEveryFileOnTheMainThreadThenStartsEmpty) {
  WriteFile(0, "one,x\ntwo,x\n");
  WriteFile(1, "three,x\n");
  auto store = MakeStore();
  store->Init();
  store->WaitForFileWork();
  EXPECT_TRUE(_loaded.empty()) << "jobs reach the caller only through the main thread";
  RunPosted();
  // Sorted because only the set of jobs matters here, not which file is read first.
  std::sort(_loaded.begin(), _loaded.end());
  EXPECT_EQ(_loaded, (std::vector<std::string>{"one", "three", "two"}));
  EXPECT_FALSE(std::filesystem::exists(FilePath(1)));
  EXPECT_EQ(ReadFile(0), "");
}

TEST_F(FileJobStorageTest, KeepsTheNewestLinesOfALongFile) {
  std::string content;
  for (int i = 0; i < 3000; ++i) content += std::to_string(i) + ",x\n";
  WriteFile(0, content);
  auto store = MakeStore(2000);
  store->Init();
  store->WaitForFileWork();
  RunPosted();
  // Of 3000 lines the first 1000 are dropped, leaving 1000 to 2999 in file order.
  ASSERT_EQ(_loaded.size(), 2000u);
  EXPECT_EQ(_loaded.front(), "1000");
  EXPECT_EQ(_loaded.back(), "2999");
}

TEST_F(FileJobStorageTest, DamagedLinesAreSkippedAndCounted) {
  // No comma, a refused line, a wrong suffix, and a last line cut short by a crash.
  WriteFile(0, "first,x\nnocomma\nbad,x\nmid,y\nlast,x\ncut,");
  auto store = MakeStore();
  store->Init();
  store->WaitForFileWork();
  RunPosted();
  EXPECT_EQ(_loaded, (std::vector<std::string>{"first", "last"}));
  EXPECT_EQ(store->SkippedLineCount(), 4);
}

TEST_F(FileJobStorageTest, BatchIdsAlternateAndSwitchingTruncates) {
  WriteFile(1, "");
  auto store = MakeStore();
  store->Init();
  store->Store(J("a,x"));
  // BeginBatch returns the id of the batch just closed and makes the other one current: a goes to
  // file 0, b to file 1, and the second switch returns to 0.
  EXPECT_EQ(store->BeginBatch(), 0);
  store->Store(J("b,x"));
  EXPECT_EQ(store->BeginBatch(), 1);
  store->WaitForFileWork();
  EXPECT_EQ(ReadFile(0), "") << "switching back to batch 0 truncates its file";
  EXPECT_EQ(ReadFile(1), "b,x\n");
  EXPECT_EQ(store->BeginBatch(), 0);
  EXPECT_EQ(store->BeginBatch(), 1);
}

TEST_F(FileJobStorageTest, EndBatchDeletesOnlyThatFile) {
  auto store = MakeStore();
  store->Init();
  store->Store(J("a,x"));
  const int id = store->BeginBatch();
  store->EndBatch(id);
  store->EndBatch(7);  // no such file: nothing happens
  store->WaitForFileWork();
  EXPECT_FALSE(std::filesystem::exists(FilePath(0)));
  // File 1 belongs to the new current batch and is created by the switch, before any job is stored
  // in it.
  EXPECT_TRUE(std::filesystem::exists(FilePath(1)));
}

TEST_F(FileJobStorageTest, FailedWriteStopsTheBatchUntilTheNextSwitch) {
  auto store = MakeStore();
  store->Init();
  store->Store(J("a,x"));
  // After this failure b is not written either, although it could be serialized; c goes to the
  // file opened by the switch.
  store->Store(J("throw"));
  store->Store(J("b,x"));
  store->BeginBatch();
  store->Store(J("c,x"));
  store->WaitForFileWork();
  EXPECT_EQ(ReadFile(0), "a,x\n");
  EXPECT_EQ(ReadFile(1), "c,x\n");
}

TEST_F(FileJobStorageTest, NothingHappensBeforeInitOrAfterDispose) {
  auto store = MakeStore();
  // Dropped rather than held until Init: file 0 is still empty at the end.
  store->Store(J("a,x"));
  EXPECT_EQ(store->BeginBatch(), 0);
  store->Init();
  store->Dispose();
  EXPECT_TRUE(store->IsDisposed());
  store->Store(J("b,x"));
  EXPECT_EQ(store->BeginBatch(), 0);
  EXPECT_EQ(ReadFile(0), "");
}

TEST_F(FileJobStorageTest, ASecondStoreForTheFolderDisposesTheFirst) {
  auto first = MakeStore();
  auto second = MakeStore();
  // The folder is claimed at construction, as neither store has been initialized. Two live stores
  // would write to the same file names.
  EXPECT_TRUE(first->IsDisposed());
  EXPECT_FALSE(second->IsDisposed());
}

TEST_F(FileJobStorageTest, JobsLoadedAfterDisposalAreNotRaised) {
  WriteFile(0, "one,x\n");
  auto store = MakeStore();
  store->Init();
  store->WaitForFileWork();
  // The loaded job is already posted at this point, so the posted action itself has to notice the
  // disposal.
  store->Dispose();
  RunPosted();
  EXPECT_TRUE(_loaded.empty());
}

}  // namespace
}  // namespace Qavix::Qdk::Services::Track

namespace Qavix::Qdk::Services::Track {
namespace {

TEST_F(FileJobStorageTest, ALastLineWithoutItsLineFeedIsKeptWhenItIsWhole) {
  // The last line is judged by its content: "whole,x" loads without a line feed, while "cut," in
  // the earlier test is skipped.
  WriteFile(0, "first,x\nwhole,x");
  auto store = MakeStore();
  store->Init();
  store->WaitForFileWork();
  RunPosted();
  EXPECT_EQ(_loaded, (std::vector<std::string>{"first", "whole"}));
  EXPECT_EQ(store->SkippedLineCount(), 0);
}

TEST_F(FileJobStorageTest, FoldersAre0700AndFiles0600) {
  std::filesystem::create_directories(_folder + "/jobs");
  std::filesystem::permissions(_folder + "/jobs", std::filesystem::perms(0755));
  auto store = MakeStore();
  store->Init();
  store->Store(J("a,x"));
  store->WaitForFileWork();
  namespace fs = std::filesystem;
  // The folder already existed as 0755, so the store has to narrow it and not just create new
  // folders with the right mode.
  EXPECT_EQ(fs::status(_folder + "/jobs").permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(FilePath(0)).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace Qavix::Qdk::Services::Track
