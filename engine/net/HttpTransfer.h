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
  // Configuration, written before Start.
  std::string url;
  std::string method = "GET";
  HttpHeaders requestHeaders;
  std::vector<std::uint8_t> upload;
  int timeoutSeconds = 0;
  std::function<void()> onComplete;

  // Network-thread state.
  void* easy = nullptr;        // CURL*
  void* headerList = nullptr;  // curl_slist*
  std::string reason;          // reason phrase of the last status line
  HttpOutcome receiving;
  char errorBuffer[256] = {};

  // Progress, written by the network thread.
  std::atomic<std::uint64_t> downloadNow{0};
  std::atomic<std::uint64_t> downloadTotal{0};
  std::atomic<std::uint64_t> uploadNow{0};
  std::atomic<std::uint64_t> uploadTotal{0};

  HttpTransfer() = default;
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  // Builds the libcurl handle from the configuration. False (with `receiving.error` set) when
  // libcurl refuses it.
  bool Prepare();
  // Turns the finished handle's state into the outcome; `code` is the CURLcode.
  HttpOutcome Conclude(int code);
  // Publishes the outcome and runs the completion callback, unless aborted.
  void Apply(HttpOutcome outcome);
  // After this, Apply does nothing and the callback never runs.
  void MarkAborted();

  bool IsDone() const;
  bool IsAborted() const;
  HttpOutcome Outcome() const;
  float DownloadProgress() const;
  float UploadProgress() const;

  // Releases the libcurl handle; called on the network thread.
  void ReleaseHandle();

 private:
  mutable std::mutex _mutex;
  bool _done = false;
  bool _aborted = false;
  HttpOutcome _outcome;
};

}  // namespace Engine::Net
