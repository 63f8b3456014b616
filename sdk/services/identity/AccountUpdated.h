#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/services/identity/GameAccount.h"
#include "sdk/services/identity/IdentityJson.h"
#include "sdk/services/identity/QisToken.h"
#include "sdk/services/identity/SsoToken.h"
#include "sdk/services/identity/UserAccount.h"

namespace Qavix::Qdk::Services::Identity {

// Members "game_account", "qis_token", "user_account", "sso_token". Fields are named after their record types with
// "Value" appended, as a member cannot share its type's name here.
class AccountUpdated {
 public:
  AccountUpdated() = default;
  AccountUpdated(std::shared_ptr<GameAccount> gameAccount, std::shared_ptr<QisToken> qisToken,
                 std::shared_ptr<UserAccount> userAccount, std::shared_ptr<SsoToken> ssoToken)
      : GameAccountValue(std::move(gameAccount)),
        QisTokenValue(std::move(qisToken)),
        UserAccountValue(std::move(userAccount)),
        SsoTokenValue(std::move(ssoToken)) {}

  std::shared_ptr<GameAccount> GameAccountValue;
  std::shared_ptr<QisToken> QisTokenValue;
  std::shared_ptr<UserAccount> UserAccountValue;
  std::shared_ptr<SsoToken> SsoTokenValue;

  static std::shared_ptr<AccountUpdated> Parse(Detail::JsonReader& reader);
  Detail::JsonFragment ToJson() const;
  // The JSON text with secrets and tokens redacted.
  std::string ToString() const;
  bool Equals(const AccountUpdated& other) const {
    return Detail::SameRecord(GameAccountValue, other.GameAccountValue) &&
           Detail::SameRecord(QisTokenValue, other.QisTokenValue) &&
           Detail::SameRecord(UserAccountValue, other.UserAccountValue) &&
           Detail::SameRecord(SsoTokenValue, other.SsoTokenValue);
  }
};

}  // namespace Qavix::Qdk::Services::Identity
