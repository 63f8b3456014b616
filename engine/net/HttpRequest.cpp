/*
 * Gathers one exchange's settings in a transfer, hands it to the service and reads back the
 * outcome. The setters write straight into the shared transfer until Send passes it over, after
 * which they do nothing. The outcome getters all go through Current, and Abort works both before
 * and after sending.
 */
#include "engine/net/HttpRequest.h"

#include "engine/net/HttpService.h"

namespace Engine::Net {

HttpRequest::HttpRequest(std::string url, std::string method, HttpService* service)
    : _service(service ? service : &HttpService::Shared()), _transfer(std::make_shared<HttpTransfer>()) {
  _transfer->url = std::move(url);
  _transfer->method = std::move(method);
}

HttpRequest::~HttpRequest() {
  Abort();
}

void HttpRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  // After Send the network thread may be using the transfer, so its settings must no longer change
  // here.
  if (_sent) return;
  _transfer->requestHeaders.emplace_back(name, value);
}

void HttpRequest::SetUploadBytes(std::vector<std::uint8_t> bytes) {
  if (_sent) return;
  _transfer->upload = std::move(bytes);
}

void HttpRequest::SetTimeoutSeconds(int seconds) {
  if (_sent) return;
  _timeoutSeconds = seconds < 0 ? 0 : seconds;
  _transfer->timeoutSeconds = _timeoutSeconds;
}

void HttpRequest::SetOnComplete(std::function<void()> callback) {
  if (_sent) return;
  _transfer->onComplete = std::move(callback);
}

void HttpRequest::Send() {
  if (_sent || _aborted) return;
  // Set before Start, which can deliver a failure before it returns when no completion poster is
  // set.
  _sent = true;
  _service->Start(_transfer);
}

void HttpRequest::Abort() {
  if (_aborted) return;
  _aborted = true;
  if (_sent) {
    _service->Abort(_transfer);
  } else {
    // An unsent transfer never reached the service, so marking it is enough.
    _transfer->MarkAborted();
  }
}

bool HttpRequest::IsDone() const {
  return _transfer->IsDone();
}

// Keeps the published pointer once there is one, so later getters skip the lookup. The static
// empty outcome gives the reference getters something lasting to return before then.
const HttpOutcome& HttpRequest::Current() const {
  static const HttpOutcome none;
  if (!_published) _published = _transfer->Published();
  return _published ? *_published : none;
}

long HttpRequest::ResponseCode() const {
  return Current().status;
}

const std::string& HttpRequest::Error() const {
  return Current().error;
}

const HttpHeaders& HttpRequest::ResponseHeaders() const {
  return Current().headers;
}

std::string HttpRequest::DownloadedText() const {
  const auto& body = Current().body;
  // Copies the bytes as received, without converting any character set.
  return std::string(body.begin(), body.end());
}

const std::vector<std::uint8_t>& HttpRequest::DownloadedBytes() const {
  return Current().body;
}

float HttpRequest::DownloadProgress() const {
  return _transfer->DownloadProgress();
}

float HttpRequest::UploadProgress() const {
  return _transfer->UploadProgress();
}

}  // namespace Engine::Net
