#pragma once

// The one door to the maker's services. IServiceClient is the interface; ServiceClientBase routes the
// short overloads to the full ones (with the client's own settings); ServiceClientCommon holds the
// session, authentication state, readiness and request guards; ServiceClient builds and sends the
// HTTP request; ServiceClientDecorator forwards everything to another client with other settings.
//
// Every request completes with a ServiceClientResult value; ordinary failures never throw. Only an
// exception raised by the send itself faults a task. A JSON reply that cannot be read (not an object, or
// a malformed number in it) is the failed result CouldNotDeserializeResponse, carrying the reader's
// exception when it raised one.

#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "sdk/foundation/net/WebMethod.h"
#include "sdk/foundation/util/Notification.h"
#include "sdk/services/common/OrderedHeaders.h"
#include "sdk/services/common/ServiceClientResult.h"
#include "sdk/services/common/ServiceJson.h"
#include "sdk/services/common/ServiceSession.h"
#include "sdk/services/common/ServicesSettings.h"

namespace Qavix::Qdk::Services::Common {

using Qavix::Core::Net::WebMethod;
using OptionalText = std::optional<std::string>;
using SessionPtr = std::shared_ptr<ServiceSession>;
using SettingsPtr = std::shared_ptr<ServicesSettings>;
using JsonResult = ServiceClientResult<JsonDictionaryPtr>;
using StringResult = ServiceClientResult<std::string>;
using JsonTask = Engine::Tasks::Task<JsonResult>;
using StringTask = Engine::Tasks::Task<StringResult>;

class IServiceClient {
 public:
  virtual ~IServiceClient() = default;

  virtual bool HasUserAuth() const = 0;
  virtual bool HasInternalAuth() const = 0;
  virtual SessionPtr Session() const = 0;
  virtual JsonTask RequestJson(const OptionalText& uri, WebMethod method) = 0;
  virtual JsonTask RequestJson(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams) = 0;
  virtual JsonTask RequestJsonWithString(const OptionalText& uri, WebMethod method, const OptionalText& request) = 0;
  virtual JsonTask RequestJson(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams,
                               const SessionPtr& overrideSession) = 0;
  virtual StringTask RequestString(const OptionalText& uri, WebMethod method,
                                   const JsonDictionaryPtr& requestParams) = 0;
  virtual StringTask RequestString(const OptionalText& uri, WebMethod method) = 0;
  virtual StringTask RequestString(const OptionalText& uri, WebMethod method, const OptionalText& request) = 0;
  virtual StringTask RequestString(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams,
                                   const SessionPtr& overrideSession) = 0;
  virtual Engine::Tasks::Task<> WaitForReady() = 0;
  virtual void SetInternalAuth() = 0;
  virtual void SetInternalAuth(const OptionalText& appSecret) = 0;
  virtual void SetSession(SessionPtr session) = 0;
  virtual void SetAdditionnalHeaders(std::optional<OrderedHeaders> headers) = 0;
  virtual void SetQxAppLoadId(std::optional<std::int64_t> qxAppLoadId) = 0;
  // Raised with plain invocation on the calling thread; registration is safe from any thread.
  virtual Qavix::Core::Util::Notification<>& SessionIsSet() = 0;
  virtual Qavix::Core::Util::Notification<>& Ready() = 0;
};

class ServiceClientBase : public IServiceClient {
 public:
  ~ServiceClientBase() override = default;

  void Dispose() { Dispose(true); }

  JsonTask RequestJson(const OptionalText& uri, WebMethod method) override;
  JsonTask RequestJson(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams) override;
  virtual JsonTask RequestJson(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams,
                               const SettingsPtr& overrideSettings) = 0;
  JsonTask RequestJson(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams,
                       const SessionPtr& overrideSession) override;
  virtual JsonTask RequestJson(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams,
                               const SessionPtr& overrideSession, const SettingsPtr& overrideSettings) = 0;
  JsonTask RequestJsonWithString(const OptionalText& uri, WebMethod method, const OptionalText& request) override;
  virtual JsonTask RequestJsonWithString(const OptionalText& uri, WebMethod method, const OptionalText& request,
                                         const SettingsPtr& overrideSettings) = 0;
  StringTask RequestString(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams) override;
  virtual StringTask RequestString(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams,
                                   const SettingsPtr& overrideSettings) = 0;
  StringTask RequestString(const OptionalText& uri, WebMethod method) override;
  StringTask RequestString(const OptionalText& uri, WebMethod method, const OptionalText& request) override;
  virtual StringTask RequestString(const OptionalText& uri, WebMethod method, const OptionalText& request,
                                   const SettingsPtr& overrideSettings) = 0;
  StringTask RequestString(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams,
                           const SessionPtr& overrideSession) override;
  virtual StringTask RequestString(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams,
                                   const SessionPtr& overrideSession, const SettingsPtr& overrideSettings) = 0;
  virtual StringTask SimpleRequestString(const OptionalText& uri, WebMethod method,
                                         const JsonDictionaryPtr& requestParams,
                                         const std::optional<OrderedHeaders>& headers);
  virtual StringTask SimpleRequestString(const OptionalText& uri, WebMethod method,
                                         const JsonDictionaryPtr& requestParams,
                                         const std::optional<OrderedHeaders>& headers,
                                         const SettingsPtr& overrideSettings) = 0;
  virtual StringTask SimpleRequestString(const OptionalText& uri, WebMethod method, const OptionalText& jsonStr,
                                         const std::optional<OrderedHeaders>& headers,
                                         const SettingsPtr& overrideSettings);
  virtual JsonTask SimpleRequestJson(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams,
                                     const std::optional<OrderedHeaders>& headers);
  virtual JsonTask SimpleRequestJson(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams,
                                     const std::optional<OrderedHeaders>& headers,
                                     const SettingsPtr& overrideSettings) = 0;
  void SetInternalAuth() override;
  void SetInternalAuth(const OptionalText& appSecret) override = 0;
  bool HasInternalAuth() const override { return false; }
  virtual SettingsPtr Settings() const = 0;

  // Raised when a reply says the token expired or is invalid; listeners' exceptions are caught.
  Qavix::Core::Util::Notification<const ServiceClientBase&> SessionExpired;
  void RaiseSessionExpired();

 protected:
  virtual void Dispose(bool disposing) = 0;
};

}  // namespace Qavix::Qdk::Services::Common
