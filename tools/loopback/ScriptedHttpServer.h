#pragma once

// A general-purpose scripted HTTP/1.1 server on 127.0.0.1 and an ephemeral port, for tests that need
// a real peer: every route (method and path) answers what the test scripted for it.
//
// A scripted reply can:
// - answer a status, headers and a body, after an optional delay;
// - hang without answering until ReleaseHangs() or Stop();
// - close the connection without sending a single byte;
// - send the headers and the first N body bytes, then stall until released (then drop the
//   connection), or drop it at once;
// - trickle the body in small chunks with a pause between them (progress that keeps moving).
// Routes may also be answered by a handler function that sees the recorded request.
//
// Every request is recorded (method, path, query, headers, gzip-decoded body) before it is answered,
// so a test can both script and inspect. Unscripted routes answer 404 with an empty body.
//
// The server serves on threads of its own; all members are safe to call from any thread.
// Nothing here sleeps on a timer that a test relies on: delays exist only to let a real socket time
// out, and WaitForRequests() waits on a condition, not on the clock.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace Loopback {

using HttpHeaderList = std::vector<std::pair<std::string, std::string>>;

struct RecordedRequest {
  std::string method;
  std::string path;  // without the query
  std::string query;
  HttpHeaderList headers;
  std::string body;  // inflated when it came gzip-encoded
  bool gzipped = false;

  // Header names match without regard to case; an absent header gives nullopt.
  std::optional<std::string> Header(const std::string& name) const;
  bool HasHeader(const std::string& name) const { return Header(name).has_value(); }
};

struct ScriptedReply {
  int status = 200;
  HttpHeaderList headers;
  std::string body;
  std::string contentType = "text/plain";
  std::chrono::milliseconds delay{0};  // before anything is sent
  bool hang = false;                   // never answers until ReleaseHangs() or Stop()
  bool closeWithoutReply = false;      // the connection is closed before any byte is sent
  // Headers (with the full Content-Length) and this many body bytes go out, then the server waits
  // for ReleaseHangs() or Stop() and drops the connection without the rest.
  std::optional<std::size_t> stallAfterBytes;
  // Headers and this many body bytes go out, then the connection is dropped at once.
  std::optional<std::size_t> closeAfterBytes;
  // When set, the body goes out in chunks of this many bytes with `trickleInterval` between them.
  std::size_t trickleChunkBytes = 0;
  std::chrono::milliseconds trickleInterval{0};

  static ScriptedReply Status(int status, std::string body = {}) {
    ScriptedReply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
  }
};

class ScriptedHttpServer {
 public:
  using Handler = std::function<ScriptedReply(const RecordedRequest&)>;

  ScriptedHttpServer();
  ~ScriptedHttpServer();
  ScriptedHttpServer(const ScriptedHttpServer&) = delete;
  ScriptedHttpServer& operator=(const ScriptedHttpServer&) = delete;

  // Binds 127.0.0.1 on an ephemeral port and serves. False when binding fails. Returns only once
  // the server accepts connections.
  bool Start();
  // Releases every hang and stall, stops serving and joins the server's threads. Idempotent.
  void Stop();
  bool IsRunning() const;
  int Port() const { return _port; }
  // "http://127.0.0.1:PORT" (no trailing slash); Url("/a") gives "http://127.0.0.1:PORT/a".
  std::string BaseUrl() const;
  std::string Url(const std::string& pathAndQuery) const;

  // The answer for a method ("GET", "POST", ...) and a path (leading "/", no query). A route set
  // with Route answers every request until cleared; RouteOnce answers the next one only and takes
  // precedence. A later Route for the same method and path replaces the earlier one.
  void Route(const std::string& method, const std::string& path, ScriptedReply reply);
  void RouteOnce(const std::string& method, const std::string& path, ScriptedReply reply);
  void RouteHandler(const std::string& method, const std::string& path, Handler handler);
  // Answers requests no route matches (default: 404 with an empty body).
  void SetFallback(Handler handler);
  void ClearRoutes();
  // While set, answers every request ahead of the routes and the fallback (a fault of the whole
  // server: an outage, a hang, refused connections). None clears it.
  void SetOverride(Handler handler);
  // Replies now hanging (waiting for ReleaseHangs()).
  std::size_t Hanging() const;
  // Waits until at least `count` replies hang: a release after it lets them all go.
  bool WaitForHanging(std::size_t count, std::chrono::milliseconds timeout) const;
  // Lets every hanging or stalled reply go on (a hang then answers; a stall drops the connection).
  void ReleaseHangs();

  std::vector<RecordedRequest> Requests() const;
  std::vector<RecordedRequest> RequestsTo(const std::string& path) const;
  std::optional<RecordedRequest> LastRequest() const;
  std::size_t RequestCount() const;
  void ClearRequests();
  // Waits until at least `count` requests have been recorded since the last ClearRequests().
  bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;

 private:
  struct RouteEntry {
    std::string method;
    std::string path;
    Handler handler;
    bool once = false;
  };

  ScriptedReply Answer(const RecordedRequest& request);
  // Blocks until released or stopped, or until `limit` passes when one is given. True when the
  // wait ended because the server is stopping.
  bool WaitReleased(std::optional<std::chrono::milliseconds> limit);
  // Waits for a release after the given generation; true when the server is stopping.
  bool WaitReleasedSince(std::uint64_t generation);

  std::unique_ptr<httplib::Server> _server;
  std::thread _thread;
  int _port = 0;

  mutable std::mutex _mutex;
  mutable std::condition_variable _changed;
  std::uint64_t _releaseGeneration = 0;
  bool _stopping = false;
  std::vector<RouteEntry> _routes;
  Handler _fallback;
  Handler _override;
  std::size_t _hanging = 0;
  std::vector<RecordedRequest> _requests;
  // Peer ports of the connections seen, so Stop can end idle keep-alive connections at once
  // instead of waiting for the library's keep-alive time-out.
  std::set<int> _connections;
};

}  // namespace Loopback
