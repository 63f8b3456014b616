#include "sdk/foundation/net/EngineWebRequestProxy.h"

#include "sdk/foundation/net/EngineWebRequestHost.h"

namespace Qavix::Core::Net::EngineWebRequestImplementation {

std::unique_ptr<IEngineWebRequestProxy> EngineWebRequestProxy::CreateProxy() {
  return std::make_unique<EngineWebRequestProxy>();
}

void EngineWebRequestProxy::InitializeEngineWebRequestProxy(const std::string& url, const std::string& method) {
  _engineWebRequest = std::make_unique<Engine::Net::HttpRequest>(url, method);
}

void EngineWebRequestProxy::SetUploadHandler(std::vector<std::uint8_t> bytes) {
  if (!_engineWebRequest) return;
  _uploadHandler = true;
  _engineWebRequest->SetUploadBytes(std::move(bytes));
}

float EngineWebRequestProxy::UploadProgress() const {
  return _engineWebRequest ? _engineWebRequest->UploadProgress() : 0.0f;
}

float EngineWebRequestProxy::DownloadProgress() const {
  return _engineWebRequest ? _engineWebRequest->DownloadProgress() : 0.0f;
}

std::int64_t EngineWebRequestProxy::ResponseCode() const {
  return _engineWebRequest ? _engineWebRequest->ResponseCode() : 0;
}

std::optional<std::string> EngineWebRequestProxy::Error() const {
  if (!_engineWebRequest) return std::nullopt;
  std::string error = _engineWebRequest->Error();
  if (error.empty()) return std::nullopt;
  return error;
}

bool EngineWebRequestProxy::IsDone() const {
  return _engineWebRequest && _engineWebRequest->IsDone();
}

void EngineWebRequestProxy::Dispose() {
  _engineWebRequest.reset();
}

std::optional<WebHeaders> EngineWebRequestProxy::GetResponseHeaders() const {
  if (!_engineWebRequest || !_engineWebRequest->IsDone()) return std::nullopt;
  const auto& received = _engineWebRequest->ResponseHeaders();
  WebHeaders headers;
  headers.Reserve(received.size());
  for (const auto& [name, value] : received) headers[name] = value;
  return headers;
}

std::optional<std::string> EngineWebRequestProxy::DownloadedText() const {
  if (!_engineWebRequest || !_downloadHandler) return std::nullopt;
  return _engineWebRequest->DownloadedText();
}

std::optional<std::vector<std::uint8_t>> EngineWebRequestProxy::DownloadedData() const {
  if (!_engineWebRequest || !_downloadHandler) return std::nullopt;
  return _engineWebRequest->DownloadedBytes();
}

void EngineWebRequestProxy::Send() {
  if (!_engineWebRequest) return;
  _isSent = true;
  _sendTime = EngineWebRequestHost::WallClockNow();
  _engineWebRequest->Send();
}

void EngineWebRequestProxy::SetRequestHeader(const std::string& name, const std::string& value) {
  if (_engineWebRequest) _engineWebRequest->SetRequestHeader(name, value);
}

void EngineWebRequestProxy::SetTimeout(std::int32_t seconds) {
  _timeout = seconds < 0 ? 0 : seconds;
  if (_engineWebRequest) _engineWebRequest->SetTimeoutSeconds(_timeout);
}

bool EngineWebRequestProxy::IsTimedOut() const {
  return _isSent && _timeout >= 1 && EngineWebRequestHost::WallClockNow() - _sendTime > _timeout;
}

}  // namespace Qavix::Core::Net::EngineWebRequestImplementation
