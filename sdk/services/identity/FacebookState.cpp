/*
 * Converts a single verified flag between JSON and FacebookState, from a reader or from text.
 */
#include "sdk/services/identity/FacebookState.h"

namespace Qavix::Qdk::Services::Identity {

using namespace Detail;

std::shared_ptr<FacebookState> FacebookState::Parse(JsonReader& reader) {
  if (!BeginObject(reader)) return nullptr;
  auto record = std::make_shared<FacebookState>();
  while (auto key = NextKey(reader)) {
    if (*key == "verified") {
      if (auto value = ReadFlag(reader)) record->Verified = *value;
    } else if (*key == "connected") {
      // Reading the value brings the reader to the next key. ToJson does not write it, so an
      // object with both members comes back with "verified" alone.
      ReadFlag(reader);
    } else {
      Skip(reader);
    }
  }
  return record;
}

std::shared_ptr<FacebookState> FacebookState::Parse(const std::optional<std::string>& text) {
  // Absent or empty text gives null, which differs from a record whose flag is false.
  if (!text || text->empty()) return nullptr;
  JsonReader reader(*text);
  return Parse(reader);
}

JsonFragment FacebookState::ToJson() const {
  JsonFragment fragment;
  fragment.ObjectBegin();
  fragment.Writer().Put("verified", Verified);
  fragment.ObjectEnd();
  return fragment;
}

}  // namespace Qavix::Qdk::Services::Identity
