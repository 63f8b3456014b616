/*
 * Converts a game account and user account pair to and from JSON, leaving each nested value to its
 * own record type, and offers a redacted text form.
 */
#include "sdk/services/identity/AccountInfo.h"

#include "sdk/services/common/SecretRedaction.h"

namespace Qavix::Qdk::Services::Identity {

using namespace Detail;

// Null means that no object could be entered; an object without either member still gives a
// record.
std::shared_ptr<AccountInfo> AccountInfo::Parse(JsonReader& reader) {
  if (!BeginObject(reader)) return nullptr;
  auto record = std::make_shared<AccountInfo>();
  while (auto key = NextKey(reader)) {
    if (*key == "game_account") {
      record->GameAccountValue = ReadRecord<GameAccount>(reader);
    } else if (*key == "user_account") {
      record->UserAccountValue = ReadRecord<UserAccount>(reader);
    } else {
      // Moves past the unknown value so that the loop finds the following key.
      Skip(reader);
    }
  }
  return record;
}

JsonFragment AccountInfo::ToJson() const {
  JsonFragment fragment;
  fragment.ObjectBegin();
  PutRecord(fragment, "game_account", GameAccountValue);
  PutRecord(fragment, "user_account", UserAccountValue);
  fragment.ObjectEnd();
  return fragment;
}

std::string AccountInfo::ToString() const {
  return Common::SecretRedaction::RedactJsonText(ToJson().ToString());
}

}  // namespace Qavix::Qdk::Services::Identity
