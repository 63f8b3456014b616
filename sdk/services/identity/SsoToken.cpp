#include "sdk/services/identity/SsoToken.h"

#include "sdk/services/common/SecretRedaction.h"
#include "sdk/services/identity/TokenJson.h"

namespace Qavix::Qdk::Services::Identity {

using namespace Detail;

std::shared_ptr<SsoToken> SsoToken::Parse(JsonReader& reader) {
  if (!BeginObject(reader)) return nullptr;
  auto record = std::make_shared<SsoToken>();
  while (auto key = NextKey(reader)) {
    if (*key == "token") {
      record->Token = ReadText(reader);
    } else if (*key == "issued_at") {
      record->IssuedAt = FromUnixSecondsText(ReadText(reader));
    } else if (*key == "auth_context") {
      record->AuthenticationContexts = ReadContexts(reader);
    } else {
      Skip(reader);
    }
  }
  return record;
}

std::shared_ptr<SsoToken> SsoToken::Parse(const std::optional<std::string>& text) {
  if (!text || text->empty()) return nullptr;
  JsonReader reader(*text);
  return Parse(reader);
}

JsonFragment SsoToken::ToJson() const {
  JsonFragment fragment;
  fragment.ObjectBegin();
  PutText(fragment, "token", Token);
  fragment.Writer().Put("issued_at", ToUnixSecondsText(IssuedAt));
  PutContexts(fragment, AuthenticationContexts);
  fragment.ObjectEnd();
  return fragment;
}

std::string SsoToken::ToString() const {
  return Common::SecretRedaction::RedactJsonText(ToJson().ToString());
}

bool SsoToken::Equals(const SsoToken& other) const {
  return Token == other.Token && SameInstant(IssuedAt, other.IssuedAt) &&
         SameContexts(AuthenticationContexts, other.AuthenticationContexts);
}

}  // namespace Qavix::Qdk::Services::Identity
