/*
 * Limits how many web requests run at once and holds the others in a queue, also while the network
 * is offline. Wrap puts each request of the inner client into a QueuedRequest, whose Send queues
 * it through ScheduleRequest. PumpQueue takes items from the front while there is a free slot and
 * the monitor is online, and DoActualSend passes them to the inner request. When that finishes,
 * the outer task is completed and CompleteRequest frees the slot and pumps again. If the network
 * stays away too long, PurgeRequests fails whatever is queued.
 */
#include "sdk/foundation/net/QueuedWebClient.h"

#include <cstdio>

#include "sdk/foundation/results/MultiPreconditions.h"
#include "sdk/foundation/results/Preconditions.h"
#include "sdk/foundation/tasks/TaskUtil.h"

namespace Qavix::Core::Net {

namespace {

// The standard text of a time span: [d.]hh:mm:ss[.fffffff].
std::string TimeSpanText(NetSettings::TimeSpan span) {
  // The count is in milliseconds: 90,061,500 becomes "1.01:01:01.5000000".
  long long ms = span.count();
  std::string sign;
  if (ms < 0) {
    sign = "-";
    ms = -ms;
  }
  const long long days = ms / 86'400'000;
  const long long hours = ms / 3'600'000 % 24;
  const long long minutes = ms / 60'000 % 60;
  const long long seconds = ms / 1000 % 60;
  const long long fraction = ms % 1000;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", hours, minutes, seconds);
  std::string text = sign + (days ? std::to_string(days) + "." : std::string()) + buffer;
  if (fraction) {
    // Three digits of milliseconds and four zeros make up the seven digits of the fraction.
    std::snprintf(buffer, sizeof buffer, ".%03lld0000", fraction);
    text += buffer;
  }
  return text;
}

// The failure carries no response and is marked retryable, since the request was not refused by a
// server.
WebResult UnknownFailure(std::shared_ptr<WebRequestBase> request, const std::string& message) {
  return WebResult(std::move(request), nullptr, true, WebError::UnknownError, message, nullptr, nullptr);
}

}  // namespace

// --- QueuedWebClient ---------------------------------------------------------------------------

QueuedWebClient::QueuedWebClient(std::shared_ptr<WebClientBase> wrappedClient, std::shared_ptr<NetStatusBase> netStatus,
                                 std::shared_ptr<NetSettings> settings,
                                 Threading::ThreadDispatcherBase* threadDispatcher)
    : _alive(std::make_shared<QueuedWebClient*>(this)) {
  // The members are set all together or not at all. After a failed check CreateRequest returns
  // null and PumpQueue returns at once.
  MultiPreconditions checks;
  checks.NotNull(netStatus, "netStatus");
  checks.NotNull(settings, "settings");
  checks.NotNull(wrappedClient, "wrappedClient");
  if (!checks.IsSuccessful()) return;
  _netStatus = std::move(netStatus);
  _settings = std::move(settings);
  _wrappedClient = std::move(wrappedClient);
  _threadDispatcher = threadDispatcher;
}

// Dispose runs while the cell still points here, so requests failed by the purge can reach the
// client. Requests finishing after that find null and dispose themselves.
QueuedWebClient::~QueuedWebClient() {
  Dispose(true);
  *_alive = nullptr;
}

RewriteHookAction QueuedWebClient::RewriteHook() const {
  return _wrappedClient ? _wrappedClient->RewriteHook() : RewriteHookAction();
}

void QueuedWebClient::SetRewriteHook(RewriteHookAction hook) {
  if (_wrappedClient) _wrappedClient->SetRewriteHook(std::move(hook));
}

bool QueuedWebClient::IsClearAndOnline() const {
  return _settings && _netStatus && _activeRequests < _settings->MaxConcurrentRequests() && _netStatus->IsOnline();
}

std::shared_ptr<WebRequestBase> QueuedWebClient::CreateRequest(const std::optional<std::string>& url,
                                                               const std::optional<WebParameters>& parameters) {
  // Null is returned once the client is disposed or if it was built without an inner client, so
  // callers must test the result.
  if (!Preconditions::False(_disposed, "disposed") || !_wrappedClient) return nullptr;
  return Wrap(_wrappedClient->CreateRequest(url, parameters));
}

std::shared_ptr<WebRequestBase> QueuedWebClient::CreateRequest(WebMethod method, const std::optional<std::string>& url,
                                                               std::optional<std::vector<std::uint8_t>> payload) {
  if (!Preconditions::False(_disposed, "disposed") || !_wrappedClient) return nullptr;
  return Wrap(_wrappedClient->CreateRequest(method, url, std::move(payload)));
}

// Relays the events of the queued request, not those of the inner one, so this client's listeners
// see the wrapper as the request.
std::shared_ptr<WebRequestBase> QueuedWebClient::Wrap(std::shared_ptr<WebRequestBase> inner) {
  if (!inner) return nullptr;
  inner->SetHoldCompletion(_holdCompletion);
  auto request = std::make_shared<QueuedRequest>(this, std::move(inner));
  std::weak_ptr<QueuedWebClient*> alive = _alive;
  // The member pointer names which of the client's events to raise, so one lambda serves all
  // three. The client is looked up through the cell at that moment, because a request can outlive
  // it.
  auto forward = [alive, sender = this](WebRequestEvent& source, WebRequestEvent QueuedWebClient::*target) {
    auto token = std::make_shared<WebRequestEvent::Token>(0);
    WebRequestEvent* sourceEvent = &source;
    *token =
        source.Subscribe([alive, sender, token, sourceEvent, target](const void*, const WebRequestEventArgs& args) {
          // Each relay works once: it removes itself before raising, so a repeated event of the
          // same request is not passed on.
          sourceEvent->Unsubscribe(*token);
          auto client = alive.lock();
          if (!client || !*client) return;
          auto& event = (*client)->*target;
          if (event.HasSubscribers()) event.Raise(sender, args);
        });
  };
  forward(request->OnError(), &QueuedWebClient::_onError);
  forward(request->OnSuccess(), &QueuedWebClient::_onSuccess);
  forward(request->OnRequestStarted(), &QueuedWebClient::_onRequestStarted);
  return request;
}

// The function is kept instead of a request. It is called with false when its turn comes and with
// true when the queue is purged.
void QueuedWebClient::QueueDelayedRequest(DelayedWebRequest requestFunc) {
  if (_disposed || !requestFunc) return;
  RequestQueueItem item;
  item.requestFunc = std::move(requestFunc);
  item.delayedRequest = true;
  ScheduleRequest(std::move(item));
}

// Returns whether the item was accepted. It is queued before the pump runs, so with a free slot
// and the network online it is sent before this method returns.
bool QueuedWebClient::ScheduleRequest(RequestQueueItem item) {
  if (static_cast<int>(_requestQueue.size()) < MaxRequestQueueSize) {
    _requestQueue.push_back(std::move(item));
    PumpQueue();
    return true;
  }
  PumpQueue();
  return false;
}

void QueuedWebClient::CompleteRequest(QueuedRequest& request) {
  // Matches the increment in PumpQueue and comes before the pump, so that the freed slot can be
  // used at once.
  --_activeRequests;
  // The inner request raises its success or error event only after its task has completed; the
  // request is disposed once that event has been forwarded (or when it goes), so the outcome still
  // reaches this client's listeners.
  request._completed = true;
  PumpQueue();
}

void QueuedWebClient::PumpQueue() {
  // A function or send started by the loop may call back into this method. The nested call
  // returns, and the outer loop picks up the change because it tests its conditions afresh on each
  // pass.
  if (_pumpingQueue || !_netStatus || !_settings) return;
  if (_netStatus->IsOnline()) {
    _pumpingQueue = true;
    while (IsClearAndOnline() && !_requestQueue.empty()) {
      // Moved out and removed before it runs, since running it may add to the queue.
      RequestQueueItem item = std::move(_requestQueue.front());
      _requestQueue.pop_front();
      // A delayed item runs its function here and gives null, so it takes no slot itself.
      if (auto request = item.GetRequestOrRun()) {
        // Counted before sending, because a send that finishes at once would already lower the
        // count.
        ++_activeRequests;
        request->DoActualSend();
      }
    }
    _pumpingQueue = false;
    return;
  }
  // One wait covers the whole queue; items added meanwhile share its time limit instead of
  // starting their own.
  if (_waitingForInternet) return;
  const auto wait = _settings->WebQueueWaitForInternetTimeoutTimeSpan();
  // A zero wait means not waiting at all, so everything queued fails now.
  if (wait.count() == 0) {
    PurgeRequests("No Internet connection, failing immediately.");
    return;
  }
  _waitingForInternet = true;
  std::weak_ptr<QueuedWebClient*> alive = _alive;
  Tasks::QTaskExtensions::CallbackWithTimeout(
      _netStatus->WaitUntilOnline(),
      [alive, wait](const Engine::Tasks::Task<bool>&, bool) {
        auto client = alive.lock();
        if (!client || !*client) return;
        QueuedWebClient* self = *client;
        // Cleared before the queue is handled, so that a request queued by a callback can start a
        // new wait.
        self->_waitingForInternet = false;
        // The monitor's present state decides, not the time-out flag: the network may have come
        // and gone again before this callback ran.
        if (self->_netStatus->IsOnline()) {
          self->PumpQueue();
        } else {
          // With a wait of 30 s the message ends in "after 00:00:30".
          self->PurgeRequests("No Internet connection after " + TimeSpanText(wait));
        }
      },
      std::chrono::duration_cast<std::chrono::nanoseconds>(wait), _threadDispatcher);
}

void QueuedWebClient::PurgeRequests(const std::string& message) {
  while (!_requestQueue.empty()) {
    // Taken off the queue before it fails, so a callback that leads back into the queue does not
    // meet the same item again.
    RequestQueueItem item = std::move(_requestQueue.front());
    _requestQueue.pop_front();
    item.FailRequest("Purging all web requests: " + message);
  }
}

// Only queued items are failed; requests already sent are left to finish. The flag is set first,
// so callbacks run by the purge cannot create new requests on this client.
void QueuedWebClient::Dispose(bool disposing) {
  if (_disposed) return;
  _disposed = true;
  if (disposing) PurgeRequests("The QueuedWebClient is being disposed.");
}

std::shared_ptr<QueuedWebClient::QueuedRequest> QueuedWebClient::RequestQueueItem::GetRequestOrRun() {
  if (!delayedRequest) return request;
  if (requestFunc) requestFunc(false);
  return nullptr;
}

// Fail must come before Dispose, because a disposed request ignores Fail and its waiting task
// would not be completed.
void QueuedWebClient::RequestQueueItem::FailRequest(const std::string& message) {
  if (delayedRequest) {
    if (requestFunc) requestFunc(true);
  } else if (request) {
    request->Fail(message);
  }
  if (request) {
    request->Dispose();
    request.reset();
  }
}

// --- QueuedRequest -----------------------------------------------------------------------------

QueuedWebClient::QueuedRequest::QueuedRequest(QueuedWebClient* webClient, std::shared_ptr<WebRequestBase> request) {
  MultiPreconditions checks;
  checks.NotNull(request, "request");
  checks.NotNull(webClient, "webClient");
  if (!checks.IsSuccessful()) return;
  // The request keeps the client's cell, not the client, so holding a request does not keep the
  // client alive.
  _webClient = webClient->_alive;
  _wrappedRequest = std::move(request);
  _sendTaskSrc.emplace();
  // Repeats an event of the inner request on the matching event of this one, with the result
  // rebuilt to name this request. The handlers hold a bare this, which is why Dispose must
  // unsubscribe them.
  auto forward = [this](WebRequestEvent& inner, WebRequestEvent& own) {
    return inner.Subscribe([this, &own](const void*, const WebRequestEventArgs& args) {
      // Keeps the request alive while handlers run, even if one of them drops the last outside
      // reference.
      auto self = std::static_pointer_cast<QueuedRequest>(shared_from_this());
      if (own.HasSubscribers()) {
        if (args.Result) {
          own.Raise(this, WebRequestEventArgs(WrapResult(*args.Result), self));
        } else {
          WebRequestEventArgs started;
          started.Request = self;
          own.Raise(this, started);
        }
      }
      // A started event has no result and so cannot dispose the request. A result event does so
      // only after CompleteRequest has marked it, and listeners have been served by then.
      if (args.Result && _completed) Dispose();
    });
  };
  _startedToken = forward(_wrappedRequest->OnRequestStarted(), _onRequestStarted);
  _successToken = forward(_wrappedRequest->OnSuccess(), _onSuccess);
  _errorToken = forward(_wrappedRequest->OnError(), _onError);
}

QueuedWebClient::QueuedRequest::~QueuedRequest() {
  Dispose(true);
}

// Gives null once the client is destroyed, so callers must test it each time.
QueuedWebClient* QueuedWebClient::QueuedRequest::Client() const {
  auto client = _webClient.lock();
  return client ? *client : nullptr;
}

// Copies the outcome but puts this request in place of the inner one, so callers do not get hold
// of the wrapped request.
WebResult QueuedWebClient::QueuedRequest::WrapResult(const WebResult& result) {
  auto self = shared_from_this();
  if (result.PeekSuccessful()) return WebResult(self, result.Response());
  const auto& info = result.ErrorInfo();
  return WebResult(self, result.Response(), result.IsRetryable(), result.PeekError(),
                   info ? std::optional<std::string>(info->Message()) : std::nullopt,
                   info ? info->InnerError() : nullptr, info ? info->Exception() : nullptr);
}

// Clears the stored source as it hands it out, so that a later Send begins with a new task. If
// none is stored a new one is made, and the caller can complete it without a test.
Engine::Tasks::TaskCompletionSource<WebResult> QueuedWebClient::QueuedRequest::TakeSource() {
  if (!_sendTaskSrc) _sendTaskSrc.emplace();
  auto source = *_sendTaskSrc;
  _sendTaskSrc.reset();
  return source;
}

// Problems of the queue itself come back as failed results, not as exceptions.
Engine::Tasks::Task<WebResult> QueuedWebClient::QueuedRequest::Send() {
  auto self = std::static_pointer_cast<QueuedRequest>(shared_from_this());
  if (_disposed) return Engine::Tasks::Task<WebResult>::FromResult(UnknownFailure(self, "QueuedRequest is disposed"));
  if (_failed) return Engine::Tasks::Task<WebResult>::FromResult(UnknownFailure(self, _failMessage.value_or("")));
  if (!_sendTaskSrc) _sendTaskSrc.emplace();
  // Fetched before scheduling, because ScheduleRequest may send and finish the request at once,
  // and TakeSource would then have emptied _sendTaskSrc.
  auto task = _sendTaskSrc->Task();
  QueuedWebClient* client = Client();
  RequestQueueItem item;
  item.request = self;
  if (!client || !client->ScheduleRequest(std::move(item))) {
    // Nothing will complete this source, so it is dropped and a later Send can start afresh.
    _sendTaskSrc.reset();
    return Engine::Tasks::Task<WebResult>::FromResult(UnknownFailure(self, "QueuedRequest is overflown"));
  }
  return task;
}

void QueuedWebClient::QueuedRequest::DoActualSend() {
  if (_disposed) return;
  auto self = std::static_pointer_cast<QueuedRequest>(shared_from_this());
  if (_failed) {
    if (QueuedWebClient* client = Client()) {
      // PumpQueue had already counted this request, so its slot is given back before the next one
      // is tried.
      --client->_activeRequests;
      Dispose();
      client->PumpQueue();
    } else {
      Dispose();
    }
    return;
  }
  // The task is held without its result type, so one continuation can handle fault, cancellation
  // and success alike.
  Engine::Tasks::Task<> sent = _wrappedRequest->Send();
  // The captured pointer keeps the request alive until the inner send has finished, even if the
  // caller let go of it.
  sent.ContinueWith([self](const Engine::Tasks::Task<>& finished) {
    auto source = self->TakeSource();
    if (finished.IsFaulted()) {
      source.TrySetException(finished.FirstException());
    } else if (finished.IsCanceled()) {
      source.TrySetCanceled();
    } else {
      // The cast is valid because Send returned a task of WebResult; it gets back the value that
      // the untyped task hides.
      auto typed = std::static_pointer_cast<Engine::Tasks::TaskState<WebResult>>(finished.State());
      source.TrySetResult(self->WrapResult(typed->Value()));
    }
    // The outer task is completed before the slot is freed. With the client gone nobody will mark
    // the request completed, so it disposes itself.
    if (QueuedWebClient* client = self->Client()) {
      client->CompleteRequest(*self);
    } else {
      self->Dispose();
    }
  });
}

// Has no effect once the inner request has been sent, since its real outcome will arrive on its
// own.
void QueuedWebClient::QueuedRequest::Fail(const std::string& message) {
  if (_disposed || !_wrappedRequest || _wrappedRequest->HasSent()) return;
  // Both fields are set before the task completes, so a continuation that calls Send again gets
  // the same message straight away.
  _failed = true;
  _failMessage = message;
  TakeSource().TrySetResult(UnknownFailure(shared_from_this(), message));
}

// The handlers are removed before the inner request is disposed, so nothing raised by that
// disposal reaches this object. The destructor calls this too, and the flag makes a second call
// harmless.
void QueuedWebClient::QueuedRequest::Dispose(bool disposing) {
  if (_disposed) return;
  _disposed = true;
  if (disposing && _wrappedRequest) {
    _wrappedRequest->OnRequestStarted().Unsubscribe(_startedToken);
    _wrappedRequest->OnSuccess().Unsubscribe(_successToken);
    _wrappedRequest->OnError().Unsubscribe(_errorToken);
    _wrappedRequest->Dispose();
  }
}

// This and the following accessors pass through to the inner request. If the constructor's checks
// failed there is none: getters then give empty or zero values and setters do nothing.
std::string QueuedWebClient::QueuedRequest::Url() const {
  return _wrappedRequest ? _wrappedRequest->Url() : std::string();
}
void QueuedWebClient::QueuedRequest::SetUrl(std::string url) {
  if (_wrappedRequest) _wrappedRequest->SetUrl(std::move(url));
}
WebMethod QueuedWebClient::QueuedRequest::Method() const {
  return _wrappedRequest ? _wrappedRequest->Method() : WebMethod::Get;
}
void QueuedWebClient::QueuedRequest::SetMethod(WebMethod method) {
  if (_wrappedRequest) _wrappedRequest->SetMethod(method);
}
// A reference must refer to something, so without an inner request the member _noHeaders stands
// in; headers written there are not sent.
WebHeaders& QueuedWebClient::QueuedRequest::Headers() {
  return _wrappedRequest ? _wrappedRequest->Headers() : _noHeaders;
}
float QueuedWebClient::QueuedRequest::Age() const {
  return _wrappedRequest ? _wrappedRequest->Age() : 0.0f;
}
IWebRequest::TimeSpan QueuedWebClient::QueuedRequest::AgeTimeSpan() const {
  return _wrappedRequest ? _wrappedRequest->AgeTimeSpan() : TimeSpan(0);
}
float QueuedWebClient::QueuedRequest::Timeout() const {
  return _wrappedRequest ? _wrappedRequest->Timeout() : 0.0f;
}
void QueuedWebClient::QueuedRequest::SetTimeout(float seconds) {
  if (_wrappedRequest) _wrappedRequest->SetTimeout(seconds);
}
IWebRequest::TimeSpan QueuedWebClient::QueuedRequest::TimeoutTimeSpan() const {
  return _wrappedRequest ? _wrappedRequest->TimeoutTimeSpan() : TimeSpan(0);
}
void QueuedWebClient::QueuedRequest::SetTimeoutTimeSpan(TimeSpan timeout) {
  if (_wrappedRequest) _wrappedRequest->SetTimeoutTimeSpan(timeout);
}
float QueuedWebClient::QueuedRequest::ProgressTimeout() const {
  return _wrappedRequest ? _wrappedRequest->ProgressTimeout() : 0.0f;
}
void QueuedWebClient::QueuedRequest::SetProgressTimeout(float seconds) {
  if (_wrappedRequest) _wrappedRequest->SetProgressTimeout(seconds);
}
IWebRequest::TimeSpan QueuedWebClient::QueuedRequest::ProgressTimeoutTimeSpan() const {
  return _wrappedRequest ? _wrappedRequest->ProgressTimeoutTimeSpan() : TimeSpan(0);
}
void QueuedWebClient::QueuedRequest::SetProgressTimeoutTimeSpan(TimeSpan timeout) {
  if (_wrappedRequest) _wrappedRequest->SetProgressTimeoutTimeSpan(timeout);
}
std::optional<std::vector<std::uint8_t>> QueuedWebClient::QueuedRequest::Bytes() const {
  return _wrappedRequest ? _wrappedRequest->Bytes() : std::nullopt;
}
void QueuedWebClient::QueuedRequest::SetBytes(std::optional<std::vector<std::uint8_t>> bytes) {
  if (_wrappedRequest) _wrappedRequest->SetBytes(std::move(bytes));
}
std::optional<std::string> QueuedWebClient::QueuedRequest::Text() const {
  return _wrappedRequest ? _wrappedRequest->Text() : std::nullopt;
}
void QueuedWebClient::QueuedRequest::SetText(const std::string& text) {
  if (_wrappedRequest) _wrappedRequest->SetText(text);
}
bool QueuedWebClient::QueuedRequest::HoldCompletion() const {
  return _wrappedRequest && _wrappedRequest->HoldCompletion();
}
void QueuedWebClient::QueuedRequest::SetHoldCompletion(bool hold) {
  if (_wrappedRequest) _wrappedRequest->SetHoldCompletion(hold);
}
// Reports on the inner request, so it stays false while this one is only queued. Fail relies on
// that.
bool QueuedWebClient::QueuedRequest::HasSent() const {
  return _wrappedRequest && _wrappedRequest->HasSent();
}
float QueuedWebClient::QueuedRequest::Progress() const {
  return _wrappedRequest ? _wrappedRequest->Progress() : 0.0f;
}
float QueuedWebClient::QueuedRequest::UploadProgress() const {
  return _wrappedRequest ? _wrappedRequest->UploadProgress() : 0.0f;
}
std::string QueuedWebClient::QueuedRequest::ToString() const {
  return _wrappedRequest ? _wrappedRequest->ToString() : std::string();
}

}  // namespace Qavix::Core::Net
