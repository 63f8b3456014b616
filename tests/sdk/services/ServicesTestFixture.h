#pragma once

// The smallest real setting for a service test: the loopback services, a web client speaking real
// HTTP to them, settings pointing at them and the one service client.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "LoopbackWebClient.h"
#include "sdk/foundation/util/DateTime.h"
#include "sdk/services/common/ServiceClient.h"
#include "sdk/services/common/ServicesCommonPackage.h"
#include "tools/loopback/ServicesServer.h"

namespace ServicesTest {

using namespace Qavix::Qdk::Services::Common;
using Qavix::Core::Util::DateTime;
using Qavix::Core::Util::Snid;

inline constexpr const char* kAppId = "ruzaruvi-loopback";

template <typename T>
T Await(const Engine::Tasks::Task<T>& task) {
  EXPECT_TRUE(task.Wait(std::chrono::seconds(20))) << "the task did not finish";
  return task.Result();
}

class ServicesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Start());
    web = std::make_shared<LoopbackWebClient>();
    settings = std::make_shared<ServicesSettings>(std::string(kAppId), server.BaseUrl(), 10.0f, true, 512u);
    package = std::make_shared<ServicesCommonPackage>(web, settings);
    client = std::dynamic_pointer_cast<ServiceClient>(package->Client());
  }

  void TearDown() override {
    server.Stop();
    web->JoinAll();
  }

  // A session with a token the server issued for account 1000, installed in the client.
  std::shared_ptr<ServiceSession> LogIn(std::int64_t qid = 1000) {
    const std::string token = server.IssueToken(qid, server.Now() + 3600);
    auto session =
        std::make_shared<ServiceSession>(std::nullopt, Qid(qid), Snid::QisGameAccount, Snuid(std::to_string(qid)));
    session->SetToken(token, DateTime::UtcNow().AddSeconds(3600));
    session->SetPlayerId(Pid(qid));
    client->SetSession(session);
    return session;
  }

  Loopback::ServicesServer server;
  std::shared_ptr<LoopbackWebClient> web;
  SettingsPtr settings;
  std::shared_ptr<ServicesCommonPackage> package;
  std::shared_ptr<ServiceClient> client;
};

}  // namespace ServicesTest
