#include "sdk/foundation/net/TcpTransport.h"

#include <gtest/gtest.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/TcpEchoServer.h"
#include "sdk/foundation/net/NetUtils.h"
#include "sdk/foundation/net/TcpTransportFactory.h"
#include "sdk/foundation/net/TcpWrapperFactory.h"
#include "support/ResultMatchers.h"

namespace {

using namespace Qavix::Core::Net;
using namespace std::chrono_literals;

template <typename T>
T Finished(const Engine::Tasks::Task<T>& task) {
  EXPECT_TRUE(task.Wait(10s));
  return task.Result();
}

using TestSupport::RefusedPort;

TEST(TcpTransportTest, WritesAndReadsBackThroughAnEchoServer) {
  TestSupport::TcpEchoServer server;
  TcpTransportFactory factory;
  auto transport = factory.CreateTransport();
  ASSERT_TRUE(Finished(transport->Connect("127.0.0.1", server.Port())).IsSuccessful());
  EXPECT_TRUE(transport->Connected());

  const std::string message = "ping over tcp";
  ASSERT_THAT(Finished(transport->Write(message)), IsSuccessful());
  std::vector<std::uint8_t> buffer(64, 0);
  std::string received;
  while (received.size() < message.size()) {
    const auto read = Finished(transport->Read(buffer, 4, 32));
    ASSERT_THAT(read, IsSuccessful());
    ASSERT_GT(read.BytesRead, 0);
    received.append(buffer.begin() + 4, buffer.begin() + 4 + read.BytesRead);
  }
  EXPECT_EQ(received, message);

  std::vector<std::uint8_t> bytes = {'x', 'a', 'b', 'y'};
  ASSERT_THAT(Finished(transport->Write(bytes, 1, 2)), IsSuccessful());
  const auto read = Finished(transport->Read(buffer, 0, 2));
  ASSERT_THAT(read, IsSuccessful());
  EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + read.BytesRead), std::string("ab").substr(0, read.BytesRead));
}

TEST(TcpTransportTest, WriteSendsTheBytesEvenWhenTheCallerFreesItsVectorAtOnce) {
  TestSupport::TcpEchoServer server;
  TcpTransport transport;
  ASSERT_TRUE(Finished(transport.Connect("127.0.0.1", server.Port())).IsSuccessful());
  constexpr std::size_t size = 1 << 20;
  auto pattern = [](std::size_t i) { return static_cast<std::uint8_t>(i * 7 + 3); };
  auto write = [&] {
    auto bytes = std::make_unique<std::vector<std::uint8_t>>(size);
    for (std::size_t i = 0; i < size; ++i) (*bytes)[i] = pattern(i);
    return transport.Write(*bytes, 0, static_cast<int>(size));
  }();
  std::vector<std::uint8_t> buffer(64 * 1024);
  std::size_t received = 0;
  while (received < size) {
    const auto read = Finished(transport.Read(buffer, 0, static_cast<int>(buffer.size())));
    ASSERT_THAT(read, IsSuccessful());
    ASSERT_GT(read.BytesRead, 0);
    for (int i = 0; i < read.BytesRead; ++i) ASSERT_EQ(buffer[i], pattern(received + i)) << "byte " << received + i;
    received += static_cast<std::size_t>(read.BytesRead);
  }
  EXPECT_THAT(Finished(write), IsSuccessful());
}

TEST(TcpTransportTest, ConnectToAClosedPortFailsWithHostAndPort) {
  TcpTransport transport;
  const int port = RefusedPort();
  const auto result = Finished(transport.Connect("127.0.0.1", port));
  ASSERT_THAT(result, ::testing::Not(IsSuccessful()));
  EXPECT_EQ(result.ErrorInfo()->Message(), "Error connecting to 127.0.0.1:" + std::to_string(port));
  EXPECT_TRUE(result.ErrorInfo()->Exception());
  EXPECT_FALSE(transport.Connected());
}

TEST(TcpTransportTest, PeerClosingReadsZeroBytesSuccessfully) {
  TestSupport::TcpEchoServer server(/*closeOnAccept=*/true);
  TcpWrapperFactory wrappers;
  TcpTransport transport(wrappers);
  ASSERT_TRUE(Finished(transport.Connect("localhost", server.Port())).IsSuccessful());
  std::vector<std::uint8_t> buffer(8);
  const auto read = Finished(transport.Read(buffer, 0, 8));
  ASSERT_THAT(read, IsSuccessful());
  EXPECT_EQ(read.BytesRead, 0);
}

TEST(TcpTransportTest, EmptyTextWritesNothingAndSucceeds) {
  TestSupport::TcpEchoServer server;
  TcpTransport transport;
  ASSERT_TRUE(Finished(transport.Connect("127.0.0.1", server.Port())).IsSuccessful());
  EXPECT_TRUE(Finished(transport.Write(std::string())).IsSuccessful());
}

TEST(TcpTransportTest, EveryOperationAfterDisposeFailsAtOnce) {
  TestSupport::TcpEchoServer server;
  TcpTransport transport;
  ASSERT_TRUE(Finished(transport.Connect("127.0.0.1", server.Port())).IsSuccessful());
  transport.Dispose();
  EXPECT_TRUE(transport.IsDisposed());
  EXPECT_FALSE(transport.Connected());
  std::vector<std::uint8_t> buffer(4);
  auto connect = transport.Connect("127.0.0.1", server.Port());
  auto read = transport.Read(buffer, 0, 4);
  auto write = transport.Write(buffer, 0, 4);
  ASSERT_TRUE(connect.IsCompleted() && read.IsCompleted() && write.IsCompleted());
  for (const Qavix::Core::Result<>* result : {static_cast<const Qavix::Core::Result<>*>(&connect.Result()),
                                              static_cast<const Qavix::Core::Result<>*>(&read.Result()),
                                              static_cast<const Qavix::Core::Result<>*>(&write.Result())}) {
    ASSERT_FALSE(result->IsSuccessful());
    EXPECT_EQ(result->ErrorInfo()->Message(), "TcpTransport is disposed");
  }
}

TEST(TcpTransportTest, RangesOutsideTheBufferAreRefused) {
  TestSupport::TcpEchoServer server;
  TcpTransport transport;
  ASSERT_TRUE(Finished(transport.Connect("127.0.0.1", server.Port())).IsSuccessful());
  std::vector<std::uint8_t> buffer(4);
  EXPECT_THAT(Finished(transport.Read(buffer, 2, 4)), ::testing::Not(IsSuccessful()));
  EXPECT_THAT(Finished(transport.Write(buffer, -1, 2)), ::testing::Not(IsSuccessful()));
}

TEST(NetUtilsTest, LiteralsOfEitherFamilyGiveIPv4) {
  struct Case {
    const char* host;
    bool literal;
  };
  constexpr Case cases[] = {
      {"127.0.0.1", true}, {"::1", true}, {"2001:db8::5", true}, {"example.com", false}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.host);
    EXPECT_EQ(NetUtils::IsIPv4Address(c.host), c.literal);
    if (c.literal) { EXPECT_EQ(NetUtils::GetAddressFamilyFromHost(c.host), AddressFamily::InterNetwork); }
  }
}

}  // namespace
