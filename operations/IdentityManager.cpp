/*
 * Logs the player in and puts the resulting session on the service client. StartManager decides
 * from the stored account whether to create one, refresh its token or reuse it; the two request
 * paths meet in CompleteLogin, while a reused token goes straight to InstallSessionFromStore.
 * Replies and retries arrive later as callbacks that check _alive before they touch the manager. A
 * retry runs StartManager again from the top, so the store is read afresh.
 */
#include "operations/IdentityManager.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/log/Logger.h"
#include "operations/AppSettings.h"
#include "operations/OperationServiceUtils.h"
#include "operations/OperationServices.h"
#include "operations/OperationsPersistentStore.h"
#include "operations/QTrackEvents.h"
#include "sdk/services/common/ServiceSession.h"
#include "sdk/services/common/ServicesCommonPackage.h"
#include "sdk/services/identity/GameAccount.h"
#include "sdk/services/identity/QisToken.h"

#include <cmath>

namespace {

using Qavix::Core::Util::DateTime;
namespace Identity = Qavix::Qdk::Services::Identity;
namespace Common = Qavix::Qdk::Services::Common;

// Looked up on each use: the root may be gone or have released its services, and callers must
// handle the null this gives.
std::shared_ptr<Common::ServicesCommonPackage> ServicesCommon() {
  OperationServices* services = OperationServices::MainOperationServices();
  return services ? services->ServicesCommon() : nullptr;
}

}  // namespace

std::function<DateTime()>& IdentityManager::UtcNow() {
  static std::function<DateTime()> now = [] { return DateTime::UtcNow(); };
  return now;
}

IdentityManager::IdentityManager() : _playerId(AppSettings::NoPlayerId) {}

// Pending callbacks hold only a weak pointer to this flag, so they find it false or expired and
// return before using `this`.
IdentityManager::~IdentityManager() {
  *_alive = false;
}

// Whole seconds, rounded down: a time-out of 12.8 waits 12. Without services or settings the wait
// is 10.
float IdentityManager::RetryInterval() {
  std::shared_ptr<Common::ServicesCommonPackage> common = ServicesCommon();
  float timeout = common && common->Settings() ? common->Settings()->ServiceTimeout() : 10.0f;
  return std::floor(timeout);
}

void IdentityManager::RetryStart() {
  std::weak_ptr<bool> alive = _alive;
  OperationServiceUtils::RetryInIntervals(
      RetryInterval(),
      [this, alive] {
        if (auto a = alive.lock(); a && *a) { StartManager(); }
      },
      RetryIdentifier);
}

void IdentityManager::StartManager() {
  std::shared_ptr<Common::ServicesCommonPackage> common = ServicesCommon();
  if (!common) { return; }
  _identityPackage = std::make_shared<Identity::IdentityPackage>(*common);
  _playerId = OperationsPersistentStore::GetPlayerId();
  if (_playerId == AppSettings::NoPlayerId) {
    CreateAccount(true);
    return;
  }
  // Both secrets are checked before the expiry time, since RefreshToken sends them and needs them
  // present.
  if (!OperationsPersistentStore::GetPlayerIdInstallCredentials() ||
      OperationsPersistentStore::GetPlayerIdToken().empty()) {
    Logger::Warn("The stored account has lost its credentials; a new account is created");
    CreateAccount(true);
    return;
  }
  // With 4 seconds left the token is refreshed; with exactly 5 it is reused. A missing or damaged
  // expiry reads as 1970, which makes the remainder negative and leads to a refresh.
  double remaining = OperationsPersistentStore::GetPlayerIdExpiresAt().SecondsSince(UtcNow()());
  if (remaining < ValidityMarginSeconds) {
    RefreshToken();
    return;
  }
  InstallSessionFromStore();
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::LoginCompleted);
}

void IdentityManager::ReLogin() {
  // Until StartManager has built the package there is nothing to send with, and CreateAccount
  // would dereference null.
  if (!_identityPackage) { return; }
  CreateAccount(false);
}

void IdentityManager::CreateAccount(bool retryOnFailure) {
  auto task = _identityPackage->Service()->Create(nullptr, std::string("en_US"), std::nullopt, std::nullopt, nullptr);
  std::weak_ptr<bool> alive = _alive;
  task.ContinueWith([this, alive, retryOnFailure](const auto& task) {
    if (auto a = alive.lock(); !a || !*a) { return; }
    bool success = task.IsCompletedSuccessfully() && task.Result().IsSuccessful();
    std::shared_ptr<Identity::AccountCreated> created = success ? task.Result().SuccessValue() : nullptr;
    // A successful reply without an account counts as a failure too, because CompleteLogin
    // dereferences the account. It is then reported with the default message and code 0.
    if (created && created->GameAccountValue) {
      CompleteLogin(*created);
      return;
    }
    if (retryOnFailure) { RetryStart(); }
    std::string message = "No response.";
    std::int64_t code = 0;
    if (task.IsCompletedSuccessfully() && !task.Result().IsSuccessful()) {
      Identity::IdentityServiceError error = task.Result().ErrorValue();
      message = error.Message.value_or(std::string());
      code = error.Code;
    }
    QTrackEvents::SendError("auth", "LoginOperation", "requestDidFailWithError", message, code);
  });
}

void IdentityManager::RefreshToken() {
  auto task =
      _identityPackage->Service()->RefreshToken(OperationsPersistentStore::GetPlayerIdInstallCredentials(),
                                                OperationsPersistentStore::GetPlayerIdToken(), nullptr, std::nullopt);
  std::weak_ptr<bool> alive = _alive;
  task.ContinueWith([this, alive](const auto& task) {
    if (auto a = alive.lock(); !a || !*a) { return; }
    bool success = task.IsCompletedSuccessfully() && task.Result().IsSuccessful();
    std::shared_ptr<Identity::AccountUpdated> updated = success ? task.Result().SuccessValue() : nullptr;
    if (updated && updated->GameAccountValue) {
      CompleteLogin(*updated);
      return;
    }
    RetryStart();
  });
}

// Account is AccountCreated or AccountUpdated, and the type picks the store overload. The account
// is written before the broadcast, so listeners to "LoginCompleted" find the new id in the store.
// GameAccountValue must be set; both callers check it.
template <typename Account>
void IdentityManager::CompleteLogin(const Account& account) {
  _playerId = account.GameAccountValue->PlayerId.ToString();
  OperationsPersistentStore::SetPlayerIdOperationData(account);
  const auto& token = account.QisTokenValue;
  InstallSession(_playerId, token && token->Token ? *token->Token : std::string(),
                 token ? token->ExpiresAt : DateTime::UnixEpoch());
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::LoginCompleted);
}

void IdentityManager::InstallSessionFromStore() {
  InstallSession(_playerId, OperationsPersistentStore::GetPlayerIdToken(),
                 OperationsPersistentStore::GetPlayerIdExpiresAt());
}

// The session gets its token and player id before the client receives it, so no request can go out
// on a half-filled one.
void IdentityManager::InstallSession(const std::string& playerId, const std::string& token, DateTime expires) {
  std::shared_ptr<Common::ServicesCommonPackage> common = ServicesCommon();
  if (!common) { return; }
  Common::Pid pid{std::optional<std::string>(playerId)};
  auto session =
      std::make_shared<Common::ServiceSession>(std::nullopt, pid.ToQid(), Qavix::Core::Util::Snid::QisGameAccount,
                                               Common::Snuid(std::optional<std::string>(playerId)));
  session->SetToken(token, expires);
  session->SetPlayerId(pid);
  common->Client()->SetSession(session);
}
