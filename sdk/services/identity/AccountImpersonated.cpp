/*
 * Builds a game account plus token from either of two sources. Parse streams them from a
 * JsonReader, while FromReplyData picks them out of an already parsed dictionary, where NumberOf
 * and TextOf accept a value as a number or as text. ToJson writes the member names that Parse
 * reads, and ToString redacts that text.
 */
#include "sdk/services/identity/AccountImpersonated.h"

#include <cmath>

#include "sdk/services/common/SecretRedaction.h"

namespace Qavix::Qdk::Services::Identity {

using namespace Detail;
using Qavix::Core::Json::JsonObject;
using Qavix::Core::Json::JsonValue;

namespace {

// Takes the first form that fits: an integer, a fraction cut toward zero, then decimal text. So
// 12, 12.9 and "12" all give 12, while an absent value or unparsable text gives 0.
std::int64_t NumberOf(const JsonValue* value) {
  if (!value) return 0;
  if (auto l = value->AsLong()) return *l;
  if (auto d = value->AsDouble()) return static_cast<std::int64_t>(std::trunc(*d));
  if (auto s = value->AsString()) return Common::ParseInt64(*s).value_or(0);
  return 0;
}

// An integer becomes its decimal text, so an id sent as 42 or as "42" reads the same.
std::string TextOf(const JsonValue* value, const std::string& fallback) {
  if (!value) return fallback;
  if (auto s = value->AsString()) return *s;
  if (auto l = value->AsLong()) return std::to_string(*l);
  return fallback;
}

}  // namespace

std::shared_ptr<AccountImpersonated> AccountImpersonated::Parse(JsonReader& reader) {
  if (!BeginObject(reader)) return nullptr;
  auto record = std::make_shared<AccountImpersonated>();
  while (auto key = NextKey(reader)) {
    if (*key == "account") {
      record->GameAccountValue = ReadRecord<Identity::GameAccount>(reader);
    } else if (*key == "token") {
      record->Token = ReadRecord<QisToken>(reader);
    } else {
      Skip(reader);
    }
  }
  return record;
}

std::shared_ptr<AccountImpersonated> AccountImpersonated::FromReplyData(const JsonObject& data) {
  auto record = std::make_shared<AccountImpersonated>();
  // A missing member, or one that is not an object, leaves the game account null instead of
  // failing the whole record.
  if (const JsonValue* account = data.Find("account"); account && account->Object()) {
    const JsonObject& a = *account->Object();
    // Only ids above zero are kept: "-5" and "abc" both end as the default Pid.
    const auto id = Common::ParseInt64(TextOf(a.Find("id"), "0")).value_or(0);
    record->GameAccountValue = std::make_shared<Identity::GameAccount>(
        true, static_cast<std::int32_t>(NumberOf(a.Find("app_id"))),
        std::make_shared<Identity::GameAccount::LoginList>(), id > 0 ? Common::Pid(id) : Common::Pid());
  }
  if (const JsonValue* token = data.Find("token"); token && token->Object()) {
    const JsonObject& t = *token->Object();
    const DateTime expiresAt = FromUnixSeconds(NumberOf(t.Find("expires_at")));
    // The issue time is derived from the expiry, not read from the reply: an expires_at of 10000
    // gives an issue time of 2800.
    record->Token = std::make_shared<QisToken>(TextOf(t.Find("token"), ""), expiresAt.AddSeconds(-7200.0), expiresAt,
                                               std::make_shared<QisToken::Contexts>());
  }
  return record;
}

JsonFragment AccountImpersonated::ToJson() const {
  JsonFragment fragment;
  fragment.ObjectBegin();
  PutRecord(fragment, "account", GameAccountValue);
  PutRecord(fragment, "token", Token);
  fragment.ObjectEnd();
  return fragment;
}

std::string AccountImpersonated::ToString() const {
  return Common::SecretRedaction::RedactJsonText(ToJson().ToString());
}

}  // namespace Qavix::Qdk::Services::Identity
