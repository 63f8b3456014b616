#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/services/common/Qid.h"
#include "sdk/services/identity/EmailState.h"
#include "sdk/services/identity/FacebookState.h"
#include "sdk/services/identity/IdentityJson.h"

namespace Qavix::Qdk::Services::Identity {

// "id" (decimal text); "name"; "email" and "facebook" objects, written only when present.
class UserAccount {
 public:
  UserAccount() = default;
  UserAccount(Common::Qid id, std::optional<std::string> name, std::shared_ptr<EmailState> email,
              std::shared_ptr<FacebookState> facebook)
      : Id(id), Name(std::move(name)), Email(std::move(email)), Facebook(std::move(facebook)) {}

  Common::Qid Id;
  std::optional<std::string> Name;
  std::shared_ptr<EmailState> Email;
  std::shared_ptr<FacebookState> Facebook;

  static std::shared_ptr<UserAccount> Parse(Detail::JsonReader& reader);
  static std::shared_ptr<UserAccount> Parse(const std::optional<std::string>& text);
  Detail::JsonFragment ToJson() const;
  std::string ToString() const { return ToJson().ToString(); }
  bool Equals(const UserAccount& other) const {
    return Id == other.Id && Name == other.Name && Detail::SameRecord(Email, other.Email) &&
           Detail::SameRecord(Facebook, other.Facebook);
  }
};

}  // namespace Qavix::Qdk::Services::Identity
