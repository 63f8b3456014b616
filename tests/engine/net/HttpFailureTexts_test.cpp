// Every libcurl failure reaches the caller as the text of its category, the form the SDK's
// classification of web errors reads. Each case runs against a real server on 127.0.0.1.

#include "engine/net/HttpTransfer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/socket.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read_until.hpp>
#include <asio/streambuf.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpService.h"
#include "tests/engine/net/SelfSignedServer.h"
#include "tests/engine/net/SendAndWait.h"
#include "tests/engine/net/TcpEchoServer.h"

namespace {

using namespace std::chrono_literals;
using Engine::Net::HttpRequest;
using Engine::Net::HttpService;
using Engine::Net::HttpTransfer;

// Accepts connections and answers each with what the test chooses: a reset after the request
// arrived, or silence until the server goes.
class RawServer {
 public:
  enum class Mode { ResetAfterRequest, Silent };

  // Port 0 lets the system pick a free port. The acceptor already listens when the constructor
  // returns, so a client may connect before the thread reaches its first accept.
  explicit RawServer(Mode mode) : _acceptor(_context, {asio::ip::make_address("127.0.0.1"), 0}), _mode(mode) {
    _thread = std::thread([this] { Serve(); });
  }
  ~RawServer() {
    // The flag must be set before the poke below. Otherwise Serve could take the poke for a client
    // and wait for a request that never comes, while this destructor waits in join.
    _stop = true;
    asio::io_context context;
    asio::ip::tcp::socket poke(context);
    std::error_code ignored;
    // Serve blocks in accept and cannot notice the flag by itself; this throwaway connection wakes
    // it. The error is ignored because the connection is never used.
    poke.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(Port())}, ignored);
    _thread.join();
  }
  int Port() const { return _acceptor.local_endpoint().port(); }

 private:
  void Serve() {
    // Keeps the silent connections open until Serve returns. A socket that went out of scope would
    // close, and the client would see a lost connection instead of a time-out.
    std::vector<std::unique_ptr<asio::ip::tcp::socket>> held;
    while (!_stop) {
      auto socket = std::make_unique<asio::ip::tcp::socket>(_context);
      std::error_code error;
      _acceptor.accept(*socket, error);
      if (error || _stop) return;
      if (_mode == Mode::Silent) {
        held.push_back(std::move(socket));
        continue;
      }
      asio::streambuf request;
      // Reads as far as the blank line that ends the headers, so the reset comes after the request
      // was sent and not during the connect.
      asio::read_until(*socket, request, "\r\n\r\n", error);
      // A zero linger time makes the close send a reset instead of an orderly end.
      socket->set_option(asio::socket_base::linger(true, 0), error);
      // The reset happens here, so the linger option has to be set beforehand.
      socket->close(error);
    }
  }

  asio::io_context _context;
  asio::ip::tcp::acceptor _acceptor;
  Mode _mode;
  // Written by the destructor while the server thread reads it.
  std::atomic<bool> _stop{false};
  std::thread _thread;
};

// A plain HTTP server whose one route answers `bytes` bytes, with or without a declared length.
class BigBodyServer {
 public:
  BigBodyServer(std::size_t bytes, bool chunked) {
    _server.Get("/big", [bytes, chunked](const httplib::Request&, httplib::Response& res) {
      if (!chunked) {
        // Setting the whole content at once gives the reply a Content-Length.
        res.set_content(std::string(bytes, 'x'), "application/octet-stream");
        return;
      }
      // The library calls this repeatedly with the offset reached so far, after the route handler
      // has returned, so bytes is captured by value.
      res.set_chunked_content_provider("application/octet-stream", [bytes](size_t offset, httplib::DataSink& sink) {
        if (offset >= bytes) {
          sink.done();
          return true;
        }
        // Sends 64 KiB at a time and then whatever is left: a body of 1 MiB takes 16 chunks, and
        // one of 10 bytes a single short one.
        const std::string chunk(std::min<std::size_t>(64 * 1024, bytes - offset), 'x');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    // The client stops reading at its limit; the server gives up on the rest soon after.
    _server.set_write_timeout(0, 200000);
    // With one request per connection, no server worker stays behind waiting for a second request.
    _server.set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so the port is known by the time the constructor
    // returns.
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
  }
  ~BigBodyServer() {
    // listen_after_bind returns only once the server is stopped, so stop has to come before join.
    _server.stop();
    _thread.join();
  }
  int Port() const { return _port; }

 private:
  httplib::Server _server;
  std::thread _thread;
  int _port = 0;
};

// Holds copies of what the request reported, since the request is gone when Fetch returns.
struct Outcome {
  long status;
  std::string error;
  std::size_t bodyBytes;
};

// A timeoutSeconds of 0 leaves the request's own setting untouched. The 30 s are only the test's
// limit on waiting, and running into them fails the expectation.
Outcome Fetch(const std::string& url, HttpService& service, int timeoutSeconds = 0) {
  HttpRequest request(url, "GET", &service);
  if (timeoutSeconds > 0) request.SetTimeoutSeconds(timeoutSeconds);
  EXPECT_TRUE(Engine::Net::Testing::SendAndWait(request, 30s));
  return {request.ResponseCode(), request.Error(), request.DownloadedBytes().size()};
}

TEST(HttpFailureTextsTest, EachFailureGivesTheTextOfItsCategory) {
  struct Case {
    const char* name;
    // Each case creates its server inside this call, so the server lives through the fetch and is
    // gone before the next case starts.
    std::function<Outcome(HttpService&)> run;
    std::string error;
  };
  const Case cases[] = {
      {"refused port",
       [](HttpService& service) {
         return Fetch("http://127.0.0.1:" + std::to_string(TestSupport::RefusedPort()) + "/", service);
       },
       HttpTransfer::ConnectionLost},
      {"reset connection",
       [](HttpService& service) {
         RawServer server(RawServer::Mode::ResetAfterRequest);
         return Fetch("http://127.0.0.1:" + std::to_string(server.Port()) + "/", service);
       },
       HttpTransfer::ConnectionLost},
      {"closed without a reply",
       [](HttpService& service) {
         TestSupport::TcpEchoServer server(/*closeOnAccept=*/true);
         return Fetch("http://127.0.0.1:" + std::to_string(server.Port()) + "/", service);
       },
       HttpTransfer::ConnectionLost},
      {"self-signed certificate",
       [](HttpService& service) {
         TestSupport::SelfSignedServer server;
         // The handshake fails on the certificate, so the path is never requested.
         return Fetch("https://127.0.0.1:" + std::to_string(server.Port()) + "/secret", service);
       },
       HttpTransfer::SecureConnectionFailed},
      {"TLS spoken to a plain server",
       [](HttpService& service) {
         // The size of the body does not matter: the plain server cannot answer a TLS handshake,
         // and no HTTP request gets through.
         BigBodyServer server(10, false);
         return Fetch("https://127.0.0.1:" + std::to_string(server.Port()) + "/big", service);
       },
       HttpTransfer::SecureConnectionFailed},
      {"time-out",
       [](HttpService& service) {
         RawServer server(RawServer::Mode::Silent);
         // The server accepts and then says nothing, so only the request's own 1 s limit can end
         // it, long before the 30 s wait in Fetch.
         return Fetch("http://127.0.0.1:" + std::to_string(server.Port()) + "/", service, 1);
       },
       HttpTransfer::TimedOut},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new service for each case, so no connection or setting carries over from the one before.
    HttpService service;
    const Outcome outcome = c.run(service);
    // No case gets as far as a response status, so the code stays 0 and the text alone tells the
    // failures apart.
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.error, c.error);
  }
}

TEST(HttpFailureTextsTest, ABodyPastTheLimitEndsTheRequestWithAClearError) {
  constexpr std::size_t limit = 1 << 20;
  // With a declared length the excess can be known from the headers; without one it shows only as
  // the bytes arrive. Both must end in the same error.
  for (bool chunked : {false, true}) {
    SCOPED_TRACE(chunked ? "no declared length" : "declared length");
    HttpService service;
    service.SetMaxResponseBodyBytes(limit);
    {
      // The limit is inclusive: a body of exactly 1,048,576 bytes arrives whole.
      BigBodyServer server(limit, chunked);
      const Outcome atLimit = Fetch("http://127.0.0.1:" + std::to_string(server.Port()) + "/big", service);
      EXPECT_EQ(atLimit.error, "");
      EXPECT_EQ(atLimit.bodyBytes, limit);
    }
    // Three times the limit, so the server still has data to send when the client gives up.
    BigBodyServer server(3 * limit, chunked);
    const Outcome over = Fetch("http://127.0.0.1:" + std::to_string(server.Port()) + "/big", service);
    EXPECT_EQ(over.error, HttpTransfer::BodyTooLarge(limit));
    // The part that did arrive is not handed to the caller.
    EXPECT_EQ(over.bodyBytes, 0u);
  }
  // A new service starts with a limit of 16 MiB, or 16,777,216 bytes; the limit set above belongs
  // to its own service.
  EXPECT_EQ(HttpService().MaxResponseBodyBytes(), 16u * 1024u * 1024u);
}

}  // namespace
