#include "engine/net/HttpRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/net/HttpService.h"
#include "tests/engine/net/SelfSignedServer.h"
#include "tests/engine/net/SendAndWait.h"
#include "tools/loopback/ScriptedHttpServer.h"

namespace {

using namespace std::chrono_literals;

TEST(HttpsVerificationTest, AnUntrustedCertificateIsRefused) {
  TestSupport::SelfSignedServer server;
  ASSERT_GT(server.Port(), 0);
  Engine::Net::HttpService service;
  Engine::Net::HttpRequest request("https://127.0.0.1:" + std::to_string(server.Port()) + "/secret", "GET", &service);
  ASSERT_TRUE(Engine::Net::Testing::SendAndWait(request, 10s));
  EXPECT_EQ(request.ResponseCode(), 0);
  EXPECT_EQ(request.Error(), Engine::Net::HttpTransfer::SecureConnectionFailed);
  EXPECT_EQ(request.DownloadedText(), "");
}

// A request that began on https follows only https redirects: the plain server must see nothing of
// it. One that began on http may still be sent on to https.
TEST(HttpsVerificationTest, AnHttpsRequestFollowsOnlyHttpsRedirects) {
  Loopback::ScriptedHttpServer plain;
  ASSERT_TRUE(plain.Start());
  plain.Route("GET", "/landing", Loopback::ScriptedReply::Status(200, "in the clear"));
  TestSupport::SelfSignedServer secure([&](httplib::SSLServer& server) {
    server.Get("/to-plain",
               [&](const httplib::Request&, httplib::Response& res) { res.set_redirect(plain.Url("/landing"), 302); });
    server.Get("/to-secure", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/secret", 302); });
  });
  plain.Route("GET", "/to-secure", [&] {
    Loopback::ScriptedReply moved = Loopback::ScriptedReply::Status(302);
    moved.headers.emplace_back("Location", secure.Url("/secret"));
    return moved;
  }());
  ASSERT_GT(secure.Port(), 0);
  Engine::Net::HttpService service;
  service.SetCertificateAuthorities(secure.CertificatePem());
  struct Case {
    std::string url;
    long status;
    const char* body;
    bool refused;
  };
  const Case cases[] = {
      {secure.Url("/secret"), 200, "data", false},
      {secure.Url("/to-secure"), 200, "data", false},
      // The redirect is the last answer; it is not followed and the request fails.
      {secure.Url("/to-plain"), 302, "", true},
      {plain.Url("/to-secure"), 200, "data", false},
      // Once more after a request that began on http: what that one allowed does not carry over.
      {secure.Url("/to-plain"), 302, "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    Engine::Net::HttpRequest request(c.url, "GET", &service);
    ASSERT_TRUE(Engine::Net::Testing::SendAndWait(request, 10s));
    EXPECT_EQ(request.ResponseCode(), c.status) << request.Error();
    EXPECT_EQ(request.DownloadedText(), c.body);
    EXPECT_EQ(!request.Error().empty(), c.refused) << request.Error();
  }
  EXPECT_TRUE(plain.RequestsTo("/landing").empty());
}

// Trust given to a test server's certificate holds for the requests sent while it is set: once the
// system's store is back, the next request to that server is refused, kept-alive connection or not.
TEST(HttpsVerificationTest, TrustInACertificateEndsWhenTheSystemStoreIsBack) {
  TestSupport::SelfSignedServer server;
  ASSERT_GT(server.Port(), 0);
  Engine::Net::HttpService service;
  struct Case {
    bool trusted;
    long status;
  };
  const Case cases[] = {{true, 200}, {false, 0}, {true, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trusted ? "trusted" : "system store");
    service.SetCertificateAuthorities(c.trusted ? server.CertificatePem() : "");
    Engine::Net::HttpRequest request(server.Url("/secret"), "GET", &service);
    ASSERT_TRUE(Engine::Net::Testing::SendAndWait(request, 10s));
    EXPECT_EQ(request.ResponseCode(), c.status);
    EXPECT_EQ(request.Error(), c.trusted ? "" : Engine::Net::HttpTransfer::SecureConnectionFailed);
  }
}

}  // namespace
