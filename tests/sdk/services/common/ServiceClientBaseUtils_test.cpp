#include "sdk/services/common/ServiceClientBaseUtils.h"

#include <gtest/gtest.h>

#include "sdk/foundation/json/Json.h"
#include "sdk/services/ServicesTestFixture.h"
#include "support/ResultMatchers.h"

namespace {

using namespace ServicesTest;
using Loopback::ServicesReply;

TEST(ServiceClientBaseUtilsTest, BatchBodyFollowsTheRequestsInOrder) {
  EXPECT_EQ(ServiceClientBaseUtils::BatchBody({}), R"({"requests":[]})");
  EXPECT_EQ(ServiceClientBaseUtils::BatchBody({ZuzBatchRequest(WebMethod::Get, "/a")}),
            R"({"requests":[{"method":"GET","url":"/a"}]})");
  EXPECT_EQ(ServiceClientBaseUtils::BatchBody(
                {ZuzBatchRequest(WebMethod::Put, "b", std::string(R"({"x":[1,2]})"), OrderedHeaders{{"h", "v"}}),
                 ZuzBatchRequest(WebMethod::Delete, "c")}),
            R"({"requests":[{"method":"PUT","url":"b","payload":{"x":[1,2]},"headers":{"h":"v"}},)"
            R"({"method":"DELETE","url":"c"}]})");
}

using BatchTest = ServicesFixture;

TEST_F(BatchTest, RepliesAreSplitInReplyOrder) {
  LogIn();
  ServicesReply reply;
  reply.body = R"({"responses":[{"n":1},{"n":2}],"other":{"skipped":true}})";
  server.Script("POST", "/_batch", reply);
  auto result = Await(ServiceClientBaseUtils::BatchRaw(
      *client, {ZuzBatchRequest(WebMethod::Get, "/x"), ZuzBatchRequest(WebMethod::Get, "/y")}));
  ASSERT_THAT(result, IsSuccessful());
  auto readers = result.SuccessValue();
  ASSERT_EQ(readers->size(), 2u);
  auto first = (*readers)[0];
  EXPECT_EQ(Qavix::Core::Json::Serialize(first.ReadObject()), R"({"n":1})");
  auto seen = server.LastRequest();
  EXPECT_EQ(seen->path, "/_batch");
  EXPECT_TRUE(seen->HasHeader("Authorization"));
  EXPECT_EQ(seen->Header("Content-Type"), "application/json");
  EXPECT_EQ(seen->body, R"({"requests":[{"method":"GET","url":"/x"},{"method":"GET","url":"/y"}]})");
}

TEST_F(BatchTest, MoreResponsesThanRequestsFailTheCall) {
  LogIn();
  ServicesReply reply;
  reply.body = R"({"responses":[{"n":1},{"n":2}]})";
  server.Script("POST", "/_batch", reply);
  auto result = Await(ServiceClientBaseUtils::BatchRaw(*client, {ZuzBatchRequest(WebMethod::Get, "/x")}));
  ASSERT_THAT(result, ::testing::Not(IsSuccessful()));
  EXPECT_EQ(result.ErrorValue().HttpCode, 200);
}

TEST_F(BatchTest, InnerCallsReachTheServices) {
  LogIn();
  auto result = Await(ServiceClientBaseUtils::BatchRaw(
      *client, {ZuzBatchRequest(WebMethod::Post, "/track/logBatch", std::string(R"({"batches":[{},{}]})")),
                ZuzBatchRequest(WebMethod::Post, "/nowhere")}));
  ASSERT_THAT(result, IsSuccessful());
  ASSERT_EQ(result.SuccessValue()->size(), 2u);
  auto first = (*result.SuccessValue())[0];
  EXPECT_EQ(Qavix::Core::Json::Serialize(first.ReadObject()), R"({"payload":{"batches":2},"status":200})");
}

TEST_F(BatchTest, RefusedBatchCarriesStatusAndErrorHeaders) {
  LogIn();
  ServicesReply refused;
  refused.status = 403;
  refused.headers = {{"Error-Category", "zuz.batch.denied"}, {"Error-Message", "no"}};
  server.Script("POST", "/_batch", refused);
  auto result = Await(ServiceClientBaseUtils::BatchRaw(*client, {}));
  ASSERT_THAT(result, ::testing::Not(IsSuccessful()));
  EXPECT_EQ(result.ErrorValue(), ZuzBatchError(403, std::string("zuz.batch.denied"), std::string("no")));
}

TEST_F(BatchTest, BatchWithoutResponseFaultsTheTask) {
  LogIn();
  server.Stop();
  auto task = ServiceClientBaseUtils::BatchRaw(*client, {ZuzBatchRequest(WebMethod::Get, "/x")});
  task.Wait(std::chrono::seconds(20));
  EXPECT_TRUE(task.IsFaulted());
  (void)task.Exception();
}

TEST_F(BatchTest, MalformedReplyFaultsTheTask) {
  LogIn();
  ServicesReply broken;
  broken.body = R"({"responses":[1,)";
  server.Script("POST", "/_batch", broken);
  auto task = ServiceClientBaseUtils::BatchRaw(*client, {});
  task.Wait(std::chrono::seconds(20));
  EXPECT_TRUE(task.IsFaulted());
  (void)task.Exception();
}

}  // namespace
