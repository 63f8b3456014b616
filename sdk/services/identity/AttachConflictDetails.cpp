/*
 * Converts the player id of an attach conflict to and from a JSON object with one member.
 */
#include "sdk/services/identity/AttachConflictDetails.h"

namespace Qavix::Qdk::Services::Identity {

using namespace Detail;

std::shared_ptr<AttachConflictDetails> AttachConflictDetails::Parse(JsonReader& reader) {
  if (!BeginObject(reader)) return nullptr;
  auto record = std::make_shared<AttachConflictDetails>();
  while (auto key = NextKey(reader)) {
    if (*key == "game_account_id") {
      auto text = ReadText(reader);
      // A null text keeps the default Pid, so the caller still gets a record.
      if (text) record->RemotePlayerId = Common::Pid(text);
    } else {
      Skip(reader);
    }
  }
  return record;
}

JsonFragment AttachConflictDetails::ToJson() const {
  JsonFragment fragment;
  fragment.ObjectBegin();
  // Written as text, not as a number, to match the ReadText in Parse.
  fragment.Writer().Put("game_account_id", RemotePlayerId.ToString());
  fragment.ObjectEnd();
  return fragment;
}

}  // namespace Qavix::Qdk::Services::Identity
