#include "tools/loopback/ScriptedHttpServer.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "tools/loopback/HeaderNames.h"

namespace Loopback {

namespace {

using _detail::EqualsNoCase;

int PortOf(const sockaddr_storage& address) {
  if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
  if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
  return -1;
}

// The HTTP library hides the connection's socket from handlers. To close a connection before any
// reply byte, find the socket by its two port numbers and shut it down; the library's own write then
// fails and it closes the connection.
void ShutDownConnections(int localPort, const std::set<int>& remotePorts) {
  if (remotePorts.empty()) return;
  for (int fd = 3; fd < 4096; ++fd) {
    sockaddr_storage local{};
    socklen_t localLength = sizeof local;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) != 0) continue;
    // Matching the local port picks the server's end of a connection. A client in the same process
    // has the server's port as its peer instead, so its socket is left alone.
    if (PortOf(local) != localPort) continue;
    sockaddr_storage peer{};
    socklen_t peerLength = sizeof peer;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0) continue;
    if (!remotePorts.count(PortOf(peer))) continue;
    ::shutdown(fd, SHUT_RDWR);
  }
}

void ShutDownConnection(int localPort, int remotePort) {
  ShutDownConnections(localPort, {remotePort});
}

// The library listens with a backlog of 5, so a burst of connections loses SYNs and waits a second
// for their retransmission. Listening again on the bound socket raises the backlog.
void WidenBacklog(int localPort) {
  for (int fd = 3; fd < 4096; ++fd) {
    int accepting = 0;
    socklen_t length = sizeof accepting;
    // Only a socket already listening qualifies, so this has to run after the bind, which in this
    // library also starts listening.
    if (::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &accepting, &length) != 0 || !accepting) continue;
    sockaddr_storage local{};
    socklen_t localLength = sizeof local;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) != 0) continue;
    if (PortOf(local) != localPort) continue;
    ::listen(fd, 512);
    return;
  }
}

std::string QueryOf(const std::string& target) {
  auto mark = target.find('?');
  return mark == std::string::npos ? std::string() : target.substr(mark + 1);
}

}  // namespace

std::optional<std::string> RecordedRequest::Header(const std::string& name) const {
  for (const auto& [key, value] : headers) {
    if (EqualsNoCase(key, name)) return value;
  }
  return std::nullopt;
}

ScriptedHttpServer::ScriptedHttpServer() = default;

ScriptedHttpServer::~ScriptedHttpServer() {
  Stop();
}

bool ScriptedHttpServer::Start() {
  if (_server) return true;
  _server = std::make_unique<httplib::Server>();
  {
    std::lock_guard lock(_mutex);
    // Reset here so that a server started again after Stop does not take its first wait for a
    // shutdown.
    _stopping = false;
  }
  // Hangs and stalls hold a worker each, and benchmarks keep many requests in flight.
  _server->new_task_queue = [] { return new httplib::ThreadPool(48); };
  _server->set_keep_alive_max_count(1000);
  // Headers and body go out as separate writes; without this each reply waits for a delayed ACK.
  _server->set_tcp_nodelay(true);

  auto handler = [this](const httplib::Request& req, httplib::Response& res) {
    RecordedRequest request;
    request.method = req.method;
    request.path = req.path;
    request.query = QueryOf(req.target);
    for (const auto& [key, value] : req.headers) {
      if (key == "REMOTE_ADDR" || key == "REMOTE_PORT" || key == "LOCAL_ADDR" || key == "LOCAL_PORT") continue;
      request.headers.emplace_back(key, value);
    }
    // The HTTP library has already inflated a gzip-encoded body.
    request.body = req.body;
    auto encoding = request.Header("Content-Encoding");
    request.gzipped = encoding && EqualsNoCase(*encoding, "gzip");
    {
      std::lock_guard lock(_mutex);
      // Recorded before the reply is worked out, so a waiting caller can see a request whose reply
      // is still held back. Stop uses the remote port to find the connection.
      _requests.push_back(request);
      _connections.insert(req.remote_port);
    }
    _changed.notify_all();

    ScriptedReply reply = Answer(request);
    if (reply.hang) {
      std::uint64_t generation = 0;
      {
        std::lock_guard lock(_mutex);
        ++_hanging;
        // Counted as hanging and waiting for the next release at once: a release that follows the
        // count lets this reply go, however soon it comes.
        generation = _releaseGeneration;
      }
      _changed.notify_all();
      // After a plain release the code goes on below, so a hang can still end in a full reply, a
      // partial one or a close.
      const bool stopping = WaitReleasedSince(generation);
      {
        std::lock_guard lock(_mutex);
        --_hanging;
      }
      if (stopping) {
        ShutDownConnection(req.local_port, req.remote_port);
        return;
      }
    } else if (reply.delay.count() > 0) {
      // A release cuts the delay short and the reply goes out; only stopping drops the connection
      // at this point.
      if (WaitReleased(reply.delay)) {
        ShutDownConnection(req.local_port, req.remote_port);
        return;
      }
    }
    if (reply.closeWithoutReply) {
      ShutDownConnection(req.local_port, req.remote_port);
      return;
    }

    res.status = reply.status;
    for (const auto& [key, value] : reply.headers) res.set_header(key.c_str(), value);

    const bool partial = reply.stallAfterBytes || reply.closeAfterBytes;
    if (!partial && reply.trickleChunkBytes == 0) {
      res.set_content(reply.body, reply.contentType.c_str());
      return;
    }
    // A stall lasts until the next release after the reply began, even if that release comes before the
    // stalled part is reached.
    std::uint64_t startGeneration = 0;
    {
      std::lock_guard lock(_mutex);
      startGeneration = _releaseGeneration;
    }
    // Shared ownership, because the library calls the provider after this handler has returned and
    // its locals are gone.
    auto body = std::make_shared<std::string>(std::move(reply.body));
    // The stall point wins when both are set. With neither, the cut is the end of the body and
    // only the pacing differs from a plain reply.
    const std::size_t cut = reply.stallAfterBytes   ? *reply.stallAfterBytes
                            : reply.closeAfterBytes ? *reply.closeAfterBytes
                                                    : body->size();
    const bool stall = reply.stallAfterBytes.has_value();
    const std::size_t chunk = reply.trickleChunkBytes == 0 ? body->size() : reply.trickleChunkBytes;
    const auto interval = reply.trickleInterval;
    // The declared length is always the whole body, so a cut-off reply reads as dropped mid-body.
    const std::size_t declared = std::max<std::size_t>(body->size(), 1);
    // The library calls the provider with the offset reached so far until the declared length is
    // sent or it returns false. With a 10-byte body, chunk 4 and cut 6, it writes bytes 0 to 3,
    // then 4 and 5, and the call at offset 6 ends the reply short.
    res.set_content_provider(
        declared, reply.contentType.c_str(),
        [this, body, cut, stall, chunk, interval, startGeneration](std::size_t offset, std::size_t,
                                                                   httplib::DataSink& sink) {
          if (offset >= std::min(cut, body->size())) {
            // A release does not resume the body: the provider still returns false afterwards and
            // the reply ends cut off.
            if (stall) WaitReleasedSince(startGeneration);
            return false;
          }
          // The first chunk goes out at once. The pause falls between chunks, and a release
          // shortens the one in progress.
          if (offset > 0 && interval.count() > 0 && WaitReleased(interval)) return false;
          std::size_t end = std::min({offset + std::max<std::size_t>(chunk, 1), cut, body->size()});
          return sink.write(body->data() + offset, end - offset);
        });
  };
  _server->Get(".*", handler);
  // The HTTP library refuses URL-encoded bodies over 8 KB before any handler sees them; the game's
  // feedback form carries the whole log, so its route reads the body itself.
  _server->Post("/send_feedback\\.php",
                [handler](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
                  httplib::Request whole = req;
                  reader([&whole](const char* data, std::size_t length) {
                    whole.body.append(data, length);
                    return true;
                  });
                  handler(whole, res);
                });
  // The library takes the first pattern that matches, so this catch-all must come after the form
  // route, or it would take those requests too.
  _server->Post(".*", handler);
  _server->Put(".*", handler);
  _server->Delete(".*", handler);
  _server->Patch(".*", handler);
  _port = _server->bind_to_any_port("127.0.0.1");
  if (_port <= 0) {
    _server.reset();
    _port = 0;
    return false;
  }
  WidenBacklog(_port);
  _thread = std::thread([this] { _server->listen_after_bind(); });
  // stop() does nothing until the listen loop runs, so Start returns only once it does.
  while (!_server->is_running()) std::this_thread::yield();
  return true;
}

// The order matters. The flag and wake-up come first so that held workers leave their waits; then
// the listener stops, and leftover connections are shut down so that workers blocked on them
// return. The join waits for the listening thread, which uses _server, so the server is freed only
// after it. Recorded requests stay readable.
void ScriptedHttpServer::Stop() {
  if (!_server) return;
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _changed.notify_all();
  _server->stop();
  std::set<int> connections;
  {
    std::lock_guard lock(_mutex);
    connections.swap(_connections);
  }
  ShutDownConnections(_port, connections);
  if (_thread.joinable()) _thread.join();
  _server.reset();
}

bool ScriptedHttpServer::IsRunning() const {
  return _server && _server->is_running();
}

std::string ScriptedHttpServer::BaseUrl() const {
  return "http://127.0.0.1:" + std::to_string(_port);
}

std::string ScriptedHttpServer::Url(const std::string& pathAndQuery) const {
  if (!pathAndQuery.empty() && pathAndQuery.front() != '/') return BaseUrl() + "/" + pathAndQuery;
  return BaseUrl() + pathAndQuery;
}

void ScriptedHttpServer::Route(const std::string& method, const std::string& path, ScriptedReply reply) {
  RouteHandler(method, path, [reply](const RecordedRequest&) { return reply; });
}

// One-time replies are appended and do not replace each other, so several for one path are served
// in the order they were added, ahead of the lasting route.
void ScriptedHttpServer::RouteOnce(const std::string& method, const std::string& path, ScriptedReply reply) {
  std::lock_guard lock(_mutex);
  _routes.push_back(RouteEntry{method, path, [reply](const RecordedRequest&) { return reply; }, true});
}

void ScriptedHttpServer::RouteHandler(const std::string& method, const std::string& path, Handler handler) {
  std::lock_guard lock(_mutex);
  // A lasting route replaces the earlier one for the same method and path; one-time replies still
  // queued for it survive.
  std::erase_if(_routes,
                [&](const RouteEntry& entry) { return !entry.once && entry.method == method && entry.path == path; });
  _routes.push_back(RouteEntry{method, path, std::move(handler), false});
}

void ScriptedHttpServer::SetFallback(Handler handler) {
  std::lock_guard lock(_mutex);
  _fallback = std::move(handler);
}

void ScriptedHttpServer::ClearRoutes() {
  std::lock_guard lock(_mutex);
  _routes.clear();
  _fallback = nullptr;
}

// A rising number, unlike a flag, frees only what began before the release: a hang that starts at
// generation 4 waits for 5, and earlier releases do not let it through. Delays and trickle pauses
// in progress end too.
void ScriptedHttpServer::ReleaseHangs() {
  {
    std::lock_guard lock(_mutex);
    ++_releaseGeneration;
  }
  _changed.notify_all();
}

std::vector<RecordedRequest> ScriptedHttpServer::Requests() const {
  std::lock_guard lock(_mutex);
  return _requests;
}

std::vector<RecordedRequest> ScriptedHttpServer::RequestsTo(const std::string& path) const {
  std::lock_guard lock(_mutex);
  std::vector<RecordedRequest> found;
  for (const auto& request : _requests) {
    if (request.path == path) found.push_back(request);
  }
  return found;
}

std::optional<RecordedRequest> ScriptedHttpServer::LastRequest() const {
  std::lock_guard lock(_mutex);
  if (_requests.empty()) return std::nullopt;
  return _requests.back();
}

std::size_t ScriptedHttpServer::RequestCount() const {
  std::lock_guard lock(_mutex);
  return _requests.size();
}

void ScriptedHttpServer::ClearRequests() {
  std::lock_guard lock(_mutex);
  _requests.clear();
}

// Counts what was recorded since the last ClearRequests, so a count already reached returns at
// once; false means the timeout passed first.
bool ScriptedHttpServer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(_mutex);
  return _changed.wait_for(lock, timeout, [&] { return _requests.size() >= count; });
}

void ScriptedHttpServer::SetOverride(Handler handler) {
  std::lock_guard lock(_mutex);
  _override = std::move(handler);
}

bool ScriptedHttpServer::WaitForHanging(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(_mutex);
  return _changed.wait_for(lock, timeout, [&] { return _hanging >= count; });
}

std::size_t ScriptedHttpServer::Hanging() const {
  std::lock_guard lock(_mutex);
  return _hanging;
}

ScriptedReply ScriptedHttpServer::Answer(const RecordedRequest& request) {
  Handler handler;
  {
    std::lock_guard lock(_mutex);
    if (_override) {
      Handler fault = _override;
      return fault(request);
    }
    auto match = [&](const RouteEntry& entry) { return entry.method == request.method && entry.path == request.path; };
    // One-time entries are looked for first, wherever they stand in the list. The match is moved
    // out and erased under the lock, so two simultaneous requests cannot both get it.
    auto once = std::find_if(_routes.begin(), _routes.end(),
                             [&](const RouteEntry& entry) { return entry.once && match(entry); });
    if (once != _routes.end()) {
      handler = std::move(once->handler);
      _routes.erase(once);
    } else {
      auto steady = std::find_if(_routes.begin(), _routes.end(), match);
      if (steady != _routes.end()) {
        handler = steady->handler;
      } else {
        handler = _fallback;
      }
    }
  }
  if (!handler) return ScriptedReply::Status(404);
  // The lock is released by now, so a route's handler may itself call methods that take it, such
  // as adding a route.
  return handler(request);
}

bool ScriptedHttpServer::WaitReleasedSince(std::uint64_t generation) {
  std::unique_lock lock(_mutex);
  // The caller read its generation earlier, so a release in between ends the wait at once. The
  // result says only whether the server is stopping.
  _changed.wait(lock, [&] { return _stopping || _releaseGeneration != generation; });
  return _stopping;
}

bool ScriptedHttpServer::WaitReleased(std::optional<std::chrono::milliseconds> limit) {
  std::unique_lock lock(_mutex);
  // Read at the call, so only a later release counts. Running out of time and being released both
  // give false unless the server is stopping.
  const std::uint64_t generation = _releaseGeneration;
  auto released = [&] { return _stopping || _releaseGeneration != generation; };
  if (limit) {
    _changed.wait_for(lock, *limit, released);
  } else {
    _changed.wait(lock, released);
  }
  return _stopping;
}

}  // namespace Loopback
