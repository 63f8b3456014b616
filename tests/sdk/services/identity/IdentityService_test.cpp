#include "sdk/services/identity/IdentityService.h"

#include <gtest/gtest.h>

#include "sdk/services/ServicesTestFixture.h"
#include "sdk/services/identity/IdentityPackage.h"
#include "support/ResultMatchers.h"

namespace {

using namespace ServicesTest;
using namespace Qavix::Qdk::Services::Identity;
using Loopback::ServicesReply;
using Category = IdentityServiceErrorCategory;

class IdentityServiceTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    identity = IdentityPackage(*package).Service();
  }

  std::shared_ptr<IdentityServiceBase> identity;
};

TEST_F(IdentityServiceTest, CreateSendsOnlyTheLocaleAndNoServiceHeaders) {
  LogIn();  // a session is installed, and still the call goes without it
  auto result = Await(identity->Create(nullptr, std::string("en_US"), std::nullopt, std::nullopt, nullptr));
  ASSERT_THAT(result, IsSuccessful());
  auto seen = server.LastRequest();
  EXPECT_EQ(seen->method, "POST");
  EXPECT_EQ(seen->path, std::string("/qis/v2/app/") + kAppId + "/account/create");
  EXPECT_EQ(seen->body, R"({"locale":"en_US"})");
  EXPECT_FALSE(seen->HasHeader("app-id"));
  EXPECT_FALSE(seen->HasHeader("Authorization"));
  EXPECT_FALSE(seen->HasHeader("network-id"));

  auto created = result.SuccessValue();
  ASSERT_TRUE(created->InstallCredentialsValue && created->GameAccountValue && created->QisTokenValue);
  EXPECT_EQ(created->GameAccountValue->PlayerId, Pid(1000));
  EXPECT_EQ(created->InstallCredentialsValue->Identifier, 1000);
  EXPECT_TRUE(created->QisTokenValue->Token.has_value());
  EXPECT_GT(created->QisTokenValue->ExpiresAt, created->QisTokenValue->IssuedAt);
}

TEST_F(IdentityServiceTest, RefreshSendsCredentialsThenTokenAndGetsANewToken) {
  auto created =
      Await(identity->Create(nullptr, std::string("en_US"), std::nullopt, std::nullopt, nullptr)).SuccessValue();
  const auto& credentials = created->InstallCredentialsValue;
  const auto& token = *created->QisTokenValue->Token;
  auto result = Await(identity->RefreshToken(credentials, token, nullptr, std::nullopt));
  ASSERT_THAT(result, IsSuccessful());
  auto seen = server.LastRequest();
  EXPECT_EQ(seen->path, std::string("/qis/v2/app/") + kAppId + "/token/refresh");
  EXPECT_EQ(seen->body, R"({"install_credentials":{"id":"1000","secret":")" + *credentials->Secret + R"("},"token":")" +
                            token + R"("})");
  EXPECT_FALSE(seen->HasHeader("app-id"));
  EXPECT_NE(*result.SuccessValue()->QisTokenValue->Token, token);
  EXPECT_EQ(result.SuccessValue()->GameAccountValue->PlayerId, Pid(1000));
}

TEST_F(IdentityServiceTest, RefreshBodyKeepsTokenLast) {
  auto sso = IdentityService::RefreshBody(
      std::make_shared<InstallCredentials>(3, std::string("s")),
      std::make_shared<SecurityLoginCredentials>(SecurityLoginType::Facebook, std::string("i"), std::string("x")),
      std::string("sso"), "t");
  EXPECT_EQ(sso, R"({"install_credentials":{"id":"3","secret":"s"},)"
                 R"("security_challenge_login":{"type":"FB","id":"i","secret":"x"},"sso_token":"sso","token":"t"})");
  EXPECT_EQ(IdentityService::RefreshBody(nullptr, nullptr, std::nullopt, "t"), R"({"token":"t"})");
}

TEST_F(IdentityServiceTest, AccountBodyWritesMembersInOrderWhenGiven) {
  auto body = IdentityService::AccountBody(
      std::make_shared<LoginCredentials>(AuthenticationMethod::GooglePlayGames, std::string("g"), std::string("p")),
      nullptr, std::string("de_DE"), false,
      AdvertisementIdentifiers{{AdvertisementIdentitifer::GoogleAdvertisingId, "ad"},
                               {AdvertisementIdentitifer::AndroidId, "an"}},
      std::make_shared<InstallCredentials>(4, std::string("s")));
  EXPECT_EQ(body, R"({"login":{"type":"GPG","id":"g","secret":"p"},"locale":"de_DE","marketing_opt_in":false,)"
                  R"("adv_metadata":[{"type":"goog_adv_id","id":"ad"},{"type":"android_id","id":"an"}],)"
                  R"("install_credentials":{"id":"4","secret":"s"}})");
}

TEST_F(IdentityServiceTest, PreconditionsFailWithoutSending) {
  auto recover = Await(identity->Recover(nullptr, std::string("en_US"), std::nullopt, std::nullopt, nullptr));
  EXPECT_EQ(recover.ErrorValue().Code, 1);
  EXPECT_EQ(recover.ErrorValue().Category, Category::PreconditionFailure);
  auto attach = Await(identity->Attach(std::make_shared<InstallCredentials>(1, std::string("s")),
                                       std::make_shared<LoginCredentials>(), std::nullopt, std::nullopt, nullptr));
  EXPECT_EQ(attach.ErrorValue().Category, Category::PreconditionFailure);
  EXPECT_NE(attach.ErrorValue().Message.value_or("").find("serviceClient has user auth."), std::string::npos);
  auto refresh = Await(identity->RefreshToken(std::make_shared<InstallCredentials>(1, std::string("s")), std::nullopt,
                                              nullptr, std::nullopt));
  EXPECT_EQ(refresh.ErrorValue().Category, Category::PreconditionFailure);
  auto lookup = Await(identity->GameAccountFromFacebookQid(Qid(1)));
  EXPECT_EQ(lookup.ErrorValue().Category, Category::PreconditionFailure);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(IdentityServiceTest, ServiceErrorsArriveAsIdentityErrors) {
  auto result = Await(identity->RefreshToken(std::make_shared<InstallCredentials>(99, std::string("s")),
                                             std::string("t"), nullptr, std::nullopt));
  ASSERT_THAT(result, ::testing::Not(IsSuccessful()));
  EXPECT_EQ(result.ErrorValue().Category, Category::NotFound);
  EXPECT_EQ(result.ErrorValue().Code, 8);
  EXPECT_EQ(result.ErrorInfo()->Message(), "No such account.");
}

struct ReplyCase {
  const char* name;
  int status;
  const char* body;
  bool close;
  Category category;
  const char* message;
};

const ReplyCase kReplyCases[] = {
    {"empty body", 200, "", false, Category::NoConnection, "No Internet connection."},
    {"no reply at all", 200, "", true, Category::NoConnection, "No Internet connection."},
    {"not an envelope", 200, "[1]", false, Category::Unknown, "Failed to parse result."},
    {"data of the wrong shape", 200, R"({"http_code":200,"data":{"install_credentials":"x"}})", false,
     Category::Unknown, "Failed to parse result."},
    {"success without data", 200, R"({"http_code":200})", false, Category::Unknown, "Failed to parse result."},
    {"error envelope", 401,
     R"({"http_code":401,"error_data":{"code":5,"category":"qis.auth.malformed","message":"m"}})", false,
     Category::AuthMalformed, "m"},
};

TEST_F(IdentityServiceTest, RepliesMapToResults) {
  for (const auto& c : kReplyCases) {
    SCOPED_TRACE(c.name);
    ServicesReply reply;
    reply.status = c.status;
    reply.body = c.body;
    reply.closeWithoutReply = c.close;
    server.ScriptOnce("POST", std::string("/qis/v2/app/") + kAppId + "/account/create", reply);
    auto task = identity->Create(nullptr, std::string("en_US"), std::nullopt, std::nullopt, nullptr);
    auto result = Await(task);
    EXPECT_FALSE(task.IsFaulted());
    ASSERT_THAT(result, ::testing::Not(IsSuccessful()));
    EXPECT_EQ(result.ErrorValue().Category, c.category);
    EXPECT_EQ(result.ErrorInfo()->Message(), c.message);
  }
}

TEST_F(IdentityServiceTest, UserAccountExistsReadsItsFlag) {
  ServicesReply reply;
  reply.body = R"({"http_code":200,"data":{"other":1,"user_account_exists":false,"user_account_exists":true}})";
  server.Script("PUT", std::string("/qis/v2/app/") + kAppId + "/user_account/exists", reply);
  auto exists = Await(identity->UserAccountExists(std::make_shared<LoginCredentials>()));
  ASSERT_THAT(exists, IsSuccessful());
  EXPECT_TRUE(exists.SuccessValue());
  reply.body = R"({"http_code":200,"data":{"other":1}})";
  server.Script("PUT", std::string("/qis/v2/app/") + kAppId + "/user_account/exists", reply);
  EXPECT_FALSE(Await(identity->UserAccountExists(std::make_shared<LoginCredentials>())).SuccessValue());
}

TEST_F(IdentityServiceTest, GameAccountsOfSeveralUsersInOneBatch) {
  Await(identity->Create(nullptr, std::string("en_US"), std::nullopt, std::nullopt, nullptr));  // account 1000
  LogIn(1000);
  auto result = Await(identity->GameAccountFromFacebookQid(std::vector<Qid>{Qid(1000), Qid(4242)}));
  ASSERT_THAT(result, IsSuccessful());
  auto accounts = result.SuccessValue();
  ASSERT_EQ(accounts->size(), 1u);
  EXPECT_EQ(accounts->at(Qid(1000))->PlayerId, Pid(1000));
  auto seen = server.LastRequest();
  EXPECT_EQ(seen->path, "/_batch");
  EXPECT_EQ(seen->body, std::string(R"({"requests":[{"method":"GET","url":"/qis/v2/app/)") + kAppId +
                            R"(/facebook_users/1000/game_account"},{"method":"GET","url":"/qis/v2/app/)" + kAppId +
                            R"(/facebook_users/4242/game_account"}]})");
}

TEST_F(IdentityServiceTest, ExtraSubResponsesFailTheCall) {
  LogIn();
  ServicesReply reply;
  reply.body = R"({"responses":[{"payload":{"http_code":200,"data":{"player_id":"7"}}},)"
               R"({"payload":{"http_code":200,"data":{"player_id":"8"}}},"junk",{"payload":[1]}]})";
  server.Script("POST", "/_batch", reply);
  auto task = identity->GameAccountFromFacebookQid(std::vector<Qid>{Qid(70)});
  auto result = Await(task);
  EXPECT_THAT(result, ::testing::Not(IsSuccessful())) << "replies no longer match the ids by position";
}

TEST_F(IdentityServiceTest, BatchErrorNamesStatusCategoryAndMessage) {
  LogIn();
  ServicesReply refused;
  refused.status = 500;
  refused.headers = {{"Error-Category", "cat"}, {"Error-Message", "msg"}};
  server.Script("POST", "/_batch", refused);
  auto result = Await(identity->GameAccountFromFacebookQid(std::vector<Qid>{Qid(1)}));
  ASSERT_THAT(result, ::testing::Not(IsSuccessful()));
  EXPECT_EQ(result.ErrorValue().Code, 1);
  EXPECT_EQ(result.ErrorInfo()->Message(), "500 - cat - msg");
}

}  // namespace

namespace {

TEST_F(IdentityServiceTest, FurtherOperationsUseTheirRoutes) {
  LogIn(1000);
  auto attach = Await(identity->Attach(
      std::make_shared<InstallCredentials>(1000, std::string("s")),
      std::make_shared<LoginCredentials>(AuthenticationMethod::Facebook, std::string("fb"), std::string("x")),
      std::string("en_US"), true, nullptr));
  ASSERT_THAT(attach, IsSuccessful());
  auto seen = server.LastRequest();
  EXPECT_EQ(seen->method, "PUT");
  EXPECT_EQ(seen->path, std::string("/qis/v2/app/") + kAppId + "/account/attach");
  EXPECT_TRUE(seen->HasHeader("Authorization"));
  EXPECT_EQ(seen->body, R"({"login":{"type":"FB","id":"fb","secret":"x"},"locale":"en_US","marketing_opt_in":true,)"
                        R"("install_credentials":{"id":"1000","secret":"s"}})");

  auto impersonated = Await(identity->Impersonate(Pid(31)));
  ASSERT_THAT(impersonated, IsSuccessful());
  EXPECT_EQ(server.LastRequest()->path, "/qis/v1/token/impersonate");
  EXPECT_EQ(server.LastRequest()->body, std::string(R"({"app_id":")") + kAppId + R"(","qid":"31"})");
  EXPECT_EQ(impersonated.SuccessValue()->GameAccountValue->PlayerId, Pid(31));
  EXPECT_TRUE(impersonated.SuccessValue()->GameAccountValue->Active);
  EXPECT_EQ(impersonated.SuccessValue()->Token->IssuedAt.AddSeconds(7200),
            impersonated.SuccessValue()->Token->ExpiresAt);

  auto code = Await(identity->RequestAuthCode(std::make_shared<LoginCredentials>(), std::string("en_US")));
  EXPECT_THAT(code, IsSuccessful());
  EXPECT_FALSE(server.LastRequest()->HasHeader("Authorization"));

  auto info = Await(identity->Info(std::make_shared<LoginCredentials>()));
  ASSERT_THAT(info, ::testing::Not(IsSuccessful()));
  EXPECT_EQ(info.ErrorValue().Category, Category::NotFound);
  EXPECT_EQ(server.LastRequest()->method, "PUT");
}

}  // namespace

namespace {

TEST_F(IdentityServiceTest, SingleGameAccountLookUpAndRecovery) {
  Await(identity->Create(nullptr, std::string("en_US"), std::nullopt, std::nullopt, nullptr));  // account 1000
  LogIn(1000);
  auto found = Await(identity->GameAccountFromFacebookQid(Qid(1000)));
  ASSERT_THAT(found, IsSuccessful());
  EXPECT_EQ(found.SuccessValue()->PlayerId, Pid(1000));
  auto seen = server.LastRequest();
  EXPECT_EQ(seen->method, "GET");
  EXPECT_EQ(seen->path, std::string("/qis/v2/app/") + kAppId + "/facebook_users/1000/game_account");
  EXPECT_TRUE(seen->body.empty());
  EXPECT_TRUE(seen->HasHeader("Authorization"));

  auto recovered = Await(identity->Recover(std::make_shared<LoginCredentials>(AuthenticationMethod::QavixEmailPassword,
                                                                              std::string("a@b.c"), std::string("pw")),
                                           std::string("en_US"), std::nullopt, std::nullopt, nullptr));
  EXPECT_EQ(recovered.ErrorValue().Category, Category::NotFound);
  seen = server.LastRequest();
  EXPECT_EQ(seen->path, std::string("/qis/v2/app/") + kAppId + "/account/recover");
  EXPECT_EQ(seen->body, R"({"login":{"type":"EMAIL_PASSWORD","id":"a@b.c","secret":"pw"},"locale":"en_US"})");
  EXPECT_FALSE(seen->HasHeader("Authorization"));
}

}  // namespace
