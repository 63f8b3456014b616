#include "sdk/services/identity/IdentityServiceError.h"

#include "sdk/services/common/SecretRedaction.h"
#include "sdk/services/identity/IdentityServiceUtils.h"

namespace Qavix::Qdk::Services::Identity {

using namespace Detail;

std::shared_ptr<IdentityServiceError> IdentityServiceError::Parse(JsonReader& reader) {
  if (!BeginObject(reader)) return nullptr;
  auto record = std::make_shared<IdentityServiceError>();
  while (auto key = NextKey(reader)) {
    if (*key == "code") {
      if (auto value = ReadInt32(reader)) record->Code = *value;
    } else if (*key == "category") {
      auto text = ReadText(reader);
      record->Category = text ? IdentityServiceUtils::CategoryOfKey(*text) : IdentityServiceErrorCategory::Unknown;
    } else if (*key == "message") {
      record->Message = ReadText(reader);
    } else if (*key == "detail") {
      record->Detail = ReadAsText(reader);
    } else {
      Skip(reader);
    }
  }
  return record;
}

JsonFragment IdentityServiceError::ToJson() const {
  JsonFragment fragment;
  fragment.ObjectBegin();
  fragment.Writer().Put("code", Code);
  fragment.Writer().Put("category", IdentityServiceUtils::KeyOfCategory(Category));
  PutText(fragment, "message", Message);
  PutText(fragment, "detail", Detail);
  fragment.ObjectEnd();
  return fragment;
}

std::string IdentityServiceError::ToString() const {
  return Common::SecretRedaction::RedactJsonText(ToJson().ToString());
}

}  // namespace Qavix::Qdk::Services::Identity
