#include "engine/net/HttpRequest.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/net/HttpService.h"
#include "tests/engine/net/SelfSignedServer.h"
#include "tests/engine/net/SendAndWait.h"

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

}  // namespace
