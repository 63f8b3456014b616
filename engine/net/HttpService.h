#pragma once

// The host's HTTP engine: one libcurl multi handle driven by one network thread.
//
// Policy, fixed here for every request the host makes:
// - TLS peer and host verification are always on, against the system's CA store; nothing turns
//   them off.
// - Redirects are followed, at most `MaxRedirects` of them, and only to http and https; no other
//   scheme is ever fetched (a URL from remote configuration must not read local files). A request
//   that began on https follows only https redirects.
// - A request's time-out, when it has one, aborts the transfer on the network thread.
// - Every request reuses a kept-alive connection. One that must not repeat (POST, PATCH) is never sent a
//   second time by the transport after the connection died under it: it ends as a lost connection and
//   its caller decides (see HttpTransfer::Prepare); idempotent ones are sent again on a new connection.
// - A response body may grow to MaxResponseBodyBytes (16 MiB unless set); a larger one ends the
//   request with an error instead of growing memory.
//
// Completions are handed to the thread that owns the requests through the completion poster (the
// main-thread dispatcher's Post in the app). Without a poster they are applied on the network
// thread itself, which suits tools and tests that poll from any thread.
//
// A transfer is unsettled from Start until its completion has run on the owner's thread (or was
// dropped with the poster's queue), or until it is aborted; the harness waits on that count to know
// the network has nothing left to tell the game.
//
// The network thread starts with the first request and stops when the service is destroyed; pending
// transfers are then aborted and never complete.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/net/CurlHandles.h"
#include "engine/net/HttpTransfer.h"
#include "engine/tasks/ThreadSafety.h"

namespace Engine::Net {

class HttpService {
 public:
  using Action = std::function<void()>;
  // Runs the action on the thread that owns the requests, later.
  using CompletionPoster = std::function<void(Action)>;

  static constexpr long MaxRedirects = 8;

  HttpService();
  ~HttpService();
  HttpService(const HttpService&) = delete;
  HttpService& operator=(const HttpService&) = delete;

  // The service every request uses unless given another; lives until the process exits.
  static HttpService& Shared();

  // Replaces the poster. Pass null (for example before the dispatcher goes away) to apply
  // completions on the network thread.
  void SetCompletionPoster(CompletionPoster poster);
  // Runs `action` through the current poster, or at once when there is none.
  void Post(Action action);

  // The largest response body a transfer keeps (the "net.maxResponseBodyBytes" setting, 16 MiB by
  // default); a larger one fails with HttpTransfer::BodyTooLarge. Applies to requests sent later.
  void SetMaxResponseBodyBytes(std::uint64_t bytes);
  std::uint64_t MaxResponseBodyBytes() const;

  // Checks TLS peers against these PEM certificates instead of the system's store, for tests that
  // run their own TLS server (verification stays on); empty restores the system's store. Applies to
  // requests sent later.
  void SetCertificateAuthorities(std::string pem);

  // CPU time the network thread has used so far (zero before it starts); for benchmarks.
  std::chrono::nanoseconds NetworkThreadCpuTime() const;

  // Number of transfers the network thread is running; for tests and benchmarks.
  std::size_t ActiveTransfers() const;

  // Transfers started and not yet settled (see the top of this file): running, waiting to start, or
  // with their completion still queued for the owner's thread. Readable from any thread.
  std::size_t UnsettledTransfers() const { return _unsettled->load(); }

  // Used by HttpRequest.
  void Start(const std::shared_ptr<HttpTransfer>& transfer);
  void Abort(const std::shared_ptr<HttpTransfer>& transfer);

 private:
  void EnsureThread() REQUIRES(_mutex);
  // Ends the network thread's wait (it then looks at the queues).
  void Wake();
  void Run();
  void Finish(CURL* easy, int code);
  // Ends a transfer that could not begin: its completion reports why.
  void FailToStart(const std::shared_ptr<HttpTransfer>& transfer);
  // Posts the transfer's completion through `poster` (applied at once when null); the transfer settles
  // once the posted action has run or is dropped.
  void PostCompletion(const std::shared_ptr<const CompletionPoster>& poster,
                      const std::shared_ptr<HttpTransfer>& transfer, HttpOutcome outcome);
  std::shared_ptr<const CompletionPoster> CurrentPoster() const;
  using Counter = std::atomic<std::size_t>;
  static void Settle(Counter& counter, HttpTransfer& transfer);
  void Settle(HttpTransfer& transfer) { Settle(*_unsettled, transfer); }

  mutable Tasks::Mutex _mutex;
  // Shared, so that posting a completion takes a reference instead of copying the poster.
  std::shared_ptr<const CompletionPoster> _poster GUARDED_BY(_mutex);
  std::vector<std::shared_ptr<HttpTransfer>> _toStart GUARDED_BY(_mutex);
  std::vector<std::shared_ptr<HttpTransfer>> _toAbort GUARDED_BY(_mutex);
  bool _stopping GUARDED_BY(_mutex) = false;
  std::thread _thread;
  int _wakeFd = -1;
  CurlMulti _multi;  // used by the network thread once it runs
  std::uint64_t _maxBodyBytes GUARDED_BY(_mutex) = HttpTransfer::DefaultMaxBodyBytes;
  std::string _certificateAuthorities GUARDED_BY(_mutex);
  std::size_t _activeCount GUARDED_BY(_mutex) = 0;
  // Shared with the posted completions, which may outlive the service in their owner's queue.
  std::shared_ptr<Counter> _unsettled = std::make_shared<Counter>(0);
  // Owned by the network thread.
  std::unordered_map<CURL*, std::shared_ptr<HttpTransfer>> _active;
  // The network thread's turn: what it took from the queues, and the transfers that ended, whose
  // completions go out after the bookkeeping so the owner's next Start does not wait on the lock.
  std::vector<std::shared_ptr<HttpTransfer>> _starting;
  std::vector<std::shared_ptr<HttpTransfer>> _aborting;
  std::vector<std::pair<std::shared_ptr<HttpTransfer>, HttpOutcome>> _ended;
  // Easy handles of finished transfers, their shared options still set: making a new one per request
  // costs more than the request's own work on a kept-alive connection.
  std::vector<CurlEasy> _idleHandles;
  void Recycle(CurlEasy handle);
  CurlEasy TakeIdle();
};

}  // namespace Engine::Net
