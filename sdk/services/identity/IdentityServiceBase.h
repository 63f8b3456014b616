#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"
#include "sdk/foundation/results/Result.h"
#include "sdk/services/common/Pid.h"
#include "sdk/services/common/Qid.h"
#include "sdk/services/identity/AccountCreated.h"
#include "sdk/services/identity/AccountImpersonated.h"
#include "sdk/services/identity/AccountInfo.h"
#include "sdk/services/identity/AccountUpdated.h"
#include "sdk/services/identity/IdentityServiceError.h"
#include "sdk/services/identity/LoginCredentials.h"
#include "sdk/services/identity/SecurityLoginCredentials.h"

namespace Qavix::Qdk::Services::Identity {

template <typename T>
using IdentityResult = Qavix::Core::Result<T, IdentityServiceError>;
template <typename T>
using IdentityTask = Engine::Tasks::Task<IdentityResult<T>>;
using AdvertisementIdentifiers = std::vector<std::pair<AdvertisementIdentitifer, std::string>>;
using GameAccounts = std::shared_ptr<const std::map<Common::Qid, std::shared_ptr<GameAccount>>>;

class IdentityServiceBase {
 public:
  virtual ~IdentityServiceBase() = default;

  virtual IdentityTask<std::shared_ptr<AccountCreated>> Create(
      std::shared_ptr<LoginCredentials> login, std::optional<std::string> locale, std::optional<bool> marketingOptIn,
      std::optional<AdvertisementIdentifiers> advertisementIdentifiers,
      std::shared_ptr<SecurityLoginCredentials> securityLogin) = 0;
  virtual IdentityTask<std::shared_ptr<AccountCreated>> Recover(
      std::shared_ptr<LoginCredentials> login, std::optional<std::string> locale, std::optional<bool> marketingOptIn,
      std::optional<AdvertisementIdentifiers> advertisementIdentifiers,
      std::shared_ptr<SecurityLoginCredentials> securityLogin) = 0;
  virtual IdentityTask<std::shared_ptr<AccountUpdated>> Attach(
      std::shared_ptr<InstallCredentials> install, std::shared_ptr<LoginCredentials> login,
      std::optional<std::string> locale, std::optional<bool> marketingOptIn,
      std::shared_ptr<SecurityLoginCredentials> securityLogin) = 0;
  virtual IdentityTask<std::shared_ptr<AccountUpdated>> RefreshToken(
      std::shared_ptr<InstallCredentials> credentials, std::optional<std::string> tokenValue,
      std::shared_ptr<SecurityLoginCredentials> securityLogin, std::optional<std::string> ssoTokenValue) = 0;
  virtual IdentityTask<std::shared_ptr<AccountImpersonated>> Impersonate(Common::Pid playerId) = 0;
  virtual Engine::Tasks::Task<Qavix::Core::Result<IdentityServiceError>> RequestAuthCode(
      std::shared_ptr<LoginCredentials> login, std::optional<std::string> locale) = 0;
  virtual IdentityTask<std::shared_ptr<AccountInfo>> Info(std::shared_ptr<LoginCredentials> login) = 0;
  virtual IdentityTask<bool> UserAccountExists(std::shared_ptr<LoginCredentials> login) = 0;
  virtual IdentityTask<std::shared_ptr<GameAccount>> GameAccountFromFacebookQid(Common::Qid facebookQid) = 0;
  virtual IdentityTask<GameAccounts> GameAccountFromFacebookQid(
      const std::optional<std::vector<Common::Qid>>& facebookQids) = 0;
};

}  // namespace Qavix::Qdk::Services::Identity
