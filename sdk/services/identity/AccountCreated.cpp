/*
 * Converts a bundle of account, credential and token records to and from JSON. Parse hands each
 * known member to the reader of its own record type, ToJson writes them back under the same names,
 * and ToString passes that JSON text through redaction.
 */
#include "sdk/services/identity/AccountCreated.h"

#include "sdk/services/common/SecretRedaction.h"

namespace Qavix::Qdk::Services::Identity {

using namespace Detail;

// Members may come in any order and none is required; a missing one leaves its field as
// constructed, and a repeated one replaces the earlier value. The result is null when there is no
// object to enter.
std::shared_ptr<AccountCreated> AccountCreated::Parse(JsonReader& reader) {
  if (!BeginObject(reader)) return nullptr;
  auto record = std::make_shared<AccountCreated>();
  while (auto key = NextKey(reader)) {
    if (*key == "install_credentials") {
      record->InstallCredentialsValue = ReadRecord<InstallCredentials>(reader);
    } else if (*key == "game_account") {
      record->GameAccountValue = ReadRecord<GameAccount>(reader);
    } else if (*key == "qis_token") {
      record->QisTokenValue = ReadRecord<QisToken>(reader);
    } else if (*key == "user_account") {
      record->UserAccountValue = ReadRecord<UserAccount>(reader);
    } else if (*key == "sso_token") {
      record->SsoTokenValue = ReadRecord<SsoToken>(reader);
    } else {
      // The value of an unknown key must be consumed, or NextKey would not start at the next key.
      Skip(reader);
    }
  }
  return record;
}

JsonFragment AccountCreated::ToJson() const {
  JsonFragment fragment;
  fragment.ObjectBegin();
  PutRecord(fragment, "install_credentials", InstallCredentialsValue);
  PutRecord(fragment, "game_account", GameAccountValue);
  PutRecord(fragment, "qis_token", QisTokenValue);
  PutRecord(fragment, "user_account", UserAccountValue);
  PutRecord(fragment, "sso_token", SsoTokenValue);
  fragment.ObjectEnd();
  return fragment;
}

// Prefer this to ToJson for output people read, as ToJson applies no redaction of its own.
std::string AccountCreated::ToString() const {
  return Common::SecretRedaction::RedactJsonText(ToJson().ToString());
}

}  // namespace Qavix::Qdk::Services::Identity
