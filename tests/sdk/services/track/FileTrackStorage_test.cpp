/*
 * Checks the track-call store against real files in a test folder. Stored calls go to a current
 * file; BeginSend puts a batch with its ids into a file of its own before the callback runs,
 * Retried keeps that file and Finished deletes it. A new store on the same folder reads back what
 * is left. File work and main-thread steps take turns, so most tests call Settle before they look
 * at files or loaded calls.
 */
#include "sdk/services/track/FileTrackStorage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TrackTestFolder.h"
#include "sdk/foundation/threading/ManualThreadDispatcher.h"
#include "sdk/services/track/JsonTrackCallFactory.h"

namespace Qavix::Qdk::Services::Track {
namespace {

namespace fs = std::filesystem;

class FileTrackStorageTest : public testing::Test {
 protected:
  void SetUp() override { _folder = TrackTestFolder::Make("filetrackstorage"); }

  // The handler is attached before Init so that no call read from old files is missed. On return
  // those calls are in _loaded.
  std::unique_ptr<FileTrackStorage> Open() {
    auto store = std::make_unique<FileTrackStorage>(_main, _factory, _folder, 1, 2000);
    store->OnTrackCallsLoaded.Add([this](const void*, const TrackCallEventArgs& e) { _loaded.push_back(e.TrackCall); });
    store->Init();
    Settle(*store);
    return store;
  }

  // A file action can post to the main thread, and that step can start more file work; the second
  // round picks up such work and what it posts.
  void Settle(FileTrackStorage& store) {
    for (int i = 0; i < 2; ++i) {
      store.WaitForFileWork();
      _main->ProcessQueue();
    }
  }

  TrackCallPtr Call(const std::string& name) const {
    return _factory->CreateCountTrack(name, 1, std::nullopt, std::nullopt);
  }

  fs::path Dir() const { return fs::path(_folder) / FileTrackStorage::JobPath; }

  // Every queue file's text by name.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    if (!fs::exists(Dir())) return files;
    for (const auto& entry : fs::directory_iterator(Dir())) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream s;
      s << in.rdbuf();
      files[entry.path().filename().string()] = s.str();
    }
    return files;
  }

  std::string _folder;
  std::shared_ptr<JsonTrackCallFactory> _factory = std::make_shared<JsonTrackCallFactory>();
  std::shared_ptr<Qavix::Core::Threading::ManualThreadDispatcher> _main =
      std::make_shared<Qavix::Core::Threading::ManualThreadDispatcher>(true);
  std::vector<TrackCallPtr> _loaded;
};

TEST_F(FileTrackStorageTest, ABatchIsOnDiskUnderItsIdsBeforeItLeavesAndItsOldLinesGo) {
  auto store = Open();
  auto a = Call("a"), b = Call("b"), c = Call("c");
  for (const auto& call : {a, b, c}) store->Store(call);
  a->SetBatch("u-1", 0);
  b->SetBatch("u-1", 1);
  std::optional<int> written;
  const int id = store->BeginSend({a, b}, [&](int batchId) {
    written = batchId;
    // By now the batch file holds both calls with their ids, and the current file only c.
    const auto files = Files();
    ASSERT_EQ(files.size(), 2u);
    const auto& batch = files.at("TrackCalls" + std::to_string(batchId) + ".txt");
    EXPECT_NE(batch.find(R"("bUuid":"u-1","bIndex":0)"), std::string::npos) << batch;
    EXPECT_NE(batch.find(R"("bUuid":"u-1","bIndex":1)"), std::string::npos) << batch;
    const auto& current = files.at("TrackCalls0.txt");
    // A call's own text sits escaped inside a JSON string, so its quotes appear on disk with a
    // backslash; the batch ids above are fields of the outer object and appear plain.
    EXPECT_EQ(current.find("\\\"a\\\""), std::string::npos) << current;
    EXPECT_NE(current.find("\\\"c\\\""), std::string::npos) << current;
  });
  Settle(*store);
  // This also proves that the callback ran, since written stays empty until then.
  ASSERT_EQ(written, id);
  store->Retried(id, {a, b});
  Settle(*store);
  EXPECT_EQ(Files().size(), 2u) << "a batch sent again stays in its file";
  store->Finished(id, {a, b});
  Settle(*store);
  EXPECT_EQ(Files().size(), 1u) << "a delivered batch leaves the disk";
  // Only c is left, still waiting for a batch.
  EXPECT_EQ(store->QueuedCount(), 1);
}

// A batch's completion holds its store; teardown with that completion still queued on an unpumped
// main thread must free both.
TEST_F(FileTrackStorageTest, AStoreWhoseCompletionWaitsOnAnUnpumpedMainThreadIsFreed) {
  auto store = std::shared_ptr<FileTrackStorage>(Open());
  (void)store->BeginSend({Call("a")}, [store](int) { (void)store; });
  // Once the file work is done, the completion sits in the dispatcher's queue with its captured
  // reference to the store.
  store->WaitForFileWork();
  std::weak_ptr<FileTrackStorage> weak = store;
  store.reset();
  _main.reset();
  EXPECT_TRUE(weak.expired());
}

TEST_F(FileTrackStorageTest, ARestartReadsBackEveryCallOnceWithTheIdsItWasSentUnder) {
  {
    auto store = Open();
    auto a = Call("a"), b = Call("b");
    store->Store(a);
    store->Store(b);
    a->SetBatch("u-7", 3);
    (void)store->BeginSend({a}, nullptr);
    Settle(*store);
  }  // killed with the batch in flight
  auto store = Open();
  ASSERT_EQ(_loaded.size(), 2u);
  std::map<std::string, std::optional<std::string>> uuids;
  // Serialized data starts with "counter":"a", so index 11 is the one-letter name.
  for (const auto& call : _loaded) uuids[call->SerializeData().substr(11, 1)] = call->BatchUuid();
  EXPECT_EQ(uuids.at("a"), std::optional<std::string>("u-7"));
  EXPECT_EQ(uuids.at("b"), std::nullopt);
  for (const auto& call : _loaded) {
    if (call->BatchUuid()) { EXPECT_EQ(call->BatchIndex(), 3); }
  }
  EXPECT_EQ(store->QueuedCount(), 2) << "read-back calls stay kept where they are";
  store->Store(Call("new"));
  Settle(*store);
  EXPECT_EQ(Files().count("TrackCalls0.txt"), 1u) << "the old current file is still there";
  // Files 0 and 1 were found, so the next is 2.
  EXPECT_EQ(store->CurrentBatchId(), 2) << "new calls go to a file above every one found";
}

TEST_F(FileTrackStorageTest, LastLinesWithoutALineFeedAreKeptOnlyWhenWhole) {
  fs::create_directories(Dir());
  // One stored line: the object, a comma, the track type and a version. Cutting 1 character leaves
  // count|v and cutting 3 leaves count; both are refused because the version is not whole.
  const std::string whole = R"({"trackCall":"\"counter\":\"w\""},count|v1)";
  const struct {
    const char* name;
    std::string tail;
    std::size_t loaded;
  } cases[] = {
      {"whole", whole, 2},
      {"cut in the object", whole.substr(0, 20), 1},
      {"cut in the version", whole.substr(0, whole.size() - 1), 1},
      {"cut before the version", whole.substr(0, whole.size() - 3), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so the loaded calls and files of the case before are cleared.
    _loaded.clear();
    fs::remove_all(Dir());
    fs::create_directories(Dir());
    std::ofstream(Dir() / "TrackCalls0.txt", std::ios::binary) << R"({"trackCall":"\"counter\":\"first\""},count|v1)"
                                                               << "\n"
                                                               << c.tail;
    auto store = Open();
    // A count of 1 means that only the complete first line was loaded.
    EXPECT_EQ(_loaded.size(), c.loaded);
  }
}

TEST_F(FileTrackStorageTest, FoldersAre0700AndFiles0600) {
  fs::create_directories(Dir());
  fs::permissions(Dir(), fs::perms(0755));
  // Both folders start wider than wanted, so the store has to narrow existing ones, the parent
  // included.
  fs::permissions(_folder, fs::perms(0755));
  auto store = Open();
  store->Store(Call("a"));
  Settle(*store);
  EXPECT_EQ(fs::status(Dir()).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(_folder).permissions() & fs::perms::all, fs::perms::owner_all) << "the priority folder";
  EXPECT_EQ(fs::status(Dir() / "TrackCalls0.txt").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace Qavix::Qdk::Services::Track
