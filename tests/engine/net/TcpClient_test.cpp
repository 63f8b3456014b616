/*
 * Exercises TcpClient, NameResolver and NetworkInterfaces using real sockets and the system
 * resolver. The asynchronous calls report through callbacks, which the tests turn into blocking
 * waits by fulfilling a promise and reading its future. Those callbacks capture locals by
 * reference, so a test has to wait for each one before its locals go out of scope.
 */
#include "engine/net/TcpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "engine/net/NameResolver.h"
#include "engine/net/NetworkInterfaces.h"
#include "engine/net/NetworkIo.h"
#include "engine/net/TcpEchoServer.h"

namespace {

using Engine::Net::NameResolver;
using Engine::Net::TcpClient;
using namespace std::chrono_literals;

// Blocks until the connect callback has run and returns its error; an empty code, which tests as
// false, means connected. The callback may fire before the future is taken, as the promise keeps
// the value.
std::error_code Connect(const std::shared_ptr<TcpClient>& client, const std::string& host, int port) {
  std::promise<std::error_code> done;
  client->ConnectAsync(host, port, [&](std::error_code error) { done.set_value(error); });
  auto future = done.get_future();
  EXPECT_EQ(future.wait_for(10s), std::future_status::ready);
  return future.get();
}

using TestSupport::RefusedPort;

TEST(TcpClientTest, EchoesWhatItWrites) {
  TestSupport::TcpEchoServer server;
  auto client = TcpClient::Create();
  ASSERT_FALSE(Connect(client, "127.0.0.1", server.Port()));
  EXPECT_TRUE(client->Connected());

  const std::string message = "hello, echo";
  std::promise<std::size_t> written;
  client->WriteAsync(reinterpret_cast<const std::uint8_t*>(message.data()), message.size(),
                     [&](std::error_code error, std::size_t count) {
                       EXPECT_FALSE(error);
                       written.set_value(count);
                     });
  // A write completes once, with the whole message counted, so no loop is needed as it is for
  // reads.
  EXPECT_EQ(written.get_future().get(), message.size());

  std::vector<std::uint8_t> buffer(64);
  std::string received;
  // TCP keeps no message boundaries, so the echo may come back in pieces and is gathered until its
  // length matches.
  while (received.size() < message.size()) {
    // A promise can be fulfilled only once, so each read gets a new one.
    std::promise<std::size_t> read;
    client->ReadSomeAsync(buffer.data(), buffer.size(), [&](std::error_code error, std::size_t count) {
      EXPECT_FALSE(error);
      read.set_value(count);
    });
    auto count = read.get_future().get();
    // Zero means the peer closed; going on would repeat the read without ever gaining a byte.
    ASSERT_GT(count, 0u);
    received.append(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(count));
  }
  EXPECT_EQ(received, message);
  client->Close();
  EXPECT_FALSE(client->Connected());
}

TEST(TcpClientTest, ConnectsByHostNameOfEitherFamily) {
  TestSupport::TcpEchoServer server;
  auto client = TcpClient::Create();
  // "localhost" may resolve to ::1 first; the IPv4 listener must still be reached.
  EXPECT_FALSE(Connect(client, "localhost", server.Port()));
}

// A refusal must come back as the refusal itself: a connect that waited for its time-out instead
// would report timed_out here.
TEST(TcpClientTest, RefusalCompletesWithTheRefusal) {
  auto client = TcpClient::Create();
  EXPECT_EQ(Connect(client, "127.0.0.1", RefusedPort()), asio::error::connection_refused);
  EXPECT_FALSE(client->Connected());
}

TEST(TcpClientTest, PeerClosingReadsZeroBytes) {
  TestSupport::TcpEchoServer server(/*closeOnAccept=*/true);
  auto client = TcpClient::Create();
  ASSERT_FALSE(Connect(client, "127.0.0.1", server.Port()));
  std::vector<std::uint8_t> buffer(16);
  std::promise<std::pair<std::error_code, std::size_t>> read;
  client->ReadSomeAsync(buffer.data(), buffer.size(), [&](std::error_code error, std::size_t count) {
    read.set_value({error, count});
  });
  auto [error, count] = read.get_future().get();
  // An orderly close by the peer is reported as success with a count of zero, not as an
  // end-of-file error.
  EXPECT_FALSE(error);
  EXPECT_EQ(count, 0u);
}

TEST(TcpClientTest, CloseCancelsAPendingRead) {
  TestSupport::TcpEchoServer server;
  auto client = TcpClient::Create();
  ASSERT_FALSE(Connect(client, "127.0.0.1", server.Port()));
  std::vector<std::uint8_t> buffer(16);
  std::promise<std::error_code> read;
  // Nothing was written, so the echo server has nothing to send and this read stays pending until
  // Close ends it.
  client->ReadSomeAsync(buffer.data(), buffer.size(),
                        [&](std::error_code error, std::size_t) { read.set_value(error); });
  client->Close();
  auto future = read.get_future();
  ASSERT_EQ(future.wait_for(5s), std::future_status::ready);
  EXPECT_EQ(future.get(), asio::error::operation_aborted);
}

TEST(TcpClientTest, OperationsAfterCloseAreAborted) {
  auto client = TcpClient::Create();
  client->Close();
  // The closed client must fail the call itself: a real attempt would give some other result, such
  // as a refusal.
  EXPECT_EQ(Connect(client, "127.0.0.1", 1), asio::error::operation_aborted);
}

TEST(NameResolverTest, ResolvesLiteralsAndLocalhostAndFailsUnknownNames) {
  struct Case {
    const char* host;
    bool ok;
  };
  constexpr Case cases[] = {{"127.0.0.1", true}, {"::1", true}, {"localhost", true}, {"nonexistent.invalid", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.host);
    std::promise<std::pair<std::error_code, std::vector<asio::ip::address>>> done;
    NameResolver::ResolveAsync(c.host, [&](std::error_code error, std::vector<asio::ip::address> list) {
      done.set_value({error, std::move(list)});
    });
    auto future = done.get_future();
    // The unknown name may have to wait for the system resolver to give up, so the limit is
    // generous.
    ASSERT_EQ(future.wait_for(30s), std::future_status::ready);
    auto [error, addresses] = future.get();
    // Success needs both no error and at least one address, so an empty list counts as a failed
    // lookup.
    EXPECT_EQ(!error && !addresses.empty(), c.ok) << error.message();
  }
}

TEST(NetworkInterfacesTest, LoopbackIsListedAsLoopback) {
  bool sawLoopback = false;
  for (const auto& info : Engine::Net::NetworkInterfaces::List()) {
    // "lo" is the loopback interface's name on Linux, which this test relies on.
    if (info.name == "lo") {
      sawLoopback = true;
      EXPECT_TRUE(info.loopback);
    }
  }
  // Fails when no interface of that name was listed, in which case the check inside the loop never
  // ran.
  EXPECT_TRUE(sawLoopback);
}

}  // namespace
