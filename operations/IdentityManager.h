#pragma once

// The player's account with the maker's identity service. There is no sign-in screen: the first
// launch creates an anonymous account, later launches reuse the stored token while it stays valid
// for at least five more seconds and refresh it otherwise. Once a session is installed on the
// service client "LoginCompleted" is broadcast.
//
// Retries: a failed creation or refresh is retried after the whole seconds of the service
// time-out, and after further waits while the device is offline, without a limit (identifier
// "identityRequest"). A failed creation is reported to analytics; a failed refresh is not.
//
// Stored account data whose secrets read back empty (protected storage lost or never written)
// cannot refresh anything; such an install creates a new account instead.

#include "sdk/foundation/util/DateTime.h"
#include "sdk/services/identity/IdentityPackage.h"

#include <functional>
#include <memory>
#include <string>

class IdentityManager {
 public:
  static constexpr double ValidityMarginSeconds = 5.0;
  static constexpr const char* RetryIdentifier = "identityRequest";

  IdentityManager();
  ~IdentityManager();
  IdentityManager(const IdentityManager&) = delete;
  IdentityManager& operator=(const IdentityManager&) = delete;

  // "0" until an account is known, then the player id in decimal digits.
  const std::string& PlayerId() const { return _playerId; }

  void StartManager();
  // A fresh account after the player's data was deleted; not retried.
  void ReLogin();

  // The clock the stored token's validity is measured against; tests set their own.
  static std::function<Qavix::Core::Util::DateTime()>& UtcNow();

 private:
  void CreateAccount(bool retryOnFailure);
  void RefreshToken();
  // A created or refreshed account: stored, its session installed, "LoginCompleted" broadcast.
  template <typename Account>
  void CompleteLogin(const Account& account);
  void InstallSessionFromStore();
  void InstallSession(const std::string& playerId, const std::string& token, Qavix::Core::Util::DateTime expires);
  void RetryStart();
  static float RetryInterval();

  std::string _playerId;
  std::shared_ptr<Qavix::Qdk::Services::Identity::IdentityPackage> _identityPackage;
  // Replies may arrive after the manager is gone; they look here first.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
