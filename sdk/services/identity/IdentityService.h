#pragma once

// The identity service client. Account creation, recovery, refresh, auth codes, account info and
// user-account look-ups go by the simple path (no service headers); attach, impersonation and the
// game-account look-ups go by the authenticated path. Paths are relative to the service base
// address with the settings' app id in place of {0}.
//
// Replies come in the service envelope: a successful one gives the record, an unsuccessful one the
// IdentityServiceError it carries. Requests that end without a response (also a time-out) give
// NoConnection "No Internet connection."; a reply that cannot be read, or whose successful envelope
// holds no record, gives Unknown "Failed to parse result.". Bad arguments or missing authentication
// give PreconditionFailure (code 1) with the gathered check texts, and nothing is sent.

#include <memory>

#include "sdk/services/common/ServiceClientBase.h"
#include "sdk/services/identity/IdentityServiceBase.h"

namespace Qavix::Qdk::Services::Identity {

class IdentityService : public IdentityServiceBase {
 public:
  explicit IdentityService(std::shared_ptr<Common::ServiceClientBase> serviceClient);

  using IdentityServiceBase::GameAccountFromFacebookQid;

  IdentityTask<std::shared_ptr<AccountCreated>> Create(
      std::shared_ptr<LoginCredentials> login, std::optional<std::string> locale, std::optional<bool> marketingOptIn,
      std::optional<AdvertisementIdentifiers> advertisementIdentifiers,
      std::shared_ptr<SecurityLoginCredentials> securityLogin) override;
  IdentityTask<std::shared_ptr<AccountCreated>> Recover(
      std::shared_ptr<LoginCredentials> login, std::optional<std::string> locale, std::optional<bool> marketingOptIn,
      std::optional<AdvertisementIdentifiers> advertisementIdentifiers,
      std::shared_ptr<SecurityLoginCredentials> securityLogin) override;
  IdentityTask<std::shared_ptr<AccountUpdated>> Attach(
      std::shared_ptr<InstallCredentials> install, std::shared_ptr<LoginCredentials> login,
      std::optional<std::string> locale, std::optional<bool> marketingOptIn,
      std::shared_ptr<SecurityLoginCredentials> securityLogin) override;
  IdentityTask<std::shared_ptr<AccountUpdated>> RefreshToken(std::shared_ptr<InstallCredentials> credentials,
                                                             std::optional<std::string> tokenValue,
                                                             std::shared_ptr<SecurityLoginCredentials> securityLogin,
                                                             std::optional<std::string> ssoTokenValue) override;
  IdentityTask<std::shared_ptr<AccountImpersonated>> Impersonate(Common::Pid playerId) override;
  Engine::Tasks::Task<Qavix::Core::Result<IdentityServiceError>> RequestAuthCode(
      std::shared_ptr<LoginCredentials> login, std::optional<std::string> locale) override;
  IdentityTask<std::shared_ptr<AccountInfo>> Info(std::shared_ptr<LoginCredentials> login) override;
  IdentityTask<bool> UserAccountExists(std::shared_ptr<LoginCredentials> login) override;
  IdentityTask<std::shared_ptr<GameAccount>> GameAccountFromFacebookQid(Common::Qid facebookQid) override;
  IdentityTask<GameAccounts> GameAccountFromFacebookQid(
      const std::optional<std::vector<Common::Qid>>& facebookQids) override;

  // The account body: "login", "security_challenge_login", "locale", "marketing_opt_in",
  // "adv_metadata", "install_credentials", each only when given.
  static std::string AccountBody(const std::shared_ptr<LoginCredentials>& login,
                                 const std::shared_ptr<SecurityLoginCredentials>& securityLogin,
                                 const std::optional<std::string>& locale, const std::optional<bool>& marketingOptIn,
                                 const std::optional<AdvertisementIdentifiers>& advertisementIdentifiers,
                                 const std::shared_ptr<InstallCredentials>& install);
  // The refresh body: "install_credentials", "security_challenge_login", "sso_token" when given,
  // then "token" always.
  static std::string RefreshBody(const std::shared_ptr<InstallCredentials>& credentials,
                                 const std::shared_ptr<SecurityLoginCredentials>& securityLogin,
                                 const std::optional<std::string>& ssoToken, const std::string& token);

 private:
  std::string AppId() const;
  std::string AppPath(const std::string& tail) const;

  std::shared_ptr<Common::ServiceClientBase> _serviceClient;
};

}  // namespace Qavix::Qdk::Services::Identity
