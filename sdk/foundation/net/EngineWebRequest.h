#pragma once

// The request the game actually sends: runs attempts (EngineWebRequestWrapper) as frame routines on
// the main thread under three independent limits, and classifies every outcome into WebError.
//
// Retry policy:
// - a total time-out (60 s by default) spans all attempts, measured from the first send on the
//   engine's real-time clock; an attempt gets what is left of it, rounded up to whole seconds;
// - an optional no-progress watchdog (off by default) ends an attempt in which nothing moved;
// - after a low-level network error that a retry may cure (a lost connection, a TLS failure, the
//   URL-loading codes -1013..-1003 but -1007, -1010, -1011, and -1205..-1200) the request tries
//   again at once, at most MaxInternalErrorRetries times (3), through the thread dispatcher: the
//   next attempt starts when the dispatcher runs it. Without a dispatcher nothing is retried: the
//   request completes with the classified, retryable "Gave up retrying after low-level network
//   error: ..." result and raises OnError, so callers chained on it always run.
//
// Every failure is a WebResult; the task faults only when processing an attempt threw.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "sdk/foundation/net/EngineWebRequestWrapper.h"
#include "sdk/foundation/net/IEngineWebRequestProxy.h"
#include "sdk/foundation/net/IWebClient.h"
#include "sdk/foundation/net/InternalWebErrorEventArgs.h"
#include "sdk/foundation/net/NSURLError.h"
#include "sdk/foundation/net/NetSettings.h"
#include "sdk/foundation/net/WebRequestBase.h"
#include "sdk/foundation/threading/ThreadDispatcherBase.h"

namespace Qavix::Core::Net::EngineWebRequestImplementation {

class EngineWebRequest : public WebRequestBase {
 public:
  static constexpr const char* ClientTimeout = "timeout exceeded";
  static constexpr const char* ClientTimeoutAndroid = "java.net.SocketTimeoutException:";
  static constexpr const char* NoInternet = "No internet connection found.";
  static constexpr const char* NoInternet2 = "The Internet connection appears to be offline.";
  static constexpr const char* NoInternet3 = "Network is unreachable";
  static constexpr const char* NoInternet4 = "Cannot resolve destination host";
  static constexpr const char* NoInternetAndroid = "java.net.NoRouteToHostException:";
  static constexpr const char* NoDnsPre = "Could not resolve host:";
  static constexpr const char* NoDns = "A server with the specified hostname could not be found.";
  static constexpr const char* DnsTimeoutPre = "Resolving host timed out:";
  static constexpr const char* DnsAndroidPre = "java.net.UnknownHostException:";
  static constexpr const char* ConnectionLost = "The network connection was lost.";
  static constexpr const char* SslHandshakeErrorIos =
      "An SSL error has occurred and a secure connection to the server cannot be made.";
  static constexpr const char* SslHandshakeErrorAndroid1 = "javax.net.ssl.SSLHandshakeException:";
  static constexpr const char* SslHandshakeErrorAndroid2 = "javax.net.ssl.SSLException: SSL handshake";

  EngineWebRequest(RewriteHookAction rewriteHook, const NetSettings& settings,
                   Threading::ThreadDispatcherBase* threadDispatcher,
                   EngineWebRequestProxyFactory createEngineWebRequestProxy);
  ~EngineWebRequest() override;

  WebRequestEvent& OnRequestStarted() override { return _onRequestStarted; }
  WebRequestEvent& OnError() override { return _onError; }
  WebRequestEvent& OnSuccess() override { return _onSuccess; }
  InternalWebErrorEvent& OnInternalWebError() { return _onInternalWebError; }

  std::string Url() const override { return _url; }
  void SetUrl(std::string url) override { _url = std::move(url); }
  WebMethod Method() const override { return _method; }
  void SetMethod(WebMethod method) override { _method = method; }
  WebHeaders& Headers() override { return _headers; }
  const WebHeaders& Headers() const { return _headers; }
  float Age() const override;
  TimeSpan AgeTimeSpan() const override;
  float Timeout() const override { return NetSettings::TimeSpanToSeconds(_timeout); }
  void SetTimeout(float seconds) override { _timeout = NetSettings::SecondsToTimeSpan(seconds); }
  TimeSpan TimeoutTimeSpan() const override { return _timeout; }
  void SetTimeoutTimeSpan(TimeSpan timeout) override { _timeout = timeout; }
  float ProgressTimeout() const override { return NetSettings::TimeSpanToSeconds(_progressTimeout); }
  void SetProgressTimeout(float seconds) override { _progressTimeout = NetSettings::SecondsToTimeSpan(seconds); }
  TimeSpan ProgressTimeoutTimeSpan() const override { return _progressTimeout; }
  void SetProgressTimeoutTimeSpan(TimeSpan timeout) override { _progressTimeout = timeout; }
  std::optional<std::vector<std::uint8_t>> Bytes() const override { return _bytes; }
  void SetBytes(std::optional<std::vector<std::uint8_t>> bytes) override { _bytes = std::move(bytes); }
  std::optional<std::string> Text() const override;
  void SetText(const std::string& text) override;
  bool HoldCompletion() const override { return !_disposed && _holdCompletion; }
  void SetHoldCompletion(bool hold) override;
  Engine::Tasks::Task<WebResult> Send() override;
  bool HasSent() const override { return !_disposed && _sent; }
  float Progress() const override;
  float UploadProgress() const override;
  // The current attempt; none when disposed or between attempts.
  std::shared_ptr<EngineWebRequestWrapper> WrappedRequest() const { return _disposed ? nullptr : _request; }
  std::shared_ptr<EngineWebRequestWrapper> WebRequest() const { return WrappedRequest(); }

  void Dispose() override;
  bool IsDisposed() const { return _disposed; }
  std::string ToString() const override;

  // Classification of low-level error texts.
  static bool IsRetryableLowLevelNetworkError(const std::optional<std::string>& error);
  static NSURLError ParseiOSErrorCodeFromErrorString(const std::string& error);
  static WebError GetWebError(const std::optional<std::string>& error);

 protected:
  virtual void Dispose(bool disposing);

 private:
  using Source = Engine::Tasks::TaskCompletionSource<WebResult>;

  void SendRequest(Source source, std::string uri, int retriesLeft);
  void ProcessRequestResult(const Engine::Tasks::Task<bool>& task, Source& source, const std::string& uri,
                            int retriesLeft, const std::shared_ptr<EngineWebRequestWrapper>& wrapper);
  std::optional<WebResult> RetryStep(Source& source, const std::string& uri, int retriesLeft,
                                     const std::shared_ptr<EngineWebRequestWrapper>& wrapper);
  WebResult GetResult(const EngineWebRequestWrapper& wrapper);
  WebResult Failure(WebError error, std::optional<std::string> message);
  std::string TimedOutMessage() const;
  std::shared_ptr<EngineWebRequest> Self();

  WebRequestEvent _onRequestStarted;
  WebRequestEvent _onError;
  WebRequestEvent _onSuccess;
  InternalWebErrorEvent _onInternalWebError;
  std::string _url;
  WebMethod _method = WebMethod::Get;
  WebHeaders _headers;
  TimeSpan _timeout{};
  TimeSpan _progressTimeout{};
  std::optional<std::vector<std::uint8_t>> _bytes;
  bool _disposed = false;
  double _sentTime = 0;
  RewriteHookAction _rewriteHook;
  Threading::ThreadDispatcherBase* _threadDispatcher;
  bool _sent = false;
  int _maxRetries;
  bool _holdCompletion = false;
  std::shared_ptr<EngineWebRequestWrapper> _request;
  EngineWebRequestProxyFactory _createEngineWebRequestProxy;
};

}  // namespace Qavix::Core::Net::EngineWebRequestImplementation
