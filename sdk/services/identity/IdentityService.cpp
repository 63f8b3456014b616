#include "sdk/services/identity/IdentityService.h"

#include <functional>

#include "sdk/foundation/json/JsonFragment.h"
#include "sdk/foundation/json/JsonToken.h"
#include "sdk/foundation/results/MultiPreconditions.h"
#include "sdk/foundation/results/Preconditions.h"
#include "sdk/foundation/results/Unit.h"
#include "sdk/services/common/ServiceClientBaseUtils.h"
#include "sdk/services/common/ServiceUtils.h"
#include "sdk/services/identity/IdentityServiceUtils.h"

namespace Qavix::Qdk::Services::Identity {

using Common::OptionalText;
using Common::StringResult;
using Common::StringTask;
using Common::WebMethod;
using Qavix::Core::MultiPreconditions;
using Qavix::Core::Preconditions;
using Qavix::Core::Json::JsonFragment;
using Qavix::Core::Json::JsonReader;
using Qavix::Core::Json::JsonToken;
using Category = IdentityServiceErrorCategory;

namespace {

template <typename T>
IdentityResult<T> Failure(std::int32_t code, Category category, const std::string& message,
                          std::exception_ptr exception = nullptr) {
  return IdentityResult<T>::Error(IdentityServiceError(code, category, message, std::nullopt), message, nullptr,
                                  std::move(exception));
}

template <typename T>
IdentityTask<T> PreconditionFailed(const MultiPreconditions& checks) {
  return IdentityTask<T>::FromResult(Failure<T>(1, Category::PreconditionFailure, checks.ErrorMessage()));
}

// The one reply handling of every identity call: the request's outcome, then the envelope.
template <typename T>
IdentityTask<T> ParseIdentityServiceResponse(const StringTask& task, std::function<T(JsonReader*)> parser) {
  if (!task.IsValid()) {
    return IdentityTask<T>::FromResult(
        Failure<T>(1, Category::PreconditionFailure, "Preconditions failure, Response null"));
  }
  return Common::ContinueAlways(task, [parser](const StringTask& done) -> IdentityResult<T> {
    if (done.IsCanceled()) return Failure<T>(0, Category::Unknown, "Task was canceled.");
    if (done.IsFaulted()) return Failure<T>(0, Category::Unknown, "Task was faulted.", done.FirstException());
    const StringResult& result = done.Result();
    result.PreventUncheckedError();
    if (!result.Response() || result.Response()->Text().empty())
      return Failure<T>(0, Category::NoConnection, "No Internet connection.");
    try {
      auto envelope = Common::ServiceUtils::ParseQsr<T, std::shared_ptr<IdentityServiceError>>(
          result, parser, [](JsonReader* reader) -> std::shared_ptr<IdentityServiceError> {
            return reader ? IdentityServiceError::Parse(*reader) : nullptr;
          });
      if (!envelope) return Failure<T>(0, Category::Unknown, "Failed to parse result.");
      if (envelope->IsSuccess()) {
        T value = envelope->Data();
        if constexpr (requires { value == nullptr; }) {
          // A successful envelope without the record would hand the caller nothing to read.
          if (value == nullptr) return Failure<T>(0, Category::Unknown, "Failed to parse result.");
        }
        return IdentityResult<T>::Success(std::move(value));
      }
      auto error = envelope->ErrorData();
      if (!error) return Failure<T>(0, Category::Unknown, "Failed to parse result.");
      return IdentityResult<T>::Error(*error, error->Message);
    } catch (...) { return Failure<T>(0, Category::Unknown, "Failed to parse result.", std::current_exception()); }
  });
}

template <typename R>
std::function<std::shared_ptr<R>(JsonReader*)> RecordParser() {
  return [](JsonReader* reader) -> std::shared_ptr<R> { return reader ? R::Parse(*reader) : nullptr; };
}

void CheckPresent(MultiPreconditions& checks, bool present, const char* name) {
  checks.CheckForFailure(Preconditions::CheckForFailure(present, Preconditions::NotNullMessage, name));
}

}  // namespace

IdentityService::IdentityService(std::shared_ptr<Common::ServiceClientBase> serviceClient) {
  if (!Preconditions::NotNull(serviceClient, "serviceClient")) return;
  _serviceClient = std::move(serviceClient);
}

std::string IdentityService::AppId() const {
  auto settings = _serviceClient ? _serviceClient->Settings() : nullptr;
  return settings && settings->QavixAppId() ? *settings->QavixAppId() : std::string();
}

std::string IdentityService::AppPath(const std::string& tail) const {
  return "qis/v2/app/" + AppId() + "/" + tail;
}

std::string IdentityService::AccountBody(const std::shared_ptr<LoginCredentials>& login,
                                         const std::shared_ptr<SecurityLoginCredentials>& securityLogin,
                                         const std::optional<std::string>& locale,
                                         const std::optional<bool>& marketingOptIn,
                                         const std::optional<AdvertisementIdentifiers>& advertisementIdentifiers,
                                         const std::shared_ptr<InstallCredentials>& install) {
  JsonFragment body;
  body.ObjectBegin();
  if (login) body.Put("login", login->ToJson());
  if (securityLogin) body.Put("security_challenge_login", securityLogin->ToJson());
  if (locale) body.Writer().Put("locale", *locale);
  if (marketingOptIn) body.Writer().Put("marketing_opt_in", *marketingOptIn);
  if (advertisementIdentifiers) {
    body.ObjectKey("adv_metadata");
    body.ArrayBegin();
    for (const auto& [kind, id] : *advertisementIdentifiers) {
      body.ObjectBegin();
      body.Writer().Put("type", IdentityServiceUtils::ToServiceString(kind));
      body.Writer().Put("id", id);
      body.ObjectEnd();
    }
    body.ArrayEnd();
  }
  if (install) body.Put("install_credentials", install->ToJson());
  body.ObjectEnd();
  return body.ToString();
}

std::string IdentityService::RefreshBody(const std::shared_ptr<InstallCredentials>& credentials,
                                         const std::shared_ptr<SecurityLoginCredentials>& securityLogin,
                                         const std::optional<std::string>& ssoToken, const std::string& token) {
  JsonFragment body;
  body.ObjectBegin();
  if (credentials) body.Put("install_credentials", credentials->ToJson());
  if (securityLogin) body.Put("security_challenge_login", securityLogin->ToJson());
  if (ssoToken) body.Writer().Put("sso_token", *ssoToken);
  body.Writer().Put("token", token);
  body.ObjectEnd();
  return body.ToString();
}

IdentityTask<std::shared_ptr<AccountCreated>> IdentityService::Create(
    std::shared_ptr<LoginCredentials> login, std::optional<std::string> locale, std::optional<bool> marketingOptIn,
    std::optional<AdvertisementIdentifiers> advertisementIdentifiers,
    std::shared_ptr<SecurityLoginCredentials> securityLogin) {
  using T = std::shared_ptr<AccountCreated>;
  MultiPreconditions checks;
  CheckPresent(checks, _serviceClient != nullptr, "serviceClient");
  if (!checks.IsSuccessful()) return PreconditionFailed<T>(checks);
  const std::string body = AccountBody(login, securityLogin, locale, marketingOptIn, advertisementIdentifiers, nullptr);
  auto sent = _serviceClient->SimpleRequestString(AppPath("account/create"), WebMethod::Post, OptionalText(body),
                                                  std::nullopt, nullptr);
  return ParseIdentityServiceResponse<T>(sent, RecordParser<AccountCreated>());
}

IdentityTask<std::shared_ptr<AccountCreated>> IdentityService::Recover(
    std::shared_ptr<LoginCredentials> login, std::optional<std::string> locale, std::optional<bool> marketingOptIn,
    std::optional<AdvertisementIdentifiers> advertisementIdentifiers,
    std::shared_ptr<SecurityLoginCredentials> securityLogin) {
  using T = std::shared_ptr<AccountCreated>;
  MultiPreconditions checks;
  CheckPresent(checks, login != nullptr, "login");
  CheckPresent(checks, _serviceClient != nullptr, "serviceClient");
  if (!checks.IsSuccessful()) return PreconditionFailed<T>(checks);
  const std::string body = AccountBody(login, securityLogin, locale, marketingOptIn, advertisementIdentifiers, nullptr);
  auto sent = _serviceClient->SimpleRequestString(AppPath("account/recover"), WebMethod::Post, OptionalText(body),
                                                  std::nullopt, nullptr);
  return ParseIdentityServiceResponse<T>(sent, RecordParser<AccountCreated>());
}

IdentityTask<std::shared_ptr<AccountUpdated>> IdentityService::Attach(
    std::shared_ptr<InstallCredentials> install, std::shared_ptr<LoginCredentials> login,
    std::optional<std::string> locale, std::optional<bool> marketingOptIn,
    std::shared_ptr<SecurityLoginCredentials> securityLogin) {
  using T = std::shared_ptr<AccountUpdated>;
  MultiPreconditions checks;
  checks.CheckForFailure(Preconditions::HasUserAuth(_serviceClient.get()));
  CheckPresent(checks, install != nullptr, "install");
  CheckPresent(checks, login != nullptr, "login");
  if (!checks.IsSuccessful()) return PreconditionFailed<T>(checks);
  const std::string body = AccountBody(login, securityLogin, locale, marketingOptIn, std::nullopt, install);
  auto sent = _serviceClient->RequestString(AppPath("account/attach"), WebMethod::Put, OptionalText(body));
  return ParseIdentityServiceResponse<T>(sent, RecordParser<AccountUpdated>());
}

IdentityTask<std::shared_ptr<AccountUpdated>> IdentityService::RefreshToken(
    std::shared_ptr<InstallCredentials> credentials, std::optional<std::string> tokenValue,
    std::shared_ptr<SecurityLoginCredentials> securityLogin, std::optional<std::string> ssoTokenValue) {
  using T = std::shared_ptr<AccountUpdated>;
  MultiPreconditions checks;
  CheckPresent(checks, credentials != nullptr, "credentials");
  CheckPresent(checks, tokenValue.has_value(), "tokenValue");
  CheckPresent(checks, _serviceClient != nullptr, "serviceClient");
  if (!checks.IsSuccessful()) return PreconditionFailed<T>(checks);
  const std::string body = RefreshBody(credentials, securityLogin, ssoTokenValue, *tokenValue);
  auto sent = _serviceClient->SimpleRequestString(AppPath("token/refresh"), WebMethod::Post, OptionalText(body),
                                                  std::nullopt, nullptr);
  return ParseIdentityServiceResponse<T>(sent, RecordParser<AccountUpdated>());
}

IdentityTask<std::shared_ptr<AccountImpersonated>> IdentityService::Impersonate(Common::Pid playerId) {
  using T = std::shared_ptr<AccountImpersonated>;
  MultiPreconditions checks;
  CheckPresent(checks, _serviceClient != nullptr, "serviceClient");
  if (!checks.IsSuccessful()) return PreconditionFailed<T>(checks);
  JsonFragment body;
  body.ObjectBegin();
  body.Writer().Put("app_id", AppId());
  body.Writer().Put("qid", playerId.ToString());
  body.ObjectEnd();
  auto sent = _serviceClient->RequestString(std::string("qis/v1/token/impersonate"), WebMethod::Post,
                                            OptionalText(body.ToString()));
  return ParseIdentityServiceResponse<T>(sent, [](JsonReader* reader) -> T {
    if (!reader) return nullptr;
    auto data = reader->ReadDictionary();
    return data ? AccountImpersonated::FromReplyData(*data) : nullptr;
  });
}

Engine::Tasks::Task<Qavix::Core::Result<IdentityServiceError>> IdentityService::RequestAuthCode(
    std::shared_ptr<LoginCredentials> login, std::optional<std::string> locale) {
  using Out = Qavix::Core::Result<IdentityServiceError>;
  using T = std::shared_ptr<Qavix::Core::Unit>;
  MultiPreconditions checks;
  CheckPresent(checks, login != nullptr, "login");
  CheckPresent(checks, _serviceClient != nullptr, "serviceClient");
  if (!checks.IsSuccessful()) {
    IdentityServiceError error(1, Category::PreconditionFailure, checks.ErrorMessage(), std::nullopt);
    return Engine::Tasks::Task<Out>::FromResult(Out::Error(error, error.Message));
  }
  const std::string body = AccountBody(login, nullptr, locale, std::nullopt, std::nullopt, nullptr);
  auto sent = _serviceClient->SimpleRequestString(AppPath("auth_code/request"), WebMethod::Post, OptionalText(body),
                                                  std::nullopt, nullptr);
  auto parsed = ParseIdentityServiceResponse<T>(sent, [](JsonReader* reader) -> T {
    // No record, like the other calls: the envelope without data is "Failed to parse result.".
    if (!reader) return nullptr;
    reader->ReadNull();
    return std::make_shared<Qavix::Core::Unit>();
  });
  return Common::ContinueOrForward(parsed, [](const IdentityResult<T>& result) -> Out {
    if (result.IsSuccessful()) return Out::Success();
    return Out::Error(result.ErrorInfo()->Error(), result.ErrorInfo()->Message(), result.ErrorInfo()->InnerError(),
                      result.ErrorInfo()->Exception());
  });
}

IdentityTask<std::shared_ptr<AccountInfo>> IdentityService::Info(std::shared_ptr<LoginCredentials> login) {
  using T = std::shared_ptr<AccountInfo>;
  MultiPreconditions checks;
  CheckPresent(checks, login != nullptr, "login");
  CheckPresent(checks, _serviceClient != nullptr, "serviceClient");
  if (!checks.IsSuccessful()) return PreconditionFailed<T>(checks);
  const std::string body = AccountBody(login, nullptr, std::nullopt, std::nullopt, std::nullopt, nullptr);
  auto sent = _serviceClient->SimpleRequestString(AppPath("account/info"), WebMethod::Put, OptionalText(body),
                                                  std::nullopt, nullptr);
  return ParseIdentityServiceResponse<T>(sent, RecordParser<AccountInfo>());
}

IdentityTask<bool> IdentityService::UserAccountExists(std::shared_ptr<LoginCredentials> login) {
  MultiPreconditions checks;
  CheckPresent(checks, login != nullptr, "login");
  CheckPresent(checks, _serviceClient != nullptr, "serviceClient");
  if (!checks.IsSuccessful()) return PreconditionFailed<bool>(checks);
  const std::string body = AccountBody(login, nullptr, std::nullopt, std::nullopt, std::nullopt, nullptr);
  auto sent = _serviceClient->SimpleRequestString(AppPath("user_account/exists"), WebMethod::Put, OptionalText(body),
                                                  std::nullopt, nullptr);
  return ParseIdentityServiceResponse<bool>(sent, [](JsonReader* reader) {
    bool exists = false;
    if (!reader || reader->Peek() != JsonToken::ObjectBegin) return exists;
    reader->ReadObjectStart();
    while (auto key = reader->ReadKey()) {
      if (*key == "user_account_exists") {
        exists = reader->ReadBool().value_or(false);
      } else {
        reader->IgnoreObject();
      }
    }
    return exists;
  });
}

IdentityTask<std::shared_ptr<GameAccount>> IdentityService::GameAccountFromFacebookQid(Common::Qid facebookQid) {
  using T = std::shared_ptr<GameAccount>;
  MultiPreconditions checks;
  checks.CheckForFailure(Preconditions::HasUserOrInternalAuth(_serviceClient.get()));
  if (!checks.IsSuccessful()) return PreconditionFailed<T>(checks);
  auto sent = _serviceClient->RequestString(AppPath("facebook_users/" + facebookQid.ToString() + "/game_account"),
                                            WebMethod::Get);
  return ParseIdentityServiceResponse<T>(sent, RecordParser<GameAccount>());
}

IdentityTask<GameAccounts> IdentityService::GameAccountFromFacebookQid(
    const std::optional<std::vector<Common::Qid>>& facebookQids) {
  using Map = std::map<Common::Qid, std::shared_ptr<GameAccount>>;
  MultiPreconditions checks;
  CheckPresent(checks, facebookQids.has_value(), "facebookQids");
  checks.CheckForFailure(Preconditions::HasUserOrInternalAuth(_serviceClient.get()));
  if (!checks.IsSuccessful()) return PreconditionFailed<GameAccounts>(checks);
  std::vector<Common::Qid> ids;
  std::vector<Common::ZuzBatchRequest> requests;
  for (const auto& id : *facebookQids) {
    ids.push_back(id);
    requests.emplace_back(WebMethod::Get,
                          "/qis/v2/app/" + AppId() + "/facebook_users/" + id.ToString() + "/game_account");
  }
  auto batch = Common::ServiceClientBaseUtils::BatchRaw(*_serviceClient, requests);
  return Common::ContinueOrForward(
      batch, [ids](const Common::ServiceClientBaseUtils::BatchResult& result) -> IdentityResult<GameAccounts> {
        if (!result.IsSuccessful()) {
          const auto& error = result.ErrorInfo()->Error();
          return Failure<GameAccounts>(1, Category::Unknown, error.ToString());
        }
        auto accounts = std::make_shared<Map>();
        const auto& readers = *result.SuccessValue();
        // Each reply belongs to the id of the same position (a reply with more fails the batch).
        for (std::size_t i = 0; i < readers.size() && i < ids.size(); ++i) {
          JsonReader reader = readers[i];
          if (reader.Peek() != JsonToken::ObjectBegin) continue;
          reader.ReadObjectStart();
          while (auto key = reader.ReadKey()) {
            if (*key != "payload" || reader.Peek() != JsonToken::ObjectBegin) {
              reader.IgnoreObject();
              continue;
            }
            auto envelope = Common::
                QavixServiceResponse<std::shared_ptr<GameAccount>, std::shared_ptr<IdentityServiceError>>::Parse(
                    reader, RecordParser<GameAccount>(), [](JsonReader* r) -> std::shared_ptr<IdentityServiceError> {
                      return r ? IdentityServiceError::Parse(*r) : nullptr;
                    });
            if (envelope && envelope->IsSuccess() && envelope->Data()) (*accounts)[ids[i]] = envelope->Data();
          }
        }
        return IdentityResult<GameAccounts>::Success(GameAccounts(std::move(accounts)));
      });
}

}  // namespace Qavix::Qdk::Services::Identity
