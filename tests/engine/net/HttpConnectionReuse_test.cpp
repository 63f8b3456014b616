// Requests share kept-alive connections, and a request that must not repeat is never sent twice by the
// transport: each case runs against a real HTTP/1.1 server on 127.0.0.1 that answers, drops or closes each
// request as the case says and records every request it read, with the connection it came on.

#include "engine/net/HttpService.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/read_until.hpp>
#include <asio/streambuf.hpp>
#include <asio/write.hpp>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <istream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpTransfer.h"
#include "tests/engine/net/SendAndWait.h"

namespace {

using namespace std::chrono_literals;
using Engine::Net::HttpRequest;
using Engine::Net::HttpService;
using Engine::Net::HttpTransfer;

// What the server does with one request it has read whole.
enum class Answer {
  Reply,          // 200 with a body, the connection kept alive
  ReplyAndClose,  // the same reply, then an orderly close the client learns of only at its next use
  Drop,           // no reply: the connection is reset, as by a server that took the request and died
  SeeOther,       // 303 to /landing, the connection kept alive
};

struct Seen {
  int connection;
  std::string method;
  std::string path;
  std::string body;
  std::vector<std::string> headers;  // "Name: value" as read, without the line end
};

class KeepAliveServer {
 public:
  // `answer` gets each request with its connection's number (from 0) and its index on that connection.
  using Script = std::function<Answer(const Seen&, int indexOnConnection)>;

  explicit KeepAliveServer(Script script)
      : _acceptor(_context, {asio::ip::make_address("127.0.0.1"), 0}), _script(std::move(script)) {
    _thread = std::thread([this] { Accept(); });
  }
  ~KeepAliveServer() {
    _stop = true;
    asio::io_context context;
    asio::ip::tcp::socket poke(context);
    std::error_code ignored;
    poke.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(Port())}, ignored);
    _thread.join();
    for (auto& session : _sessions) session.join();
  }
  int Port() const { return _acceptor.local_endpoint().port(); }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(Port()) + path; }

  std::vector<Seen> Requests() const {
    std::lock_guard lock(_mutex);
    return _seen;
  }
  int Connections() const {
    std::lock_guard lock(_mutex);
    return _connections;
  }
  // Waits until every connection the server closed on purpose is closed on its side.
  void WaitForCloses() {
    std::unique_lock lock(_mutex);
    _closed.wait_for(lock, 10s, [&] { return _pendingCloses == 0; });
  }

 private:
  void Accept() {
    while (!_stop) {
      auto socket = std::make_shared<asio::ip::tcp::socket>(_context);
      std::error_code error;
      _acceptor.accept(*socket, error);
      if (error || _stop) return;
      int number = 0;
      {
        std::lock_guard lock(_mutex);
        number = _connections++;
      }
      _sessions.emplace_back([this, socket, number] { Serve(*socket, number); });
    }
  }

  void Serve(asio::ip::tcp::socket& socket, int connection) {
    asio::streambuf buffer;
    for (int index = 0; !_stop; ++index) {
      std::error_code error;
      asio::read_until(socket, buffer, "\r\n\r\n", error);
      if (error) return;
      Seen seen{connection, {}, {}, {}, {}};
      std::istream in(&buffer);
      std::string version;
      in >> seen.method >> seen.path >> version;
      std::string line;
      std::getline(in, line);
      std::size_t length = 0;
      while (std::getline(in, line) && line != "\r") {
        if (line.rfind("Content-Length:", 0) == 0) length = std::stoul(line.substr(15));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        seen.headers.push_back(line);
      }
      if (buffer.size() < length) asio::read(socket, buffer, asio::transfer_exactly(length - buffer.size()), error);
      seen.body.resize(length);
      in.read(seen.body.data(), static_cast<std::streamsize>(length));
      const Answer answer = _script(seen, index);
      {
        std::lock_guard lock(_mutex);
        _seen.push_back(seen);
        if (answer == Answer::ReplyAndClose || answer == Answer::Drop) ++_pendingCloses;
      }
      if (answer == Answer::Drop) {
        // A zero linger time makes the close send a reset instead of an orderly end.
        socket.set_option(asio::socket_base::linger(true, 0), error);
        Close(socket);
        return;
      }
      const std::string reply = answer == Answer::SeeOther
                                    ? "HTTP/1.1 303 See Other\r\nLocation: /landing\r\nContent-Length: 0\r\n\r\n"
                                    : "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n\r\nok";
      asio::write(socket, asio::buffer(reply), error);
      if (answer == Answer::ReplyAndClose) {
        Close(socket);
        return;
      }
    }
  }

  void Close(asio::ip::tcp::socket& socket) {
    std::error_code error;
    socket.close(error);
    std::lock_guard lock(_mutex);
    --_pendingCloses;
    _closed.notify_all();
  }

  asio::io_context _context;
  asio::ip::tcp::acceptor _acceptor;
  Script _script;
  std::atomic<bool> _stop{false};
  std::thread _thread;
  std::vector<std::thread> _sessions;
  mutable std::mutex _mutex;
  std::condition_variable _closed;
  std::vector<Seen> _seen;
  int _connections = 0;
  int _pendingCloses = 0;
};

struct Result {
  long status;
  std::string error;
};

Result Send(HttpService& service, const std::string& method, const std::string& url, const std::string& body = {},
            const std::vector<std::pair<std::string, std::string>>& headers = {}, int timeoutSeconds = 0) {
  HttpRequest request(url, method, &service);
  if (!body.empty()) request.SetUploadBytes({body.begin(), body.end()});
  for (const auto& [name, value] : headers) request.SetRequestHeader(name, value);
  request.SetTimeoutSeconds(timeoutSeconds);
  EXPECT_TRUE(Engine::Net::Testing::SendAndWait(request, 30s)) << method << " " << url;
  return {request.ResponseCode(), request.Error()};
}

int CountOf(const std::vector<Seen>& seen, const std::string& method, const std::string& path) {
  int n = 0;
  for (const Seen& s : seen) n += s.method == method && s.path == path ? 1 : 0;
  return n;
}

// The second request on a kept-alive connection is read by the server, which then drops the line without
// a reply. A request that must not repeat fails as a lost connection and reached the server once; an
// idempotent one is sent again on a new connection and succeeds.
TEST(HttpConnectionReuseTest, ARequestDroppedAfterTheServerReadItIsSentAgainOnlyWhenItMayRepeat) {
  struct Case {
    const char* method;
    const char* body;
    bool sentAgain;
  };
  const Case cases[] = {
      {"POST", R"({"name":"new player"})", false},
      {"PATCH", R"({"score":3})", false},
      {"POST", "", false},
      {"GET", "", true},
      {"PUT", R"({"score":3})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " with body '" + c.body + "'");
    KeepAliveServer server([](const Seen& seen, int index) {
      return seen.path == "/target" && index == 1 ? Answer::Drop : Answer::Reply;
    });
    HttpService service;
    ASSERT_EQ(Send(service, "GET", server.Url("/warm")).status, 200);
    const Result result = Send(service, c.method, server.Url("/target"), c.body);
    const auto seen = server.Requests();
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[1].connection, 0) << "the request went out on the kept-alive connection";
    EXPECT_EQ(seen[1].body, c.body);
    if (c.sentAgain) {
      EXPECT_EQ(result.status, 200);
      EXPECT_EQ(result.error, "");
      EXPECT_EQ(CountOf(seen, c.method, "/target"), 2);
    } else {
      EXPECT_EQ(result.status, 0);
      EXPECT_EQ(result.error, HttpTransfer::ConnectionLost);
      EXPECT_EQ(CountOf(seen, c.method, "/target"), 1);
      EXPECT_EQ(seen.size(), 2u) << "nothing was sent on another connection";
    }
  }
}

// A kept-alive connection that the server closed while it was idle is found dead before anything is sent
// on it: the next request, one that must not repeat included, goes out once on a new connection and
// succeeds.
TEST(HttpConnectionReuseTest, AConnectionClosedWhileIdleIsReplacedBeforeTheNextRequest) {
  for (const char* method : {"POST", "PATCH", "GET"}) {
    SCOPED_TRACE(method);
    KeepAliveServer server(
        [](const Seen& seen, int) { return seen.path == "/warm" ? Answer::ReplyAndClose : Answer::Reply; });
    HttpService service;
    ASSERT_EQ(Send(service, "GET", server.Url("/warm")).status, 200);
    server.WaitForCloses();
    const Result result = Send(service, method, server.Url("/target"), "payload");
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.error, "");
    const auto seen = server.Requests();
    EXPECT_EQ(CountOf(seen, method, "/target"), 1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].connection, 1);
  }
}

// Requests that must not repeat still share one connection (no handshake per request), and a redirect
// that answers one is followed: it is a new request, not the same one sent again.
TEST(HttpConnectionReuseTest, RequestsThatMustNotRepeatShareTheConnectionAndFollowRedirects) {
  KeepAliveServer server(
      [](const Seen& seen, int) { return seen.path == "/moved" ? Answer::SeeOther : Answer::Reply; });
  HttpService service;
  for (int i = 0; i < 3; ++i) {
    const Result result = Send(service, i == 1 ? "PATCH" : "POST", server.Url("/form"), "n=" + std::to_string(i));
    EXPECT_EQ(result.status, 200) << i;
  }
  const Result redirected = Send(service, "POST", server.Url("/moved"), "n=3");
  EXPECT_EQ(redirected.status, 200);
  EXPECT_EQ(redirected.error, "");
  const auto seen = server.Requests();
  EXPECT_EQ(server.Connections(), 1);
  EXPECT_EQ(CountOf(seen, "POST", "/form"), 2);
  EXPECT_EQ(CountOf(seen, "PATCH", "/form"), 1);
  EXPECT_EQ(CountOf(seen, "POST", "/moved"), 1);
  EXPECT_EQ(CountOf(seen, "GET", "/landing"), 1) << "a 303 is followed with a GET";
}

bool HasHeader(const Seen& seen, const std::string& prefix) {
  for (const auto& header : seen.headers) {
    if (header.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

// One request after another on one service: each goes out on the handle (and the connection) the last
// one left, and carries its own method, body and headers and nothing of the request before it.
TEST(HttpConnectionReuseTest, ARequestCarriesNothingOfTheOneBeforeItOnTheSameHandle) {
  struct Case {
    const char* method;
    const char* body;
    std::vector<std::pair<std::string, std::string>> headers;
    const char* contentType;  // the Content-Type line expected, null for none
  };
  const std::vector<Case> cases = {
      {"POST",
       "a=1",
       {{"Content-Type", "application/x-www-form-urlencoded"}, {"X-Once", "1"}},
       "Content-Type: application/x-www-form-urlencoded"},
      {"GET", "", {}, nullptr},
      {"PUT", "{}", {}, "Content-Type: application/octet-stream"},
      {"DELETE", "", {{"X-Twice", "2"}}, nullptr},
      // libcurl's own label for an empty POST.
      {"POST", "", {}, "Content-Type: application/x-www-form-urlencoded"},
      {"PATCH", "b", {{"Content-Type", "text/plain"}}, "Content-Type: text/plain"},
      {"GET", "", {}, nullptr},
  };
  KeepAliveServer server([](const Seen&, int) { return Answer::Reply; });
  HttpService service;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(std::to_string(i) + ": " + c.method);
    // The first request has a time-out; none of the others may inherit it or anything else.
    const Result result =
        Send(service, c.method, server.Url("/r" + std::to_string(i)), c.body, c.headers, i == 0 ? 5 : 0);
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.error, "");
    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), i + 1);
    const Seen& last = seen.back();
    EXPECT_EQ(last.connection, 0);
    EXPECT_EQ(last.method, c.method);
    EXPECT_EQ(last.path, "/r" + std::to_string(i));
    EXPECT_EQ(last.body, c.body);
    EXPECT_EQ(HasHeader(last, "X-Once"), i == 0);
    EXPECT_EQ(HasHeader(last, "X-Twice"), i == 3);
    if (c.contentType) {
      EXPECT_TRUE(HasHeader(last, c.contentType));
    } else {
      EXPECT_FALSE(HasHeader(last, "Content-Type"));
    }
    // A request without a body declares none, unless its method carries one (an empty POST says 0).
    const bool declaresLength = std::string(c.method) != "GET" && std::string(c.method) != "DELETE";
    EXPECT_EQ(HasHeader(last, "Content-Length"), declaresLength);
  }
}

}  // namespace
