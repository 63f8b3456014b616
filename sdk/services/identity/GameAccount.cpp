/*
 * Converts a game account and its logins between JSON and GameAccount, and compares accounts.
 * Parse handles the plain members itself and leaves the login array to ReadLogins, which fills a
 * fresh list with the usable entries in the order they arrive. ToJson writes the same member
 * names, with ids as text and networks as numbers.
 */
#include "sdk/services/identity/GameAccount.h"

#include "sdk/services/common/SecretRedaction.h"

namespace Qavix::Qdk::Services::Identity {

using namespace Detail;
using Qavix::Core::Util::Snid;

namespace {

std::int64_t ReadPositiveDecimal(JsonReader& reader) {
  return ParseDecimalOrZero(ReadText(reader));
}

// Keeps an entry only if it has both a defined network and a readable qid, and drops the others
// without an error. For example, an entry with sn_id 22 is dropped because no network has that
// number.
void ReadLogins(JsonReader& reader, GameAccount::LoginList& logins) {
  if (!reader.ReadArrayStart()) return;  // null: an empty list all the same
  if (!reader.ReadArrayInitial()) return;
  do {
    if (!BeginObject(reader)) {
      Skip(reader);
      // In a do-while loop, continue goes to the ReadArrayNext test, so reading moves on to the
      // next element.
      continue;
    }
    // Declared inside the loop so that an entry cannot inherit the network or qid of the one
    // before it.
    std::optional<std::int32_t> snid;
    std::optional<std::int64_t> qid;
    while (auto key = NextKey(reader)) {
      if (*key == "sn_id") {
        auto value = ReadInt32(reader);
        snid = value && Qavix::Core::Util::IsDefinedSnid(*value) ? value : std::nullopt;
      } else if (*key == "qid") {
        auto text = ReadText(reader);
        qid = text ? Common::ParseInt64(text) : std::nullopt;
      } else {
        Skip(reader);
      }
    }
    if (snid && qid) {
      const auto network = static_cast<Snid>(*snid);
      // Only kept entries are compared, so 22 listed twice goes unnoticed while 21 listed twice,
      // each time with a qid, reaches Fail. Names that share a number count as one network.
      for (const auto& entry : logins) {
        if (entry.first == network) Fail(reader, "A game account lists network " + std::to_string(*snid) + " twice");
      }
      logins.emplace_back(network, Common::Qid(*qid));
    }
  } while (reader.ReadArrayNext());
}

}  // namespace

std::shared_ptr<GameAccount> GameAccount::Parse(JsonReader& reader) {
  if (!BeginObject(reader)) return nullptr;
  auto record = std::make_shared<GameAccount>();
  while (auto key = NextKey(reader)) {
    if (*key == "app_id") {
      if (auto value = ReadInt32(reader)) record->AppId = *value;
    } else if (*key == "player_id") {
      const auto id = ReadPositiveDecimal(reader);
      // Zero or less means no player id, so the default Pid is stored.
      record->PlayerId = id > 0 ? Common::Pid(id) : Common::Pid();
    } else if (*key == "active") {
      if (auto value = ReadFlag(reader)) record->Active = *value;
    } else if (*key == "logins") {
      auto logins = std::make_shared<GameAccount::LoginList>();
      ReadLogins(reader, *logins);
      record->Logins = std::move(logins);
    } else {
      Skip(reader);
    }
  }
  return record;
}

std::shared_ptr<GameAccount> GameAccount::Parse(const std::optional<std::string>& text) {
  if (!text || text->empty()) return nullptr;
  JsonReader reader(*text);
  return Parse(reader);
}

JsonFragment GameAccount::ToJson() const {
  JsonFragment fragment;
  fragment.ObjectBegin();
  fragment.Writer().Put("app_id", AppId);
  fragment.Writer().Put("player_id", PlayerId.ToString());
  fragment.Writer().Put("active", Active);
  fragment.ObjectKey("logins");
  // A missing list is written as null, not as an empty array. Parse turns that null into an empty
  // list, which Equals treats as different from a missing one.
  if (Logins) {
    fragment.ArrayBegin();
    for (const auto& [snid, qid] : *Logins) {
      fragment.ObjectBegin();
      fragment.Writer().Put("sn_id", static_cast<std::int32_t>(snid));
      fragment.Writer().Put("qid", qid.ToString());
      fragment.ObjectEnd();
    }
    fragment.ArrayEnd();
  } else {
    fragment.WriteNull();
  }
  fragment.ObjectEnd();
  return fragment;
}

std::string GameAccount::ToString() const {
  return ToJson().ToString();
}

bool GameAccount::Equals(const GameAccount& other) const {
  if (AppId != other.AppId || PlayerId != other.PlayerId || Active != other.Active) return false;
  // Compares the pointers first: a shared list, or two missing ones, match at once. After the next
  // line both pointers can be dereferenced.
  if (Logins == other.Logins) return true;
  if (!Logins || !other.Logins) return false;
  return *Logins == *other.Logins;  // insertion order counts
}

}  // namespace Qavix::Qdk::Services::Identity
