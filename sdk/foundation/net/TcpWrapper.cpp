#include "sdk/foundation/net/TcpWrapper.h"

#include <system_error>

#include "engine/net/TcpClient.h"

namespace Qavix::Core::Net {

namespace {

class TcpWrapperStream final : public TcpStreamBase {
 public:
  explicit TcpWrapperStream(std::shared_ptr<Engine::Net::TcpClient> client) : _client(std::move(client)) {}

  std::shared_ptr<TcpAsyncResult> BeginRead(std::uint8_t* buffer, std::size_t size, AsyncCallback callback) override {
    auto handle = std::make_shared<TcpAsyncResult>();
    _client->ReadSomeAsync(buffer, size,
                           [handle, callback = std::move(callback)](std::error_code error, std::size_t n) {
                             handle->error = error;
                             handle->bytesTransferred = n;
                             handle->completed = true;
                             if (callback) callback(handle);
                           });
    return handle;
  }
  std::size_t EndRead(const std::shared_ptr<TcpAsyncResult>& handle) override {
    if (handle->error) throw std::system_error(handle->error);
    return handle->bytesTransferred;
  }
  std::shared_ptr<TcpAsyncResult> BeginWrite(const std::uint8_t* buffer, std::size_t size,
                                             AsyncCallback callback) override {
    auto handle = std::make_shared<TcpAsyncResult>();
    _client->WriteAsync(buffer, size, [handle, callback = std::move(callback)](std::error_code error, std::size_t n) {
      handle->error = error;
      handle->bytesTransferred = n;
      handle->completed = true;
      if (callback) callback(handle);
    });
    return handle;
  }
  void EndWrite(const std::shared_ptr<TcpAsyncResult>& handle) override {
    if (handle->error) throw std::system_error(handle->error);
  }
  // Writes go straight to the socket; there is nothing buffered to push.
  void Flush() override {
    if (_client->IsClosed()) throw std::system_error(std::make_error_code(std::errc::not_connected));
  }

 private:
  std::shared_ptr<Engine::Net::TcpClient> _client;
};

}  // namespace

TcpWrapper::TcpWrapper(std::shared_ptr<Engine::Net::TcpClient> tcpClient)
    : _tcpClient(std::move(tcpClient)), _stream(std::make_shared<TcpWrapperStream>(_tcpClient)) {}

TcpWrapper::~TcpWrapper() = default;

bool TcpWrapper::Connected() const {
  return _tcpClient->Connected();
}

std::shared_ptr<TcpAsyncResult> TcpWrapper::BeginConnect(const std::string& host, int port, AsyncCallback callback,
                                                         std::any state) {
  auto handle = std::make_shared<TcpAsyncResult>();
  handle->asyncState = std::move(state);
  _tcpClient->ConnectAsync(host, port, [handle, callback = std::move(callback)](std::error_code error) {
    handle->error = error;
    handle->completed = true;
    if (callback) callback(handle);
  });
  return handle;
}

void TcpWrapper::EndConnect(const std::shared_ptr<TcpAsyncResult>& handle) {
  if (handle->error) throw std::system_error(handle->error);
}

std::shared_ptr<TcpStreamBase> TcpWrapper::GetStream() {
  return _stream;
}

void TcpWrapper::Close() {
  _tcpClient->Close();
}

}  // namespace Qavix::Core::Net
