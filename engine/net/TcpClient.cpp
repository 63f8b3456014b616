/*
 * Carries out connect, read and write by posting each to the client's strand, testing there
 * whether the client is closed, and binding the completion to the same strand. Close sets its flag
 * at once on the calling thread and posts the actual teardown, so work queued before it still sees
 * the flag. Handlers hold a shared pointer to the client, which must therefore be owned by one.
 */
#include "engine/net/TcpClient.h"

#include <asio/bind_executor.hpp>
#include <asio/connect.hpp>
#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include "engine/net/NetworkIo.h"

namespace Engine::Net {

std::shared_ptr<TcpClient> TcpClient::Create(NetworkIo* io) {
  // The constructor is private, so std::make_shared could not reach it.
  return std::shared_ptr<TcpClient>(new TcpClient(io ? *io : NetworkIo::Shared()));
}

// The strand must stay declared before the resolver and the socket, which are built from it.
TcpClient::TcpClient(NetworkIo& io) : _strand(asio::make_strand(io.Context())), _resolver(_strand), _socket(_strand) {}

TcpClient::~TcpClient() {
  std::error_code ignored;
  _socket.close(ignored);
}

void TcpClient::ConnectAsync(const std::string& host, int port, Done done) {
  auto self = shared_from_this();
  asio::post(_strand, [self, host, port, done = std::move(done)]() mutable {
    if (self->_closed) {
      done(asio::error::operation_aborted);
      return;
    }
    // Port 0 passes and 65536 does not. The error arrives through the callback, like any other
    // result.
    if (port < 0 || port > 65535) {
      done(asio::error::invalid_argument);
      return;
    }
    self->_resolver.async_resolve(
        host, std::to_string(port),
        asio::bind_executor(self->_strand, [self, done = std::move(done)](
                                               const std::error_code& error,
                                               const asio::ip::tcp::resolver::results_type& results) mutable {
          // A look-up that had already finished when Close ran cannot be cancelled. Without this
          // second test the connect would open the socket again after the close.
          if (error || self->_closed) {
            done(error ? error : asio::error::operation_aborted);
            return;
          }
          asio::async_connect(
              self->_socket, results,
              asio::bind_executor(self->_strand, [self, done = std::move(done)](const std::error_code& connectError,
                                                                                const asio::ip::tcp::endpoint&) {
                // The connection may succeed just before the teardown runs; the caller is then
                // told of the close, not of a success.
                if (!connectError && self->_closed) {
                  done(asio::error::operation_aborted);
                  return;
                }
                if (!connectError) self->_connected = true;
                done(connectError);
              }));
        }));
  });
}

void TcpClient::ReadSomeAsync(std::uint8_t* buffer, std::size_t size, Transferred done) {
  auto self = shared_from_this();
  asio::post(_strand, [self, buffer, size, done = std::move(done)]() mutable {
    if (self->_closed) {
      done(asio::error::operation_aborted, 0);
      return;
    }
    self->_socket.async_read_some(
        asio::buffer(buffer, size),
        asio::bind_executor(self->_strand,
                            [self, done = std::move(done)](const std::error_code& error, std::size_t count) {
                              // Close shuts the socket down before closing it, so a pending read can end
                              // as end-of-stream; to its caller it was cut off by the close.
                              if (self->_closed && (error || count == 0)) {
                                done(asio::error::operation_aborted, 0);
                                return;
                              }
                              // End of stream is the peer's normal close, reported as success with
                              // 0 bytes.
                              if (error == asio::error::eof) {
                                self->_connected = false;
                                done({}, 0);
                                return;
                              }
                              done(error, count);
                            }));
  });
}

void TcpClient::WriteAsync(const std::uint8_t* data, std::size_t size, Transferred done) {
  auto self = shared_from_this();
  asio::post(_strand, [self, data, size, done = std::move(done)]() mutable {
    if (self->_closed) {
      done(asio::error::operation_aborted, 0);
      return;
    }
    // Repeats partial writes until the whole buffer is sent or an error occurs; on an error the
    // count can be below `size`. Keep one write pending at a time, or the pieces of two buffers
    // may mix.
    asio::async_write(
        self->_socket, asio::buffer(data, size),
        asio::bind_executor(self->_strand, [self, done = std::move(done)](const std::error_code& error,
                                                                          std::size_t count) { done(error, count); }));
  });
}

void TcpClient::Close() {
  // The exchange lets one caller through, even when several threads close together.
  if (_closed.exchange(true)) return;
  _connected = false;
  auto self = shared_from_this();
  asio::post(_strand, [self] {
    self->_resolver.cancel();
    std::error_code ignored;
    // Shutdown fails on a socket that never connected, which does not matter here.
    self->_socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    self->_socket.close(ignored);
  });
}

}  // namespace Engine::Net
