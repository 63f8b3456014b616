#include "sdk/services/identity/SecurityLoginCredentials.h"

#include "sdk/services/common/SecretRedaction.h"
#include "sdk/services/identity/IdentityServiceUtils.h"

namespace Qavix::Qdk::Services::Identity {

using namespace Detail;

std::shared_ptr<SecurityLoginCredentials> SecurityLoginCredentials::Parse(JsonReader& reader) {
  if (!BeginObject(reader)) return nullptr;
  auto record = std::make_shared<SecurityLoginCredentials>();
  while (auto key = NextKey(reader)) {
    if (*key == "type") {
      auto text = ReadText(reader);
      if (text) {
        if (auto type = IdentityServiceUtils::SecurityLoginTypeOf(*text)) record->Type = *type;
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

JsonFragment SecurityLoginCredentials::ToJson() const {
  JsonFragment fragment;
  fragment.ObjectBegin();
  fragment.Writer().Put("type", IdentityServiceUtils::ToServiceString(Type));
  PutText(fragment, "id", Identifier);
  PutText(fragment, "secret", Secret);
  fragment.ObjectEnd();
  return fragment;
}

std::string SecurityLoginCredentials::ToString() const {
  return Common::SecretRedaction::RedactJsonText(ToJson().ToString());
}

bool SecurityLoginCredentials::Equals(const SecurityLoginCredentials& other) const {
  return Type == other.Type && Identifier == other.Identifier && Secret == other.Secret;
}

}  // namespace Qavix::Qdk::Services::Identity
