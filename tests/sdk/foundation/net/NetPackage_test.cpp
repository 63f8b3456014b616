/*
 * Checks how a package ties a web client to a status monitor and what it tears down on Dispose.
 * The first test lets the package make its own monitor, the second hands in a counting one, and
 * both look at the shared objects again after the package is disposed.
 */
#include "sdk/foundation/net/NetPackage.h"

#include <gtest/gtest.h>

#include "sdk/foundation/net/EngineWebClient.h"
#include "sdk/foundation/net/NetStatus.h"
#include "sdk/foundation/net/TcpTransportFactory.h"
#include "sdk/foundation/threading/ManualThreadDispatcher.h"

namespace {

using namespace Qavix::Core::Net;

// A monitor that counts its disposals.
class CountingStatus final : public NetStatus {
 public:
  using NetStatus::NetStatus;
  int disposals = 0;

 protected:
  void Dispose(bool disposing) override {
    // The flag is read before the base call, so a repeat call that finds the monitor already
    // disposed is not counted.
    if (!IsDisposed()) ++disposals;
    NetStatus::Dispose(disposing);
  }
};

TEST(NetPackageTest, MakesItsOwnStatusOnTheClientWhenNoneIsGiven) {
  Qavix::Core::Threading::ManualThreadDispatcher dispatcher(true);
  auto settings = std::make_shared<NetSettings>();
  auto client = std::make_shared<EngineWebClient>(settings, nullptr);
  NetPackage package(client, &dispatcher, settings, nullptr);
  EXPECT_EQ(package.WebClient(), client);
  EXPECT_EQ(package.Settings(), settings);
  ASSERT_TRUE(package.NetStatus());
  // The monitor shows up on the client as a subscriber, so this turning false after Dispose proves
  // it let go.
  EXPECT_TRUE(client->OnSuccess().HasSubscribers());
  EXPECT_TRUE(dynamic_cast<TcpTransportFactory*>(package.TransportFactory().get()));
  package.Dispose();
  EXPECT_FALSE(client->OnSuccess().HasSubscribers());
  // The client was passed in and may have other users, so the package must leave it alive.
  EXPECT_FALSE(client->IsDisposed());
}

TEST(NetPackageTest, UsesTheGivenStatusAndDisposesItOnce) {
  Qavix::Core::Threading::ManualThreadDispatcher dispatcher(true);
  auto settings = std::make_shared<NetSettings>();
  auto client = std::make_shared<EngineWebClient>(settings, nullptr);
  auto status = std::make_shared<CountingStatus>(client, &dispatcher, settings);
  NetPackage package(client, &dispatcher, settings, status);
  EXPECT_EQ(package.NetStatus(), status);
  package.Dispose();
  package.Dispose();
  EXPECT_EQ(status->disposals, 1);
}

}  // namespace
