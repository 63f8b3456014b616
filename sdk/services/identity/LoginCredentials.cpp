#include "sdk/services/identity/LoginCredentials.h"

#include "sdk/services/common/SecretRedaction.h"
#include "sdk/services/identity/IdentityServiceUtils.h"

namespace Qavix::Qdk::Services::Identity {

using namespace Detail;

std::shared_ptr<LoginCredentials> LoginCredentials::Parse(JsonReader& reader) {
  if (!BeginObject(reader)) return nullptr;
  auto record = std::make_shared<LoginCredentials>();
  while (auto key = NextKey(reader)) {
    if (*key == "type") {
      auto text = ReadText(reader);
      if (text) {
        if (auto type = IdentityServiceUtils::LoginTypeOf(*text)) record->Type = *type;
      }
    } else if (*key == "id") {
      record->Identifier = ReadText(reader);
    } else if (*key == "secret") {
      record->Secret = ReadText(reader);
    } else {
      Skip(reader);
    }
  }
  return record;
}

JsonFragment LoginCredentials::ToJson() const {
  JsonFragment fragment;
  fragment.ObjectBegin();
  fragment.Writer().Put("type", IdentityServiceUtils::ToServiceString(Type));
  PutText(fragment, "id", Identifier);
  PutText(fragment, "secret", Secret);
  fragment.ObjectEnd();
  return fragment;
}

std::string LoginCredentials::ToString() const {
  return Common::SecretRedaction::RedactJsonText(ToJson().ToString());
}

bool LoginCredentials::Equals(const LoginCredentials& other) const {
  return Type == other.Type && Identifier == other.Identifier && Secret == other.Secret;
}

}  // namespace Qavix::Qdk::Services::Identity
