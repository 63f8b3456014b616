#pragma once

// A web client for the service tests: real HTTP to the loopback services on 127.0.0.1, each send on
// a worker thread of its own that completes the request's task there (tests wait on the task). It
// keeps the headers of every request it created, in the order they were set, for header-order
// checks, and joins its workers when destroyed.

#include <httplib.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/tasks/TaskCompletionSource.h"
#include "sdk/foundation/net/BasicWebResponse.h"
#include "sdk/foundation/net/WebClientBase.h"
#include "sdk/foundation/net/WebRequestBase.h"
#include "sdk/foundation/net/WebResult.h"

namespace ServicesTest {

namespace Net = Qavix::Core::Net;

class LoopbackWebClient;

class LoopbackWebRequest final : public Net::WebRequestBase {
 public:
  LoopbackWebRequest(LoopbackWebClient* owner, Net::WebMethod method, std::string url,
                     std::optional<std::vector<std::uint8_t>> bytes)
      : _owner(owner), _method(method), _url(std::move(url)), _bytes(std::move(bytes)) {}

  Net::WebRequestEvent& OnRequestStarted() override { return _started; }
  Net::WebRequestEvent& OnError() override { return _error; }
  Net::WebRequestEvent& OnSuccess() override { return _success; }
  std::string Url() const override { return _url; }
  void SetUrl(std::string url) override { _url = std::move(url); }
  Net::WebMethod Method() const override { return _method; }
  void SetMethod(Net::WebMethod method) override { _method = method; }
  Net::WebHeaders& Headers() override { return _headers; }
  float Age() const override { return 0; }
  TimeSpan AgeTimeSpan() const override { return {}; }
  float Timeout() const override { return 60; }
  void SetTimeout(float) override {}
  TimeSpan TimeoutTimeSpan() const override { return std::chrono::seconds(60); }
  void SetTimeoutTimeSpan(TimeSpan) override {}
  float ProgressTimeout() const override { return 0; }
  void SetProgressTimeout(float) override {}
  TimeSpan ProgressTimeoutTimeSpan() const override { return {}; }
  void SetProgressTimeoutTimeSpan(TimeSpan) override {}
  std::optional<std::vector<std::uint8_t>> Bytes() const override { return _bytes; }
  void SetBytes(std::optional<std::vector<std::uint8_t>> bytes) override { _bytes = std::move(bytes); }
  std::optional<std::string> Text() const override {
    if (!_bytes) return std::nullopt;
    return std::string(_bytes->begin(), _bytes->end());
  }
  void SetText(const std::string& text) override { _bytes = std::vector<std::uint8_t>(text.begin(), text.end()); }
  bool HoldCompletion() const override { return false; }
  void SetHoldCompletion(bool) override {}
  Engine::Tasks::Task<Net::WebResult> Send() override;
  bool HasSent() const override { return _sent; }
  float Progress() const override { return 0; }
  float UploadProgress() const override { return 0; }
  std::string ToString() const override { return Net::HttpMethodName(_method) + " " + _url; }
  void Dispose() override {}

 private:
  LoopbackWebClient* _owner;
  Net::WebMethod _method;
  std::string _url;
  std::optional<std::vector<std::uint8_t>> _bytes;
  Net::WebHeaders _headers;
  bool _sent = false;
  Net::WebRequestEvent _started;
  Net::WebRequestEvent _error;
  Net::WebRequestEvent _success;
};

class LoopbackWebClient final : public Net::WebClientBase {
 public:
  ~LoopbackWebClient() override { JoinAll(); }

  Net::RewriteHookAction RewriteHook() const override { return _hook; }
  void SetRewriteHook(Net::RewriteHookAction hook) override { _hook = std::move(hook); }
  Net::WebRequestEvent& OnRequestStarted() override { return _started; }
  Net::WebRequestEvent& OnError() override { return _error; }
  Net::WebRequestEvent& OnSuccess() override { return _success; }
  bool HoldCompletion() const override { return false; }
  void SetHoldCompletion(bool) override {}
  std::shared_ptr<Net::WebRequestBase> CreateRequest(const std::optional<std::string>&,
                                                     const std::optional<Net::WebParameters>&) override {
    return nullptr;
  }
  std::shared_ptr<Net::WebRequestBase> CreateRequest(Net::WebMethod method, const std::optional<std::string>& url,
                                                     std::optional<std::vector<std::uint8_t>> payload) override {
    if (_disposed || !url) return nullptr;
    auto request = std::make_shared<LoopbackWebRequest>(this, method, *url, std::move(payload));
    std::lock_guard lock(_mutex);
    _created.push_back(request);
    return request;
  }
  void Dispose() override { _disposed = true; }

  // The requests created so far, in creation order.
  std::vector<std::shared_ptr<LoopbackWebRequest>> Created() const {
    std::lock_guard lock(_mutex);
    return _created;
  }

  void Launch(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    _workers.emplace_back(std::move(work));
  }
  void JoinAll() {
    std::vector<std::thread> workers;
    {
      std::lock_guard lock(_mutex);
      workers.swap(_workers);
    }
    for (auto& w : workers) {
      if (w.joinable()) w.join();
    }
  }

 private:
  mutable std::mutex _mutex;
  std::vector<std::shared_ptr<LoopbackWebRequest>> _created;
  std::vector<std::thread> _workers;
  Net::RewriteHookAction _hook;
  Net::WebRequestEvent _started;
  Net::WebRequestEvent _error;
  Net::WebRequestEvent _success;
  bool _disposed = false;
};

inline Engine::Tasks::Task<Net::WebResult> LoopbackWebRequest::Send() {
  Engine::Tasks::TaskCompletionSource<Net::WebResult> source;
  auto self = std::static_pointer_cast<LoopbackWebRequest>(shared_from_this());
  if (_sent) {
    source.SetResult(
        Net::WebResult(self, nullptr, false, Net::WebError::UnknownError, "Already sent.", nullptr, nullptr));
    return source.Task();
  }
  _sent = true;
  // "http://127.0.0.1:PORT/path" -> host part and path.
  const auto schemeEnd = _url.find("://");
  const auto pathStart = _url.find('/', schemeEnd == std::string::npos ? 0 : schemeEnd + 3);
  const std::string host = _url.substr(0, pathStart);
  const std::string path = pathStart == std::string::npos ? "/" : _url.substr(pathStart);
  httplib::Headers headers;
  std::string contentType;
  for (const auto& [name, value] : _headers) {
    if (name == "Content-Type") {
      contentType = value;
    } else {
      headers.emplace(name, value);
    }
  }
  const std::string body = _bytes ? std::string(_bytes->begin(), _bytes->end()) : std::string();
  const bool hasBody = _bytes.has_value();
  const Net::WebMethod method = _method;
  _owner->Launch([source, self, host, path, headers, contentType, body, hasBody, method]() mutable {
    httplib::Client client(host);
    client.set_read_timeout(30, 0);
    httplib::Result reply = [&] {
      switch (method) {
        case Net::WebMethod::Post:
          return hasBody ? client.Post(path, headers, body, contentType) : client.Post(path, headers);
        case Net::WebMethod::Put:
          return client.Put(path, headers, body, contentType);
        case Net::WebMethod::Delete:
          return client.Delete(path, headers, body, contentType);
        case Net::WebMethod::Get:
          break;
      }
      return client.Get(path, headers);
    }();
    if (!reply) {
      source.SetResult(Net::WebResult(self, nullptr, true, Net::WebError::NetworkingError,
                                      "Connection failed: " + httplib::to_string(reply.error()), nullptr, nullptr));
      return;
    }
    Net::WebHeaders received;
    for (const auto& [name, value] : reply->headers) received.Set(name, value);
    auto response = std::make_shared<Net::BasicWebResponse>(reply->status, reply->body, std::nullopt, received);
    if (reply->status >= 400) {
      source.SetResult(Net::WebResult(self, response, false, Net::WebError::Status,
                                      "HTTP/1.1 " + std::to_string(reply->status), nullptr, nullptr));
    } else {
      source.SetResult(Net::WebResult(self, response));
    }
  });
  return source.Task();
}

}  // namespace ServicesTest
