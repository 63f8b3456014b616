#pragma once

// Forwards everything to another client; the short overloads carry the decorator's own settings
// (or the decorated client's when it has none).

#include <memory>

#include "sdk/services/common/ServiceClientBase.h"

namespace Qavix::Qdk::Services::Common {

class ServiceClientDecorator : public ServiceClientBase {
 public:
  using ServiceClientBase::Dispose;
  ServiceClientDecorator(std::shared_ptr<ServiceClientBase> decoratedInstance, SettingsPtr settings);

  SettingsPtr Settings() const override;

  JsonTask RequestJson(const OptionalText& uri, WebMethod method) override;
  JsonTask RequestJson(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams) override;
  JsonTask RequestJson(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams,
                       const SettingsPtr& overrideSettings) override;
  JsonTask RequestJson(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams,
                       const SessionPtr& overrideSession) override;
  JsonTask RequestJson(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams,
                       const SessionPtr& overrideSession, const SettingsPtr& overrideSettings) override;
  JsonTask RequestJsonWithString(const OptionalText& uri, WebMethod method, const OptionalText& request) override;
  JsonTask RequestJsonWithString(const OptionalText& uri, WebMethod method, const OptionalText& request,
                                 const SettingsPtr& overrideSettings) override;
  StringTask RequestString(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams) override;
  StringTask RequestString(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams,
                           const SettingsPtr& overrideSettings) override;
  StringTask RequestString(const OptionalText& uri, WebMethod method) override;
  StringTask RequestString(const OptionalText& uri, WebMethod method, const OptionalText& request) override;
  StringTask RequestString(const OptionalText& uri, WebMethod method, const OptionalText& request,
                           const SettingsPtr& overrideSettings) override;
  StringTask RequestString(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams,
                           const SessionPtr& overrideSession) override;
  StringTask RequestString(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams,
                           const SessionPtr& overrideSession, const SettingsPtr& overrideSettings) override;
  StringTask SimpleRequestString(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams,
                                 const std::optional<OrderedHeaders>& headers) override;
  StringTask SimpleRequestString(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams,
                                 const std::optional<OrderedHeaders>& headers,
                                 const SettingsPtr& overrideSettings) override;
  StringTask SimpleRequestString(const OptionalText& uri, WebMethod method, const OptionalText& jsonStr,
                                 const std::optional<OrderedHeaders>& headers,
                                 const SettingsPtr& overrideSettings) override;
  JsonTask SimpleRequestJson(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams,
                             const std::optional<OrderedHeaders>& headers) override;
  JsonTask SimpleRequestJson(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams,
                             const std::optional<OrderedHeaders>& headers,
                             const SettingsPtr& overrideSettings) override;

  Engine::Tasks::Task<> WaitForReady() override {
    return _decorated ? _decorated->WaitForReady() : Engine::Tasks::Task<>();
  }
  void SetAdditionnalHeaders(std::optional<OrderedHeaders> headers) override {
    if (_decorated) _decorated->SetAdditionnalHeaders(std::move(headers));
  }
  void SetInternalAuth() override {
    if (_decorated) _decorated->SetInternalAuth();
  }
  void SetInternalAuth(const OptionalText& appSecret) override {
    if (_decorated) _decorated->SetInternalAuth(appSecret);
  }
  void SetSession(SessionPtr session) override {
    if (_decorated) _decorated->SetSession(std::move(session));
  }
  void SetQxAppLoadId(std::optional<std::int64_t> id) override {
    if (_decorated) _decorated->SetQxAppLoadId(id);
  }
  bool HasUserAuth() const override { return _decorated && _decorated->HasUserAuth(); }
  bool HasInternalAuth() const override { return _decorated && _decorated->HasInternalAuth(); }
  SessionPtr Session() const override { return _decorated ? _decorated->Session() : nullptr; }
  Qavix::Core::Util::Notification<>& SessionIsSet() override {
    return _decorated ? _decorated->SessionIsSet() : _orphanSessionIsSet;
  }
  Qavix::Core::Util::Notification<>& Ready() override { return _decorated ? _decorated->Ready() : _orphanReady; }

 protected:
  void Dispose(bool disposing) override;

 private:
  bool _disposed = false;
  std::shared_ptr<ServiceClientBase> _decorated;
  SettingsPtr _decoratedSettings;
  // Registrations on a decorator that wraps nothing go here and are never raised.
  Qavix::Core::Util::Notification<> _orphanSessionIsSet;
  Qavix::Core::Util::Notification<> _orphanReady;
};

}  // namespace Qavix::Qdk::Services::Common
