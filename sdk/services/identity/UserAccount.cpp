#include "sdk/services/identity/UserAccount.h"

namespace Qavix::Qdk::Services::Identity {

using namespace Detail;

std::shared_ptr<UserAccount> UserAccount::Parse(JsonReader& reader) {
  if (!BeginObject(reader)) return nullptr;
  auto record = std::make_shared<UserAccount>();
  while (auto key = NextKey(reader)) {
    if (*key == "id") {
      const auto id = ParseDecimalOrZero(ReadText(reader));
      record->Id = id > 0 ? Common::Qid(id) : Common::Qid();
    } else if (*key == "name") {
      record->Name = ReadText(reader);
    } else if (*key == "email") {
      record->Email = ReadRecord<EmailState>(reader);
    } else if (*key == "facebook") {
      record->Facebook = ReadRecord<FacebookState>(reader);
    } else {
      Skip(reader);
    }
  }
  return record;
}

std::shared_ptr<UserAccount> UserAccount::Parse(const std::optional<std::string>& text) {
  if (!text || text->empty()) return nullptr;
  JsonReader reader(*text);
  return Parse(reader);
}

JsonFragment UserAccount::ToJson() const {
  JsonFragment fragment;
  fragment.ObjectBegin();
  fragment.Writer().Put("id", Id.ToString());
  PutText(fragment, "name", Name);
  if (Email) fragment.Put("email", Email->ToJson());
  if (Facebook) fragment.Put("facebook", Facebook->ToJson());
  fragment.ObjectEnd();
  return fragment;
}

}  // namespace Qavix::Qdk::Services::Identity
