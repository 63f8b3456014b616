#include "sdk/services/identity/SecurityLoginCredentials.h"

#include "sdk/services/common/SecretRedaction.h"
#include "sdk/services/identity/CredentialsJson.h"
#include "sdk/services/identity/IdentityServiceUtils.h"

namespace Qavix::Qdk::Services::Identity {

using namespace Detail;

std::shared_ptr<SecurityLoginCredentials> SecurityLoginCredentials::Parse(JsonReader& reader) {
  return ParseCredentials<SecurityLoginCredentials>(reader, &IdentityServiceUtils::SecurityLoginTypeOf);
}

JsonFragment SecurityLoginCredentials::ToJson() const {
  return CredentialsToJson(*this);
}

std::string SecurityLoginCredentials::ToString() const {
  return Common::SecretRedaction::RedactJsonText(ToJson().ToString());
}

bool SecurityLoginCredentials::Equals(const SecurityLoginCredentials& other) const {
  return SameCredentials(*this, other);
}

}  // namespace Qavix::Qdk::Services::Identity
