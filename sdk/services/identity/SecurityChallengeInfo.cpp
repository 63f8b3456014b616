#include "sdk/services/identity/SecurityChallengeInfo.h"

namespace Qavix::Qdk::Services::Identity {

using namespace Detail;

std::shared_ptr<SecurityChallengeInfo::Option> SecurityChallengeInfo::Option::Parse(JsonReader& reader) {
  if (!BeginObject(reader)) return nullptr;
  auto record = std::make_shared<Option>();
  while (auto key = NextKey(reader)) {
    if (*key == "id") {
      record->Id = ReadText(reader);
    } else if (*key == "label") {
      record->Label = ReadText(reader);
    } else {
      Skip(reader);
    }
  }
  return record;
}

JsonFragment SecurityChallengeInfo::Option::ToJson() const {
  JsonFragment fragment;
  fragment.ObjectBegin();
  PutText(fragment, "id", Id);
  PutText(fragment, "label", Label);
  fragment.ObjectEnd();
  return fragment;
}

std::shared_ptr<SecurityChallengeInfo> SecurityChallengeInfo::Parse(JsonReader& reader) {
  if (!BeginObject(reader)) return nullptr;
  auto record = std::make_shared<SecurityChallengeInfo>();
  while (auto key = NextKey(reader)) {
    if (*key == "facebook") {
      record->FaceboookId = ReadRecord<Option>(reader);
    } else if (*key == "email_authcode") {
      record->EmailAuthId = ReadRecord<Option>(reader);
    } else if (*key == "email_password") {
      record->EmailPasswordId = ReadRecord<Option>(reader);
    } else {
      Skip(reader);
    }
  }
  return record;
}

std::shared_ptr<SecurityChallengeInfo> SecurityChallengeInfo::ParseUnwrapping(JsonReader& reader) {
  if (!BeginObject(reader)) return nullptr;
  std::shared_ptr<SecurityChallengeInfo> info;
  while (auto key = NextKey(reader)) {
    if (*key == "security_challenge_options") {
      info = ReadRecord<SecurityChallengeInfo>(reader);
    } else {
      Skip(reader);
    }
  }
  return info;
}

JsonFragment SecurityChallengeInfo::ToJson() const {
  JsonFragment fragment;
  fragment.ObjectBegin();
  PutRecord(fragment, "facebook", FaceboookId);
  PutRecord(fragment, "email_authcode", EmailAuthId);
  PutRecord(fragment, "email_password", EmailPasswordId);
  fragment.ObjectEnd();
  return fragment;
}

}  // namespace Qavix::Qdk::Services::Identity
