#pragma once

#include <memory>
#include <string>

#include "sdk/foundation/json/JsonObject.h"
#include "sdk/services/identity/GameAccount.h"
#include "sdk/services/identity/IdentityJson.h"
#include "sdk/services/identity/QisToken.h"

namespace Qavix::Qdk::Services::Identity {

// "account" (a game account) and "token" (a token). The reply of an impersonation is read from the
// data dictionary (FromReplyData), not with Parse.
class AccountImpersonated {
 public:
  AccountImpersonated() = default;
  AccountImpersonated(std::shared_ptr<Identity::GameAccount> gameAccount, std::shared_ptr<QisToken> token)
      : GameAccountValue(std::move(gameAccount)), Token(std::move(token)) {}

  std::shared_ptr<Identity::GameAccount> GameAccountValue;
  std::shared_ptr<QisToken> Token;

  static std::shared_ptr<AccountImpersonated> Parse(Detail::JsonReader& reader);
  // From "account": Active true, AppId = "app_id" (0 when absent), PlayerId from "id" ("0" when
  // absent), no logins. From "token": Token = "token" (empty when absent), ExpiresAt = "expires_at"
  // as Unix seconds (0 when absent), IssuedAt two hours before, no contexts.
  static std::shared_ptr<AccountImpersonated> FromReplyData(const Qavix::Core::Json::JsonObject& data);
  Detail::JsonFragment ToJson() const;
  std::string ToString() const;
  bool Equals(const AccountImpersonated& other) const {
    return Detail::SameRecord(GameAccountValue, other.GameAccountValue) && Detail::SameRecord(Token, other.Token);
  }
};

}  // namespace Qavix::Qdk::Services::Identity
