#include "sdk/services/common/ServiceClientCommon.h"

#include "sdk/foundation/results/Preconditions.h"
#include "sdk/foundation/util/SystemExceptions.h"
#include "sdk/services/common/TaskForwarding.h"

namespace Qavix::Qdk::Services::Common {

using Qavix::Core::Preconditions;

namespace {

constexpr const char* kDisposedOrNoUri = "Service Client is disposed or uri is null";
constexpr const char* kDisposed = "Service Client is disposed";

StringTask Refused(const char* message) {
  return StringTask::FromResult(
      StringResult(TransportError::PreconditionFailed, nullptr, nullptr, message, nullptr, false));
}

JsonTask RefusedJson(const char* message) {
  return JsonTask::FromResult(
      JsonResult(TransportError::PreconditionFailed, nullptr, nullptr, message, nullptr, false));
}

}  // namespace

ServiceClientCommon::ServiceClientCommon()
    : _waitForReadySrc(std::make_shared<Engine::Tasks::TaskCompletionSource<bool>>()) {}

ServiceClientCommon::~ServiceClientCommon() {
  *_alive = false;
}

void ServiceClientCommon::SetSession(SessionPtr session) {
  if (!Preconditions::False(_disposed, "disposed")) return;
  _session = std::move(session);
  if (!_session) return;
  _sessionIsSet.Raise();
  if (_waitForReadySrc && !_waitForReadySrc->Task().IsCompleted() && HasUserAuth())
    _waitForReadySrc->TrySetResult(true);
  AnnounceReadiness();
  // Added on every installation, also of the same session, and never removed: a token set on any
  // session this client ever held announces readiness again.
  std::weak_ptr<std::atomic<bool>> alive = _alive;
  _session->TokenSet.Subscribe([this, alive](const ServiceSession&) {
    auto flag = alive.lock();
    if (flag && *flag && !_disposed) AnnounceReadiness();
  });
}

void ServiceClientCommon::AnnounceReadiness() {
  if (_disposed) return;
  const bool ready = HasUserAuth();
  if (ready && _ready.HasSubscribers()) _ready.Raise();
  if (!_waitForReadySrc) return;
  if (!_waitForReadySrc->Task().IsCompleted()) {
    if (ready) _waitForReadySrc->TrySetResult(true);
  } else if (!ready) {
    _waitForReadySrc = std::make_shared<Engine::Tasks::TaskCompletionSource<bool>>();
  }
}

bool ServiceClientCommon::HasUserAuth() const {
  if (_disposed) return false;
  return _session && _session->HasToken() && !HasInternalAuth();
}

bool ServiceClientCommon::HasInternalAuth() const {
  return !_disposed && _isInternalAuth;
}

SessionPtr ServiceClientCommon::Session() const {
  if (!Preconditions::False(_disposed, "disposed")) return nullptr;
  return _session;
}

void ServiceClientCommon::SetInternalAuth(const OptionalText& appSecret) {
  if (!Preconditions::False(_disposed, "disposed")) return;
  _isInternalAuth = true;
  _appSecret = appSecret;
}

void ServiceClientCommon::SetAdditionnalHeaders(std::optional<OrderedHeaders> headers) {
  if (!Preconditions::False(_disposed, "disposed")) return;
  _additionalHeaders = std::move(headers);
}

void ServiceClientCommon::SetQxAppLoadId(std::optional<std::int64_t> qxAppLoadId) {
  if (!Preconditions::False(_disposed, "disposed")) return;
  _qxAppLoadId = qxAppLoadId;
}

Engine::Tasks::Task<> ServiceClientCommon::WaitForReady() {
  // A disposed client will never be ready; a canceled task says so to anyone who waits or chains.
  if (!Preconditions::False(_disposed, "disposed") || !_waitForReadySrc) return Engine::Tasks::Task<>::FromCanceled();
  return _waitForReadySrc->Task();
}

std::optional<OrderedHeaders> ServiceClientCommon::TakeAdditionalHeaders() {
  std::optional<OrderedHeaders> taken = std::move(_additionalHeaders);
  _additionalHeaders.reset();
  return taken;
}

void ServiceClientCommon::Dispose(bool disposing) {
  if (_disposed) return;
  _disposed = true;
  // A WaitForReady task still pending stays pending: nothing will make this client ready again.
  if (disposing) _waitForReadySrc.reset();
}

StringTask ServiceClientCommon::RequestString(const OptionalText& uri, WebMethod method, const OptionalText& request,
                                              const SettingsPtr& overrideSettings) {
  if (_disposed || !uri) return Refused(kDisposedOrNoUri);
  return DoRequest(uri, method, request, nullptr, overrideSettings);
}

StringTask ServiceClientCommon::RequestString(const OptionalText& uri, WebMethod method,
                                              const JsonDictionaryPtr& requestParams,
                                              const SettingsPtr& overrideSettings) {
  return RequestString(uri, method, requestParams, SessionPtr(), overrideSettings);
}

StringTask ServiceClientCommon::RequestString(const OptionalText& uri, WebMethod method,
                                              const JsonDictionaryPtr& requestParams, const SessionPtr& overrideSession,
                                              const SettingsPtr& overrideSettings) {
  if (_disposed || !uri) return Refused(kDisposedOrNoUri);
  OptionalText body;
  if (requestParams) {
    body = SerializeDictionary(requestParams);
    if (!body) {
      _additionalHeaders.reset();
      return StringTask::FromResult(
          StringResult(TransportError::CouldNotSerializeRequest, nullptr, nullptr, std::nullopt, nullptr, false));
    }
  }
  return DoRequest(uri, method, body, overrideSession, overrideSettings);
}

JsonTask ServiceClientCommon::RequestJson(const OptionalText& uri, WebMethod method,
                                          const JsonDictionaryPtr& requestParams, const SettingsPtr& overrideSettings) {
  return RequestJson(uri, method, requestParams, SessionPtr(), overrideSettings);
}

JsonTask ServiceClientCommon::RequestJson(const OptionalText& uri, WebMethod method,
                                          const JsonDictionaryPtr& requestParams, const SessionPtr& overrideSession,
                                          const SettingsPtr& overrideSettings) {
  if (_disposed || !uri) return RefusedJson(kDisposedOrNoUri);
  return ToJson(RequestString(uri, method, requestParams, overrideSession, overrideSettings));
}

JsonTask ServiceClientCommon::RequestJsonWithString(const OptionalText& uri, WebMethod method,
                                                    const OptionalText& request, const SettingsPtr& overrideSettings) {
  if (_disposed) return RefusedJson(kDisposed);
  // An absent path cannot be joined to the base address; it fails like the other guarded forms.
  if (!uri) return RefusedJson(kDisposedOrNoUri);
  return ToJson(DoRequest(uri, method, request, nullptr, overrideSettings));
}

StringTask ServiceClientCommon::SimpleRequestString(const OptionalText& uri, WebMethod method,
                                                    const JsonDictionaryPtr& requestParams,
                                                    const std::optional<OrderedHeaders>& headers,
                                                    const SettingsPtr& overrideSettings) {
  if (_disposed || !uri) return Refused(kDisposedOrNoUri);
  OptionalText body;
  if (requestParams) {
    body = SerializeDictionary(requestParams);
    if (!body) {
      return StringTask::FromResult(
          StringResult(TransportError::CouldNotSerializeRequest, nullptr, nullptr, std::nullopt, nullptr, false));
    }
  }
  return DoSimpleRequest(uri, method, body, headers, overrideSettings);
}

StringTask ServiceClientCommon::SimpleRequestString(const OptionalText& uri, WebMethod method,
                                                    const OptionalText& jsonStr,
                                                    const std::optional<OrderedHeaders>& headers,
                                                    const SettingsPtr& overrideSettings) {
  if (_disposed || !uri) return Refused(kDisposedOrNoUri);
  return DoSimpleRequest(uri, method, jsonStr, headers, overrideSettings);
}

JsonTask ServiceClientCommon::SimpleRequestJson(const OptionalText& uri, WebMethod method,
                                                const JsonDictionaryPtr& requestParams,
                                                const std::optional<OrderedHeaders>& headers,
                                                const SettingsPtr& overrideSettings) {
  if (_disposed) return RefusedJson(kDisposed);
  return ToJson(SimpleRequestString(uri, method, requestParams, headers, overrideSettings));
}

JsonTask ServiceClientCommon::ToJson(const StringTask& task) {
  return ContinueOrForward(task, [](const StringResult& result) -> JsonResult {
    if (!result.PeekSuccessful()) {
      // The same error object, so the failure reads the same in both forms.
      return JsonResult(result.ErrorInfo(), result.Request(), result.Response(), result.IsRetryable());
    }
    // A reply that is not a JSON object, or whose text holds a malformed number (the reader raises those),
    // is one failure: the reply cannot be read.
    JsonDictionaryPtr dictionary;
    std::exception_ptr malformed;
    try {
      dictionary = DeserializeDictionary(result.ResponseValue());
    } catch (const Qavix::Core::FormatException&) {
      malformed = std::current_exception();
    } catch (const Qavix::Core::OverflowException&) { malformed = std::current_exception(); }
    if (!dictionary) {
      auto error = std::make_shared<JsonResult::ErrorInfoType>(
          TransportErrorInfo(TransportError::CouldNotDeserializeResponse, result.Request(), result.Response()),
          std::nullopt, nullptr, malformed);
      return JsonResult(std::move(error), result.Request(), result.Response(), false);
    }
    return JsonResult(std::move(dictionary), result.Request(), result.Response());
  });
}

}  // namespace Qavix::Qdk::Services::Common
