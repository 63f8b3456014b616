#include "tools/loopback/ServicesServer.h"

#include <gtest/gtest.h>

#include "sdk/services/ServicesTestFixture.h"
#include "support/ResultMatchers.h"

namespace {

using namespace ServicesTest;

using ServicesServerTest = ServicesFixture;

TEST_F(ServicesServerTest, CompliancePinForThePlayerOfTheToken) {
  auto session = LogIn(1000);
  server.SetPin("123456");
  auto body = std::make_shared<JsonDictionary>();
  body->Set("send_current_if_exists", true);
  const std::string path = "/compliance/v1/apps/" + *client->Settings()->QavixAppId() + "/players/" +
                           client->Session()->Qid().ToString() + "/pin";
  const JsonResult pin = Await(client->RequestJson(path, WebMethod::Post, body));
  ASSERT_THAT(pin, IsSuccessful()) << pin.ToString();
  EXPECT_EQ(*pin.ResponseValue()->Find("data")->Object()->Find("pin")->AsString(), "123456");
  EXPECT_EQ(server.LastRequest()->body, R"({"send_current_if_exists":true})");

  const JsonResult other = Await(
      client->RequestJson("/compliance/v1/apps/" + std::string(kAppId) + "/players/999/pin", WebMethod::Post, body));
  EXPECT_THAT(other, ::testing::Not(IsSuccessful()));
  EXPECT_EQ(other.Response()->Status(), 403);
}

TEST_F(ServicesServerTest, TrackBatchesAreCountedAndExpiredTokensRefused) {
  LogIn(1000);
  const StringResult counted =
      Await(client->RequestString(std::string("/track/logBatch"), WebMethod::Post,
                                  OptionalText(R"({"batches":[{"batchUuid":"a","records":[]}],"qid":"1000"})")));
  ASSERT_THAT(counted, IsSuccessful());
  EXPECT_EQ(counted.ResponseValue(), R"({"batches":1})");

  server.SetNow(server.Now() + 7200);
  int expired = 0;
  client->SessionExpired.Subscribe([&](const ServiceClientBase&) { ++expired; });
  const StringResult refused =
      Await(client->RequestString(std::string("/track/logBatch"), WebMethod::Post, OptionalText(R"({"batches":[]})")));
  EXPECT_EQ(refused.Response()->Status(), 403);
  EXPECT_EQ(refused.Response()->GetHeader("ERROR-CATEGORY"), "zuz.auth.Expired");
  EXPECT_EQ(expired, 1);
}

TEST_F(ServicesServerTest, IdentityCallsWithServiceHeadersAreRefused) {
  LogIn();
  const StringResult refused = Await(client->RequestString("qis/v2/app/" + std::string(kAppId) + "/account/create",
                                                           WebMethod::Post, OptionalText(R"({"locale":"en_US"})")));
  ASSERT_THAT(refused, ::testing::Not(IsSuccessful()));
  EXPECT_EQ(refused.Response()->Status(), 400);
  EXPECT_EQ(server.AccountCount(), 1u);  // only the account LogIn made
}

}  // namespace
