#include "sdk/services/common/ServiceClientBase.h"

#include <exception>

namespace Qavix::Qdk::Services::Common {

JsonTask ServiceClientBase::RequestJson(const OptionalText& uri, WebMethod method) {
  return RequestJson(uri, method, JsonDictionaryPtr(), Settings());
}

JsonTask ServiceClientBase::RequestJson(const OptionalText& uri, WebMethod method,
                                        const JsonDictionaryPtr& requestParams) {
  return RequestJson(uri, method, requestParams, Settings());
}

JsonTask ServiceClientBase::RequestJson(const OptionalText& uri, WebMethod method,
                                        const JsonDictionaryPtr& requestParams, const SessionPtr& overrideSession) {
  return RequestJson(uri, method, requestParams, overrideSession, Settings());
}

JsonTask ServiceClientBase::RequestJsonWithString(const OptionalText& uri, WebMethod method,
                                                  const OptionalText& request) {
  return RequestJsonWithString(uri, method, request, Settings());
}

StringTask ServiceClientBase::RequestString(const OptionalText& uri, WebMethod method,
                                            const JsonDictionaryPtr& requestParams) {
  return RequestString(uri, method, requestParams, Settings());
}

StringTask ServiceClientBase::RequestString(const OptionalText& uri, WebMethod method) {
  return RequestString(uri, method, OptionalText(), Settings());
}

StringTask ServiceClientBase::RequestString(const OptionalText& uri, WebMethod method, const OptionalText& request) {
  return RequestString(uri, method, request, Settings());
}

StringTask ServiceClientBase::RequestString(const OptionalText& uri, WebMethod method,
                                            const JsonDictionaryPtr& requestParams, const SessionPtr& overrideSession) {
  return RequestString(uri, method, requestParams, overrideSession, Settings());
}

StringTask ServiceClientBase::SimpleRequestString(const OptionalText& uri, WebMethod method,
                                                  const JsonDictionaryPtr& requestParams,
                                                  const std::optional<OrderedHeaders>& headers) {
  return SimpleRequestString(uri, method, requestParams, headers, Settings());
}

StringTask ServiceClientBase::SimpleRequestString(const OptionalText&, WebMethod, const OptionalText&,
                                                  const std::optional<OrderedHeaders>&, const SettingsPtr&) {
  return StringTask::FromResult(StringResult(TransportError::Unknown, nullptr, nullptr,
                                             "Calling an unimplemented virtual method.", nullptr, false));
}

JsonTask ServiceClientBase::SimpleRequestJson(const OptionalText& uri, WebMethod method,
                                              const JsonDictionaryPtr& requestParams,
                                              const std::optional<OrderedHeaders>& headers) {
  return SimpleRequestJson(uri, method, requestParams, headers, Settings());
}

void ServiceClientBase::SetInternalAuth() {
  SetInternalAuth(OptionalText());
}

void ServiceClientBase::RaiseSessionExpired() {
  // One failing listener must not keep the others from hearing of the expiry; the SDK's own log is
  // silent, so the failure goes no further.
  SessionExpired.RaiseSafely([](std::exception_ptr) {}, *this);
}

}  // namespace Qavix::Qdk::Services::Common
