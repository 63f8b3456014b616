/*
 * Converts an email id and its two flags between JSON and EmailState. The text overload of Parse
 * only sets up a reader; the reader overload does the work.
 */
#include "sdk/services/identity/EmailState.h"

namespace Qavix::Qdk::Services::Identity {

using namespace Detail;

std::shared_ptr<EmailState> EmailState::Parse(JsonReader& reader) {
  if (!BeginObject(reader)) return nullptr;
  auto record = std::make_shared<EmailState>();
  while (auto key = NextKey(reader)) {
    if (*key == "id") {
      record->Id = ReadText(reader);
    } else if (*key == "verified") {
      // With no flag value the field keeps its default, so a missing flag and a false one look the
      // same afterwards.
      if (auto value = ReadFlag(reader)) record->Verified = *value;
    } else if (*key == "marketing_opt_in") {
      if (auto value = ReadFlag(reader)) record->MarketingOptIn = *value;
    } else {
      Skip(reader);
    }
  }
  return record;
}

std::shared_ptr<EmailState> EmailState::Parse(const std::optional<std::string>& text) {
  // Absent or empty text gives null before a reader is made.
  if (!text || text->empty()) return nullptr;
  JsonReader reader(*text);
  return Parse(reader);
}

JsonFragment EmailState::ToJson() const {
  JsonFragment fragment;
  fragment.ObjectBegin();
  PutText(fragment, "id", Id);
  // Both flags are written even when false.
  fragment.Writer().Put("verified", Verified);
  fragment.Writer().Put("marketing_opt_in", MarketingOptIn);
  fragment.ObjectEnd();
  return fragment;
}

}  // namespace Qavix::Qdk::Services::Identity
