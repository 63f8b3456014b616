/*
 * Exercises the log services from the call down to the JSON body and back from the reply to the
 * result. The plain LogService queues entries until there is a session, builds paths and bodies,
 * and turns replies into results. BatchedLogService sits on top of it and collects entries and
 * modifiers until a beat sends them. The metrics adapter does its own batching over the same
 * service. Every request ends up in FakeServiceClient, where tests compare the serialized body and
 * complete the reply by index.
 */
#include "sdk/services/log/LogService.h"

#include <gtest/gtest.h>

#include "FakeServiceClient.h"
#include "engine/tasks/ManualClock.h"
#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/threading/ManualHeartBeat.h"
#include "sdk/foundation/util/InMemoryPreferences.h"
#include "sdk/services/analytics/adapters/QdkLogServiceAdapter.h"
#include "sdk/services/log/BatchedLogService.h"
#include "sdk/services/log/LogJobSerializer.h"
#include "sdk/services/log/PerformanceMetricLevelUp.h"
#include "support/ResultMatchers.h"

namespace Qavix::Qdk::Services::Log {
namespace {

using Testing::FakeServiceClient;
namespace Json = Qavix::Core::Json;

// Gives the body as text, so comparisons cover the order of the keys as well as their values.
std::string Body(const Common::JsonDictionaryPtr& body) {
  return Json::Serialize(Json::JsonValue(body));
}

// Starts without a session; tests that want requests to go out at once set loggedIn themselves.
class LogServiceTest : public ::testing::Test {
 protected:
  std::shared_ptr<FakeServiceClient> client = std::make_shared<FakeServiceClient>();
  std::shared_ptr<Common::ServicesSettings> settings = std::make_shared<Common::ServicesSettings>(
      std::string("app9"), std::string("http://127.0.0.1:1/"), 10.0f, false, 512u);
  std::shared_ptr<LogService> service = std::make_shared<LogService>(client, settings);
};

TEST_F(LogServiceTest, EntriesWaitForTheSessionAndAreRefusedBeyondTheLimit) {
  for (std::size_t i = 0; i < LogService::maxQueuedLogEntries; ++i) {
    // Success here means the entry was accepted into the queue, as nothing has been sent yet.
    ASSERT_THAT(service->Log("info", {{"message", std::to_string(i)}}).Result(), IsSuccessful());
  }
  // The queue is full, so the new entry is refused and the older ones stay.
  const auto refused = service->Log("info", {{"message", "257"}}).Result();
  ASSERT_THAT(refused, ::testing::Not(IsSuccessful()));
  EXPECT_EQ(refused.ErrorInfo()->Message(), "Too many log entries are queued");
  EXPECT_TRUE(client->requests.empty());

  std::vector<LogBatchResult> raised;
  // The callers already got their results when queueing, so the outcome of the actual request is
  // reported through this event.
  service->QueuedLogResultsReceived.Subscribe([&](const LogBatchResult& r) { raised.push_back(r); });
  client->LogIn();
  // The whole queue leaves as one list request, not one request per entry.
  ASSERT_EQ(client->requests.size(), 1u);
  EXPECT_EQ(client->requests[0]->path, "log/v1/app/app9/levels");
  EXPECT_EQ(service->QueuedEntries(), 0u);
  client->Succeed(0, R"({"data":[]})");
  // Raised once per request, even though the reply holds no element results.
  EXPECT_EQ(raised.size(), 1u);
}

TEST_F(LogServiceTest, ListBodiesCarryEachEntryWithItsLevelAndTheModifiers) {
  client->loggedIn = true;
  (void)service->Log({LogEntry("warn", {{"message", "m"}})}, {{"DeviceOS", "linux"}});
  ASSERT_EQ(client->requests.size(), 1u);
  // The level is added to the entry's own fields, and the modifiers appear once beside the data.
  EXPECT_EQ(Body(client->requests[0]->body),
            R"({"data":[{"message":"m","level":"warn"}],"modifiers":{"DeviceOS":"linux"}})");
  (void)service->Log({LogEntry("warn", {{"message", "m"}})}, {});
  // Empty modifiers leave the key out altogether instead of sending an empty object.
  EXPECT_EQ(Body(client->requests[1]->body), R"({"data":[{"message":"m","level":"warn"}]})");
}

TEST_F(LogServiceTest, ListRepliesGiveOneResultPerElement) {
  client->loggedIn = true;
  auto task = service->Log({LogEntry("info", {{"a", "b"}}), LogEntry("info", {{"a", "c"}})}, {});
  client->Succeed(0, R"({"data":[{"status_code":0,"error_data":{"code":9}},)"
                     R"({"status_code":500,"error_data":{"category":"C","message":"M"}}]})");
  const auto result = task.Result();
  // The list as a whole succeeds because the request did; a failed element shows up just in its
  // own result.
  ASSERT_THAT(result, IsSuccessful());
  ASSERT_EQ(result.EntryResults.size(), 2u);
  EXPECT_THAT(result.EntryResults[0], IsSuccessful());
  ASSERT_THAT(result.EntryResults[1], ::testing::Not(IsSuccessful()));
  EXPECT_EQ(result.EntryResults[1].ErrorInfo()->Message(),
            "Error: [ Category = C, Code = 0, Details = <none>, Message = M ]");
}

TEST_F(LogServiceTest, SingleRepliesReadTheErrorDataOfAFailure) {
  client->loggedIn = true;
  auto task = service->Log("error", {{"message", "x"}});
  // A single entry has its level in the path, unlike a list, where each element carries it.
  EXPECT_EQ(client->requests[0]->path, "log/v1/app/app9/level/error");
  client->Fail(0, 400, R"({"error_data":{"category":"BAD","code":4,"details":"d","message":"no"}})");
  EXPECT_EQ(task.Result().ErrorInfo()->Message(), "Error: [ Category = BAD, Code = 4, Details = d, Message = no ]");
  auto other = service->Log("error", {{"message", "x"}});
  // A body that cannot be parsed has no error data, so the message falls back to the general one.
  client->Fail(1, 500, "not json");
  EXPECT_EQ(other.Result().ErrorInfo()->Message(), "Internal error.");
  // An empty level and an empty entry are both refused with a result that is there at once,
  // without any reply from the client.
  EXPECT_THAT(service->Log("", {{"a", "b"}}).Result(), ::testing::Not(IsSuccessful()));
  const auto refused = service->Log("info", {}).Result();
  ASSERT_THAT(refused, ::testing::Not(IsSuccessful()));
  EXPECT_NE(refused.ErrorInfo()->Message().find("entry.Count > 0"), std::string::npos);
}

TEST_F(LogServiceTest, MetricListsNameEachMetric) {
  client->loggedIn = true;
  auto metric = std::make_shared<PerformanceMetricLevelUp>();
  metric->LevelId = "5";
  (void)service->LogPerformance(std::vector<PerformanceMetricPtr>{metric});
  ASSERT_EQ(client->requests.size(), 1u);
  // The part between this prefix and the ending is not fixed by the test, so both ends are checked
  // separately.
  EXPECT_NE(client->requests[0]->path.find("log/v1/app/app9/perf/sn/"), std::string::npos);
  // "/metrics" is 8 characters long, and "/metric/level_up" below is 16.
  EXPECT_EQ(client->requests[0]->path.substr(client->requests[0]->path.size() - 8), "/metrics");
  EXPECT_EQ(Body(client->requests[0]->body), R"({"data":[{"levelId":"5","metric":"level_up"}]})");
  (void)service->LogPerformance(PerformanceMetricPtr(metric));
  // A single metric is named in the path, while a list names each one through the "metric" key of
  // its element.
  EXPECT_EQ(client->requests[1]->path.substr(client->requests[1]->path.size() - 16), "/metric/level_up");
}

TEST(LogEntryTest, StoredFormRoundTrips) {
  const LogEntry entry("info", {{"message", "hello"}, {"logName", "a.b"}});
  const std::string line = LogJobSerializer().Serialize(entry);
  EXPECT_EQ(line, R"({"logName":"a.b","message":"hello"},info)");
  // The JSON contains commas itself, so the split is at the last one: the part before it is the
  // object and the part after it is "info". A level with a comma would break this.
  const std::string source = line.substr(0, line.rfind(','));
  EXPECT_EQ(LogJobSerializer().Deserialize(source, "info"), entry);
  // Fields whose value is not a string are dropped when reading: "t" stays and the number "n" is
  // gone.
  EXPECT_TRUE(LogEntry::FromSource(R"({"n":1,"t":"x"})", "info").Entry().contains("t"));
  EXPECT_FALSE(LogEntry::FromSource(R"({"n":1,"t":"x"})", "info").Entry().contains("n"));
}

class BatchedLogServiceTest : public LogServiceTest {
 protected:
  // The base fixture's members exist by now, so the batched service wraps the same LogService and
  // client that the tests inspect.
  void SetUp() override {
    client->loggedIn = true;
    batched = std::make_shared<BatchedLogService>(service, beat, nullptr, nullptr, prefs, &clock);
  }
  void Frame() {
    // Moves time on before the pump, so that waiting entries are due when the beat arrives.
    clock.Advance(std::chrono::seconds(5));
    beat->Pump();
  }
  // Passed to the batched service by address. Being declared before batched, it is destroyed after
  // the fixture has let go of that service.
  Engine::Tasks::ManualClock clock;
  std::shared_ptr<Qavix::Core::Threading::ManualHeartBeat> beat =
      std::make_shared<Qavix::Core::Threading::ManualHeartBeat>();
  std::shared_ptr<Qavix::Core::Util::InMemoryPreferences> prefs =
      std::make_shared<Qavix::Core::Util::InMemoryPreferences>();
  std::shared_ptr<BatchedLogService> batched;
};

TEST_F(BatchedLogServiceTest, EntriesLeaveTogetherWithTheCachedModifiersOnce) {
  // The result says that the entry was taken in, not that it was sent: no request exists before
  // the first Frame.
  ASSERT_THAT(batched->Log({LogEntry("info", {{"m", "1"}})}, {{"k", "v1"}}).Result(), IsSuccessful());
  (void)batched->Log({LogEntry("info", {{"m", "2"}})}, {{"k", "v2"}, {"j", "w"}});
  // Modifiers of separate calls are merged and the later value wins, so "k" goes from v1 to v2
  // while "j" is added. They are written to the preferences before anything is sent.
  EXPECT_EQ(prefs->GetString(BatchedLogService::BatchModifiersKey), R"({"j":"w","k":"v2"})");
  EXPECT_TRUE(client->requests.empty());
  Frame();
  ASSERT_EQ(client->requests.size(), 1u);
  EXPECT_EQ(Body(client->requests[0]->body),
            R"({"data":[{"m":"1","level":"info"},{"m":"2","level":"info"}],"modifiers":{"j":"w","k":"v2"}})");
  // Sending uses the modifiers up, in memory and in the preferences, which is why the third entry
  // below leaves without any.
  EXPECT_TRUE(batched->CachedBatchModifiers().empty());
  EXPECT_EQ(prefs->GetString(BatchedLogService::BatchModifiersKey), "{}");
  client->Succeed(0, R"({"data":[{"status_code":0},{"status_code":0}]})");
  (void)batched->Log("info", {{"m", "3"}});
  Frame();
  ASSERT_EQ(client->requests.size(), 2u);
  EXPECT_EQ(Body(client->requests[1]->body), R"({"data":[{"m":"3","level":"info"}]})");
}

TEST_F(BatchedLogServiceTest, AFailedListIsRetried) {
  (void)batched->Log("info", {{"m", "1"}});
  Frame();
  // The failed entry goes back to waiting, and the next Frame sends it again with an unchanged
  // body.
  client->Fail(0, 500, "{}");
  Frame();
  ASSERT_EQ(client->requests.size(), 2u);
  EXPECT_EQ(Body(client->requests[1]->body), R"({"data":[{"m":"1","level":"info"}]})");
  client->Succeed(1, R"({"data":[{"status_code":0}]})");
  // After the success nothing is waiting, so another beat must not add a request.
  Frame();
  EXPECT_EQ(client->requests.size(), 2u);
}

TEST(QdkLogServiceAdapterTest, BatchModeKeepsTheLastMetricsUpToItsLimit) {
  auto client = std::make_shared<FakeServiceClient>();
  client->loggedIn = true;
  auto settings = std::make_shared<Common::ServicesSettings>(std::string("app9"), std::string("http://127.0.0.1:1/"),
                                                             10.0f, false, 512u);
  auto service = std::make_shared<LogService>(client, settings);
  // The second argument is the limit on metrics held during a batch.
  Qavix::Metrics::Analytics::Adapters::QdkLogServiceAdapter adapter(service, 2);
  std::vector<std::string> begun;
  adapter.SubscribeBeginLogBatch(
      [&](const Qavix::Metrics::Analytics::Adapters::LogBeginEventArgs& e) { begun.push_back(e.MethodName); });
  Qavix::Metrics::Analytics::Adapters::LogPerformanceBuilder b;
  b.Category = "fps_p50";
  b.GamePhase = "InGame";
  b.AppVersion = "1.0";
  b.NumberOfSamples = 3;
  adapter.StartBatch();
  for (double t : {1.0, 2.0, 3.0}) {
    // The same builder is reused with a new time, so the adapter has to take the values at each
    // call; the body below still shows 2 and 3 separately.
    b.FrameTime = t;
    adapter.LogPerformance(b);
  }
  // Three metrics against a limit of 2: the oldest, with time 1, is dropped.
  EXPECT_EQ(adapter.PendingMetrics(), 2u);
  adapter.EndBatch();
  ASSERT_EQ(client->requests.size(), 1u);
  // Values not set on the builder are still written, memUsageMB as 0 and sessionId as null.
  EXPECT_EQ(Body(client->requests[0]->body),
            R"({"data":[{"category":"fps_p50","gamePhase":"InGame","appVersion":"1.0","memUsageMB":0,)"
            R"("sessionId":null,"frameTime":2,"numberOfSamples":3,"metric":"analytics_performance"},)"
            R"({"category":"fps_p50","gamePhase":"InGame","appVersion":"1.0","memUsageMB":0,)"
            R"("sessionId":null,"frameTime":3,"numberOfSamples":3,"metric":"analytics_performance"}]})");
  EXPECT_EQ(begun, (std::vector<std::string>{"LogService.LogPerformance(metrics)"}));
  EXPECT_EQ(adapter.PendingMetrics(), 0u);
  adapter.EndBatch();  // not in batch mode: refused, nothing sent
  EXPECT_EQ(client->requests.size(), 1u);
  b.Category.reset();
  adapter.LogPerformance(b);  // sent at once, without the base keys
  ASSERT_EQ(client->requests.size(), 2u);
  EXPECT_FALSE(client->requests[1]->body->ContainsKey("category"));
}

}  // namespace
}  // namespace Qavix::Qdk::Services::Log
