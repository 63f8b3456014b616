/*
 * Adapts the callback-style operations of a wrapped TCP client to tasks. Connect, Read and Write
 * each start an operation whose callback ends it and settles a completion source; errors thrown
 * there become failed results rather than escaping on the network thread. The callbacks never
 * touch the transport itself: they hold shared pointers to what they need, and a read learns of
 * disposal through the shared _life block. Connect has to succeed before Read or Write can use the
 * stream.
 */
#include "sdk/foundation/net/TcpTransport.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/tasks/TaskCompletionSource.h"
#include "sdk/foundation/net/TcpWrapperFactory.h"

namespace Qavix::Core::Net {

namespace {

constexpr const char* DisposedMessage = "TcpTransport is disposed";

Result<> Failure(const std::string& message, std::exception_ptr exception = nullptr) {
  return Result<>::Error(Util::AnyValue(message), message, nullptr, std::move(exception));
}

TransportReadResult ReadFailure(const std::string& message, std::exception_ptr exception = nullptr) {
  return TransportReadResult(
      std::make_shared<ErrorInfo<>>(Util::AnyValue(message), message, nullptr, std::move(exception)));
}

// The sum is taken in size_t, so two large ints cannot overflow. For a buffer of 10 bytes, offset
// 8 with size 2 passes and size 3 fails; size 0 at offset 10 passes.
bool InRange(const std::vector<std::uint8_t>& buffer, int offset, int size) {
  return offset >= 0 && size >= 0 && static_cast<std::size_t>(offset) + static_cast<std::size_t>(size) <= buffer.size();
}

}  // namespace

TcpTransport::TcpTransport() {
  TcpWrapperFactory factory;
  _client = factory.CreateNewTcpClient();
}

TcpTransport::TcpTransport(TcpWrapperFactoryBase& tcpWrapperFactory)
    : _client(tcpWrapperFactory.CreateNewTcpClient()) {}

TcpTransport::~TcpTransport() {
  Dispose(true);
}

bool TcpTransport::Connected() const {
  return !_disposed && _client && _client->Connected();
}

Engine::Tasks::Task<Result<>> TcpTransport::Connect(const std::string& host, int port) {
  if (_disposed || !_client) return Engine::Tasks::Task<Result<>>::FromResult(Failure(DisposedMessage));
  Engine::Tasks::TaskCompletionSource<Result<>> source;
  // The callback's copy keeps the client alive until the connect has ended, even if the transport
  // is destroyed meanwhile.
  auto client = _client;
  const std::string target = host + ":" + std::to_string(port);
  try {
    client->BeginConnect(host, port,
                         [source, client, target](std::shared_ptr<TcpAsyncResult> handle) mutable {
                           try {
                             client->EndConnect(handle);
                             source.TrySetResult(Result<>::Success());
                           } catch (...) {
                             source.TrySetResult(Failure("Error connecting to " + target, std::current_exception()));
                           }
                         },
                         {});
  } catch (...) {
    // Covers a connect that could not even be started. The Try form does nothing if the callback
    // has already settled the source.
    source.TrySetResult(Failure("Exception occured attempting to connect to " + target, std::current_exception()));
  }
  return source.Task();
}

Engine::Tasks::Task<TransportReadResult> TcpTransport::Read(std::vector<std::uint8_t>& readBuffer, int offset,
                                                            int size) {
  if (_disposed || !_client) return Engine::Tasks::Task<TransportReadResult>::FromResult(ReadFailure(DisposedMessage));
  const std::string failure = "Error reading " + std::to_string(size) + " bytes from the input stream.";
  // A range outside the buffer would write past it; refuse it as a failed read.
  if (!InRange(readBuffer, offset, size))
    return Engine::Tasks::Task<TransportReadResult>::FromResult(ReadFailure(failure));
  Engine::Tasks::TaskCompletionSource<TransportReadResult> source;
  auto stream = _client->GetStream();
  // The network thread reads into a buffer of the transport's own; the bytes reach the caller's
  // buffer only while the transport is alive, so an owner that disposes the transport before
  // freeing its buffer never has it written afterwards.
  auto landing = std::make_shared<std::vector<std::uint8_t>>(static_cast<std::size_t>(size));
  auto target = readBuffer.data() + offset;
  // Shared ownership lets the callback lock the mutex and test the flag after the transport itself
  // is gone.
  auto life = _life;
  stream->BeginRead(landing->data(), landing->size(),
                    [source, stream, failure, landing, target, life](std::shared_ptr<TcpAsyncResult> handle) mutable {
                      try {
                        const std::size_t count = stream->EndRead(handle);
                        {
                          // Check and copy share one lock, so Dispose waits for a copy under way
                          // and none can begin once it has set the flag.
                          Engine::Tasks::MutexLock lock(life->mutex);
                          if (life->disposed) throw std::runtime_error(DisposedMessage);
                          // A read may deliver less than was asked for: with size 100 and count
                          // 40, only 40 bytes are written and the rest of the caller's range is
                          // untouched.
                          std::copy_n(landing->data(), count, target);
                        }
                        // Settled after the lock is released, because a continuation may run right
                        // here and call Dispose, which takes the same mutex.
                        source.TrySetResult(TransportReadResult(static_cast<std::int32_t>(count)));
                      } catch (...) { source.TrySetResult(ReadFailure(failure, std::current_exception())); }
                    });
  return source.Task();
}

Engine::Tasks::Task<Result<>> TcpTransport::Write(const std::vector<std::uint8_t>& bytes, int offset, int size) {
  if (_disposed || !_client) return Engine::Tasks::Task<Result<>>::FromResult(Failure(DisposedMessage));
  constexpr const char* failure = "Error writing bytes to the input stream.";
  if (!InRange(bytes, offset, size)) return Engine::Tasks::Task<Result<>>::FromResult(Failure(failure));
  Engine::Tasks::TaskCompletionSource<Result<>> source;
  auto stream = _client->GetStream();
  // The network thread sends later; it sends a copy, so the caller may free its vector at once.
  auto copy = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin() + offset, bytes.begin() + offset + size);
  stream->BeginWrite(copy->data(), copy->size(),
                     [source, stream, copy](std::shared_ptr<TcpAsyncResult> handle) mutable {
                       try {
                         stream->EndWrite(handle);
                         // Success is reported only after the flush, so an error thrown by either
                         // call fails the write.
                         stream->Flush();
                         source.TrySetResult(Result<>::Success());
                       } catch (...) { source.TrySetResult(Failure(failure, std::current_exception())); }
                     });
  return source.Task();
}

void TcpTransport::Dispose(bool disposing) {
  if (_disposed) return;
  _disposed = true;
  {
    // The flag is set before the client is closed, so a read that completes because of the close
    // already finds it. The early return above makes repeated calls harmless, including the
    // destructor's after an explicit Dispose.
    Engine::Tasks::MutexLock lock(_life->mutex);
    _life->disposed = true;
  }
  if (disposing && _client) _client->Close();
}

}  // namespace Qavix::Core::Net
