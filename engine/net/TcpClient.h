#pragma once

// A TCP client on the network pool (Asio): connect by host name or address of either family, read
// what arrives, write whole buffers, close. Every completion runs once, on a pool thread.
//
// Operations on one client are serialised on a strand of its own, so Close() from any thread is
// safe while a connect, read or write is pending: the pending operation then completes with
// asio::error::operation_aborted. The client keeps itself alive until its last completion has run.
// Buffers handed to reads and writes must stay valid until their completion runs.

#include <asio/ip/tcp.hpp>
#include <asio/strand.hpp>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

namespace Engine::Net {

class NetworkIo;

class TcpClient : public std::enable_shared_from_this<TcpClient> {
 public:
  using Done = std::function<void(std::error_code)>;
  using Transferred = std::function<void(std::error_code, std::size_t)>;

  // `io` null means NetworkIo::Shared().
  static std::shared_ptr<TcpClient> Create(NetworkIo* io = nullptr);
  ~TcpClient();

  // Resolves `host` (an IP literal needs no look-up) and tries its addresses in order until one
  // accepts. A refusal completes at once with the refusal; nothing waits for a time-out.
  void ConnectAsync(const std::string& host, int port, Done done);
  // Reads what is available, at most `size` bytes. The peer closing the stream completes with no
  // error and 0 bytes.
  void ReadSomeAsync(std::uint8_t* buffer, std::size_t size, Transferred done);
  // Writes all `size` bytes.
  void WriteAsync(const std::uint8_t* data, std::size_t size, Transferred done);

  bool Connected() const { return _connected.load(); }
  bool IsClosed() const { return _closed.load(); }
  // Closes the socket and cancels pending operations. Idempotent.
  void Close();

 private:
  explicit TcpClient(NetworkIo& io);

  asio::strand<asio::io_context::executor_type> _strand;
  asio::ip::tcp::resolver _resolver;
  asio::ip::tcp::socket _socket;
  std::atomic<bool> _connected{false};
  std::atomic<bool> _closed{false};
};

}  // namespace Engine::Net
