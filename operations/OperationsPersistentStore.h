#pragma once

// The player's account data between runs. "PlayerId", "ICId" and "QISTExpiresAt" live in the
// preferences; the secrets "ICSecret" and "QISTToken" live in protected storage under the same
// names and never in the preferences.
//
// An earlier version kept the two secrets in the plain preferences. The first use in a run moves
// each of them to protected storage and deletes the plain copy only once the protected copy reads
// back equal; a move that cannot be verified leaves the plain copy in place and reads it for that
// run, so a full disk never costs the player the account.

#include "engine/platform/SecureStorage.h"
#include "sdk/foundation/util/DateTime.h"
#include "sdk/services/identity/AccountCreated.h"
#include "sdk/services/identity/AccountUpdated.h"
#include "sdk/services/identity/InstallCredentials.h"

#include <memory>
#include <optional>
#include <string>

class OperationsPersistentStore {
 public:
  static constexpr const char* PlayerIdKey = "PlayerId";
  static constexpr const char* InstallCredentialsIdKey = "ICId";
  static constexpr const char* InstallCredentialsSecretKey = "ICSecret";
  static constexpr const char* TokenKey = "QISTToken";
  static constexpr const char* TokenExpiresAtKey = "QISTExpiresAt";

  // "0" when no account is stored.
  static std::string GetPlayerId();
  // 1970-01-01 plus the stored seconds; 1970 itself when nothing readable is stored (a stored text that is no
  // time is said once, kept aside and removed).
  static Qavix::Core::Util::DateTime GetPlayerIdExpiresAt();
  // From "ICId" and "ICSecret"; none when the identifier does not parse (said once, kept aside and removed) or the
  // secret is empty.
  static std::shared_ptr<Qavix::Qdk::Services::Identity::InstallCredentials> GetPlayerIdInstallCredentials();
  static std::string GetPlayerIdToken();

  static void SetPlayerIdOperationData(const Qavix::Qdk::Services::Identity::AccountCreated& account);
  static void SetPlayerIdOperationData(const Qavix::Qdk::Services::Identity::AccountUpdated& account);

  // The protected storage used from now on (tests point it at a folder of their own); none goes
  // back to the default folder. The move from the plain preferences runs again at the next use.
  static void UseSecureStorage(std::optional<Engine::SecureStorage> storage);
  // Removes the install credentials and the token from protected storage.
  static void DeleteCredentials();

 private:
  static Engine::SecureStorage& Secure();
  static std::string ReadSecret(const char* key);
  static void WriteSecret(const char* key, const std::string& value);
  static void WriteToken(const std::shared_ptr<Qavix::Qdk::Services::Identity::QisToken>& token);
  static void MoveFromPlainPreferences(Engine::SecureStorage& secure);
};
