#pragma once

// Session, authentication state, readiness and the request guards shared by service clients.
//
// Readiness: the client is ready when a session with a token is installed and internal
// authentication is not set (HasUserAuth). It is announced at SetSession and at every TokenSet of
// any session ever installed: Ready is raised when ready; a pending WaitForReady task completes with
// true when ready; a completed one is replaced by a new pending task when not ready, so later
// callers wait for the next time the client is ready while earlier tasks stay completed.

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/TaskCompletionSource.h"
#include "sdk/services/common/ServiceClientBase.h"

namespace Qavix::Qdk::Services::Common {

class ServiceClientCommon : public ServiceClientBase {
 public:
  using ServiceClientBase::Dispose;
  ServiceClientCommon();
  ~ServiceClientCommon() override;

  using ServiceClientBase::RequestJson;
  using ServiceClientBase::RequestJsonWithString;
  using ServiceClientBase::RequestString;
  using ServiceClientBase::SetInternalAuth;
  using ServiceClientBase::SimpleRequestJson;
  using ServiceClientBase::SimpleRequestString;

  void SetSession(SessionPtr session) override;
  bool HasUserAuth() const override;
  bool HasInternalAuth() const override;
  SessionPtr Session() const override;
  void SetInternalAuth(const OptionalText& appSecret) override;
  void SetAdditionnalHeaders(std::optional<OrderedHeaders> headers) override;
  void SetQxAppLoadId(std::optional<std::int64_t> qxAppLoadId) override;
  Engine::Tasks::Task<> WaitForReady() override;
  Qavix::Core::Util::Notification<>& SessionIsSet() override { return _sessionIsSet; }
  Qavix::Core::Util::Notification<>& Ready() override { return _ready; }

  StringTask RequestString(const OptionalText& uri, WebMethod method, const OptionalText& request,
                           const SettingsPtr& overrideSettings) override;
  StringTask RequestString(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams,
                           const SettingsPtr& overrideSettings) override;
  StringTask RequestString(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams,
                           const SessionPtr& overrideSession, const SettingsPtr& overrideSettings) override;
  JsonTask RequestJson(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams,
                       const SettingsPtr& overrideSettings) override;
  JsonTask RequestJson(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams,
                       const SessionPtr& overrideSession, const SettingsPtr& overrideSettings) override;
  JsonTask RequestJsonWithString(const OptionalText& uri, WebMethod method, const OptionalText& request,
                                 const SettingsPtr& overrideSettings) override;
  StringTask SimpleRequestString(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams,
                                 const std::optional<OrderedHeaders>& headers,
                                 const SettingsPtr& overrideSettings) override;
  StringTask SimpleRequestString(const OptionalText& uri, WebMethod method, const OptionalText& jsonStr,
                                 const std::optional<OrderedHeaders>& headers,
                                 const SettingsPtr& overrideSettings) override;
  JsonTask SimpleRequestJson(const OptionalText& uri, WebMethod method, const JsonDictionaryPtr& requestParams,
                             const std::optional<OrderedHeaders>& headers,
                             const SettingsPtr& overrideSettings) override;

  // The JSON reply step: a successful text becomes a dictionary when it is a JSON object; failures
  // keep their error, request, response and retry flag; faulted and canceled tasks pass through.
  static JsonTask ToJson(const StringTask& task);

 protected:
  virtual StringTask DoRequest(const OptionalText& uri, WebMethod method, const OptionalText& jsonStr,
                               const SessionPtr& overrideSession, const SettingsPtr& overrideSettings) = 0;
  virtual StringTask DoSimpleRequest(const OptionalText& uri, WebMethod method, const OptionalText& jsonStr,
                                     const std::optional<OrderedHeaders>& headers,
                                     const SettingsPtr& overrideSettings) = 0;
  void Dispose(bool disposing) override;

  bool IsDisposed() const { return _disposed; }
  bool IsInternalAuth() const { return _isInternalAuth; }
  const OptionalText& AppSecret() const { return _appSecret; }
  const std::optional<std::int64_t>& QxAppLoadId() const { return _qxAppLoadId; }
  // Shared with callbacks that may outlive the client; false once it is destroyed.
  std::weak_ptr<std::atomic<bool>> AliveFlag() const { return _alive; }
  // The pending additional headers, handed out once.
  std::optional<OrderedHeaders> TakeAdditionalHeaders();

 private:
  void AnnounceReadiness();

  SessionPtr _session;
  std::shared_ptr<Engine::Tasks::TaskCompletionSource<bool>> _waitForReadySrc;
  bool _isInternalAuth = false;
  OptionalText _appSecret;
  std::optional<OrderedHeaders> _additionalHeaders;
  std::optional<std::int64_t> _qxAppLoadId;
  bool _disposed = false;
  // Token listeners added to sessions outlive the client; they check this before touching it.
  std::shared_ptr<std::atomic<bool>> _alive = std::make_shared<std::atomic<bool>>(true);
  Qavix::Core::Util::Notification<> _sessionIsSet;
  Qavix::Core::Util::Notification<> _ready;
};

}  // namespace Qavix::Qdk::Services::Common
