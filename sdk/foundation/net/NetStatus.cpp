/*
 * Turns the outcomes of web requests into the monitor's online state, and runs the probes that
 * settle it when traffic alone cannot. The constructor subscribes to three events of the web
 * client, whose handlers call the Notify methods of the base class. ActiveCheck chains
 * GetIpAddress and TestConnect, while RecoveryCheck sends a real request and falls back to
 * ActiveCheck. Resolver and connect callbacks finish through the dispatcher when there is one, and
 * later steps reach the monitor through the shared _alive cell, which the base destructor sets to
 * null.
 */
#include "sdk/foundation/net/NetStatus.h"

#include <chrono>
#include <thread>

#include "engine/net/NameResolver.h"
#include "engine/net/TcpClient.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "sdk/foundation/net/WebRequestBase.h"
#include "sdk/foundation/results/Preconditions.h"
#include "sdk/foundation/tasks/TaskUtil.h"

namespace Qavix::Core::Net {

namespace {

// The holder owns the adapter, so the returned pointer is valid only while the holder keeps it. A
// null dispatcher gives null and leaves the holder untouched.
Threading::ThreadDispatcherAdapter* Adapt(Threading::IThreadDispatcher* dispatcher,
                                          std::unique_ptr<Threading::ThreadDispatcherAdapter>& holder) {
  if (!dispatcher) return nullptr;
  holder = std::make_unique<Threading::ThreadDispatcherAdapter>(*dispatcher);
  return holder.get();
}

// Errors that say the network was not there; every other failure proves a server was reached or
// was not about connectivity.
bool IsConnectivityError(WebError error) {
  // RecoveryCheck applies this same test to its own result, so both paths agree on what counts as
  // offline.
  return error == WebError::NoDns || error == WebError::NoInternet || error == WebError::Timeout ||
         error == WebError::ProgressTimeout || error == WebError::SslError;
}

}  // namespace

// The base gets a null dispatcher because _adapter, a member of this class, does not exist until
// the base is built. With a null web client or dispatcher the constructor stops before
// subscribing, and _webClient stays null, which Unsubscribe and RecoveryCheck both test for.
NetStatus::NetStatus(std::shared_ptr<IWebClient> webClient, Threading::IThreadDispatcher* threadDispatcher,
                     std::shared_ptr<NetSettings> settings)
    : NetStatusCommon(std::move(settings), nullptr) {
  _threadDispatcher = Adapt(threadDispatcher, _adapter);
  if (!Preconditions::NotNull(webClient, "webClient")) return;
  if (!Preconditions::NotNull(threadDispatcher, "threadDispatcher")) return;
  _webClient = std::move(webClient);
  _startedToken = _webClient->OnRequestStarted().Subscribe([this](const void*, const WebRequestEventArgs& args) {
    if (args.Request) NotifyRequestStarted(args.Request->TimeoutTimeSpan());
  });
  _successToken = _webClient->OnSuccess().Subscribe(
      [this](const void*, const WebRequestEventArgs& args) { NotifyRequestSuccess(args); });
  _errorToken = _webClient->OnError().Subscribe([this](const void*, const WebRequestEventArgs& args) {
    if (args.Result && IsConnectivityError(args.Result->PeekError())) {
      // Stored before NotifyRequestError, which starts the recovery loop that will read this URL.
      if (args.Request) _lastFailedUrl = args.Request->Url();
      NotifyRequestError();
    } else {
      NotifyRequestSuccess(args);
    }
  });
}

// The event handlers capture this, so they must be removed before the object goes. Both calls do
// nothing if Dispose has already made them.
NetStatus::~NetStatus() {
  Unsubscribe();
  CloseProbe();
}

void NetStatus::CloseProbe() {
  if (_probeClient) _probeClient->Close();
  _probeClient.reset();
}

void NetStatus::Unsubscribe() {
  if (!_webClient) return;
  _webClient->OnRequestStarted().Unsubscribe(_startedToken);
  _webClient->OnSuccess().Unsubscribe(_successToken);
  _webClient->OnError().Unsubscribe(_errorToken);
  _webClient.reset();
}

void NetStatus::Dispose(bool disposing) {
  if (_disposed) return;
  if (disposing) {
    Unsubscribe();
    CloseProbe();
  }
  NetStatusCommon::Dispose(disposing);
}

Engine::Tasks::Task<std::optional<asio::ip::address>> NetStatus::GetIpAddress(const std::string& host) {
  using Address = std::optional<asio::ip::address>;
  Engine::Tasks::TaskCompletionSource<Address> source;
  Threading::ThreadDispatcherBase* dispatcher = _threadDispatcher;
  Engine::Net::NameResolver::ResolveAsync(
      host, [source, dispatcher](std::error_code error, std::vector<asio::ip::address> addresses) mutable {
        auto finish = [source, error, addresses]() mutable {
          if (error || addresses.empty()) {
            source.TrySetResult(Address());
            return;
          }
          for (const auto& address : addresses) {
            if (address.is_v4()) {
              source.TrySetResult(address);
              return;
            }
          }
          // No IPv4 address was found. The list is not empty at this point, so front() is valid.
          source.TrySetResult(addresses.front());
        };
        if (dispatcher) {
          dispatcher->Invoke(std::move(finish));
        } else {
          finish();
        }
      });
  return source.Task();
}

Engine::Tasks::Task<bool> NetStatus::TestConnect(const std::string& host, int port) {
  Engine::Tasks::TaskCompletionSource<bool> source;
  auto client = Engine::Net::TcpClient::Create();
  // Only the latest probe is tracked, so an earlier one is closed before its pointer is replaced.
  if (_probeClient) _probeClient->Close();
  _probeClient = client;
  Threading::ThreadDispatcherBase* dispatcher = _threadDispatcher;
  // The pool thread reads the settings through its own shared pointer and does not touch the
  // monitor, which may be gone by then.
  std::shared_ptr<NetSettings> settings = _settings;
  // The race against the limit may give up on this task; closing the client then ends the connect.
  source.Task().ContinueWith([client](const Engine::Tasks::Task<>&) { client->Close(); });
  client->ConnectAsync(host, port, [source, client, dispatcher, settings](std::error_code error) mutable {
    const auto completed = std::chrono::steady_clock::now();
    if (!error && settings) {
      // Simulated latency, on this pool thread; the setting is read again while waiting.
      while (std::chrono::steady_clock::now() - completed < settings->ActiveCheckArtificialLatency())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    auto finish = [source, client, error]() mutable {
      client->Close();
      source.TrySetResult(!error);
    };
    if (dispatcher) {
      dispatcher->Invoke(std::move(finish));
    } else {
      finish();
    }
  });
  return source.Task();
}

Engine::Tasks::Task<bool> NetStatus::ActiveCheck() {
  Engine::Tasks::TaskCompletionSource<bool> source;
  if (_disposed || !_settings) {
    source.TrySetResult(false);
    return source.Task();
  }
  const std::string host = _settings->ActiveCheckUrl();
  const int port = _settings->ActiveCheckPort();
  const auto limit = std::chrono::duration_cast<std::chrono::nanoseconds>(_settings->ActiveCheckTimeoutTimeSpan());
  // The cell can outlive the monitor but holds null once the monitor is destroyed, so a user must
  // test both the lock and the pointer inside.
  std::weak_ptr<NetStatusCommon*> alive = _alive;
  // Every ending of a started check comes through here. The result is read back after SetIsOnline
  // because a handler of its events may dispose the monitor or change its state.
  auto assign = [alive, source](bool online) mutable {
    auto self = alive.lock();
    if (self && *self) {
      (*self)->SetIsOnline(online);
      source.TrySetResult((*self)->IsOnline());
    } else {
      source.TrySetResult(false);
    }
  };
  Tasks::QTaskExtensions::CallbackWithTimeout(
      GetIpAddress(host),
      [alive, assign, host, port, limit](const Engine::Tasks::Task<std::optional<asio::ip::address>>& lookup,
                                         bool timedOut) mutable {
        // The time-out is tested first, so Result() is read only from a look-up that completed.
        // The address only decides whether to go on: the connect is given the host name.
        if (timedOut || !lookup.IsCompletedSuccessfully() || !lookup.Result().has_value()) {
          assign(false);
          return;
        }
        auto self = alive.lock();
        if (!self || !*self) {
          assign(false);
          return;
        }
        auto* status = static_cast<NetStatus*>(*self);
        Tasks::QTaskExtensions::CallbackWithTimeout(
            status->TestConnect(host, port),
            [alive, assign](const Engine::Tasks::Task<bool>& connect, bool connectTimedOut) mutable {
              auto again = alive.lock();
              if (connectTimedOut && again && *again) static_cast<NetStatus*>(*again)->CloseProbe();
              // Read after the connect, so a change made while the probe was running still counts.
              const bool forced = again && *again && static_cast<NetStatus*>(*again)->ForceFailPeriodicCheck;
              assign(!connectTimedOut && connect.IsCompletedSuccessfully() && connect.Result() && !forced);
            },
            limit, status->_threadDispatcher);
      },
      limit, _threadDispatcher);
  // Nobody else may look at the probe's outcome; observe it so a fault goes unreported.
  source.Task().ContinueWith([](const Engine::Tasks::Task<>& t) { (void)t.Exception(); });
  return source.Task();
}

std::string NetStatus::OriginOf(const std::string& url) {
  const auto scheme = url.find("://");
  if (scheme == std::string::npos || scheme == 0) return std::string();
  const auto path = url.find_first_of("/?#", scheme + 3);
  return url.substr(0, path) + "/";
}

Engine::Tasks::Task<bool> NetStatus::RecoveryCheck() {
  const std::string origin = OriginOf(_lastFailedUrl);
  if (_disposed || !_webClient || origin.empty()) return ActiveCheck();
  auto request = _webClient->CreateRequest(WebMethod::Get, origin, std::nullopt);
  // The state is left alone here; the recovery loop simply schedules its next check.
  if (!request) return Engine::Tasks::Task<bool>::FromResult(false);
  if (_settings) request->SetTimeoutTimeSpan(_settings->ActiveCheckTimeoutTimeSpan());
  std::weak_ptr<NetStatusCommon*> alive = _alive;
  // The web client's events already move the state; this only reads it, and also settles a
  // client that raises no events.
  return request->Send().ContinueWith([alive, request](const Engine::Tasks::Task<WebResult>& sent) {
    auto self = alive.lock();
    if (!self || !*self) return false;
    NetStatusCommon* status = *self;
    if (sent.IsCompletedSuccessfully()) {
      const WebResult& result = sent.Result();
      // Any response counts, so a server that answers with status 500 still proves the network is
      // back.
      const bool reached = result.Response() != nullptr || !IsConnectivityError(result.PeekError());
      // Skipped when the client's own event has already set the state, which avoids raising
      // ConnectionUpdated a second time.
      if (reached && !status->IsOnline()) status->SetIsOnline(true);
    } else {
      (void)sent.Exception();
    }
    return status->IsOnline();
  });
}

}  // namespace Qavix::Core::Net
