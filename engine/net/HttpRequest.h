#pragma once

// The host's web request: one HTTP exchange on the shared HTTP engine (HttpService).
//
// Made on the owning thread (the main thread in the game): set the method, URL, headers, body and
// time-out, Send() once, then poll IsDone() each frame or wait for the completion callback, which
// runs through the service's completion poster. Until the exchange is done the outcome getters
// answer their empty values; progress moves while it runs.
//
// Outcome, as the SDK's classification expects it:
// - ResponseCode(): the HTTP status, 0 when no status line arrived;
// - Error(): empty for a 2xx or 3xx reply; "Could not resolve host: HOST" when the name did not
//   resolve; "timeout exceeded" when the time-out ran out; the lost-connection text when the
//   connection was refused, reset, unreachable or broke; the secure-connection text for a
//   certificate or handshake failure; the body-too-large text past the service's limit;
//   "HTTP/1.1 CODE REASON" for a status of 400 or more; libcurl's own text otherwise (the texts are
//   HttpTransfer's constants);
// - ResponseHeaders(), DownloadedText(), DownloadedBytes(): of the final response (after
//   redirects), whatever was received.
//
// Destroying the request or calling Abort() aborts the exchange: the callback never runs.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpTransfer.h"

namespace Engine::Net {

class HttpService;

class HttpRequest {
 public:
  // `service` null means HttpService::Shared().
  HttpRequest(std::string url, std::string method, HttpService* service = nullptr);
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  const std::string& Url() const { return _transfer->url; }
  const std::string& Method() const { return _transfer->method; }

  // Ignored once sent.
  void SetRequestHeader(const std::string& name, const std::string& value);
  void SetUploadBytes(std::vector<std::uint8_t> bytes);
  bool HasUpload() const { return !_transfer->upload.empty(); }
  // Whole seconds; 0 means none.
  void SetTimeoutSeconds(int seconds);
  int TimeoutSeconds() const { return _timeoutSeconds; }
  // Runs once, on the thread the service posts completions to, when the exchange is done.
  void SetOnComplete(std::function<void()> callback);

  // Starts the exchange; a second call does nothing.
  void Send();
  bool IsSent() const { return _sent; }
  // Aborts a running exchange; the request then never completes.
  void Abort();
  bool IsAborted() const { return _aborted; }

  bool IsDone() const;
  long ResponseCode() const;
  const std::string& Error() const;
  const HttpHeaders& ResponseHeaders() const;
  std::string DownloadedText() const;
  const std::vector<std::uint8_t>& DownloadedBytes() const;
  float DownloadProgress() const;
  float UploadProgress() const;

 private:
  // The outcome once done (the transfer's own, which no longer changes); the empty outcome before.
  const HttpOutcome& Current() const;

  HttpService* _service;
  std::shared_ptr<HttpTransfer> _transfer;
  int _timeoutSeconds = 0;
  bool _sent = false;
  bool _aborted = false;
  mutable const HttpOutcome* _published = nullptr;
};

}  // namespace Engine::Net
