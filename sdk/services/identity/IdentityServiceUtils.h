#pragma once

// The identity service's name tables: category keys, login and security-login type texts, and the
// wire names the client writes. Tables keep their order; lookups walk them in that order.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/services/common/Snid.h"
#include "sdk/services/identity/IdentityEnums.h"

namespace Qavix::Qdk::Services::Identity {

class IdentityServiceUtils {
 public:
  static const std::vector<std::pair<std::string, IdentityServiceErrorCategory>>& IdentityServiceErrors();
  static const std::vector<std::pair<std::string, AuthenticationMethod>>& LoginTypes();
  static const std::vector<std::pair<std::string, SecurityLoginType>>& SecurityChallengeLoginTypes();

  // Category of a key; Unknown for a key not in the table.
  static IdentityServiceErrorCategory CategoryOfKey(const std::string& key);
  // The first key of the category, or "unknown" when no key maps to it.
  static std::string KeyOfCategory(IdentityServiceErrorCategory category);
  static std::optional<AuthenticationMethod> LoginTypeOf(const std::string& text);
  static std::optional<SecurityLoginType> SecurityLoginTypeOf(const std::string& text);

  // Wire names; a value outside the table gives the empty text.
  static std::string ToServiceString(AuthenticationMethod method);
  static std::string ToServiceString(SecurityLoginType type);
  static std::string ToServiceString(AdvertisementIdentitifer identifier);

  static Qavix::Core::Util::Snid ToSnid(AuthenticationMethod method);
};

}  // namespace Qavix::Qdk::Services::Identity
