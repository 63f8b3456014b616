#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/services/identity/GameAccount.h"
#include "sdk/services/identity/IdentityJson.h"
#include "sdk/services/identity/UserAccount.h"

namespace Qavix::Qdk::Services::Identity {

// Members "game_account", "user_account". Fields are named after their record types with "Value" appended, as a member
// cannot share its type's name here.
class AccountInfo {
 public:
  AccountInfo() = default;
  AccountInfo(std::shared_ptr<GameAccount> gameAccount, std::shared_ptr<UserAccount> userAccount)
      : GameAccountValue(std::move(gameAccount)), UserAccountValue(std::move(userAccount)) {}

  std::shared_ptr<GameAccount> GameAccountValue;
  std::shared_ptr<UserAccount> UserAccountValue;

  static std::shared_ptr<AccountInfo> Parse(Detail::JsonReader& reader);
  Detail::JsonFragment ToJson() const;
  // The JSON text with secrets and tokens redacted.
  std::string ToString() const;
  bool Equals(const AccountInfo& other) const {
    return Detail::SameRecord(GameAccountValue, other.GameAccountValue) &&
           Detail::SameRecord(UserAccountValue, other.UserAccountValue);
  }
};

}  // namespace Qavix::Qdk::Services::Identity
