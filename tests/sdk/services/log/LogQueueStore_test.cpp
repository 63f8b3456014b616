/*
 * Covers what happens to log entries that cannot be sent yet, and the events raised when a request
 * begins. The first test builds two AppRun objects one after the other on the same folder. The
 * first logs an entry without a session and is destroyed, and the second reads the entry back from
 * disk and sends it after login. Time, beat and main thread are driven by hand, so file work has
 * to be settled before each check that depends on it. The second test ties the begin events to the
 * replies of their requests.
 */
#include "sdk/services/log/LogService.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "FakeServiceClient.h"
#include "engine/tasks/ManualClock.h"
#include "sdk/foundation/threading/ManualHeartBeat.h"
#include "sdk/foundation/threading/ManualThreadDispatcher.h"
#include "sdk/services/log/BatchedLogService.h"
#include "sdk/services/log/LogJobSerializer.h"
#include "sdk/services/track/FileJobStorage.h"
#include "support/ResultMatchers.h"

namespace Qavix::Qdk::Services::Log {
namespace {

using Testing::FakeServiceClient;
namespace Track = Qavix::Qdk::Services::Track;

// One run of the app: the plain client with its queue store, the batched service with its log
// store, both stores on the same data folder as every other run.
struct AppRun {
  AppRun(const std::string& folder, const std::shared_ptr<FakeServiceClient>& client,
         const std::shared_ptr<Common::ServicesSettings>& settings,
         const std::shared_ptr<Qavix::Core::Threading::ManualThreadDispatcher>& main,
         const std::shared_ptr<Qavix::Core::Threading::ManualHeartBeat>& beat, Engine::Tasks::ManualClock& clock) {
    // Captures the dispatcher by value, so the stores can go on posting to it after the
    // constructor has returned.
    auto post = [main](std::function<void()> action) { main->Invoke(std::move(action)); };
    auto store = [&](const std::string& name) {
      // The folder and name are simply joined, so the folder has to end with a separator.
      return std::make_shared<Track::FileJobStorage<LogEntry>>(post, "logCalls", folder + name, "LogCalls", 16, 64000,
                                                               std::make_shared<LogJobSerializer>());
    };
    queue = store("queuedCalls");
    logs = store("logCalls");
    service = std::make_shared<LogService>(client, settings, queue);
    // The batched service gets the same queue store as the plain service, besides its own log
    // store.
    batched = std::make_shared<BatchedLogService>(service, beat, nullptr, nullptr, nullptr, &clock, logs, queue);
  }
  // Lets the stores finish their disk work and hand what they read back to the main thread.
  void Settle(Qavix::Core::Threading::ManualThreadDispatcher& main) {
    // Two passes, because an action run by ProcessQueue may start more file work or post again;
    // the second pass picks that up.
    for (int i = 0; i < 2; ++i) {
      queue->WaitForFileWork();
      logs->WaitForFileWork();
      main.ProcessQueue();
    }
  }
  std::shared_ptr<Track::FileJobStorage<LogEntry>> queue, logs;
  std::shared_ptr<LogService> service;
  std::shared_ptr<BatchedLogService> batched;
};

TEST(LogQueueStoreTest, AnEntryLoggedBeforeLoginSurvivesAKillAndIsSentAfterTheNextLogin) {
  // The empty last path part adds the trailing separator AppRun relies on, and the process id
  // keeps parallel test processes apart.
  const auto folder =
      (std::filesystem::temp_directory_path() / ("ruzaruvi-log-queue-" + std::to_string(::getpid())) / "").string();
  // Entries left by an earlier process with the same id would otherwise be read back and change
  // the counts.
  std::filesystem::remove_all(folder);
  Engine::Tasks::ManualClock clock;
  auto main = std::make_shared<Qavix::Core::Threading::ManualThreadDispatcher>(true, &clock);
  auto beat = std::make_shared<Qavix::Core::Threading::ManualHeartBeat>();
  auto client = std::make_shared<FakeServiceClient>();
  auto settings = std::make_shared<Common::ServicesSettings>(std::string("app9"), std::string("http://127.0.0.1:1/"),
                                                             10.0f, false, 512u);
  {
    AppRun first(folder, client, settings, main, beat, clock);
    first.Settle(*main);
    (void)first.batched->Log({LogEntry("info", {{"m", "early"}})}, {});
    clock.Advance(std::chrono::seconds(5));
    beat->Pump();  // the batch reaches the plain client, which holds it: no session yet
    EXPECT_EQ(first.service->QueuedEntries(), 1u);
    // Has to come before the scope ends, so that the held entry is on disk when the second run
    // looks for it.
    first.Settle(*main);
    EXPECT_TRUE(client->requests.empty());
  }  // killed: nothing was sent

  AppRun second(folder, client, settings, main, beat, clock);
  // Reads the stored entries back before login, so they are in place when the session notification
  // comes.
  second.Settle(*main);
  client->LogIn();
  clock.Advance(std::chrono::seconds(5));
  beat->Pump();
  // The client outlives the first run, so this count would also include a request sent on behalf
  // of that run.
  ASSERT_EQ(client->requests.size(), 1u);
  const auto& data = client->requests[0]->body->Find("data")->Array();
  ASSERT_NE(data, nullptr);
  // One element shows that the entry came back once, although two stores took part in keeping it.
  ASSERT_EQ(data->size(), 1u);
  EXPECT_EQ(*(*data)[0].Object()->Find("m")->AsString(), "early");
  std::filesystem::remove_all(folder);
}

TEST(LogQueueStoreTest, BeginLogCarriesTheTaskOfTheRequest) {
  auto client = std::make_shared<FakeServiceClient>();
  client->loggedIn = true;
  auto settings = std::make_shared<Common::ServicesSettings>(std::string("app9"), std::string("http://127.0.0.1:1/"),
                                                             10.0f, false, 512u);
  LogService service(client, settings);
  std::optional<LogServiceBase::BeginLogEventArgs> begun;
  std::optional<LogServiceBase::BeginLogBatchEventArgs> begunBatch;
  // Subscribed before logging, since the events are expected during the Log calls themselves. The
  // arguments are copied out so that their tasks can be checked later.
  service.BeginLog.Subscribe([&](const LogServiceBase::BeginLogEventArgs& e) { begun = e; });
  service.BeginLogBatch.Subscribe([&](const LogServiceBase::BeginLogBatchEventArgs& e) { begunBatch = e; });
  auto single = service.Log("info", {{"m", "one"}});
  auto list = service.Log({LogEntry("info", {{"m", "two"}})}, {});
  ASSERT_TRUE(begun && begunBatch);
  EXPECT_EQ(begun->MethodName, "LogService.Log(level, entry)");
  EXPECT_EQ(begunBatch->MethodName, "LogService.Log(entries)");
  EXPECT_FALSE(begun->LogTask.IsCompleted());
  // Index 0 is the single entry and index 1 the list, in call order. The list reply needs one
  // status for its one entry.
  client->Succeed(0, "{}");
  client->Succeed(1, R"({"data":[{"status_code":0}]})");
  ASSERT_TRUE(begun->LogTask.IsCompleted()) << "the event's task is the request's own";
  EXPECT_THAT(begun->LogTask.Result(), IsSuccessful());
  ASSERT_TRUE(begunBatch->LogTask.IsCompleted());
  EXPECT_THAT(begunBatch->LogTask.Result(), IsSuccessful());
  EXPECT_TRUE(single.IsCompleted() && list.IsCompleted());
}

}  // namespace
}  // namespace Qavix::Qdk::Services::Log
