/*
 * Keeps the player's account between launches: id, credentials id and token expiry in the plain
 * preferences, the credentials secret and the token in protected storage. The first use of
 * Secure() moves secrets still lying in the preferences, so reading or writing a secret goes
 * through it before deciding which place counts. A secret that could not be moved is served from
 * its old place until a later write to protected storage succeeds. The setters for a created or
 * refreshed account save the preferences after their last write.
 */
#include "operations/OperationsPersistentStore.h"

#include "core/log/Logger.h"
#include "engine/prefs/DamagedStoredValue.h"
#include "engine/prefs/Preferences.h"
#include "sdk/services/common/Qid.h"
#include "sdk/services/identity/GameAccount.h"
#include "sdk/services/identity/QisToken.h"

#include <charconv>
#include <cmath>
#include <set>

namespace {

using Qavix::Core::Util::DateTime;

// One per process, shared by the static methods below. `moved` limits the move to one attempt for
// each storage put in use.
struct SecureState {
  std::optional<Engine::SecureStorage> storage;
  bool moved = false;
  // Secrets whose move could not be verified; they are read from the plain preferences this run.
  std::set<std::string> keptPlain;
};

SecureState& State() {
  static SecureState state;
  return state;
}

// Shortest text that reads back as the same double, whatever the locale. It may use an exponent:
// 1700000000 becomes "1.7e+09", which from_chars accepts in GetPlayerIdExpiresAt.
std::string SecondsText(double seconds) {
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), seconds);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

// Clears the move state too, so the next access tries the move again with the new storage; given
// none, Secure() opens the default one.
void OperationsPersistentStore::UseSecureStorage(std::optional<Engine::SecureStorage> storage) {
  SecureState& state = State();
  state.storage = std::move(storage);
  state.moved = false;
  state.keptPlain.clear();
}

Engine::SecureStorage& OperationsPersistentStore::Secure() {
  SecureState& state = State();
  if (!state.storage) { state.storage = Engine::SecureStorage::Default(); }
  if (!state.moved) {
    state.moved = true;
    MoveFromPlainPreferences(*state.storage);
  }
  return *state.storage;
}

void OperationsPersistentStore::MoveFromPlainPreferences(Engine::SecureStorage& secure) {
  for (const char* key : {InstallCredentialsSecretKey, TokenKey}) {
    if (!Engine::Preferences::HasKey(key)) { continue; }
    std::string plain = Engine::Preferences::GetString(key);
    // The plain copy is deleted only after the secret reads back unchanged, so a failed write or
    // read cannot lose it.
    if (secure.Write(key, plain) && secure.Read(key) == plain) {
      Engine::Preferences::DeleteKey(key);
      Engine::Preferences::Save();
      continue;
    }
    State().keptPlain.insert(key);
    Logger::Error(std::string("Protected storage refused the stored ") + key + "; it stays where it was");
  }
}

std::string OperationsPersistentStore::ReadSecret(const char* key) {
  // Must come before the keptPlain test, because the move it may trigger fills that set.
  Engine::SecureStorage& secure = Secure();
  if (State().keptPlain.count(key)) { return Engine::Preferences::GetString(key); }
  return secure.Read(key).value_or(std::string());
}

void OperationsPersistentStore::WriteSecret(const char* key, const std::string& value) {
  Engine::SecureStorage& secure = Secure();
  if (secure.Write(key, value)) {
    // A verified copy in protected storage ends any plain copy kept from an earlier version.
    if (State().keptPlain.erase(key) > 0) { Engine::Preferences::DeleteKey(key); }
    return;
  }
  Logger::Error(std::string("Protected storage refused ") + key);
}

// Calls Secure() only for the move it may trigger; "0" means no account is stored.
std::string OperationsPersistentStore::GetPlayerId() {
  (void)Secure();
  return Engine::Preferences::GetString(PlayerIdKey, "0");
}

DateTime OperationsPersistentStore::GetPlayerIdExpiresAt() {
  std::string text = Engine::Preferences::GetString(TokenExpiresAtKey);
  double seconds = 0.0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // The whole text must be a finite, non-negative number: "12x" stops early and is refused. An
  // empty text, as on a first launch, also fails to parse but is not reported.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) || seconds < 0) {
    // Read as 1970: the token counts as expired and is renewed.
    if (!text.empty()) {
      Engine::DamagedStoredValue::ReportAndRemove(TokenExpiresAtKey, text, "is not a time in Unix seconds",
                                                  "the token is renewed");
    }
    seconds = 0.0;
  }
  return DateTime::UnixEpoch().AddSeconds(seconds);
}

std::shared_ptr<Qavix::Qdk::Services::Identity::InstallCredentials>
OperationsPersistentStore::GetPlayerIdInstallCredentials() {
  const std::string idText = Engine::Preferences::GetString(InstallCredentialsIdKey);
  std::optional<std::int64_t> id = Qavix::Qdk::Services::Common::ParseInt64(std::optional<std::string>(idText));
  if (!id && !idText.empty()) {
    Engine::DamagedStoredValue::ReportAndRemove(InstallCredentialsIdKey, idText, "is not an install-credentials id",
                                                "the account's credentials are not used");
  }
  std::string secret = ReadSecret(InstallCredentialsSecretKey);
  // The id and the secret are of use only as a pair; StartManager takes null as lost credentials.
  if (!id || secret.empty()) { return nullptr; }
  return std::make_shared<Qavix::Qdk::Services::Identity::InstallCredentials>(*id, secret);
}

std::string OperationsPersistentStore::GetPlayerIdToken() {
  return ReadSecret(TokenKey);
}

// A missing token is stored as empty text with an expiry of "0". Saving is left to the callers,
// after their last write.
void OperationsPersistentStore::WriteToken(const std::shared_ptr<Qavix::Qdk::Services::Identity::QisToken>& token) {
  WriteSecret(TokenKey, token && token->Token ? *token->Token : std::string());
  double seconds = token ? token->ExpiresAt.SecondsSince(DateTime::UnixEpoch()) : 0.0;
  Engine::Preferences::SetString(TokenExpiresAtKey, SecondsText(seconds));
}

void OperationsPersistentStore::SetPlayerIdOperationData(
    const Qavix::Qdk::Services::Identity::AccountCreated& account) {
  if (account.GameAccountValue) {
    Engine::Preferences::SetString(PlayerIdKey, account.GameAccountValue->PlayerId.ToString());
  }
  if (account.InstallCredentialsValue) {
    Engine::Preferences::SetString(InstallCredentialsIdKey,
                                   std::to_string(account.InstallCredentialsValue->Identifier));
    WriteSecret(InstallCredentialsSecretKey, account.InstallCredentialsValue->Secret.value_or(std::string()));
  }
  WriteToken(account.QisTokenValue);
  Engine::Preferences::Save();
}

// No install credentials are written here, so the stored ones stay in use for the next refresh.
void OperationsPersistentStore::SetPlayerIdOperationData(
    const Qavix::Qdk::Services::Identity::AccountUpdated& account) {
  if (account.GameAccountValue) {
    Engine::Preferences::SetString(PlayerIdKey, account.GameAccountValue->PlayerId.ToString());
  }
  WriteToken(account.QisTokenValue);
  Engine::Preferences::Save();
}

void OperationsPersistentStore::DeleteCredentials() {
  for (const char* key : {InstallCredentialsIdKey, InstallCredentialsSecretKey, TokenKey, TokenExpiresAtKey}) {
    Secure().Delete(key);
  }
}
