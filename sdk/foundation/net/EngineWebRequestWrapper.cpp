#include "sdk/foundation/net/EngineWebRequestWrapper.h"

#include "sdk/foundation/net/EngineWebRequestHost.h"
#include "sdk/foundation/net/EngineWebRequestProxy.h"

namespace Qavix::Core::Net::EngineWebRequestImplementation {

EngineWebRequestWrapper::EngineWebRequestWrapper(std::string url, WebMethod method, const WebHeaders& headers,
                                                 const std::optional<std::vector<std::uint8_t>>& bytesToUpload,
                                                 const EngineWebRequestProxyFactory& factory) {
  _lastProgressChangeTime = EngineWebRequestHost::RealtimeNow();
  _engineWebRequests = factory ? factory() : EngineWebRequestProxy::CreateProxy();
  if (!_engineWebRequests) _engineWebRequests = EngineWebRequestProxy::CreateProxy();
  _url = std::move(url);
  _engineWebRequests->InitializeEngineWebRequestProxy(_url, HttpMethodName(method));
  if (bytesToUpload && !bytesToUpload->empty()) _engineWebRequests->SetUploadHandler(*bytesToUpload);
  _engineWebRequests->SetBufferingDownloadHandler();
  for (const auto& [name, value] : headers) _engineWebRequests->SetRequestHeader(name, value);
}

EngineWebRequestWrapper::~EngineWebRequestWrapper() {
  Dispose(true);
}

std::int32_t EngineWebRequestWrapper::RequestTimeout() const {
  return _disposed ? 0 : _engineWebRequests->Timeout();
}

void EngineWebRequestWrapper::SetRequestTimeout(std::int32_t seconds) {
  if (!_disposed) _engineWebRequests->SetTimeout(seconds);
}

Engine::Tasks::Task<bool> EngineWebRequestWrapper::Run() {
  if (_disposed) return Engine::Tasks::Task<bool>::FromResult(false);
  _taskSource.emplace();
  auto source = *_taskSource;
  auto self = shared_from_this();
  const Engine::Tasks::Task<> routineTask = EngineWebRequestHost::RunFrameRoutine(RequestRoutine(self));
  // A fault or cancellation of the routine is handed on; otherwise the exchange's state decides.
  routineTask.ContinueWith([self, source](const Engine::Tasks::Task<>& t) mutable {
    if (t.IsFaulted()) {
      source.TrySetException(t.FirstException());
    } else if (t.IsCanceled()) {
      source.TrySetCanceled();
    } else {
      source.TrySetResult(!self->_disposed && self->_engineWebRequests->IsDone() && !self->_holdCompletion);
    }
  });
  return source.Task();
}

Engine::Routine EngineWebRequestWrapper::RequestRoutine(std::shared_ptr<EngineWebRequestWrapper> self) {
  if (self->_disposed) co_return;
  self->_engineWebRequests->Send();
  for (;;) {
    co_yield Engine::EndOfFrame{};
    if (self->_disposed) co_return;
    // An answer faked by a test ends the attempt as a finished exchange.
    if (self->_faked) co_return;
    const float progress = self->GetProgress();
    if (progress != self->_lastProgress) {
      self->_lastProgress = progress;
      self->_lastProgressChangeTime = EngineWebRequestHost::RealtimeNow();
    }
    if (self->_engineWebRequests->IsTimedOut()) co_return;
    if (self->IsWebRequestProgressTimedOut()) co_return;
    if (self->_engineWebRequests->IsDone() && !self->_holdCompletion) co_return;
  }
}

bool EngineWebRequestWrapper::IsWebRequestTimedOut() const {
  return !_disposed && _engineWebRequests->IsTimedOut();
}

bool EngineWebRequestWrapper::IsWebRequestProgressTimedOut() const {
  return _progressTimeout != 0 && EngineWebRequestHost::RealtimeNow() - _lastProgressChangeTime > _progressTimeout;
}

float EngineWebRequestWrapper::GetProgress() const {
  if (FakeProgress) return *FakeProgress;
  if (_disposed) return 0;
  return _engineWebRequests->DownloadProgress() + _engineWebRequests->UploadProgress();
}

float EngineWebRequestWrapper::DownloadProgress() const {
  return _disposed ? 0.0f : _engineWebRequests->DownloadProgress();
}

float EngineWebRequestWrapper::UploadProgress() const {
  return _disposed ? 0.0f : _engineWebRequests->UploadProgress();
}

std::optional<std::string> EngineWebRequestWrapper::Error() const {
  if (_disposed) return std::nullopt;
  if (_faked) return _fakeError;
  return _engineWebRequests->Error();
}

std::optional<WebHeaders> EngineWebRequestWrapper::ResponseHeaders() const {
  if (_disposed) return std::nullopt;
  if (_faked) return _fakeResponseHeaders;
  return _engineWebRequests->GetResponseHeaders();
}

std::optional<std::string> EngineWebRequestWrapper::DownloadedText() const {
  if (_disposed) return std::nullopt;
  if (_faked) return _fakeText;
  return _engineWebRequests->DownloadedText();
}

std::optional<std::vector<std::uint8_t>> EngineWebRequestWrapper::DownloadedBytes() const {
  if (_disposed) return std::nullopt;
  if (_faked) {
    if (!_fakeText) return std::nullopt;
    return std::vector<std::uint8_t>(_fakeText->begin(), _fakeText->end());
  }
  return _engineWebRequests->DownloadedData();
}

std::int32_t EngineWebRequestWrapper::ResponseCode() const {
  return _disposed ? 0 : static_cast<std::int32_t>(_engineWebRequests->ResponseCode());
}

void EngineWebRequestWrapper::FakeResponse(std::optional<std::string> error, std::optional<WebHeaders> responseHeaders,
                                           std::optional<std::string> text) {
  if (_disposed) return;
  _fakeError = std::move(error);
  _fakeResponseHeaders = std::move(responseHeaders);
  _fakeText = std::move(text);
  _faked = true;
  if (_taskSource) _taskSource->TrySetResult(true);
}

void EngineWebRequestWrapper::Dispose() {
  Dispose(true);
}

void EngineWebRequestWrapper::Dispose(bool disposing) {
  if (_disposed) return;
  _disposed = true;
  if (disposing && _engineWebRequests) _engineWebRequests->Dispose();
}

}  // namespace Qavix::Core::Net::EngineWebRequestImplementation
