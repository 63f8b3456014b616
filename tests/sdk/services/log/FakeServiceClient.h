/*
 * Stands in for the service client so that a test can decide when and how each JSON request is
 * answered. RequestJson appends a Request and returns its pending task; the test then inspects the
 * path and body in requests and completes the entry by its index. The JSON overloads all end in
 * the one that records, while the string overloads return cancelled tasks and leave no trace in
 * requests. Login state is a plain flag, and LogIn also raises the session notification.
 */
#pragma once

// A service client that records JSON requests and answers each with a reply the test chose, or
// leaves it pending until the test completes it.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/TaskCompletionSource.h"
#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/net/BasicWebResponse.h"
#include "sdk/services/common/ServiceClientBase.h"

namespace Qavix::Qdk::Services::Log::Testing {

class FakeServiceClient : public Common::IServiceClient {
 public:
  // Held by shared_ptr, so a Request stays at the same address when the vector grows.
  struct Request {
    std::string path;
    Common::JsonDictionaryPtr body;
    Engine::Tasks::TaskCompletionSource<Common::JsonResult> reply;
  };

  void LogIn() {
    // Set first, because handlers of the notification may check HasUserAuth during the raise.
    loggedIn = true;
    _sessionIsSet.Raise();
  }
  // Setting this directly logs the client in without raising SessionIsSet, which suits tests that
  // start with a session.
  bool loggedIn = false;
  // In order of arrival and never cleared here, so indexes keep counting across a whole test.
  std::vector<std::shared_ptr<Request>> requests;

  // Completes request i with a JSON reply body (success) or a failure with this response text.
  void Succeed(std::size_t i, const std::string& body) {
    auto value = Qavix::Core::Json::Deserialize(body);
    auto object = value.Object() ? std::make_shared<Qavix::Core::Json::JsonObject>(*value.Object()) : nullptr;
    auto response = std::make_shared<Qavix::Core::Net::BasicWebResponse>(200, body, std::nullopt, std::nullopt);
    // at() throws when fewer than i + 1 requests were made, so a missing request does not go
    // unnoticed.
    requests.at(i)->reply.TrySetResult(Common::JsonResult(object, nullptr, response));
  }
  void Fail(std::size_t i, int status, const std::string& body) {
    auto response = std::make_shared<Qavix::Core::Net::BasicWebResponse>(status, body, std::nullopt, std::nullopt);
    // The body is not parsed here; code under test that wants error details has to read them from
    // the response.
    requests.at(i)->reply.TrySetResult(Common::JsonResult(Common::TransportError::InternalError, nullptr, response,
                                                          std::string("failed"), nullptr, false));
  }

  bool HasUserAuth() const override { return loggedIn; }
  bool HasInternalAuth() const override { return false; }
  Common::SessionPtr Session() const override { return _session; }
  Common::JsonTask RequestJson(const Common::OptionalText& uri, Common::WebMethod) override {
    // The verb is not recorded in any overload, so passing Post here has no visible effect.
    return RequestJson(uri, Common::WebMethod::Post, nullptr);
  }
  Common::JsonTask RequestJson(const Common::OptionalText& uri, Common::WebMethod,
                               const Common::JsonDictionaryPtr& body) override {
    auto request = std::make_shared<Request>();
    // A missing address is recorded as an empty path.
    request->path = uri.value_or("");
    request->body = body;
    requests.push_back(request);
    return request->reply.Task();
  }
  Common::JsonTask RequestJsonWithString(const Common::OptionalText& uri, Common::WebMethod m,
                                         const Common::OptionalText&) override {
    // The string body is dropped: such a request shows up with a null body.
    return RequestJson(uri, m, nullptr);
  }
  Common::JsonTask RequestJson(const Common::OptionalText& uri, Common::WebMethod m,
                               const Common::JsonDictionaryPtr& body, const Common::SessionPtr&) override {
    // The session argument is ignored, so a test cannot see which session a request was made for.
    return RequestJson(uri, m, body);
  }
  Common::StringTask RequestString(const Common::OptionalText&, Common::WebMethod,
                                   const Common::JsonDictionaryPtr&) override {
    return Common::StringTask::FromCanceled();
  }
  Common::StringTask RequestString(const Common::OptionalText&, Common::WebMethod) override {
    return Common::StringTask::FromCanceled();
  }
  Common::StringTask RequestString(const Common::OptionalText&, Common::WebMethod,
                                   const Common::OptionalText&) override {
    return Common::StringTask::FromCanceled();
  }
  Common::StringTask RequestString(const Common::OptionalText&, Common::WebMethod, const Common::JsonDictionaryPtr&,
                                   const Common::SessionPtr&) override {
    return Common::StringTask::FromCanceled();
  }
  Engine::Tasks::Task<> WaitForReady() override { return Engine::Tasks::Task<>::CompletedTask(); }
  void SetInternalAuth() override {}
  void SetInternalAuth(const Common::OptionalText&) override {}
  void SetSession(Common::SessionPtr session) override { _session = std::move(session); }
  void SetAdditionnalHeaders(std::optional<Common::OrderedHeaders>) override {}
  void SetQxAppLoadId(std::optional<std::int64_t>) override {}
  Qavix::Core::Util::Notification<>& SessionIsSet() override { return _sessionIsSet; }
  Qavix::Core::Util::Notification<>& Ready() override { return _ready; }

 private:
  // Changed by SetSession alone; after LogIn it can still be null although HasUserAuth returns
  // true.
  Common::SessionPtr _session;
  Qavix::Core::Util::Notification<> _sessionIsSet;
  Qavix::Core::Util::Notification<> _ready;
};

}  // namespace Qavix::Qdk::Services::Log::Testing
