/*
 * Records JSON requests in arrival order and hands back tasks that stay pending until Succeed or
 * Fail completes them by index.
 */
#include "FakeServiceClient.h"

#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/net/BasicWebResponse.h"

namespace Qavix::Qdk::Services::Log::Testing {

// The flag is set before the notification, so a handler that asks HasUserAuth while it is being
// raised already gets true.
void FakeServiceClient::LogIn() {
  loggedIn = true;
  _sessionIsSet.Raise();
}

Common::JsonTask FakeServiceClient::RequestJson(const Common::OptionalText& uri, Common::WebMethod,
                                                const Common::JsonDictionaryPtr& body) {
  // The list and the caller's task share this one reply, which is how a later Succeed or Fail
  // reaches the caller.
  auto request = std::make_shared<Request>();
  request->path = uri.value_or("");
  request->body = body;
  requests.push_back(request);
  return request->reply.Task();
}

void FakeServiceClient::Succeed(std::size_t i, const std::string& body) {
  auto value = Qavix::Core::Json::Deserialize(body);
  // JSON that parses but is not an object gives a null object in the result, while the raw text
  // still travels in the response.
  auto object = value.Object() ? std::make_shared<Qavix::Core::Json::JsonObject>(*value.Object()) : nullptr;
  auto response = std::make_shared<Qavix::Core::Net::BasicWebResponse>(200, body, std::nullopt, std::nullopt);
  requests.at(i)->reply.TrySetResult(Common::JsonResult(object, nullptr, response));
}

void FakeServiceClient::Fail(std::size_t i, int status, const std::string& body) {
  auto response = std::make_shared<Qavix::Core::Net::BasicWebResponse>(status, body, std::nullopt, std::nullopt);
  // The transport error is InternalError whatever the status; the status and body are carried by
  // the response.
  requests.at(i)->reply.TrySetResult(Common::JsonResult(Common::TransportError::InternalError, nullptr, response,
                                                        std::string("failed"), nullptr, false));
}

}  // namespace Qavix::Qdk::Services::Log::Testing
