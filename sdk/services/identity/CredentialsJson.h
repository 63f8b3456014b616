#pragma once

// The JSON form both credential records share: members "type", "id" and "secret"; they differ
// only in the table their "type" text is looked up in. A type text missing from that table leaves
// the record's default type.

#include <memory>
#include <optional>
#include <string>

#include "sdk/services/identity/IdentityJson.h"
#include "sdk/services/identity/IdentityServiceUtils.h"

namespace Qavix::Qdk::Services::Identity::Detail {

template <typename Record, typename TypeOf>
std::shared_ptr<Record> ParseCredentials(JsonReader& reader, TypeOf typeOf) {
  if (!BeginObject(reader)) return nullptr;
  auto record = std::make_shared<Record>();
  while (auto key = NextKey(reader)) {
    if (*key == "type") {
      auto text = ReadText(reader);
      if (text) {
        if (auto type = typeOf(*text)) record->Type = *type;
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

template <typename Record>
JsonFragment CredentialsToJson(const Record& record) {
  JsonFragment fragment;
  fragment.ObjectBegin();
  fragment.Writer().Put("type", IdentityServiceUtils::ToServiceString(record.Type));
  PutText(fragment, "id", record.Identifier);
  PutText(fragment, "secret", record.Secret);
  fragment.ObjectEnd();
  return fragment;
}

template <typename Record>
bool SameCredentials(const Record& a, const Record& b) {
  return a.Type == b.Type && a.Identifier == b.Identifier && a.Secret == b.Secret;
}

}  // namespace Qavix::Qdk::Services::Identity::Detail
