#pragma once

// A loopback TCP echo server for tests: listens on 127.0.0.1 and an ephemeral port, sends back every
// byte it receives; in close mode it closes each connection as soon as it is accepted. RefusedPort
// gives the opposite: a port on 127.0.0.1 nothing listens on.

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include <array>
#include <atomic>
#include <memory>
#include <thread>

namespace TestSupport {

class TcpEchoServer {
 public:
  explicit TcpEchoServer(bool closeOnAccept = false)
      : _acceptor(_context, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)),
        _closeOnAccept(closeOnAccept) {
    Accept();
    _thread = std::thread([this] { _context.run(); });
  }
  ~TcpEchoServer() {
    _context.stop();
    _thread.join();
  }
  int Port() const { return _acceptor.local_endpoint().port(); }
  int Accepted() const { return _accepted.load(); }

 private:
  struct Session : std::enable_shared_from_this<Session> {
    explicit Session(asio::ip::tcp::socket s) : socket(std::move(s)) {}
    void Read() {
      auto self = shared_from_this();
      socket.async_read_some(asio::buffer(data), [self](std::error_code error, std::size_t count) {
        if (error) return;
        asio::async_write(self->socket, asio::buffer(self->data, count),
                          [self](std::error_code writeError, std::size_t) {
                            if (!writeError) self->Read();
                          });
      });
    }
    asio::ip::tcp::socket socket;
    std::array<std::uint8_t, 4096> data{};
  };

  void Accept() {
    _acceptor.async_accept([this](std::error_code error, asio::ip::tcp::socket socket) {
      if (error) return;
      ++_accepted;
      if (_closeOnAccept) {
        socket.close();
      } else {
        std::make_shared<Session>(std::move(socket))->Read();
      }
      Accept();
    });
  }

  asio::io_context _context;
  asio::ip::tcp::acceptor _acceptor;
  bool _closeOnAccept;
  std::atomic<int> _accepted{0};
  std::thread _thread;
};

// Binds and releases a port: nothing listens there afterwards.
inline int RefusedPort() {
  asio::io_context context;
  asio::ip::tcp::acceptor acceptor(context, {asio::ip::make_address("127.0.0.1"), 0});
  const int port = acceptor.local_endpoint().port();
  acceptor.close();
  return port;
}

}  // namespace TestSupport
