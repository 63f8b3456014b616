#include "sdk/services/common/ServiceClientDecorator.h"

#include "sdk/foundation/results/Preconditions.h"

namespace Qavix::Qdk::Services::Common {

namespace {

constexpr const char* kNothingDecorated = "Service Client decorator wraps no client";

StringTask NoStringClient() {
  return StringTask::FromResult(
      StringResult(TransportError::PreconditionFailed, nullptr, nullptr, kNothingDecorated, nullptr, false));
}

JsonTask NoJsonClient() {
  return JsonTask::FromResult(
      JsonResult(TransportError::PreconditionFailed, nullptr, nullptr, kNothingDecorated, nullptr, false));
}

}  // namespace

ServiceClientDecorator::ServiceClientDecorator(std::shared_ptr<ServiceClientBase> decoratedInstance,
                                               SettingsPtr settings) {
  using Qavix::Core::Preconditions;
  if (!Preconditions::NotNull(decoratedInstance, "decoratedInstance")) return;
  _decorated = std::move(decoratedInstance);
  _decoratedSettings = std::move(settings);
}

SettingsPtr ServiceClientDecorator::Settings() const {
  if (_decoratedSettings) return _decoratedSettings;
  return _decorated ? _decorated->Settings() : nullptr;
}

JsonTask ServiceClientDecorator::RequestJson(const OptionalText& uri, WebMethod method) {
  if (!_decorated) return NoJsonClient();
  return _decorated->RequestJson(uri, method, JsonDictionaryPtr(), Settings());
}

JsonTask ServiceClientDecorator::RequestJson(const OptionalText& uri, WebMethod method,
                                             const JsonDictionaryPtr& requestParams) {
  if (!_decorated) return NoJsonClient();
  return _decorated->RequestJson(uri, method, requestParams, Settings());
}

JsonTask ServiceClientDecorator::RequestJson(const OptionalText& uri, WebMethod method,
                                             const JsonDictionaryPtr& requestParams,
                                             const SettingsPtr& overrideSettings) {
  if (!_decorated) return NoJsonClient();
  return _decorated->RequestJson(uri, method, requestParams, overrideSettings);
}

JsonTask ServiceClientDecorator::RequestJson(const OptionalText& uri, WebMethod method,
                                             const JsonDictionaryPtr& requestParams,
                                             const SessionPtr& overrideSession) {
  if (!_decorated) return NoJsonClient();
  return _decorated->RequestJson(uri, method, requestParams, overrideSession, Settings());
}

JsonTask ServiceClientDecorator::RequestJson(const OptionalText& uri, WebMethod method,
                                             const JsonDictionaryPtr& requestParams, const SessionPtr& overrideSession,
                                             const SettingsPtr& overrideSettings) {
  if (!_decorated) return NoJsonClient();
  return _decorated->RequestJson(uri, method, requestParams, overrideSession, overrideSettings);
}

JsonTask ServiceClientDecorator::RequestJsonWithString(const OptionalText& uri, WebMethod method,
                                                       const OptionalText& request) {
  if (!_decorated) return NoJsonClient();
  return _decorated->RequestJsonWithString(uri, method, request, Settings());
}

JsonTask ServiceClientDecorator::RequestJsonWithString(const OptionalText& uri, WebMethod method,
                                                       const OptionalText& request,
                                                       const SettingsPtr& overrideSettings) {
  if (!_decorated) return NoJsonClient();
  return _decorated->RequestJsonWithString(uri, method, request, overrideSettings);
}

StringTask ServiceClientDecorator::RequestString(const OptionalText& uri, WebMethod method,
                                                 const JsonDictionaryPtr& requestParams) {
  if (!_decorated) return NoStringClient();
  return _decorated->RequestString(uri, method, requestParams, Settings());
}

StringTask ServiceClientDecorator::RequestString(const OptionalText& uri, WebMethod method,
                                                 const JsonDictionaryPtr& requestParams,
                                                 const SettingsPtr& overrideSettings) {
  if (!_decorated) return NoStringClient();
  return _decorated->RequestString(uri, method, requestParams, overrideSettings);
}

StringTask ServiceClientDecorator::RequestString(const OptionalText& uri, WebMethod method) {
  if (!_decorated) return NoStringClient();
  return _decorated->RequestString(uri, method, OptionalText(), Settings());
}

StringTask ServiceClientDecorator::RequestString(const OptionalText& uri, WebMethod method,
                                                 const OptionalText& request) {
  if (!_decorated) return NoStringClient();
  return _decorated->RequestString(uri, method, request, Settings());
}

StringTask ServiceClientDecorator::RequestString(const OptionalText& uri, WebMethod method, const OptionalText& request,
                                                 const SettingsPtr& overrideSettings) {
  if (!_decorated) return NoStringClient();
  return _decorated->RequestString(uri, method, request, overrideSettings);
}

StringTask ServiceClientDecorator::RequestString(const OptionalText& uri, WebMethod method,
                                                 const JsonDictionaryPtr& requestParams,
                                                 const SessionPtr& overrideSession) {
  if (!_decorated) return NoStringClient();
  return _decorated->RequestString(uri, method, requestParams, overrideSession, Settings());
}

StringTask ServiceClientDecorator::RequestString(const OptionalText& uri, WebMethod method,
                                                 const JsonDictionaryPtr& requestParams,
                                                 const SessionPtr& overrideSession,
                                                 const SettingsPtr& overrideSettings) {
  if (!_decorated) return NoStringClient();
  return _decorated->RequestString(uri, method, requestParams, overrideSession, overrideSettings);
}

StringTask ServiceClientDecorator::SimpleRequestString(const OptionalText& uri, WebMethod method,
                                                       const JsonDictionaryPtr& requestParams,
                                                       const std::optional<OrderedHeaders>& headers) {
  if (!_decorated) return NoStringClient();
  return _decorated->SimpleRequestString(uri, method, requestParams, headers, Settings());
}

StringTask ServiceClientDecorator::SimpleRequestString(const OptionalText& uri, WebMethod method,
                                                       const JsonDictionaryPtr& requestParams,
                                                       const std::optional<OrderedHeaders>& headers,
                                                       const SettingsPtr& overrideSettings) {
  if (!_decorated) return NoStringClient();
  return _decorated->SimpleRequestString(uri, method, requestParams, headers, overrideSettings);
}

StringTask ServiceClientDecorator::SimpleRequestString(const OptionalText& uri, WebMethod method,
                                                       const OptionalText& jsonStr,
                                                       const std::optional<OrderedHeaders>& headers,
                                                       const SettingsPtr& overrideSettings) {
  if (!_decorated) return NoStringClient();
  return _decorated->SimpleRequestString(uri, method, jsonStr, headers, overrideSettings);
}

JsonTask ServiceClientDecorator::SimpleRequestJson(const OptionalText& uri, WebMethod method,
                                                   const JsonDictionaryPtr& requestParams,
                                                   const std::optional<OrderedHeaders>& headers) {
  if (!_decorated) return NoJsonClient();
  return _decorated->SimpleRequestJson(uri, method, requestParams, headers, Settings());
}

JsonTask ServiceClientDecorator::SimpleRequestJson(const OptionalText& uri, WebMethod method,
                                                   const JsonDictionaryPtr& requestParams,
                                                   const std::optional<OrderedHeaders>& headers,
                                                   const SettingsPtr& overrideSettings) {
  if (!_decorated) return NoJsonClient();
  return _decorated->SimpleRequestJson(uri, method, requestParams, headers, overrideSettings);
}

void ServiceClientDecorator::Dispose(bool disposing) {
  if (_disposed) return;
  _disposed = true;
  if (disposing && _decorated) _decorated->Dispose();
}

}  // namespace Qavix::Qdk::Services::Common
