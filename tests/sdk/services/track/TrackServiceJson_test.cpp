/*
 * Checks how the JSON track service turns calls into request bodies and replies back into results,
 * without a network. The fixture's client records the posted text and answers with whatever a test
 * put in NextReply, so that reply has to be set before the request is made. BuildBatchBody gives
 * new calls their batch uuid and index, and ParseBatchReply ties reply records to calls by these
 * two, so tests that map a reply to calls build a body first. LogBatch is then tested as the whole
 * path, from the session's standard properties to the retry decision. The clock is frozen so that
 * bodies can be compared as text.
 */
#include "sdk/services/track/TrackServiceJson.h"

#include <gtest/gtest.h>

#include "TrackTestDoubles.h"
#include "sdk/foundation/net/BasicWebResponse.h"
#include "sdk/foundation/platform/DeviceInfo.h"
#include "sdk/services/track/TrackTime.h"
#include "support/ResultMatchers.h"

namespace Qavix::Qdk::Services::Track {
namespace {

using namespace std::chrono_literals;

// Gives the same id for each kind of lookup, whichever service asks. The default of 11 is what the
// body test expects as "appLoadId":"11" at the end of the request.
class KnownIdProvider : public TrackAppLoadIdProviderBase {
 public:
  std::optional<std::int64_t> Id = 11;
  std::optional<std::int64_t> CurrentAppLoadId(TrackServiceBase*) override { return Id; }
  std::optional<std::int64_t> ColdAppLoadId(TrackServiceBase*) override { return Id; }
  std::optional<std::int64_t> InitializeAppLoadId(TrackServiceBase*) override { return Id; }
  std::optional<std::int64_t> RefreshAppLoadId(TrackServiceBase*) override { return Id; }
  std::optional<std::int64_t> KnownAppLoadId() const override { return Id; }
};

// Status 200 gives a successful result; any other status gives InternalError but still carries the
// response, so the code under test can read the status from it. Reply(503, "") is thus a failed
// result with a 503 response attached, unlike a timeout, which has no response.
Common::StringResult Reply(int status, const std::string& body) {
  auto response =
      std::make_shared<Qavix::Core::Net::BasicWebResponse>(status, body, std::nullopt, Qavix::Core::Net::WebHeaders());
  if (status == 200) return Common::StringResult(body, nullptr, response);
  return Common::StringResult(Common::TransportError::InternalError, nullptr, response,
                              std::string("Web request error."), nullptr, false);
}

class TrackServiceJsonTest : public testing::Test {
 protected:
  void SetUp() override {
    // The override outlives the fixture object, so TearDown has to clear it or later tests would
    // run on the frozen clock. The value appears in bodies as "clientDeviceTs":1700000000.
    TrackTime::SetOverride(TrackTime::TimePoint{} + 1700000000s);
    // The service was already built with this client, before any session existed, so it has to
    // look the session up when it sends.
    _client->LogIn(2000);
  }
  void TearDown() override { TrackTime::SetOverride(std::nullopt); }

  // Goes through the service's own factory, so the call has the JSON form the service expects.
  // Only the counter is given; the missing value is written as "value":null. Batch uuid and index
  // come later, from BuildBatchBody.
  TrackCallPtr Count(const std::string& counter) const {
    return _json.GetTrackCallFactory()->CreateCountTrack(counter, std::nullopt, std::nullopt, std::nullopt);
  }

  // The service and its standard properties strategy share this one client, so a LogOut or
  // SetSession in a test changes what both of them see. Keep _json last: its initializer uses the
  // three members above it, and members are initialized in the order they are declared.
  std::shared_ptr<SessionOnlyServiceClient> _client = std::make_shared<SessionOnlyServiceClient>();
  std::shared_ptr<KnownIdProvider> _provider = std::make_shared<KnownIdProvider>();
  std::shared_ptr<TrackHooks> _hooks = std::make_shared<TrackHooks>();
  // The 3 returned by the lambda is the client id that ends up as "clientId":"3" in batch bodies.
  TrackServiceJson _json{_client, std::make_shared<Draft5StandardPropsStrategy>(_client, [] { return 3; }), _provider,
                         _hooks};
};

TEST_F(TrackServiceJsonTest, BodyOfASingleCountCall) {
  auto call = Count("games");
  // These two fields belong to the record and are written by hand here. The fields of the same
  // names at the end of the body come from the provider and the session instead.
  call->PutString("appLoadId", "11");
  call->PutString("playerId", "2000");
  auto body = _json.BuildBatchBody({call});
  ASSERT_TRUE(body);
  // The uuid is made while the body is built, so it can only be read from the call afterwards.
  const std::string uuid = *call->BatchUuid();
  // The whole text is compared, so field order counts as well: batches first, then the standard
  // properties. The account id 2000 from LogIn appears both as text in "qid" and as a number in
  // "primaryQid".
  EXPECT_EQ(*body, R"({"batches":[{"batchUuid":")" + uuid +
                       R"(","records":[{"counter":"games","clientDeviceTs":1700000000,"value":null,"appLoadId":"11",)"
                       R"("playerId":"2000","qtrackEvent":"count","index":0}]}],"overrideSnid":"18","qid":"2000",)"
                       R"("primarySn":47,"primaryQid":2000,"clientId":"3","playerId":"2000","appLoadId":"11"})");
}

TEST_F(TrackServiceJsonTest, RetriedCallsKeepTheirGroupsAndNewCallsGetAFreshOne) {
  // The stored payload is a fragment without braces. It goes into the record as it is, followed by
  // the event name and index, and gets no new timestamp.
  auto oldA = _json.GetTrackCallFactory()->FromString(R"("counter":"a")", "count", "uuid-a", 4, TrackCallTag::None);
  auto oldB = _json.GetTrackCallFactory()->FromString(R"("counter":"b")", "count", "uuid-b", 9, TrackCallTag::None);
  // Old and new calls are mixed on purpose. Expected groups are uuid-a with a at index 4, one
  // fresh uuid with n0, n1 and n2 at 0, 1 and 2, and uuid-b with b at index 9. An index counts
  // within its group: n1 is fourth in the list but has index 1.
  std::vector<TrackCallPtr> calls = {oldA, Count("n0"), oldB, Count("n1"), Count("n2")};
  auto body = _json.BuildBatchBody(calls);
  ASSERT_TRUE(body);
  const std::string fresh = *calls[1]->BatchUuid();
  EXPECT_NE(fresh, "uuid-a");
  EXPECT_EQ(calls[3]->BatchUuid(), fresh);
  EXPECT_EQ(calls[4]->BatchUuid(), fresh);
  EXPECT_EQ(calls[0]->BatchUuid(), "uuid-a");
  EXPECT_EQ(calls[1]->BatchIndex(), 0);
  EXPECT_EQ(calls[3]->BatchIndex(), 1);
  EXPECT_EQ(calls[4]->BatchIndex(), 2);
  EXPECT_NE(body->find(R"({"batchUuid":"uuid-a","records":[{"counter":"a","qtrackEvent":"count","index":4}]})"),
            std::string::npos);
  EXPECT_NE(body->find(R"({"batchUuid":"uuid-b","records":[{"counter":"b","qtrackEvent":"count","index":9}]})"),
            std::string::npos);
  // A group's place is set by its first call, so the fresh group stands between the old ones even
  // though n1 and n2 come after oldB.
  EXPECT_LT(body->find("uuid-a"), body->find(fresh));
  EXPECT_LT(body->find(fresh), body->find("uuid-b")) << "groups in the order they were opened";
}

TEST_F(TrackServiceJsonTest, HeartbeatRecordCarriesTheSendTimeAsPhylum) {
  auto call = Count("cpp");
  call->SetTag(TrackCallTag::HeartbeatStat);
  auto body = _json.BuildBatchBody({call});
  // The closing brace in the pattern makes phylum the last field of the record. Its value is the
  // frozen time, written as a number.
  EXPECT_NE(body->find(R"("qtrackEvent":"count","index":0,"phylum":1700000000})"), std::string::npos) << *body;
}

TEST_F(TrackServiceJsonTest, CallsNotFromTheBatchedServiceAreCountedAsGenerated) {
  int generated = 0;
  // Adds up e.Count instead of counting events, so the test holds whether the hook is raised per
  // call or per batch.
  _hooks->TrackCallsGenerated.Add([&](const void*, const TrackCallsGeneratedEventArgs& e) { generated += e.Count; });
  auto direct = Count("a");
  auto batched = Count("b");
  batched->AddTag(TrackCallTag::ProcessedThroughBatchedTrackService);
  (void)_json.BuildBatchBody({direct, batched});
  EXPECT_EQ(generated, 1);
}

TEST_F(TrackServiceJsonTest, WithoutASessionNothingIsSent) {
  // Without a session the standard properties can't be written. The task is already complete with
  // a final error, and the empty Posted shows that the client was not asked at all.
  _client->LogOut();
  auto task = _json.LogBatch({Count("a")});
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  const auto& result = task.Result();
  ASSERT_THAT(result, ::testing::Not(IsSuccessful()));
  EXPECT_FALSE(result.ErrorValue().IsRetryable);
  EXPECT_EQ(result.ErrorInfo()->Message(), "Failed to write standard properties to service request");
  EXPECT_TRUE(_client->Posted.empty());
}

TEST_F(TrackServiceJsonTest, SessionWithoutANumericAccountSendsNothing) {
  // This session has a token, so it differs from the logged-out case: what fails is the account
  // id, which can't be turned into the number that "primaryQid" needs.
  auto session = std::make_shared<Common::ServiceSession>(std::nullopt, Common::Qid(std::string("not-a-number")),
                                                          Qavix::Core::Util::Snid::QisGameAccount, Common::Snuid("x"));
  session->SetToken(std::string("t"), Qavix::Core::Util::DateTime::MaxValue());
  _client->SetSession(session);
  auto task = _json.LogBatch({Count("a")});
  const auto& result = task.Result();
  ASSERT_THAT(result, ::testing::Not(IsSuccessful()));
  EXPECT_FALSE(result.ErrorValue().IsRetryable);
  EXPECT_EQ(result.ErrorInfo()->Message(), "Failed to write standard properties to service request");
  EXPECT_TRUE(_client->Posted.empty());
}

TEST_F(TrackServiceJsonTest, ReplyMapsToCalls) {
  // Building the body is what gives the three calls a common uuid and the indexes 0, 1 and 2 that
  // the reply below refers to.
  std::vector<TrackCallPtr> calls = {Count("a"), Count("b"), Count("c")};
  (void)_json.BuildBatchBody(calls);
  const std::string uuid = *calls[0]->BatchUuid();
  // Only index 1 is listed, with error 7. Calls that a good batch entry doesn't mention count as
  // delivered, so the results are success, error 7, success, in the order of the calls.
  auto results = TrackServiceJson::ParseBatchReply(
      R"({"batches":1,"batchResults":[{"batchUuid":")" + uuid +
          R"(","httpCode":200,"records":[{"index":1,"errorCode":7,"errorMsg":"bad counter"}]}]})",
      calls);
  ASSERT_EQ(results.CallResults().size(), 3u);
  EXPECT_THAT(results.CallResults()[0], IsSuccessful());
  ASSERT_THAT(results.CallResults()[1], ::testing::Not(IsSuccessful()));
  EXPECT_EQ(static_cast<int>(results.CallResults()[1].ErrorValue()), 7);
  EXPECT_EQ(results.CallResults()[1].ErrorInfo()->Message(), "bad counter");
  EXPECT_THAT(results.CallResults()[2], IsSuccessful());
}

TEST_F(TrackServiceJsonTest, FailedBatchEntryFailsAllItsCalls) {
  std::vector<TrackCallPtr> calls = {Count("a"), Count("b")};
  (void)_json.BuildBatchBody(calls);
  // The entry's own code 500 outweighs its records: index 0 has no error and index 1 isn't listed,
  // yet both calls get the entry's error 3.
  auto results = TrackServiceJson::ParseBatchReply(
      R"({"batches":1,"batchResults":[{"batchUuid":")" + *calls[0]->BatchUuid() +
          R"(","httpCode":500,"errorCode":3,"errorMsg":"down","records":[{"index":0}]}]})",
      calls);
  for (const auto& r : results.CallResults()) {
    ASSERT_THAT(r, ::testing::Not(IsSuccessful()));
    EXPECT_EQ(static_cast<int>(r.ErrorValue()), 3);
  }
}

TEST_F(TrackServiceJsonTest, RepliesThatAreNotBatchRepliesThrow) {
  const std::vector<TrackCallPtr> calls = {Count("a")};
  // The fifth reply has a record with an error but no index, so the error can't be tied to a call.
  constexpr const char* replies[] = {
      R"({"error":"x"})",                                    // no "batches"
      R"([1])",                                              // not an object
      R"({"batches":"1"})",                                  // wrong type
      R"({"batches":1,"batchResults":[{"httpCode":200}]})",  // entry without uuid
      R"({"batches":1,"batchResults":[{"batchUuid":"u","httpCode":200,"records":[{"errorCode":1}]}]})",
      "true",
  };
  for (const char* reply : replies) {
    SCOPED_TRACE(reply);
    EXPECT_ANY_THROW(TrackServiceJson::ParseBatchReply(reply, calls));
  }
  // "batchResults" may be left out; the count alone makes a valid reply. LogBatchOutcomes uses
  // this short form for its success case.
  EXPECT_NO_THROW(TrackServiceJson::ParseBatchReply(R"({"batches":1})", calls));
}

TEST_F(TrackServiceJsonTest, RetryableFailures) {
  struct Case {
    int status;  // 0: no response at all
    bool retryable;
  };
  // A missing response, 408, 429 and the two 5xx codes may be retried. The other 4xx codes are
  // final.
  constexpr Case cases[] = {{0, true},    {408, true},  {429, true},  {500, true},  {503, true},
                            {400, false}, {401, false}, {403, false}, {404, false}, {413, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    if (c.status == 0) {
      // Built by hand because Reply attaches a response each time, and this case needs a null one.
      Common::StringResult timeout(Common::TransportError::Timeout, nullptr, nullptr, std::nullopt, nullptr, false);
      EXPECT_EQ(TrackServiceJson::IsRetryableFailure(timeout), c.retryable);
    } else {
      EXPECT_EQ(TrackServiceJson::IsRetryableFailure(Reply(c.status, "{}")), c.retryable);
    }
  }
}

TEST_F(TrackServiceJsonTest, LogBatchOutcomes) {
  struct Case {
    int status;
    const char* body;
    bool success;
    bool retryable;
  };
  // The second case is a 200 whose body isn't a batch reply: the request went through, but the
  // batch still fails, and for good.
  const Case cases[] = {
      {200, R"({"batches":1})", true, false},
      {200, R"({"oops":1})", false, false},
      {500, "{}", false, true},
      {400, "{}", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    _client->NextReply = Common::StringTask::FromResult(Reply(c.status, c.body));
    auto task = _json.LogBatch({Count("a")});
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    const auto& result = task.Result();
    EXPECT_EQ(result.IsSuccessful(), c.success);
    // An unreadable reply and a refused status share one message, so only IsRetryable tells them
    // apart.
    if (!c.success) {
      EXPECT_EQ(result.ErrorValue().IsRetryable, c.retryable);
      EXPECT_EQ(result.ErrorInfo()->Message(), "Failed to extract response");
    }
  }
  EXPECT_EQ(_client->Posted.back().first, "/track/logBatch");
}

TEST_F(TrackServiceJsonTest, FaultedRequestFaultsTheBatchTask) {
  // A faulted task is not the same as a failed result: it holds an exception, and LogBatch passes
  // it on as a fault instead of turning it into an error outcome.
  _client->NextReply = Common::StringTask::FromException(std::make_exception_ptr(std::runtime_error("chain")));
  auto task = _json.LogBatch({Count("a")});
  EXPECT_TRUE(task.IsFaulted());
  (void)task.Exception();
}

TEST_F(TrackServiceJsonTest, SingleCallGoesToItsOwnPathAndNeedsTrue) {
  _client->NextReply = Common::StringTask::FromResult(Reply(200, "true"));
  auto ok = _json.LogLevel({.level = 4});
  EXPECT_THAT(ok.Result(), IsSuccessful());
  EXPECT_EQ(_client->Posted.back().first, "/track/logLevel");
  // The first ten characters are exactly {"level":4, so the check leaves open which fields follow.
  EXPECT_EQ(_client->Posted.back().second.substr(0, 10), R"({"level":4)");
  // The status is still 200. The failure comes from the body alone, since a single call succeeds
  // only on true.
  _client->NextReply = Common::StringTask::FromResult(Reply(200, "false"));
  auto refused = _json.LogCount("c", 1, std::nullopt, std::nullopt);
  ASSERT_THAT(refused.Result(), ::testing::Not(IsSuccessful()));
  EXPECT_EQ(refused.Result().ErrorInfo()->Message(), "Server returned unrecognized data for track call.");
}

}  // namespace
}  // namespace Qavix::Qdk::Services::Track

namespace Qavix::Qdk::Services::Track {
namespace {

TEST_F(TrackServiceJsonTest, SendKeyRequestsWriteTheirFieldsThenQidAndClientId) {
  _client->NextReply = Common::StringTask::FromResult(Reply(200, R"({"data":{"sendKey":"k-1"}})"));
  auto built = _json.BuildSendKey({.channel = "push", .toSnid = 47, .targetPlayerId = std::string("9")});
  ASSERT_TRUE(built.IsCompleted());
  ASSERT_THAT(built.Result(), IsSuccessful());
  EXPECT_EQ(built.Result().SendKey(), "k-1");
  ASSERT_EQ(_client->Posted.size(), 1u);
  EXPECT_EQ(_client->Posted[0].first, "/track/buildSendKey");
  // Here "clientId" is taken from DeviceInfo, not from the fixture's 3, so the expected text is
  // put together at run time.
  EXPECT_EQ(_client->Posted[0].second,
            R"({"channel":"push","toSnid":47,"targetPlayerId":"9","qid":"2000","clientId":")" +
                std::to_string(static_cast<std::int32_t>(Qavix::Core::Platform::DeviceInfo::ClientId())) + R"("})");

  // Empty arguments fail the check before a request is made. NextReply still holds the good reply
  // from above, so a request sent by mistake would have succeeded.
  auto refused = _json.RebuildSendKey({});
  ASSERT_TRUE(refused.IsCompleted());
  EXPECT_THAT(refused.Result(), ::testing::Not(IsSuccessful()));
  EXPECT_EQ(refused.Result().Outcome().ErrorInfo()->Message(), "Precondition failed when creating RebuildSendKey");
  EXPECT_EQ(_client->Posted.size(), 1u) << "nothing is sent for a failed check";
}

TEST_F(TrackServiceJsonTest, RepliesAreReadThroughTheEnvelopeOrBare) {
  // The key may be a bare string, a field of an object, or either of these inside "data". An
  // envelope without a key throws.
  EXPECT_EQ(TrackServiceJson::ParseSendKeyReply(R"("k")"), "k");
  EXPECT_EQ(TrackServiceJson::ParseSendKeyReply(R"({"sendKey":"k"})"), "k");
  EXPECT_EQ(TrackServiceJson::ParseSendKeyReply(R"({"data":"k"})"), "k");
  EXPECT_THROW(TrackServiceJson::ParseSendKeyReply(R"({"data":{}})"), std::exception);
  EXPECT_EQ(TrackServiceJson::ParseAnalyticsFlowReply(R"({"data":{"analyticsFlow":"b","isSandbox":true}})"),
            (AnalyticsFlowResponse{"b", true}));
  // A missing isSandbox reads as false, while a missing analyticsFlow is an error.
  EXPECT_EQ(TrackServiceJson::ParseAnalyticsFlowReply(R"({"analyticsFlow":"a"})"), (AnalyticsFlowResponse{"a", false}));
  EXPECT_THROW(TrackServiceJson::ParseAnalyticsFlowReply(R"({"isSandbox":true})"), std::exception);
  // A single true stands for all calls and is spread over the expected count, here two. A list
  // must have exactly one flag per call.
  EXPECT_EQ(TrackServiceJson::ParseMultiReply("true", 2), (std::vector<bool>{true, true}));
  EXPECT_EQ(TrackServiceJson::ParseMultiReply(R"({"data":[true,false]})", 2), (std::vector<bool>{true, false}));
  EXPECT_THROW(TrackServiceJson::ParseMultiReply("[true]", 2), std::exception) << "one flag per call";
}

TEST_F(TrackServiceJsonTest, AnalyticsFlowAndMultiCallRequests) {
  _client->NextReply = Common::StringTask::FromResult(Reply(200, R"({"analyticsFlow":"flow-b","isSandbox":true})"));
  auto flow = _json.GetSandboxAndAnalyticsFlow("ruzaruvi");
  ASSERT_TRUE(flow.IsCompleted());
  ASSERT_THAT(flow.Result(), IsSuccessful());
  EXPECT_EQ(flow.Result().AnalyticsFlow(), "flow-b");
  EXPECT_TRUE(flow.Result().IsSandbox());
  EXPECT_EQ(_client->Posted.back().first, "/track/getSandboxAndAnalyticsFlow");
  EXPECT_EQ(_client->Posted.back().second, R"({"appId":"ruzaruvi"})");

  _client->NextReply = Common::StringTask::FromResult(Reply(200, "[true,false]"));
  auto multi = _json.LogMultiCount({Count("a"), Count("b")});
  ASSERT_TRUE(multi.IsCompleted());
  ASSERT_THAT(multi.Result(), IsSuccessful());
  EXPECT_EQ(multi.Result().CallResults(), (std::vector<bool>{true, false}));
  EXPECT_EQ(_client->Posted.back().first, "/track/logMultiCount");
  // rfind with start position 0 can match only at the beginning, so this is a prefix check.
  // LogMultiCount puts its calls under "logs", LogMulti under "data".
  EXPECT_EQ(_client->Posted.back().second.rfind(R"({"logs":[{"counter":"a",)", 0), 0u) << _client->Posted.back().second;

  _client->NextReply = Common::StringTask::FromResult(Reply(503, ""));
  auto failed = _json.LogMulti({Count("c")});
  ASSERT_TRUE(failed.IsCompleted());
  EXPECT_THAT(failed.Result(), ::testing::Not(IsSuccessful()));
  EXPECT_TRUE(failed.Result().IsRetryable());
  EXPECT_EQ(_client->Posted.back().second.rfind(R"({"data":[{"counter":"c",)", 0), 0u);
}

}  // namespace
}  // namespace Qavix::Qdk::Services::Track
