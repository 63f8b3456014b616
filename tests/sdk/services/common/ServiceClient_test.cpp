#include "sdk/services/common/ServiceClient.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/tasks/ManualClock.h"
#include "sdk/foundation/tasks/TaskUtil.h"
#include "sdk/foundation/threading/ManualThreadDispatcher.h"
#include "sdk/services/ServicesTestFixture.h"
#include "sdk/services/common/ServiceClientDecorator.h"
#include "support/ResultMatchers.h"

namespace {

using namespace ServicesTest;
using Loopback::ServicesReply;

using ServiceClientTest = ServicesFixture;

std::string Compressible(std::size_t size) {
  std::string body = "{\"k\":\"";
  while (body.size() + 2 < size) body += 'a';
  return body + "\"}";
}

// Random bytes: gzip cannot make them shorter.
std::string Incompressible(std::size_t size) {
  std::mt19937 random(7);
  std::string body;
  while (body.size() < size) body += static_cast<char>(random() & 0xff);
  return body;
}

std::vector<std::string> HeaderNames(const Qavix::Core::Net::WebHeaders& headers) {
  std::vector<std::string> names;
  for (const auto& [name, value] : headers) names.push_back(name);
  return names;
}

TEST_F(ServiceClientTest, AuthenticatedRequestCarriesTheServiceHeadersInOrder) {
  LogIn();
  client->SetQxAppLoadId(77);
  client->SetAdditionnalHeaders(OrderedHeaders{{"X-Extra", "1"}});
  auto result =
      Await(client->RequestString(std::string("track/logBatch"), WebMethod::Post, OptionalText(R"({"batches":[]})")));
  ASSERT_THAT(result, IsSuccessful()) << result.ToString();
  EXPECT_EQ(result.ResponseValue(), R"({"batches":0})");

  ASSERT_EQ(web->Created().size(), 1u);
  EXPECT_EQ(
      HeaderNames(web->Created()[0]->Headers()),
      (std::vector<std::string>{"Content-Type", "app-id", "Qx-App-Load-Id", "X-Extra", "Authorization", "network-id"}));
  auto seen = server.LastRequest();
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->path, "/track/logBatch");
  EXPECT_EQ(seen->Header("app-id"), kAppId);
  EXPECT_EQ(seen->Header("Qx-App-Load-Id"), "77");
  EXPECT_EQ(seen->Header("network-id"), "47");
  EXPECT_EQ(seen->Header("Content-Type"), "application/json");
  EXPECT_EQ(seen->Header("Authorization").value_or("").rfind("token tok-1000-", 0), 0u);
}

TEST_F(ServiceClientTest, AdditionalHeadersGoWithOneAuthenticatedRequestOnly) {
  LogIn();
  client->SetAdditionnalHeaders(OrderedHeaders{{"X-Once", "1"}, {"app-id", "other"}, {"Authorization", "x"}});
  // A simple request neither sends nor consumes them.
  Await(client->SimpleRequestString(std::string("userdata/getLevel"), WebMethod::Post, OptionalText("{}"), std::nullopt,
                                    nullptr));
  EXPECT_FALSE(server.LastRequest()->HasHeader("X-Once"));
  EXPECT_FALSE(server.LastRequest()->HasHeader("app-id"));
  EXPECT_FALSE(server.LastRequest()->HasHeader("Authorization"));

  Await(client->RequestString(std::string("userdata/getLevel"), WebMethod::Post, OptionalText("{}")));
  auto first = server.LastRequest();
  EXPECT_EQ(first->Header("X-Once"), "1");
  EXPECT_EQ(first->Header("app-id"), "other");                                    // replaces the setting
  EXPECT_EQ(first->Header("Authorization").value_or("").rfind("token ", 0), 0u);  // the session wins

  Await(client->RequestString(std::string("userdata/getLevel"), WebMethod::Post, OptionalText("{}")));
  EXPECT_FALSE(server.LastRequest()->HasHeader("X-Once"));
  EXPECT_EQ(server.LastRequest()->Header("app-id"), kAppId);
}

TEST_F(ServiceClientTest, InternalAuthenticationReplacesTheSessionToken) {
  LogIn();
  client->SetInternalAuth(std::string("app-secret-value"));
  EXPECT_FALSE(client->HasUserAuth());
  EXPECT_TRUE(client->HasInternalAuth());
  Await(client->RequestString(std::string("anything"), WebMethod::Get));
  auto seen = server.LastRequest();
  EXPECT_EQ(seen->Header("auth-type"), "app");
  EXPECT_EQ(seen->Header("app-secret"), "app-secret-value");
  EXPECT_FALSE(seen->HasHeader("Authorization"));
  EXPECT_FALSE(seen->HasHeader("network-id"));
}

struct UrlCase {
  const char* path;
  const char* serverPath;
};

constexpr UrlCase kUrlCases[] = {
    {"track/logBatch", "/track/logBatch"},
    {"/track/logBatch", "/track/logBatch"},
    {"/", "/"},
    {"", "/"},
    {"//double", "//double"},
};

TEST_F(ServiceClientTest, PathIsGluedToTheBaseAddress) {
  for (const auto& c : kUrlCases) {
    SCOPED_TRACE(c.path);
    Await(client->SimpleRequestString(std::string(c.path), WebMethod::Get, OptionalText(), std::nullopt, nullptr));
    EXPECT_EQ(web->Created().back()->Url(), server.BaseUrl() + (c.serverPath + 1));
    EXPECT_EQ(server.LastRequest()->path, c.serverPath);
  }
  // No separator of its own: a base without a trailing "/" is glued to the path.
  auto glued =
      std::make_shared<ServicesSettings>(std::string(kAppId), std::string("http://127.0.0.1:1/base"), 1.0f, true, 512u);
  Await(client->SimpleRequestString(std::string("/x"), WebMethod::Get, OptionalText(), std::nullopt, glued));
  EXPECT_EQ(web->Created().back()->Url(), "http://127.0.0.1:1/basex");
}

struct CompressionCase {
  const char* name;
  std::size_t size;
  bool compressible;
  std::optional<std::uint32_t> minimum;
  bool gzipped;
};

const CompressionCase kCompressionCases[] = {
    {"511 bytes", 511, true, 512u, false},
    {"512 bytes", 512, true, 512u, true},
    {"512 bytes that do not shrink", 512, false, 512u, false},
    {"compression off", 4096, true, std::nullopt, false},
    {"small threshold", 100, true, 64u, true},
};

TEST_F(ServiceClientTest, BodiesFromTheThresholdAreCompressedWhenThatIsShorter) {
  for (const auto& c : kCompressionCases) {
    SCOPED_TRACE(c.name);
    settings->MinimumCompressionLength = c.minimum;
    const std::string body = c.compressible ? Compressible(c.size) : Incompressible(c.size);
    ASSERT_EQ(body.size(), c.size);
    Await(client->SimpleRequestString(std::string("userdata/getLevel"), WebMethod::Post, OptionalText(body),
                                      std::nullopt, nullptr));
    auto seen = server.LastRequest();
    EXPECT_EQ(seen->gzipped, c.gzipped);
    EXPECT_EQ(seen->HasHeader("Content-Encoding"), c.gzipped);
    EXPECT_EQ(seen->body, body);
    const auto sent = web->Created().back()->Bytes();
    ASSERT_TRUE(sent);
    if (c.gzipped) {
      EXPECT_LT(sent->size(), body.size());
    } else {
      EXPECT_EQ(sent->size(), body.size());
    }
  }
}

TEST_F(ServiceClientTest, CallerContentTypeReplacesTheDefaultAndGzipWinsOverTheCaller) {
  Await(client->SimpleRequestString(std::string("userdata/getLevel"), WebMethod::Post, OptionalText(Compressible(600)),
                                    OrderedHeaders{{"Content-Type", "text/x-json"}, {"Content-Encoding", "br"}},
                                    nullptr));
  auto seen = server.LastRequest();
  EXPECT_EQ(seen->Header("Content-Type"), "text/x-json");
  EXPECT_EQ(seen->Header("Content-Encoding"), "gzip");
}

TEST_F(ServiceClientTest, RequestWithoutBodyHasNoContentType) {
  LogIn();
  Await(client->RequestString(std::string("userdata/getLevel"), WebMethod::Get));
  EXPECT_FALSE(web->Created().back()->Headers().ContainsKey("Content-Type"));
  EXPECT_FALSE(web->Created().back()->Bytes().has_value());
}

TEST_F(ServiceClientTest, TimeoutGivesTimeoutAndTheLateReplyChangesNothing) {
  Engine::Tasks::ManualClock clock;
  Qavix::Core::Tasks::TaskUtil::SetClock(&clock);
  auto dispatcher = std::make_shared<Qavix::Core::Threading::ManualThreadDispatcher>(false, &clock);
  settings->SetThreadDispatcher(dispatcher);
  LogIn();
  ServicesReply hang;
  hang.hang = true;
  server.Script("POST", "/slow", hang);
  int expired = 0;
  client->SessionExpired.Subscribe([&](const ServiceClientBase&) { ++expired; });

  auto task = client->RequestString(std::string("slow"), WebMethod::Post, OptionalText("{}"));
  ASSERT_TRUE(server.Http().WaitForRequests(1, std::chrono::seconds(10)));
  clock.Advance(std::chrono::milliseconds(9999));
  dispatcher->ProcessQueue();
  EXPECT_FALSE(task.IsCompleted());
  clock.Advance(std::chrono::milliseconds(1));
  dispatcher->ProcessQueue();
  ASSERT_TRUE(task.IsCompleted());
  const StringResult& result = task.Result();
  EXPECT_FALSE(result.PeekSuccessful());
  EXPECT_EQ(result.ErrorValue().ErrorType, TransportError::Timeout);
  EXPECT_EQ(result.Response(), nullptr);
  EXPECT_NE(result.Request(), nullptr);

  // The late 403 neither completes anything again nor raises SessionExpired.
  ServicesReply denied;
  denied.status = 403;
  denied.headers = {{"ERROR-CATEGORY", "zuz.auth.Expired"}};
  server.ClearScripts();
  server.ReleaseHangs();
  web->JoinAll();
  dispatcher->ProcessQueue();
  EXPECT_EQ(task.Result().ErrorValue().ErrorType, TransportError::Timeout);
  EXPECT_EQ(expired, 0);
  Qavix::Core::Tasks::TaskUtil::SetClock(nullptr);
  Qavix::Core::Tasks::TaskUtil::SetCachedThreadDispatcher(nullptr);
  settings->SetThreadDispatcher(nullptr);
}

struct ExpiryCase {
  const char* name;
  int status;
  std::optional<const char*> category;
  bool raises;
};

const ExpiryCase kExpiryCases[] = {
    {"expired", 403, "zuz.auth.Expired", true},
    {"expired in capitals", 403, "ZUZ.AUTH.EXPIRED", true},
    {"invalid", 403, "zuz.auth.NetworkTokenInvalid", true},
    {"401", 401, "zuz.auth.Expired", false},
    {"403 without category", 403, std::nullopt, false},
    {"403 other category", 403, "zuz.auth.Other", false},
};

TEST_F(ServiceClientTest, SessionExpiredOnTheTwoTokenCategories) {
  LogIn();
  for (const auto& c : kExpiryCases) {
    SCOPED_TRACE(c.name);
    ServicesReply reply;
    reply.status = c.status;
    if (c.category) reply.headers = {{"ERROR-CATEGORY", *c.category}};
    server.ScriptOnce("POST", "/x", reply);
    int expired = 0;
    auto token = client->SessionExpired.Subscribe([&](const ServiceClientBase&) { ++expired; });
    const StringResult result = Await(client->RequestString(std::string("x"), WebMethod::Post, OptionalText("{}")));
    client->SessionExpired.Unsubscribe(token);
    EXPECT_EQ(expired, c.raises ? 1 : 0);
    EXPECT_EQ(result.ErrorValue().ErrorType, TransportError::InternalError);
    ASSERT_NE(result.Response(), nullptr);
    EXPECT_EQ(result.Response()->Status(), c.status);
    EXPECT_EQ(result.ErrorInfo()->Message(), "Web request error.");
    EXPECT_FALSE(result.IsRetryable());
    EXPECT_NE(result.ErrorInfo()->InnerError(), nullptr);
    EXPECT_TRUE(client->HasUserAuth());  // the token stays installed
  }
}

TEST_F(ServiceClientTest, UnknownTokenOfTheServerRaisesSessionExpired) {
  auto session = std::make_shared<ServiceSession>(std::nullopt, Qid(5), Snid::QisGameAccount, Snuid("5"));
  session->SetToken(std::string("forged"), DateTime::UtcNow().AddSeconds(60));
  client->SetSession(session);
  int expired = 0;
  client->SessionExpired.Subscribe([&](const ServiceClientBase&) { ++expired; });
  Await(client->RequestString(std::string("userdata/getLevel"), WebMethod::Post, OptionalText("{}")));
  EXPECT_EQ(expired, 1);
}

TEST_F(ServiceClientTest, JsonReplyMustBeAnObject) {
  LogIn();
  ServicesReply list;
  list.body = "[1,2]";
  server.Script("POST", "/list", list);
  const JsonResult result = Await(client->RequestJson(std::string("list"), WebMethod::Post, JsonDictionaryPtr()));
  EXPECT_EQ(result.ErrorValue().ErrorType, TransportError::CouldNotDeserializeResponse);
  ASSERT_NE(result.Response(), nullptr);
  EXPECT_EQ(result.Response()->Text(), "[1,2]");

  ServicesReply object;
  object.body = R"({"a":1})";
  server.Script("POST", "/object", object);
  const JsonResult ok = Await(client->RequestJson(std::string("object"), WebMethod::Post, JsonDictionaryPtr()));
  ASSERT_THAT(ok, IsSuccessful());
  EXPECT_EQ(*ok.ResponseValue()->Find("a")->AsLong(), 1);
}

TEST_F(ServiceClientTest, ReadinessFollowsTheToken) {
  int ready = 0;
  client->Ready().Subscribe([&] { ++ready; });
  auto session = std::make_shared<ServiceSession>(std::nullopt, Qid(5), Snid::QisGameAccount, Snuid("5"));
  client->SetSession(session);
  auto first = client->WaitForReady();
  EXPECT_FALSE(first.IsCompleted());
  EXPECT_EQ(ready, 0);
  session->SetToken(std::string("t"), DateTime::UtcNow());
  EXPECT_TRUE(first.IsCompleted());
  EXPECT_EQ(ready, 1);

  client->SetSession(std::make_shared<ServiceSession>(std::nullopt, Qid(6), Snid::QisGameAccount, Snuid("6")));
  auto second = client->WaitForReady();
  EXPECT_FALSE(second.IsCompleted());
  EXPECT_TRUE(first.IsCompleted());
}

TEST_F(ServiceClientTest, GuardsRefuseWithoutSending) {
  const StringResult noPath = Await(client->RequestString(OptionalText(), WebMethod::Get));
  EXPECT_EQ(noPath.ErrorValue().ErrorType, TransportError::PreconditionFailed);
  EXPECT_EQ(noPath.ErrorInfo()->Message(), "Service Client is disposed or uri is null");
  package->Dispose();
  EXPECT_EQ(package->Client(), nullptr);
  EXPECT_EQ(package->Settings(), nullptr);
  const JsonResult disposed =
      Await(client->RequestJsonWithString(std::string("x"), WebMethod::Post, OptionalText("{}")));
  EXPECT_EQ(disposed.ErrorValue().ErrorType, TransportError::PreconditionFailed);
  EXPECT_EQ(disposed.ErrorInfo()->Message(), "Service Client is disposed");
  EXPECT_TRUE(server.Requests().empty());
  package->Dispose();  // a second disposal does nothing
}

TEST_F(ServiceClientTest, ResultTextRedactsTokens) {
  ServicesReply echo;
  echo.body = R"({"token":"tok-secret"})";
  server.Script("POST", "/echo", echo);
  const StringResult result = Await(
      client->SimpleRequestString(std::string("echo"), WebMethod::Post, OptionalText("{}"), std::nullopt, nullptr));
  ASSERT_THAT(result, IsSuccessful());
  EXPECT_EQ(result.ToString().find("tok-secret"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(ServiceClientTest, DecoratorSendsWithItsOwnSettings) {
  LogIn();
  auto other = std::make_shared<ServicesSettings>(std::string("other-app"), server.BaseUrl(), 10.0f, true, 512u);
  auto decorated = std::make_shared<ServiceClientDecorator>(client, other);
  EXPECT_EQ(decorated->Settings(), other);
  EXPECT_TRUE(decorated->HasUserAuth());
  EXPECT_EQ(decorated->Session(), client->Session());
  Await(decorated->RequestString(std::string("userdata/getLevel"), WebMethod::Post, OptionalText("{}")));
  EXPECT_EQ(server.LastRequest()->Header("app-id"), "other-app");
  EXPECT_EQ(ServiceClientDecorator(client, nullptr).Settings(), settings);
  decorated->Dispose();
  const StringResult refused = Await(client->RequestString(std::string("x"), WebMethod::Get));
  EXPECT_EQ(refused.ErrorValue().ErrorType, TransportError::PreconditionFailed);
  EXPECT_TRUE(client->WaitForReady().IsCanceled());
}

}  // namespace

namespace {

TEST_F(ServiceClientTest, MissingWebClientOrRefusedRequestIsAFailedResult) {
  ServiceClient bare(nullptr, settings);
  const StringResult noWeb =
      Await(bare.SimpleRequestString(std::string("x"), WebMethod::Get, OptionalText(), std::nullopt, nullptr));
  EXPECT_EQ(noWeb.ErrorValue().ErrorType, TransportError::PreconditionFailed);
  web->Dispose();  // a disposed web client creates no request
  const StringResult refused = Await(client->RequestString(std::string("x"), WebMethod::Get));
  EXPECT_EQ(refused.ErrorValue().ErrorType, TransportError::PreconditionFailed);
  EXPECT_EQ(refused.Request(), nullptr);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(ServiceClientTest, SessionIsSetOnEveryInstallation) {
  int set = 0;
  client->SessionIsSet().Subscribe([&] { ++set; });
  client->SetSession(nullptr);
  EXPECT_EQ(set, 0);
  auto session = LogIn();
  client->SetSession(session);
  EXPECT_EQ(set, 2);
  EXPECT_EQ(client->Session(), session);
}

}  // namespace

namespace {

TEST_F(ServiceClientTest, JsonResultTextShowsTheDictionaryRedacted) {
  ServicesReply echo;
  echo.body = R"({"token":"tok-secret","n":1})";
  server.Script("POST", "/echo", echo);
  const JsonResult result = Await(
      client->SimpleRequestJson(std::string("echo"), WebMethod::Post, JsonDictionaryPtr(), std::nullopt, nullptr));
  ASSERT_THAT(result, IsSuccessful());
  EXPECT_NE(result.ToString().find(R"("n":1)"), std::string::npos);
  EXPECT_EQ(result.ToString().find("tok-secret"), std::string::npos);
}

}  // namespace
