#include "sdk/services/identity/QisToken.h"

#include "sdk/services/common/SecretRedaction.h"
#include "sdk/services/identity/TokenJson.h"

namespace Qavix::Qdk::Services::Identity {

using namespace Detail;

std::shared_ptr<QisToken> QisToken::Parse(JsonReader& reader) {
  if (!BeginObject(reader)) return nullptr;
  auto record = std::make_shared<QisToken>();
  while (auto key = NextKey(reader)) {
    if (*key == "token") {
      record->Token = ReadText(reader);
    } else if (*key == "issued_at") {
      record->IssuedAt = FromUnixSecondsText(ReadText(reader));
    } else if (*key == "expires_at") {
      record->ExpiresAt = FromUnixSecondsText(ReadText(reader));
    } else if (*key == "auth_context") {
      record->AuthenticationContexts = ReadContexts(reader);
    } else {
      Skip(reader);
    }
  }
  return record;
}

std::shared_ptr<QisToken> QisToken::Parse(const std::optional<std::string>& text) {
  if (!text || text->empty()) return nullptr;
  JsonReader reader(*text);
  return Parse(reader);
}

JsonFragment QisToken::ToJson() const {
  JsonFragment fragment;
  fragment.ObjectBegin();
  PutText(fragment, "token", Token);
  fragment.Writer().Put("issued_at", ToUnixSecondsText(IssuedAt));
  fragment.Writer().Put("expires_at", ToUnixSecondsText(ExpiresAt));
  PutContexts(fragment, AuthenticationContexts);
  fragment.ObjectEnd();
  return fragment;
}

std::string QisToken::ToString() const {
  return Common::SecretRedaction::RedactJsonText(ToJson().ToString());
}

bool QisToken::Equals(const QisToken& other) const {
  return Token == other.Token && SameInstant(IssuedAt, other.IssuedAt) && SameInstant(ExpiresAt, other.ExpiresAt) &&
         SameContexts(AuthenticationContexts, other.AuthenticationContexts);
}

}  // namespace Qavix::Qdk::Services::Identity
