/*
 * Runs push id registration against a scripted HTTP server on a real socket, with the gateway
 * address and key supplied through the settings. A test scripts a reply, starts a registration,
 * polls until nothing is in flight, and then compares what the server received with the id still
 * held as pending. An id leaves the pending state once the gateway has answered with success;
 * before login, after a failure or without a gateway it stays.
 */
#include "shell/boot/PushIdRegistration.h"

#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/platform/Settings.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Application.h"
#include "tools/loopback/ScriptedHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

class PushIdRegistrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<Engine::Application>();
    // The server has to run before its BaseUrl goes into the gateway setting below. A failed start
    // ends the set-up here.
    ASSERT_TRUE(server.Start());
    std::string error;
    ASSERT_TRUE(
        Engine::Settings::LoadFromText("{}",
                                       {std::string(PushIdRegistration::GatewaySetting) + "=" + server.BaseUrl(),
                                        std::string(PushIdRegistration::ApiKeySetting) + "=test-key-0123456789"},
                                       error))
        << error;
  }
  void TearDown() override {
    // The settings are static and would carry this server's address into the next test.
    Engine::Settings::Clear();
    app.reset();
  }
  // Takes replies until none is outstanding; the reply comes over a real socket.
  void Settle() {
    // The limit turns a reply that never comes into a failure instead of an endless loop.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (registration.InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
      registration.Poll();
      std::this_thread::yield();
    }
    // A fatal assertion leaves only this helper, so after a timeout the calling test still runs
    // its own checks.
    ASSERT_EQ(registration.InFlight(), 0u);
  }
  static std::string Pending() { return PushIdRegistration::PendingPushId(); }

  std::unique_ptr<Engine::Application> app;
  Loopback::ScriptedHttpServer server;
  // Declared after the server and so destroyed before it.
  PushIdRegistration registration;
};

TEST_F(PushIdRegistrationTest, TheBodyWritesTheAccountIdAsANumberAndThePushIdAsText) {
  EXPECT_EQ(PushIdRegistration::Body("42", "abc"), R"({"qid": 42,"pushsdk_id": "abc"})");
  // The id passed is the five characters a"b\c; in the body the quote and the backslash each gain
  // a backslash.
  EXPECT_EQ(PushIdRegistration::Body("42", "a\"b\\c"), R"({"qid": 42,"pushsdk_id": "a\"b\\c"})");
}

TEST_F(PushIdRegistrationTest, ARegistrationPostsTheBodyWithItsHeadersToTheGateway) {
  server.Route("POST", PushIdRegistration::Path, Loopback::ScriptedReply::Status(200));
  registration.TrackQidWithPushSdkId("42", "abc");
  Settle();
  auto requests = server.RequestsTo(PushIdRegistration::Path);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].body, R"({"qid": 42,"pushsdk_id": "abc"})");
  EXPECT_EQ(requests[0].Header("content-type"), "application/json");
  EXPECT_EQ(requests[0].Header("x-api-key"), "test-key-0123456789");
  EXPECT_EQ(Pending(), "");
}

TEST_F(PushIdRegistrationTest, IdsBeforeLoginWaitAndOnlyTheLastIsSentAtLogin) {
  // Account id "0" stands for nobody logged in: the id is stored without a request, and the second
  // call replaces the first.
  registration.TrackQidWithPushSdkId("0", "first");
  registration.TrackQidWithPushSdkId("0", "second");
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_EQ(Pending(), "second");
  server.Route("POST", PushIdRegistration::Path, Loopback::ScriptedReply::Status(204));
  registration.SendPending("42");
  EXPECT_EQ(Pending(), "second") << "kept until the gateway has answered";
  Settle();
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(server.LastRequest()->body, R"({"qid": 42,"pushsdk_id": "second"})");
  EXPECT_EQ(Pending(), "");
  EXPECT_TRUE(Engine::Preferences::HasKey(SolitairePlayerPrefsKeys::PushSdkPlayerId)) << "the key stays";
  registration.SendPending("42");
  EXPECT_EQ(registration.InFlight(), 0u) << "nothing pending, nothing sent";
}

TEST_F(PushIdRegistrationTest, AFailedRegistrationIsKeptForTheNextLogin) {
  // The 503 is an answer too, so InFlight drops to zero, but the id must survive it.
  server.Route("POST", PushIdRegistration::Path, Loopback::ScriptedReply::Status(503));
  registration.TrackQidWithPushSdkId("42", "abc");
  Settle();
  EXPECT_EQ(Pending(), "abc");
  server.Route("POST", PushIdRegistration::Path, Loopback::ScriptedReply::Status(200));
  registration.SendPending("42");
  Settle();
  EXPECT_EQ(server.RequestCount(), 2u);
  EXPECT_EQ(Pending(), "");
}

TEST_F(PushIdRegistrationTest, WithoutAGatewayTheIdWaits) {
  // The account id below is a valid one, so the missing gateway alone holds the request back.
  Engine::Settings::Clear();
  registration.TrackQidWithPushSdkId("42", "abc");
  EXPECT_EQ(registration.InFlight(), 0u);
  EXPECT_EQ(Pending(), "abc");
}

}  // namespace
