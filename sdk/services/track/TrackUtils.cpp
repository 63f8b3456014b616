/*
 * Turns the arguments of each track call into keys of a JSON fragment that the caller supplies,
 * and also makes app load ids, GUID text and UTF-8 prefixes. A writer runs its checks and enum
 * conversions first and returns false before its first Put if one fails, so a refused call adds no
 * keys. After that it puts the required keys unconditionally and passes the optional ones through
 * helpers that skip what is unset. The position of a Put in the code is the position of its key in
 * the call. The state kept between calls is one random engine behind a mutex and one list of field
 * names built on first use.
 */
#include "sdk/services/track/TrackUtils.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <limits>
#include <mutex>
#include <random>

#include "sdk/services/track/TrackPreconditions.h"
#include "sdk/services/track/TrackServiceConstants.h"
#include "sdk/services/track/TrackTime.h"

namespace Qavix::Qdk::Services::Track {

namespace {

std::int64_t Seconds(TrackTimePoint t) {
  return TrackTime::ToUnixSeconds(t);
}

// An absent time writes no key here, whereas Timestamp would fill in the current time. Use this
// for times such as activeTime and fromTs, where a missing value must not turn into "now".
void PutTime(TrackJsonFragment& json, std::string_view key, const OptTime& t) {
  if (t) json.Put(key, Seconds(*t));
}

// The message spells out the condition that must hold, not the failure. Callers stop on false
// before they write.
bool NotEmpty(const std::string& s, std::string_view message) {
  return TrackPreconditions::Check(!s.empty(), message);
}

// Two 64-bit draws fill the 16 bytes, at offsets 0 and 8. memcpy copies them in the machine's byte
// order, which makes no difference for random data. GenerateAppLoadId and NewGuidText both draw
// from this one engine, which is seeded once on first use.
void RandomBytes(unsigned char (&out)[16]) {
  static std::mutex lock;
  static std::mt19937_64 engine{std::random_device{}()};
  // Each draw changes the engine's state, so the lock is held across both. Without it two threads
  // could corrupt that state or receive the same numbers.
  std::lock_guard guard(lock);
  for (int i = 0; i < 16; i += 8) {
    const std::uint64_t v = engine();
    std::memcpy(out + i, &v, 8);
  }
}

}  // namespace

// The fallback is read when the writer runs, not when the event happened, so a caller that writes
// later has to pass the time itself. It comes from TrackTime, so a fixed clock also shows up in
// calls that carry no time.
std::int64_t TrackUtils::Timestamp(OptTime time) {
  return time ? Seconds(*time) : TrackTime::NowUnixSeconds();
}

// An absent taxonomy leaves the fragment untouched. The levels land wherever the calling writer
// has got to, so moving this call inside a writer moves the whole block of keys.
void TrackUtils::WriteTaxonomy(TrackJsonFragment& json, const std::optional<Taxonomy>& t) {
  if (!t) return;
  json.PutIfSet("kingdom", t->Kingdom());
  json.PutIfSet("phylum", t->Phylum());
  json.PutIfSet("class", t->Class());
  json.PutIfSet("family", t->Family());
  json.PutIfSet("genus", t->Genus());
}

// Reads the same five levels as WriteTaxonomy but under prefixed names. The message, message click
// and send key rebuild writers use this form; swapping the two helpers would send the levels under
// the wrong keys.
void TrackUtils::WriteOverrideTaxonomy(TrackJsonFragment& json, const std::optional<Taxonomy>& t) {
  if (!t) return;
  json.PutIfSet("overrideKingdom", t->Kingdom());
  json.PutIfSet("overridePhylum", t->Phylum());
  json.PutIfSet("overrideClass", t->Class());
  json.PutIfSet("overrideFamily", t->Family());
  json.PutIfSet("overrideGenus", t->Genus());
}

bool TrackUtils::WriteCount(TrackJsonFragment& json, const std::string& counter, std::optional<std::int64_t> value,
                            const std::optional<Taxonomy>& taxonomy, const OptText& attribute,
                            std::optional<bool> sampleByUser, std::optional<double> sampleRate, OptTime clientDeviceTs,
                            const OptText& overrideAppId) {
  if (!NotEmpty(counter, "!string.IsNullOrEmpty(counter)")) return false;
  json.Put("counter", counter);
  json.Put("clientDeviceTs", Timestamp(clientDeviceTs));
  // A count without a value still carries the key, with an explicit null. The optional keys below
  // are left out instead, so changing this to PutIfSet would change the shape of the call.
  if (value) {
    json.Put("value", *value);
  } else {
    json.PutNull("value");
  }
  json.PutIfSet("attribute", attribute);
  json.PutIfSet("sampleByUser", sampleByUser);
  json.PutIfSet("sampleRate", sampleRate);
  json.PutIfSet("overrideAppId", overrideAppId);
  WriteTaxonomy(json, taxonomy);
  return true;
}

// The values are positional: the key comes from the index, so stringValues[2] is written under
// StringNames[2]. The limit of 8 keeps the index between 0 and 7. Empty lists pass and write
// nothing.
bool TrackUtils::WriteCountDetail(TrackJsonFragment& json, const CountDetailArgs& a) {
  bool ok = TrackPreconditions::Check(a.stringValues.size() <= 8, "stringValues length should not exceed 8 if set");
  // The new check stands to the left of "&& ok" so that it runs even when the previous one failed.
  // With 9 strings and 9 numbers both checks run and both messages are passed on. Writing "ok &&
  // Check(...)" would skip the second.
  ok = TrackPreconditions::Check(a.numberValues.size() <= 8, "numberValues length should not exceed 8 if set") && ok;
  if (!ok) return false;
  json.Put("clientDeviceTs", Timestamp(a.clientDeviceTs));
  json.PutIfSet("sampleByUser", a.sampleByUser);
  json.PutIfSet("sampleRate", a.sampleRate);
  for (std::size_t i = 0; i < a.stringValues.size(); ++i)
    json.Put(TrackServiceConstants::StringNames[i], a.stringValues[i]);
  for (std::size_t i = 0; i < a.numberValues.size(); ++i)
    json.Put(TrackServiceConstants::NumberNames[i], a.numberValues[i]);
  return true;
}

// A metric without a text form refuses the whole call before anything is written. Unlike in
// WriteCount, a missing value here drops the key instead of sending null.
bool TrackUtils::WritePerf(TrackJsonFragment& json, const PerfArgs& a) {
  auto metric = TrackEnums::ToText(a.metric);
  if (!metric) return false;
  json.Put("clientDeviceTs", Timestamp(a.clientDeviceTs));
  json.Put("metric", *metric);
  json.PutIfSet("value", a.value);
  json.PutIfSet("sampleByUser", a.sampleByUser);
  json.PutIfSet("sampleRate", a.sampleRate);
  WriteTaxonomy(json, a.taxonomy);
  return true;
}

bool TrackUtils::WriteLanguage(TrackJsonFragment& json, const LanguageArgs& a) {
  if (!NotEmpty(a.language, "!string.IsNullOrEmpty(language)")) return false;
  json.Put("language", a.language);
  json.Put("clientDeviceTs", Timestamp(a.clientDeviceTs));
  json.PutIfSet("value1", a.value1);
  json.PutIfSet("value2", a.value2);
  json.PutIfSet("isChanged", a.isChanged);
  WriteTaxonomy(json, a.taxonomy);
  return true;
}

// The start and end are required times and never fall back to now; only clientDeviceTs does. There
// is no check, so the result is always true.
bool TrackUtils::WriteSession(TrackJsonFragment& json, const SessionArgs& a) {
  json.Put("startTs", Seconds(a.startTs));
  json.Put("endTs", Seconds(a.endTs));
  json.Put("clientDeviceTs", Timestamp(a.clientDeviceTs));
  json.PutIfSet("attribute1", a.attribute1);
  PutTime(json, "activeTime", a.activeTime);
  WriteTaxonomy(json, a.taxonomy);
  return true;
}

// The time argument is called overrideFromTime here, yet it fills the usual clientDeviceTs key and
// falls back to now like the others. The taxonomy comes before the send keys in this call, while
// WriteVisit puts it last.
bool TrackUtils::WriteInstall(TrackJsonFragment& json, const InstallArgs& a) {
  json.Put("channel", a.channel);
  json.Put("clientDeviceTs", Timestamp(a.overrideFromTime));
  WriteTaxonomy(json, a.taxonomy);
  json.PutIfSet("externalSendId", a.externalSendId);
  json.PutIfSet("sendKey", a.sendKey);
  json.PutIfSet("fromPlayerId", a.fromPlayerId);
  return true;
}

bool TrackUtils::WriteUninstall(TrackJsonFragment& json, const UninstallArgs& a) {
  json.Put("clientDeviceTs", Timestamp(a.clientDeviceTs));
  return true;
}

// Only the milestone name is checked. The value goes through Put, so its key is present in each
// call that is written.
bool TrackUtils::WriteMilestone(TrackJsonFragment& json, const MilestoneArgs& a) {
  if (!NotEmpty(a.milestone, "!string.IsNullOrEmpty(milestone)")) return false;
  json.Put("milestone", a.milestone);
  json.Put("value", a.value);
  json.Put("clientDeviceTs", Timestamp(a.clientDeviceTs));
  return true;
}

bool TrackUtils::WriteLevel(TrackJsonFragment& json, const LevelArgs& a) {
  json.Put("level", a.level);
  json.Put("clientDeviceTs", Timestamp(a.clientDeviceTs));
  return true;
}

// fromTs goes through PutTime, so a visit with no known origin time has no such key, while
// clientDeviceTs is always present.
bool TrackUtils::WriteVisit(TrackJsonFragment& json, const VisitArgs& a) {
  json.Put("clientDeviceTs", Timestamp(a.clientDeviceTs));
  json.PutIfSet("channel", a.channel);
  json.PutIfSet("isActive", a.isActive);
  json.PutIfSet("fromQid", a.fromQid);
  json.PutIfSet("fromSnid", a.fromSnid);
  PutTime(json, "fromTs", a.fromTs);
  json.PutIfSet("externalSendId", a.externalSendId);
  json.PutIfSet("fromPlayerId", a.fromPlayerId);
  WriteTaxonomy(json, a.taxonomy);
  return true;
}

// attribute and value1 are always written, but only attribute is checked. value2 to value4 follow
// the taxonomy, not value1, so keep them there when adding keys.
bool TrackUtils::WriteAssociate(TrackJsonFragment& json, const AssociateArgs& a) {
  if (!NotEmpty(a.attribute, "!string.IsNullOrEmpty(attribute)")) return false;
  json.Put("attribute", a.attribute);
  json.Put("value1", a.value1);
  json.Put("clientDeviceTs", Timestamp(a.clientDeviceTs));
  WriteTaxonomy(json, a.taxonomy);
  json.PutIfSet("value2", a.value2);
  json.PutIfSet("value3", a.value3);
  json.PutIfSet("value4", a.value4);
  json.PutIfSet("overrideSnid", a.overrideSnid);
  json.PutIfSet("qid", a.qid);
  return true;
}

// Only currency1 can refuse the call. amount1 is written as given, so an amount of 0 passes.
bool TrackUtils::WriteEconomy(TrackJsonFragment& json, const EconomyArgs& a) {
  if (!NotEmpty(a.currency1, "!string.IsNullOrEmpty(currency1)")) return false;
  json.Put("amount1", a.amount1);
  json.Put("currency1", a.currency1);
  json.Put("clientDeviceTs", Timestamp(a.clientDeviceTs));
  json.PutIfSet("totalAmount", a.totalAmount);
  json.PutIfSet("currency2", a.currency2);
  json.PutIfSet("currency3", a.currency3);
  json.PutIfSet("currency4", a.currency4);
  json.PutIfSet("currencyFlow", a.currencyFlow);
  json.PutIfSet("amount2", a.amount2);
  json.PutIfSet("amount3", a.amount3);
  json.PutIfSet("amount4", a.amount4);
  WriteTaxonomy(json, a.taxonomy);
  return true;
}

// This call takes kingdom and phylum as plain arguments instead of a Taxonomy, so it has no class,
// family or genus keys. An empty currency returns before the provider is converted, and a provider
// without a text form returns before the first Put.
bool TrackUtils::WritePayment(TrackJsonFragment& json, const PaymentArgs& a) {
  if (!NotEmpty(a.currency1, "!string.IsNullOrEmpty(currency1)")) return false;
  auto provider = TrackEnums::ToText(a.provider);
  if (!provider) return false;
  json.Put("amount1", a.amount1);
  json.Put("currency1", a.currency1);
  json.Put("provider", *provider);
  json.Put("clientDeviceTs", Timestamp(a.clientDeviceTs));
  json.PutIfSet("transId", a.transId);
  json.PutIfSet("status", a.status);
  json.PutIfSet("kingdom", a.kingdom);
  json.PutIfSet("phylum", a.phylum);
  json.PutIfSet("amount2", a.amount2);
  return true;
}

bool TrackUtils::WriteDemographic(TrackJsonFragment& json, const DemographicArgs& a) {
  // A missing education passes, because the size is only read when there is a value. A size of 45
  // is accepted and 46 refuses the whole call, not just this field.
  if (!TrackPreconditions::Check(!a.education || a.education->size() <= 45,
                                 "education == null || education.Length <= 45"))
    return false;
  auto gender = TrackEnums::ToText(a.gender);
  if (!gender) return false;
  // Writes an explicit null for a missing text, so firstName, lastName, userName, email, locale
  // and timezone appear in each demographic call, as age does through the branch below. The
  // details after clientDeviceTs use PutIfSet and vanish when unset.
  auto text = [&](std::string_view key, const OptText& v) {
    if (v) {
      json.Put(key, *v);
    } else {
      json.PutNull(key);
    }
  };
  if (a.age) {
    json.Put("age", *a.age);
  } else {
    json.PutNull("age");
  }
  text("firstName", a.firstName);
  text("lastName", a.lastName);
  text("userName", a.userName);
  json.Put("gender", *gender);
  text("email", a.email);
  text("locale", a.locale);
  text("timezone", a.timezone);
  json.Put("clientDeviceTs", Timestamp(a.clientDeviceTs));
  json.PutIfSet("ageMax", a.ageMax);
  json.PutIfSet("ageMin", a.ageMin);
  json.PutIfSet("city", a.city);
  json.PutIfSet("state", a.state);
  json.PutIfSet("country", a.country);
  json.PutIfSet("zip", a.zip);
  json.PutIfSet("ip", a.ip);
  json.PutIfSet("ipCountry", a.ipCountry);
  json.PutIfSet("phone", a.phone);
  json.PutIfSet("pictureUrl", a.pictureUrl);
  json.PutIfSet("emailStatus", a.emailStatus);
  json.PutIfSet("education", a.education);
  // The birthdate is sent as a calendar date in UTC, not as Unix seconds like the other times. A
  // time point 86400 seconds after the epoch gives "1970-01-02", whatever the device's time zone
  // is.
  if (a.birthdate) {
    const std::time_t t = std::chrono::system_clock::to_time_t(*a.birthdate);
    std::tm tm{};
    // Fills the local tm, where gmtime would return a shared static one that another thread could
    // overwrite before strftime reads it.
    gmtime_r(&t, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
    json.Put("birthdate", std::string(buf));
  }
  return true;
}

bool TrackUtils::WriteMessage(TrackJsonFragment& json, const MessageArgs& a) {
  // The two lists describe the same receivers in parallel, so their sizes must agree, but only if
  // both are given. targetPlayerIds is a plain list, so empty counts as not given. Three player
  // ids with two qids fail, three with no toQidList pass, and three with a present but empty
  // toQidList fail.
  if (!TrackPreconditions::Check(
          a.targetPlayerIds.empty() || !a.toQidList || a.targetPlayerIds.size() == a.toQidList->size(),
          "Length of toQidList and targetPlayerIds arrays should be the same"))
    return false;
  json.Put("channel", a.channel);
  json.Put("clientDeviceTs", Timestamp(a.overrideFromTime));
  json.PutIfSet("sendKey", a.sendKey);
  json.PutIfSet("overrideKey1", a.overrideKey1);
  json.PutIfSet("overrideKey2", a.overrideKey2);
  json.PutIfSet("overrideKey3", a.overrideKey3);
  json.PutIfSet("overrideKey4", a.overrideKey4);
  json.PutIfSet("overrideKey5", a.overrideKey5);
  json.PutIfSet("overrideExternalSendId", a.overrideExternalSendId);
  json.PutIfSet("overrideToClientId", a.overrideToClientId);
  json.PutIfSet("overrideToGameId", a.overrideToGameId);
  json.PutIfSet("overrideToSnid", a.overrideToSnid);
  json.PutIfSet("status", a.status);
  json.PutIfSet("fromPlayerId", a.fromPlayerId);
  // An empty targetPlayerIds is left out, while toQidList is put whenever it is present, even if
  // it is empty.
  if (!a.targetPlayerIds.empty()) json.Put("targetPlayerIds", a.targetPlayerIds);
  if (a.toQidList) json.Put("toQidList", *a.toQidList);
  WriteOverrideTaxonomy(json, a.overrideTaxonomy);
  return true;
}

// Nothing is required here, sendKey included; a click without one is described by the override
// keys. WriteMessageClickSendKey is the form that insists on a send key and leaves the override
// keys out.
bool TrackUtils::WriteMessageClick(TrackJsonFragment& json, const MessageClickArgs& a) {
  json.Put("clientDeviceTs", Timestamp(a.clientDeviceTs));
  json.PutIfSet("sendKey", a.sendKey);
  json.PutIfSet("overrideChannel", a.overrideChannel);
  json.PutIfSet("overrideKey1", a.overrideKey1);
  json.PutIfSet("overrideKey2", a.overrideKey2);
  json.PutIfSet("overrideKey3", a.overrideKey3);
  json.PutIfSet("overrideKey4", a.overrideKey4);
  json.PutIfSet("overrideKey5", a.overrideKey5);
  json.PutIfSet("clickType1", a.clickType1);
  json.PutIfSet("clickType2", a.clickType2);
  json.PutIfSet("clickType3", a.clickType3);
  json.PutIfSet("overrideExternalSendId", a.overrideExternalSendId);
  json.PutIfSet("overrideFromSnid", a.overrideFromSnid);
  json.PutIfSet("overrideFromQid", a.overrideFromQid);
  json.PutIfSet("sendPrimarySn", a.sendPrimarySn);
  json.PutIfSet("sendPrimaryQid", a.sendPrimaryQid);
  json.PutIfSet("targetPlayerId", a.targetPlayerId);
  json.PutIfSet("sendPlayerId", a.sendPlayerId);
  WriteOverrideTaxonomy(json, a.overrideTaxonomy);
  return true;
}

bool TrackUtils::WriteMessageClickSendKey(TrackJsonFragment& json, const MessageClickSendKeyArgs& a) {
  if (!NotEmpty(a.sendKey, "!string.IsNullOrEmpty(sendKey)")) return false;
  json.Put("sendKey", a.sendKey);
  json.Put("clientDeviceTs", Timestamp(a.clientDeviceTs));
  json.PutIfSet("clickType1", a.clickType1);
  json.PutIfSet("clickType2", a.clickType2);
  json.PutIfSet("clickType3", a.clickType3);
  json.PutIfSet("sendPrimarySn", a.sendPrimarySn);
  json.PutIfSet("sendPrimaryQid", a.sendPrimaryQid);
  return true;
}

// A metric with no text form stops the call. numFriends is always written, and the experiment name
// only when set.
bool TrackUtils::WriteNumFriends(TrackJsonFragment& json, const NumFriendsArgs& a) {
  auto metric = TrackEnums::ToText(a.metric);
  if (!metric) return false;
  json.Put("metric", *metric);
  json.Put("numFriends", a.numFriends);
  json.Put("clientDeviceTs", Timestamp(a.clientDeviceTs));
  json.PutIfSet("experimentName", a.experimentName);
  return true;
}

// The list is copied from the constants on the first call and lives until the program ends, so
// callers may keep the reference. The language guarantees that this happens once, even if several
// threads arrive together.
const std::vector<std::string>& TrackUtils::EncryptAssociateAllowedEncryptFields() {
  static const std::vector<std::string> fields(TrackServiceConstants::EncryptAssociateAllowedEncryptFields.begin(),
                                               TrackServiceConstants::EncryptAssociateAllowedEncryptFields.end());
  return fields;
}

bool TrackUtils::WriteEncryptAssociate(TrackJsonFragment& json, const EncryptAssociateArgs& a) {
  const auto& allowed = EncryptAssociateAllowedEncryptFields();
  // Starts out false for an empty list, because the loop would otherwise find nothing wrong with
  // it. A single unknown name rejects the whole list. Duplicates pass, and the list is later
  // written in the caller's order.
  bool fieldsValid = !a.encryptFields.empty();
  for (const auto& f : a.encryptFields) {
    if (std::find(allowed.begin(), allowed.end(), f) == allowed.end()) fieldsValid = false;
  }
  bool ok = TrackPreconditions::Check(fieldsValid, "invalid encryptFields array");
  // As in WriteCountDetail, the check comes before "&& ok", so one bad call has all three of its
  // conditions checked.
  ok = NotEmpty(a.key, "!string.IsNullOrEmpty(key)") && ok;
  ok = NotEmpty(a.value, "!string.IsNullOrEmpty(value)") && ok;
  if (!ok) return false;
  json.Put("encryptFields", a.encryptFields);
  json.Put("key", a.key);
  json.Put("value", a.value);
  json.Put("clientDeviceTs", Timestamp(a.clientDeviceTs));
  WriteTaxonomy(json, a.taxonomy);
  json.PutIfSet("value3", a.value3);
  json.PutIfSet("value4", a.value4);
  json.PutIfSet("overrideSnid", a.overrideSnid);
  json.PutIfSet("qid", a.qid);
  return true;
}

// The earlier network's ids travel under the generic keys: priorSnid as value2 and priorQid as
// value3. No value1 is written, so do not renumber them.
bool TrackUtils::WriteSocialNetworkTransition(TrackJsonFragment& json, const SocialNetworkTransitionArgs& a) {
  json.Put("clientDeviceTs", Timestamp(a.clientDeviceTs));
  json.Put("value2", a.priorSnid);
  json.Put("value3", a.priorQid);
  return true;
}

// sendKey is optional for a visit, whereas WriteSendKeyInstall refuses to write without one.
bool TrackUtils::WriteVisitSendKey(TrackJsonFragment& json, const VisitSendKeyArgs& a) {
  json.Put("clientDeviceTs", Timestamp(a.clientDeviceTs));
  json.PutIfSet("sendKey", a.sendKey);
  json.PutIfSet("isActive", a.isActive);
  json.PutIfSet("overrideAppId", a.overrideAppId);
  return true;
}

bool TrackUtils::WritePreInstall(TrackJsonFragment& json, const PreInstallArgs& a) {
  json.Put("clientDeviceTs", Timestamp(a.clientDeviceTs));
  json.PutIfSet("fromPlayerId", a.fromPlayerId);
  WriteTaxonomy(json, a.taxonomy);
  return true;
}

bool TrackUtils::WriteSendKeyInstall(TrackJsonFragment& json, const SendKeyInstallArgs& a) {
  if (!NotEmpty(a.sendKey, "!string.IsNullOrEmpty(sendKey)")) return false;
  json.Put("sendKey", a.sendKey);
  json.Put("clientDeviceTs", Timestamp(a.clientDeviceTs));
  json.PutIfSet("externalSendId", a.externalSendId);
  return true;
}

// Only the full user agent text is required. The browser, version and os are taken from the
// arguments as given and are not parsed out of that text here.
bool TrackUtils::WriteUserAgent(TrackJsonFragment& json, const UserAgentArgs& a) {
  if (!NotEmpty(a.userAgent, "!string.IsNullOrEmpty(userAgent)")) return false;
  json.Put("userAgent", a.userAgent);
  json.Put("clientDeviceTs", Timestamp(a.clientDeviceTs));
  json.PutIfSet("browser", a.browser);
  json.PutIfSet("version", a.version);
  json.PutIfSet("os", a.os);
  json.PutIfSet("locale", a.locale);
  return true;
}

namespace {

using IdList = std::optional<std::vector<std::string>>;

// A missing list matches anything, since there is nothing to pair up. A present but empty list has
// length 0, so it fails against a list of two. Callers that need at least one list must check that
// separately.
bool SameLength(const IdList& a, const IdList& b) {
  return !a || !b || a->size() == b->size();
}

// Tells a missing list from an empty one: a missing list writes no key, but an empty one is still
// put.
void PutList(TrackJsonFragment& json, std::string_view key, const IdList& list) {
  if (list) json.Put(key, *list);
}

// The common part of WriteGoodsPurchase and WriteGoodsUse. It validates everything before its
// first Put, so when it returns false the caller can return at once with the fragment unchanged.
// On success the callers add their own keys after the taxonomy.
bool WriteGoods(TrackJsonFragment& json, const GoodsArgs& a) {
  if (!TrackPreconditions::Check(!a.goodsName.empty(), "!string.IsNullOrEmpty(goodsName)")) return false;
  auto type = TrackEnums::ToText(a.goodsType);
  auto subType = TrackEnums::ToText(a.goodsSubType);
  if (!type || !subType) return false;
  json.Put("goodsName", a.goodsName);
  json.Put("goodsType", *type);
  json.Put("goodsSubType", *subType);
  json.Put("clientDeviceTs", TrackUtils::Timestamp(a.clientDeviceTs));
  json.PutIfSet("amount1", a.amount1);
  json.PutIfSet("totalAmount", a.totalAmount);
  json.PutIfSet("currency1", a.currency1);
  json.PutIfSet("currency2", a.currency2);
  json.PutIfSet("currency3", a.currency3);
  json.PutIfSet("currency4", a.currency4);
  json.PutIfSet("currencyFlow", a.currencyFlow);
  json.PutIfSet("sampleRate", a.sampleRate);
  json.PutIfSet("value1", a.value1);
  json.PutIfSet("value2", a.value2);
  json.PutIfSet("value3", a.value3);
  json.PutIfSet("value4", a.value4);
  json.PutIfSet("paidAmount", a.paidAmount);
  json.PutIfSet("paidBalance", a.paidBalance);
  json.PutIfSet("freeAmount", a.freeAmount);
  json.PutIfSet("freeBalance", a.freeBalance);
  TrackUtils::WriteTaxonomy(json, a.taxonomy);
  return true;
}

}  // namespace

bool TrackUtils::WriteAppFriend(TrackJsonFragment& json, const AppFriendArgs& a) {
  // Needed beside the length check, which passes when both lists are missing. Friends may be given
  // by qid, by player id, or by both with equal lengths.
  bool ok = TrackPreconditions::Check(a.friendQidList || a.friendPlayerIds,
                                      "friendQidList and friendPlayerIds cannot both be null");
  ok = TrackPreconditions::Check(SameLength(a.friendQidList, a.friendPlayerIds),
                                 "Length of friendQidList and friendPlayerIds arrays should be the same") &&
       ok;
  auto action = TrackEnums::ToText(a.action);
  // The action is converted before this test, so the conversion runs even when a list check has
  // already failed. Both results must be good before anything is written.
  if (!ok || !action) return false;
  json.Put("action", *action);
  json.Put("clientDeviceTs", Timestamp(a.clientDeviceTs));
  json.PutIfSet("friendGameId", a.friendGameId);
  PutList(json, "friendPlayerIds", a.friendPlayerIds);
  PutList(json, "friendQidList", a.friendQidList);
  WriteTaxonomy(json, a.taxonomy);
  return true;
}

bool TrackUtils::WriteAuth(TrackJsonFragment& json, const AuthArgs& a) {
  json.Put("clientDeviceTs", Timestamp(a.clientDeviceTs));
  json.PutIfSet("authFlow", a.authFlow);
  json.PutIfSet("authTime", a.authTime);
  json.PutIfSet("ssoStatus", a.ssoStatus);
  json.PutIfSet("ip", a.ip);
  json.PutIfSet("connectedSnUid", a.connectedSnUid);
  json.PutIfSet("connectedSnid", a.connectedSnid);
  json.PutIfSet("connectedQid", a.connectedQid);
  json.PutIfSet("sessionId", a.sessionId);
  return true;
}

// Both lists may be missing here, unlike in WriteAppFriend and WriteSocial, which need at least
// one. toQidList is written before targetPlayerIds, the reverse of the order in WriteMessage.
bool TrackUtils::WriteMessageSendKey(TrackJsonFragment& json, const MessageSendKeyArgs& a) {
  bool ok = TrackPreconditions::Check(!a.sendKey.empty(), "NotNullOrEmpty(sendKey)");
  ok = TrackPreconditions::Check(SameLength(a.toQidList, a.targetPlayerIds),
                                 "Length of Pid and Qid arrays should be the same") &&
       ok;
  if (!ok) return false;
  json.Put("sendKey", a.sendKey);
  json.Put("status", a.status);
  json.Put("clientDeviceTs", Timestamp(a.clientDeviceTs));
  PutList(json, "toQidList", a.toQidList);
  PutList(json, "targetPlayerIds", a.targetPlayerIds);
  return true;
}

bool TrackUtils::WriteSocial(TrackJsonFragment& json, const SocialArgs& a) {
  // The action is free text in this call, not an enum as in WriteAppFriend, so being non-empty is
  // all that is asked of it. All three checks run before the result is looked at.
  bool ok = TrackPreconditions::Check(!a.action.empty(), "NotNullOrEmpty(action)");
  ok = TrackPreconditions::Check(a.targetQidList || a.targetPlayerIds,
                                 "targetQidList and targetPlayerIds cannot both be null") &&
       ok;
  ok = TrackPreconditions::Check(SameLength(a.targetQidList, a.targetPlayerIds),
                                 "Length of targetQidList and targetPlayerIds arrays should be the same") &&
       ok;
  if (!ok) return false;
  json.Put("action", a.action);
  json.Put("clientDeviceTs", Timestamp(a.clientDeviceTs));
  json.PutIfSet("amount", a.amount);
  json.PutIfSet("actionObject", a.actionObject);
  json.PutIfSet("attribute1", a.attribute1);
  json.PutIfSet("sampleByUser", a.sampleByUser);
  json.PutIfSet("sampleRate", a.sampleRate);
  json.PutIfSet("targetClientId", a.targetClientId);
  json.PutIfSet("targetGameId", a.targetGameId);
  json.PutIfSet("targetSnid", a.targetSnid);
  PutList(json, "targetPlayerIds", a.targetPlayerIds);
  PutList(json, "targetQidList", a.targetQidList);
  WriteTaxonomy(json, a.taxonomy);
  return true;
}

// The key image_url is spelled with an underscore, unlike its neighbours, and has to stay that way
// when keys are tidied.
bool TrackUtils::WriteGoodsPurchase(TrackJsonFragment& json, const GoodsArgs& a) {
  if (!WriteGoods(json, a)) return false;
  json.PutIfSet("itemCode", a.itemCode);
  json.PutIfSet("image_url", a.imageUrl);
  return true;
}

// Takes the same argument struct as WriteGoodsPurchase, but itemCode and imageUrl are ignored
// here, just as useType is ignored there.
bool TrackUtils::WriteGoodsUse(TrackJsonFragment& json, const GoodsArgs& a) {
  if (!WriteGoods(json, a)) return false;
  json.PutIfSet("useType", a.useType);
  return true;
}

std::int64_t TrackUtils::AppLoadIdFromGuidBytes(const unsigned char (&guid)[16], bool generateForServer) {
  std::uint64_t u = 0;
  // Going from byte 15 down to byte 8 leaves byte 8 lowest, whatever the machine's byte order.
  // With guid[8] = 0x34, guid[9] = 0x12 and the rest 0, u becomes 0x1234, or 4660. A server then
  // gets 4660 and a client 4661.
  for (int i = 15; i >= 8; --i) u = (u << 8) | guid[i];
  u = generateForServer ? (u & ~std::uint64_t{1}) : (u | 1);
  auto id = static_cast<std::int64_t>(u);
  // The smallest value is even, so only a server id can reach it. Adding 2 keeps the id even;
  // adding 1 would turn it into a client id. Ids with the top bit set are negative, which is
  // allowed.
  if (id == std::numeric_limits<std::int64_t>::min()) id += 2;
  return id;
}

// Uses the raw random bytes without the version and variant bits that NewGuidText sets. Those
// would fix the top two bits of byte 8 and so narrow the range of ids.
std::int64_t TrackUtils::GenerateAppLoadId(bool generateForServer) {
  unsigned char guid[16];
  RandomBytes(guid);
  return AppLoadIdFromGuidBytes(guid, generateForServer);
}

// Maps a client id to its server partner and leaves an even id as it is: 7 gives 6, and 6 gives 6.
// For negative ids, clearing the bit goes downward, so -7 gives -8. The smallest value plus 1
// would land on the smallest value, so it ends 2 above it.
std::int64_t TrackUtils::ComputeServerLoadId(std::int64_t appLoadId) {
  auto id = static_cast<std::int64_t>(static_cast<std::uint64_t>(appLoadId) & ~std::uint64_t{1});
  if (id == std::numeric_limits<std::int64_t>::min()) id += 2;
  return id;
}

std::string TrackUtils::NewGuidText() {
  unsigned char b[16];
  RandomBytes(b);
  // Each line keeps the random low bits and replaces the high ones: 0xAB in byte 6 becomes 0x4B,
  // and 0xFF in byte 8 becomes 0xBF. The third group therefore always starts with 4, and the
  // fourth with 8, 9, a or b.
  b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);  // version 4
  b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
  static const char hex[] = "0123456789abcdef";
  std::string s;
  s.reserve(36);
  for (int i = 0; i < 16; ++i) {
    // Dashes go in front of bytes 4, 6, 8 and 10, which gives groups of 8, 4, 4, 4 and 12 digits.
    // The 32 digits and 4 dashes make up the 36 characters reserved above.
    if (i == 4 || i == 6 || i == 8 || i == 10) s.push_back('-');
    s.push_back(hex[b[i] >> 4]);
    s.push_back(hex[b[i] & 15]);
  }
  return s;
}

// Counts code points, so a letter followed by a separate combining accent counts as two. For
// "aéb", which is 4 bytes with a two-byte é, a limit of 2 stops at byte 3 and returns "aé". A
// limit of 0 or an empty text gives an empty string.
std::string TrackUtils::Utf8Prefix(const std::string& text, std::size_t characters) {
  std::size_t end = 0;
  for (std::size_t count = 0; end < text.size() && count < characters; ++count) {
    // Takes the first byte of a character whatever it is, so each round moves forward. The inner
    // loop then takes the continuation bytes, those whose top two bits are 10.
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return text.substr(0, end);
}

// Has no check and so always returns true. Like WriteRebuildSendKey it writes no clientDeviceTs,
// which the call writers above all do.
bool TrackUtils::WriteBuildSendKey(TrackJsonFragment& json, const BuildSendKeyArgs& a) {
  json.Put("channel", a.channel);
  WriteTaxonomy(json, a.taxonomy);
  json.PutIfSet("externalSendId", a.externalSendId);
  json.PutIfSet("fromClientId", a.fromClientId);
  json.PutIfSet("toClientId", a.toClientId);
  json.PutIfSet("toGameId", a.toGameId);
  json.PutIfSet("toSnid", a.toSnid);
  json.PutIfSet("toQid", a.toQid);
  json.PutIfSet("fromPlayerId", a.fromPlayerId);
  json.PutIfSet("targetPlayerId", a.targetPlayerId);
  json.PutIfSet("sendPlayerId", a.sendPlayerId);
  return true;
}

// Only the old key is required. Everything else is an override that is written when set, so a
// request with no overrides consists of sendKeyOld alone.
bool TrackUtils::WriteRebuildSendKey(TrackJsonFragment& json, const RebuildSendKeyArgs& a) {
  if (!TrackPreconditions::Check(!a.sendKeyOld.empty(), "!string.IsNullOrEmpty(sendKeyOld)")) return false;
  json.Put("sendKeyOld", a.sendKeyOld);
  WriteOverrideTaxonomy(json, a.overrideTaxonomy);
  json.PutIfSet("overrideChannel", a.overrideChannel);
  json.PutIfSet("overrideExternalSendId", a.overrideExternalSendId);
  json.PutIfSet("setNewSendTime", a.setNewSendTime);
  json.PutIfSet("overrideKey1", a.overrideKey1);
  json.PutIfSet("overrideKey2", a.overrideKey2);
  json.PutIfSet("overrideKey3", a.overrideKey3);
  json.PutIfSet("overrideKey4", a.overrideKey4);
  json.PutIfSet("overrideKey5", a.overrideKey5);
  json.PutIfSet("overrideFromClientId", a.overrideFromClientId);
  json.PutIfSet("overrideToClientId", a.overrideToClientId);
  json.PutIfSet("overrideToGameId", a.overrideToGameId);
  json.PutIfSet("overrideToSnid", a.overrideToSnid);
  json.PutIfSet("overrideToQid", a.overrideToQid);
  json.PutIfSet("overrideFromPlayerId", a.overrideFromPlayerId);
  json.PutIfSet("overrideTargetPlayerId", a.overrideTargetPlayerId);
  json.PutIfSet("overrideSendPlayerId", a.overrideSendPlayerId);
  return true;
}

}  // namespace Qavix::Qdk::Services::Track
