#include "sdk/services/common/ServiceClient.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include "sdk/foundation/results/MultiPreconditions.h"
#include "sdk/foundation/results/Preconditions.h"
#include "sdk/foundation/util/AsciiCase.h"
#include "sdk/services/common/Gzip.h"
#include "sdk/services/common/ServiceTimeout.h"
#include "sdk/services/common/TaskForwarding.h"

namespace Qavix::Qdk::Services::Common {

using Qavix::Core::Preconditions;
namespace Net = Qavix::Core::Net;

namespace {

using Qavix::Core::Util::_detail::EqualsIgnoreCase;

bool HasAuthCategory(const WebResponsePtr& response, const char* category) {
  if (!response || response->Status() != 403) return false;
  auto value = response->GetHeader("ERROR-CATEGORY");
  return value && EqualsIgnoreCase(*value, category);
}

StringResult NoTransport(const char* message) {
  return StringResult(TransportError::PreconditionFailed, nullptr, nullptr, message, nullptr, false);
}

}  // namespace

ServiceClient::ServiceClient(WebClientPtr webClient, SettingsPtr settings) {
  Qavix::Core::MultiPreconditions checks;
  checks.NotNull(webClient, "webClient");
  checks.NotNull(settings, "settings");
  if (!checks.IsSuccessful()) return;
  _webClient = std::move(webClient);
  _settings = std::move(settings);
}

SettingsPtr ServiceClient::Settings() const {
  if (IsDisposed()) return nullptr;
  return _settings;
}

bool ServiceClient::IsTokenExpired(const WebResponsePtr& response) {
  return HasAuthCategory(response, "zuz.auth.Expired");
}

bool ServiceClient::IsTokenInvalid(const WebResponsePtr& response) {
  return HasAuthCategory(response, "zuz.auth.NetworkTokenInvalid");
}

StringTask ServiceClient::DoRequest(const OptionalText& uri, WebMethod method, const OptionalText& jsonStr,
                                    const SessionPtr& overrideSession, const SettingsPtr& overrideSettings) {
  const SettingsPtr& settings = overrideSettings ? overrideSettings : _settings;
  OrderedHeaders headers;
  if (settings && settings->QavixAppId()) headers.Set("app-id", *settings->QavixAppId());
  if (IsInternalAuth()) {
    headers.Set("auth-type", "app");
    if (AppSecret()) headers.Set("app-secret", *AppSecret());
  }
  if (QxAppLoadId()) headers.Set("Qx-App-Load-Id", std::to_string(*QxAppLoadId()));
  if (auto additional = TakeAdditionalHeaders()) {
    for (const auto& [name, value] : *additional) headers.Set(name, value);
  }
  const SessionPtr session = overrideSession ? overrideSession : Session();
  if (session && session->HasToken() && !IsInternalAuth()) {
    headers.Set("Authorization", "token " + session->Token());
    headers.Set("network-id", std::to_string(static_cast<std::int32_t>(session->Snid())));
  }
  StringTask sent = DoSimpleRequest(uri, method, jsonStr, headers, overrideSettings);
  return ContinueOrForward(sent, [this, alive = AliveFlag()](const StringResult& result) {
    auto flag = alive.lock();
    if (flag && *flag && (IsTokenExpired(result.Response()) || IsTokenInvalid(result.Response())))
      RaiseSessionExpired();
    return result;
  });
}

StringTask ServiceClient::DoSimpleRequest(const OptionalText& uri, WebMethod method, const OptionalText& jsonStr,
                                          const std::optional<OrderedHeaders>& headers,
                                          const SettingsPtr& overrideSettings) {
  const SettingsPtr settings = overrideSettings ? overrideSettings : _settings;
  if (!_webClient || !settings)
    return StringTask::FromResult(NoTransport("Service Client has no web client or settings"));
  ++_requestCounter;

  std::vector<std::uint8_t> body;
  if (jsonStr) body.assign(jsonStr->begin(), jsonStr->end());

  std::string path = uri.value_or("");
  if (!path.empty() && path.front() == '/') path.erase(0, 1);

  bool compressed = false;
  if (jsonStr && settings->MinimumCompressionLength && body.size() >= *settings->MinimumCompressionLength) {
    if (auto packed = GzipCompress(body); packed && packed->size() < body.size()) {
      body = std::move(*packed);
      compressed = true;
    }
  }

  const std::string url = settings->QavixServiceUrl().value_or("") + path;
  std::shared_ptr<Net::WebRequestBase> request =
      _webClient->CreateRequest(method, url, jsonStr ? std::optional(body) : std::nullopt);
  if (!request) return StringTask::FromResult(NoTransport("The web client did not create a request"));

  if (jsonStr) request->Headers()["Content-Type"] = "application/json";
  if (headers) {
    for (const auto& [name, value] : *headers) request->Headers()[name] = value;
  }
  if (compressed) request->Headers()["Content-Encoding"] = "gzip";

  auto sendTask = request->Send();
  return RaceWithTimeout(
      sendTask, settings->ServiceTimeoutTimeSpan(), settings->ThreadDispatcher(),
      [request](const Engine::Tasks::Task<Net::WebResult>& finished, bool timedOut) -> StringResult {
        if (timedOut) return StringResult(TransportError::Timeout, request, nullptr, std::nullopt, nullptr, false);
        if (finished.IsFaulted()) std::rethrow_exception(finished.FirstException());
        if (finished.IsCanceled())
          return StringResult(TransportError::Unknown, request, nullptr, "Web request canceled.", nullptr, false);
        const Net::WebResult& web = finished.Result();
        if (web.PeekSuccessful()) {
          const auto& response = web.Response();
          return StringResult(response ? response->Text() : std::string(), request, response);
        }
        return StringResult(TransportError::InternalError, request, web.Response(), "Web request error.",
                            web.ErrorInfo(), false);
      });
}

}  // namespace Qavix::Qdk::Services::Common
