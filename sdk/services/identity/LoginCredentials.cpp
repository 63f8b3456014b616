#include "sdk/services/identity/LoginCredentials.h"

#include "sdk/services/common/SecretRedaction.h"
#include "sdk/services/identity/CredentialsJson.h"
#include "sdk/services/identity/IdentityServiceUtils.h"

namespace Qavix::Qdk::Services::Identity {

using namespace Detail;

std::shared_ptr<LoginCredentials> LoginCredentials::Parse(JsonReader& reader) {
  return ParseCredentials<LoginCredentials>(reader, &IdentityServiceUtils::LoginTypeOf);
}

JsonFragment LoginCredentials::ToJson() const {
  return CredentialsToJson(*this);
}

std::string LoginCredentials::ToString() const {
  return Common::SecretRedaction::RedactJsonText(ToJson().ToString());
}

bool LoginCredentials::Equals(const LoginCredentials& other) const {
  return SameCredentials(*this, other);
}

}  // namespace Qavix::Qdk::Services::Identity
