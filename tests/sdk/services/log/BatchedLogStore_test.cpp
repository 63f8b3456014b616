/*
 * Checks how the batched log service keeps its store in step with what happens to each sent list.
 * An entry goes into the store when it is logged. Frame sends the waiting entries as a numbered
 * batch, and the reply ends that batch. Entries that did not get through are then stored anew, so
 * they belong to a later batch.
 */
#include "sdk/services/log/BatchedLogService.h"

#include <gtest/gtest.h>

#include <chrono>

#include "FakeServiceClient.h"
#include "engine/tasks/ManualClock.h"
#include "sdk/foundation/threading/ManualHeartBeat.h"
#include "sdk/services/log/LogService.h"

namespace Qavix::Qdk::Services::Log {
namespace {

using Testing::FakeServiceClient;
namespace Track = Qavix::Qdk::Services::Track;

// Keeps stored entries in memory and says what was stored and ended.
class MemoryLogStore : public Track::IBatchedJobStorage<LogEntry> {
 public:
  std::vector<std::string> stored;
  std::vector<int> ended;
  int next = 0;
  bool IsDisposed() const override { return false; }
  void Init() override {}
  // Records just the "m" field, so an entry without that key makes at() throw.
  void Store(const LogEntry& job) override { stored.push_back(job.Entry().at("m")); }
  // Ids count up from 0, which lets the test match ended batches by number.
  int BeginBatch() override { return next++; }
  void EndBatch(int batchId) override { ended.push_back(batchId); }
  void Dispose() override {}
};

class LogStoreTest : public ::testing::Test {
 protected:
  void Frame() {
    // The clock moves before the pump, so the beat's handlers already see the later time.
    clock.Advance(std::chrono::seconds(5));
    beat->Pump();
  }
  std::shared_ptr<FakeServiceClient> client = std::make_shared<FakeServiceClient>();
  std::shared_ptr<Common::ServicesSettings> settings = std::make_shared<Common::ServicesSettings>(
      std::string("app9"), std::string("http://127.0.0.1:1/"), 10.0f, false, 512u);
  Engine::Tasks::ManualClock clock;
  std::shared_ptr<Qavix::Core::Threading::ManualHeartBeat> beat =
      std::make_shared<Qavix::Core::Threading::ManualHeartBeat>();
};

TEST_F(LogStoreTest, FailedListsAndRefusedEntriesAreKeptAgain) {
  client->loggedIn = true;
  auto store = std::make_shared<MemoryLogStore>();
  auto service = std::make_shared<LogService>(client, settings);
  BatchedLogService batched(service, beat, nullptr, nullptr, nullptr, &clock, store);
  (void)batched.Log({LogEntry("info", {{"m", "a"}}), LogEntry("info", {{"m", "b"}})}, {});
  EXPECT_EQ(store->stored, (std::vector<std::string>{"a", "b"}));
  Frame();
  // The whole list failed, so batch 0 ends and both entries are stored a second time.
  client->Fail(0, 500, "{}");
  EXPECT_EQ(store->ended, (std::vector<int>{0}));
  EXPECT_EQ(store->stored, (std::vector<std::string>{"a", "b", "a", "b"}));
  Frame();
  ASSERT_EQ(client->requests.size(), 2u);
  // The statuses match the entries by position: "a" got 0 and is done, "b" got 3 and is the one
  // stored again.
  client->Succeed(1, R"({"data":[{"status_code":0},{"status_code":3,"error_data":"nope"}]})");
  EXPECT_EQ(store->ended, (std::vector<int>{0, 1}));
  EXPECT_EQ(store->stored, (std::vector<std::string>{"a", "b", "a", "b", "b"}));
}

}  // namespace
}  // namespace Qavix::Qdk::Services::Log
