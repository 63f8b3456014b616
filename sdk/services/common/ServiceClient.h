#pragma once

// The service client that builds and sends HTTP requests on the web client.
//
// Request path, in order:
// - authenticated requests (DoRequest) carry "app-id"; "auth-type"/"app-secret" under internal
//   authentication; "Qx-App-Load-Id" when set; the pending additional headers (once); and, for a
//   session with a token and no internal authentication, "Authorization: token T" and "network-id";
// - every request (DoSimpleRequest): a leading "/" of the path is dropped and the path is glued to
//   the base address as it is; a body of at least MinimumCompressionLength bytes is gzip-compressed
//   at the fastest level and sent compressed only when that is strictly shorter; "Content-Type:
//   application/json" when there is a body, then the caller's headers, then "Content-Encoding:
//   gzip" for a compressed body;
// - the send races the settings' time-out (none when 0 or less) on the settings' dispatcher; a
//   time-out gives Timeout and the late reply is ignored;
// - a 403 reply whose ERROR-CATEGORY is zuz.auth.Expired or zuz.auth.NetworkTokenInvalid (any case)
//   raises SessionExpired; the failed result still reaches the caller and nothing is repeated.

#include <atomic>
#include <memory>

#include "sdk/foundation/net/WebClientBase.h"
#include "sdk/services/common/ServiceClientCommon.h"

namespace Qavix::Qdk::Services::Common {

class ServiceClient : public ServiceClientCommon {
 public:
  using ServiceClientCommon::Dispose;
  using WebClientPtr = std::shared_ptr<Qavix::Core::Net::WebClientBase>;

  ServiceClient(WebClientPtr webClient, SettingsPtr settings);

  SettingsPtr Settings() const override;

  // Whether a response shows an expired or an invalid token (a 403 with that error category).
  static bool IsTokenExpired(const WebResponsePtr& response);
  static bool IsTokenInvalid(const WebResponsePtr& response);

 protected:
  StringTask DoRequest(const OptionalText& uri, WebMethod method, const OptionalText& jsonStr,
                       const SessionPtr& overrideSession, const SettingsPtr& overrideSettings) override;
  StringTask DoSimpleRequest(const OptionalText& uri, WebMethod method, const OptionalText& jsonStr,
                             const std::optional<OrderedHeaders>& headers,
                             const SettingsPtr& overrideSettings) override;

 private:
  WebClientPtr _webClient;
  SettingsPtr _settings;
  std::atomic<std::uint64_t> _requestCounter{0};
};

}  // namespace Qavix::Qdk::Services::Common
