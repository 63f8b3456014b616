#pragma once

// One transfer of the HTTP engine: the state an HttpRequest shares with the network thread.
//
// The request fills the configuration before it starts the transfer and never touches it again;
// the network thread owns the libcurl handle and the receive buffers; progress is published through
// atomics while the transfer runs; the outcome is published once, under the lock, when the
// completion is applied on the owning thread (or on the network thread without a poster).

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/CurlHandles.h"
#include "engine/tasks/ThreadSafety.h"

namespace Engine::Net {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpOutcome {
  long status = 0;      // 0 when no status line arrived
  std::string error;    // empty for none
  HttpHeaders headers;  // of the last response (after redirects), as received
  std::vector<std::uint8_t> body;
};

class HttpTransfer {
 public:
  static constexpr std::uint64_t DefaultMaxBodyBytes = 16u * 1024u * 1024u;

  // The failure texts, in the forms the SDK's classification of web errors reads: refused, reset,
  // unreachable and broken connections give the lost-connection text (retried at once); a
  // certificate or handshake failure the secure-connection text with its URL-loading code (a TLS
  // error); the time-out, name look-up and HTTP status texts keep their own forms.
  static constexpr const char* ConnectionLost = "The network connection was lost.";
  static constexpr const char* SecureConnectionFailed =
      "-1200, An SSL error has occurred and a secure connection to the server cannot be made.";
  static constexpr const char* TimedOut = "timeout exceeded";
  static constexpr const char* CouldNotResolvePrefix = "Could not resolve host: ";
  // "Response body larger than N bytes"
  static std::string BodyTooLarge(std::uint64_t limit);

  // Configuration, written before Start.
  std::string url;
  std::string method = "GET";
  HttpHeaders requestHeaders;
  std::vector<std::uint8_t> upload;
  int timeoutSeconds = 0;
  std::function<void()> onComplete;

  // The body received may grow to this many bytes; a larger one ends the transfer with
  // BodyTooLarge instead of growing memory.
  std::uint64_t maxBodyBytes = DefaultMaxBodyBytes;
  // PEM certificates TLS peers are checked against instead of the system's store; empty for the
  // system's store.
  std::string certificateAuthorities;

  // Network-thread state.
  CurlEasy easy;
  // POST and PATCH: a second send of the request by libcurl itself is stopped (see Prepare).
  bool mustNotRepeat = false;
  CurlList headerList;
  std::string reason;  // reason phrase of the last status line
  HttpOutcome receiving;
  bool bodyTooLarge = false;
  // For a request that must not repeat: the redirect hop it was last sent at (-1 before it went out),
  // and whether libcurl's own second send of it was stopped.
  long sentAtHop = -1;
  bool resendRefused = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  // Progress, written by the network thread.
  std::atomic<std::uint64_t> downloadNow{0};
  std::atomic<std::uint64_t> downloadTotal{0};
  std::atomic<std::uint64_t> uploadNow{0};
  std::atomic<std::uint64_t> uploadTotal{0};

  // Set while the service counts the transfer as unsettled; cleared once, by whichever end comes first.
  std::atomic<bool> unsettled{false};
  // Set by the network thread once the transfer has left it (finished, failed to start or aborted): an
  // abort after that has nothing to stop there.
  std::atomic<bool> leftNetworkThread{false};

  HttpTransfer() = default;
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  // Sets up the libcurl handle from the configuration, on `reuse` (the handle of an earlier transfer,
  // as ReleaseHandle gave it back) when given. False (with `receiving.error` set) when libcurl refuses
  // it.
  bool Prepare(CurlEasy reuse = nullptr);
  // Turns the finished handle's state into the outcome; `code` is the CURLcode.
  HttpOutcome Conclude(int code);
  // Publishes the outcome and runs the completion callback, unless aborted.
  void Apply(HttpOutcome outcome);
  // After this, Apply does nothing and the callback never runs.
  void MarkAborted();

  bool IsDone() const;
  bool IsAborted() const;
  HttpOutcome Outcome() const;
  // The outcome once it was published, which it never changes after; null before.
  const HttpOutcome* Published() const;
  float DownloadProgress() const;
  float UploadProgress() const;

  // Releases the libcurl handles; called on the network thread. The easy handle is handed back for
  // another transfer to use, with the options every transfer shares still set and nothing left
  // pointing at this one.
  CurlEasy ReleaseHandle();

 private:
  mutable Tasks::Mutex _mutex;
  bool _done GUARDED_BY(_mutex) = false;
  bool _aborted GUARDED_BY(_mutex) = false;
  // Written once, under the lock, before `_done` is set; only read after that.
  HttpOutcome _outcome;
};

}  // namespace Engine::Net
