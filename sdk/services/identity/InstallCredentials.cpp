#include "sdk/services/identity/InstallCredentials.h"

#include "sdk/services/common/SecretRedaction.h"

namespace Qavix::Qdk::Services::Identity {

using namespace Detail;

std::shared_ptr<InstallCredentials> InstallCredentials::Parse(JsonReader& reader) {
  if (!BeginObject(reader)) return nullptr;
  auto record = std::make_shared<InstallCredentials>();
  while (auto key = NextKey(reader)) {
    if (*key == "id") {
      record->Identifier = ParseDecimalOrZero(ReadText(reader));
    } else if (*key == "secret") {
      record->Secret = ReadText(reader);
    } else {
      Skip(reader);
    }
  }
  return record;
}

std::shared_ptr<InstallCredentials> InstallCredentials::Parse(const std::optional<std::string>& text) {
  if (!text || text->empty()) return nullptr;
  JsonReader reader(*text);
  return Parse(reader);
}

JsonFragment InstallCredentials::ToJson() const {
  JsonFragment fragment;
  fragment.ObjectBegin();
  fragment.Writer().Put("id", std::to_string(Identifier));
  PutText(fragment, "secret", Secret);
  fragment.ObjectEnd();
  return fragment;
}

std::string InstallCredentials::ToString() const {
  return Common::SecretRedaction::RedactJsonText(ToJson().ToString());
}

bool InstallCredentials::Equals(const InstallCredentials& other) const {
  return Identifier == other.Identifier && Secret == other.Secret;
}

}  // namespace Qavix::Qdk::Services::Identity
