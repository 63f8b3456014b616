#pragma once

// A decorator over another web client that bounds the requests in flight and holds the rest in a
// first-in-first-out queue.
//
// Queue policy:
// - at most NetSettings::MaxConcurrentRequests (10) requests in flight; at most MaxRequestQueueSize
//   (256) waiting; a send beyond that fails at once with "QueuedRequest is overflown";
// - while the status monitor reports offline the whole queue is held, at most
//   WebQueueWaitForInternetTimeout (5 s); when connectivity does not return in time, or at once
//   when that time-out is zero, every waiting item fails with "Purging all web requests: " and the
//   reason;
// - deferred work (DelayedWebRequest) runs when its turn comes and takes no slot; a purged one is
//   called with true, once.
// Everything runs on the main thread; the wait for connectivity resumes through the dispatcher.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/TaskCompletionSource.h"
#include "sdk/foundation/net/DelayedWebRequest.h"
#include "sdk/foundation/net/INetStatus.h"
#include "sdk/foundation/net/NetSettings.h"
#include "sdk/foundation/net/WebClientBase.h"
#include "sdk/foundation/threading/ThreadDispatcherBase.h"

namespace Qavix::Core::Net {

class QueuedWebClient : public WebClientBase {
 public:
  static constexpr int MaxRequestQueueSize = 256;

  class QueuedRequest;

  QueuedWebClient(std::shared_ptr<WebClientBase> wrappedClient, std::shared_ptr<NetStatusBase> netStatus,
                  std::shared_ptr<NetSettings> settings, Threading::ThreadDispatcherBase* threadDispatcher);
  ~QueuedWebClient() override;

  RewriteHookAction RewriteHook() const override;
  void SetRewriteHook(RewriteHookAction hook) override;
  WebRequestEvent& OnRequestStarted() override { return _onRequestStarted; }
  WebRequestEvent& OnError() override { return _onError; }
  WebRequestEvent& OnSuccess() override { return _onSuccess; }
  bool HoldCompletion() const override { return _holdCompletion; }
  void SetHoldCompletion(bool hold) override { _holdCompletion = hold; }
  std::shared_ptr<WebRequestBase> CreateRequest(const std::optional<std::string>& url,
                                                const std::optional<WebParameters>& parameters) override;
  std::shared_ptr<WebRequestBase> CreateRequest(WebMethod method, const std::optional<std::string>& url,
                                                std::optional<std::vector<std::uint8_t>> payload) override;

  bool IsClearAndOnline() const;
  void QueueDelayedRequest(DelayedWebRequest requestFunc);
  int ActiveRequests() const { return _activeRequests; }
  int QueuedItems() const { return static_cast<int>(_requestQueue.size()); }

  void Dispose() override { Dispose(true); }

 protected:
  virtual void Dispose(bool disposing);

 private:
  struct RequestQueueItem {
    std::shared_ptr<QueuedRequest> request;
    DelayedWebRequest requestFunc;
    bool delayedRequest = false;

    std::shared_ptr<QueuedRequest> GetRequestOrRun();
    void FailRequest(const std::string& message);
  };

  std::shared_ptr<WebRequestBase> Wrap(std::shared_ptr<WebRequestBase> inner);
  bool ScheduleRequest(RequestQueueItem item);
  void CompleteRequest(QueuedRequest& request);
  void PumpQueue();
  void PurgeRequests(const std::string& message);

  std::deque<RequestQueueItem> _requestQueue;
  int _activeRequests = 0;
  bool _waitingForInternet = false;
  bool _pumpingQueue = false;
  bool _disposed = false;
  std::shared_ptr<NetStatusBase> _netStatus;
  std::shared_ptr<NetSettings> _settings;
  std::shared_ptr<WebClientBase> _wrappedClient;
  Threading::ThreadDispatcherBase* _threadDispatcher = nullptr;
  WebRequestEvent _onRequestStarted;
  WebRequestEvent _onError;
  WebRequestEvent _onSuccess;
  bool _holdCompletion = false;
  std::shared_ptr<QueuedWebClient*> _alive;
};

// A request of the queued client: every property forwards to the inner request; results and events
// name the queued request.
class QueuedWebClient::QueuedRequest : public WebRequestBase {
 public:
  QueuedRequest(QueuedWebClient* webClient, std::shared_ptr<WebRequestBase> request);
  ~QueuedRequest() override;

  WebRequestEvent& OnRequestStarted() override { return _onRequestStarted; }
  WebRequestEvent& OnError() override { return _onError; }
  WebRequestEvent& OnSuccess() override { return _onSuccess; }
  std::string Url() const override;
  void SetUrl(std::string url) override;
  WebMethod Method() const override;
  void SetMethod(WebMethod method) override;
  WebHeaders& Headers() override;
  float Age() const override;
  TimeSpan AgeTimeSpan() const override;
  float Timeout() const override;
  void SetTimeout(float seconds) override;
  TimeSpan TimeoutTimeSpan() const override;
  void SetTimeoutTimeSpan(TimeSpan timeout) override;
  float ProgressTimeout() const override;
  void SetProgressTimeout(float seconds) override;
  TimeSpan ProgressTimeoutTimeSpan() const override;
  void SetProgressTimeoutTimeSpan(TimeSpan timeout) override;
  std::optional<std::vector<std::uint8_t>> Bytes() const override;
  void SetBytes(std::optional<std::vector<std::uint8_t>> bytes) override;
  std::optional<std::string> Text() const override;
  void SetText(const std::string& text) override;
  bool HoldCompletion() const override;
  void SetHoldCompletion(bool hold) override;
  Engine::Tasks::Task<WebResult> Send() override;
  bool HasSent() const override;
  float Progress() const override;
  float UploadProgress() const override;
  std::string ToString() const override;

  const std::shared_ptr<WebRequestBase>& WrappedRequest() const { return _wrappedRequest; }
  void DoActualSend();
  void Fail(const std::string& message);
  void Dispose() override { Dispose(true); }
  bool IsDisposed() const { return _disposed; }

 protected:
  virtual void Dispose(bool disposing);

 private:
  friend class QueuedWebClient;
  WebResult WrapResult(const WebResult& result);
  Engine::Tasks::TaskCompletionSource<WebResult> TakeSource();
  QueuedWebClient* Client() const;

  std::weak_ptr<QueuedWebClient*> _webClient;
  // Held only while the send is pending: its result names this request, so keeping it afterwards
  // would keep the request alive for ever.
  std::optional<Engine::Tasks::TaskCompletionSource<WebResult>> _sendTaskSrc;
  std::optional<std::string> _failMessage;
  bool _failed = false;
  bool _disposed = false;
  bool _completed = false;
  std::shared_ptr<WebRequestBase> _wrappedRequest;
  WebRequestEvent _onRequestStarted;
  WebRequestEvent _onError;
  WebRequestEvent _onSuccess;
  WebRequestEvent::Token _startedToken = 0;
  WebRequestEvent::Token _successToken = 0;
  WebRequestEvent::Token _errorToken = 0;
  WebHeaders _noHeaders;
};

}  // namespace Qavix::Core::Net
