/*
 * Turns typed arguments into JSON request bodies and sends them, one public method per remote
 * call. Each method fills a fresh JsonObject, using the helpers at the top for lists and enum
 * values, and passes it to Post, which builds the path, starts the request and chains
 * GetResultFromJson onto the reply. Ten reads with the same three-key body go through AppSnidQid
 * first. The object holds only the client and the settings and no call changes either pointer, so
 * calls need no particular order.
 */
#include "sdk/services/userdata/UserDataService.h"

#include "sdk/services/common/TaskForwarding.h"

namespace Qavix::Qdk::Services::UserData {

using Qavix::Core::Json::JsonArray;
using Qavix::Core::Json::JsonObject;
using Qavix::Core::Json::JsonValue;

namespace {

using Body = std::shared_ptr<JsonObject>;

// Order and duplicates are kept, and an empty vector gives an empty array, so the key set from it
// is still present in the body.
JsonValue TextList(const std::vector<std::string>& texts) {
  auto list = std::make_shared<JsonArray>();
  for (const auto& t : texts) list->push_back(t);
  return list;
}

// Ids go in as the text from ToString, so the array holds strings and matches the form of the
// single "qid" key.
JsonValue QidList(const std::vector<Common::Qid>& qids) {
  auto list = std::make_shared<JsonArray>();
  for (const auto& q : qids) list->push_back(q.ToString());
  return list;
}

// Unlike ids, these values are pushed as ints and not turned into text first: {1, 2} becomes [1,
// 2].
JsonValue NumberList(const std::vector<int>& numbers) {
  auto list = std::make_shared<JsonArray>();
  for (int n : numbers) list->push_back(n);
  return list;
}

// Builds one comma-separated text where a call wants that in place of an array: {"12", "34"} gives
// "12,34", one element gives itself, and no elements give an empty text. Elements are copied as
// they are.
std::string Joined(const std::vector<std::string>& texts) {
  std::string out;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // The separator goes before every element but the first, so there is no leading or trailing
    // comma.
    if (i > 0) out += ",";
    out += texts[i];
  }
  return out;
}

// The request carries the enumerator's name, not its number, so these literals are part of the
// wire format and must stay as they are even if the enumerator is renamed. A new RankType needs
// its own case here. The returned pointer refers to a literal and stays valid for the whole run.
const char* RankTypeName(UserDataServiceBase::RankType type) {
  using R = UserDataServiceBase::RankType;
  switch (type) {
    case R::SGASN_INVITE_NEW_INSTALLS:
      return "SGASN_INVITE_NEW_INSTALLS";
    case R::SGASN_INVITE_LAPSED:
      return "SGASN_INVITE_LAPSED";
    case R::SGASN_INVITE_NEW_TO_NETWORK:
      return "SGASN_INVITE_NEW_TO_NETWORK";
    case R::SGASN_INVITE_RETENTION:
      return "SGASN_INVITE_RETENTION";
    case R::SGASN_INVITE_OUTOFGAME_ASN:
      return "SGASN_INVITE_OUTOFGAME_ASN";
    case R::SGASN_INVITE_OUTOFGAME_ASN_LAPSED:
      return "SGASN_INVITE_OUTOFGAME_ASN_LAPSED";
  }
  // Reached only by a value outside the listed enumerators, such as an integer cast to the type.
  return "";
}

// Same scheme as RankTypeName. GetASNOfFriends uses it twice, for the type to include and the type
// to exclude.
const char* DSTypeName(UserDataServiceBase::DSType type) {
  using D = UserDataServiceBase::DSType;
  switch (type) {
    case D::DS_TYPE_ASN:
      return "DS_TYPE_ASN";
    case D::DS_TYPE_NONASN_CLICKER:
      return "DS_TYPE_NONASN_CLICKER";
    case D::DS_TYPE_NONASN_SENDER:
      return "DS_TYPE_NONASN_SENDER";
  }
  return "";
}

}  // namespace

// Either pointer may be null: Post tests the client and SettingsAppId tests the settings at each
// call, so construction itself checks nothing.
UserDataService::UserDataService(std::shared_ptr<Common::IServiceClient> serviceClient, Common::SettingsPtr settings)
    : _serviceClient(std::move(serviceClient)), _settings(std::move(settings)) {}

// The tests run left to right, so the settings are not touched when null and the app id is not
// dereferenced when absent. In both cases the result is an empty text, and the request is still
// sent with it.
std::string UserDataService::SettingsAppId() const {
  return _settings && _settings->QavixAppId() ? *_settings->QavixAppId() : std::string();
}

// Evaluated for each request, so a later call sees the app id the settings hold at that time. With
// an app id of "5001", false gives "5001" and true gives "-2" without looking at the settings.
std::string UserDataService::AppId(bool networkLevel) const {
  return networkLevel ? std::string("-2") : SettingsAppId();
}

// Static, so the continuation in Post can call it without holding the service.
UserDataQueryResult UserDataService::GetResultFromJson(const Common::JsonResult& result) {
  // A success without a body is still a success: the result's constructor puts an empty dictionary
  // in place of a null one.
  if (result.IsSuccessful()) return UserDataQueryResult(result.ResponseValue());
  return UserDataQueryResult("Internal error.", result.ErrorInfo(), nullptr);
}

// Every call ends here. The path is the prefix plus the call name, so "getLevel" is posted to
// "userdata/getLevel".
UserDataServiceBase::Task UserDataService::Post(const char* call, const Body& body) {
  // Without a client the caller gets an already finished task holding a failed result, not an
  // exception. It has the same message as a failed request but no inner error, which tells the two
  // apart.
  if (!_serviceClient) { return Task::FromResult(UserDataQueryResult("Internal error.", nullptr, nullptr)); }
  // The prefix is made a std::string first because two C strings cannot be joined with +.
  auto request = _serviceClient->RequestJson(std::string("userdata/") + call, Common::WebMethod::Post, body);
  // The lambda captures nothing, so it does not depend on this service still existing when the
  // reply arrives.
  return Common::ContinueOrForward(request, [](const Common::JsonResult& r) { return GetResultFromJson(r); });
}

// The account network and the account id both travel as text: a snid whose underlying value is 1
// is sent as "1".
UserDataServiceBase::Task UserDataService::AppSnidQid(const char* call, Snid snid, Qid qid, bool networkLevel) {
  auto body = std::make_shared<JsonObject>();
  body->Set("appId", AppId(networkLevel));
  body->Set("snid", SnidToIntString(snid));
  body->Set("qid", qid.ToString());
  return Post(call, body);
}

// This method and the nine after it build identical bodies, so the call name alone decides what is
// asked. The name is sent literally and is case-sensitive text in the path.
UserDataServiceBase::Task UserDataService::GetLikelyToShareFriends(Snid snid, Qid qid, bool networkLevel) {
  return AppSnidQid("getLikelyToShareFriends", snid, qid, networkLevel);
}

UserDataServiceBase::Task UserDataService::GetTopHelpers(Snid snid, Qid qid, bool networkLevel) {
  return AppSnidQid("getTopHelpers", snid, qid, networkLevel);
}

UserDataServiceBase::Task UserDataService::GetRecommendedByGameHistory(Snid snid, Qid qid, bool networkLevel) {
  return AppSnidQid("getRecommendedByGameHistory", snid, qid, networkLevel);
}

UserDataServiceBase::Task UserDataService::GetRecommendedAppsWeb(Snid snid, Qid qid, bool networkLevel) {
  return AppSnidQid("getRecommendedAppsWeb", snid, qid, networkLevel);
}

UserDataServiceBase::Task UserDataService::GetRecommendedAppsMobile(Snid snid, Qid qid, bool networkLevel) {
  return AppSnidQid("getRecommendedAppsMobile", snid, qid, networkLevel);
}

UserDataServiceBase::Task UserDataService::GetOutOfNetworkFriends(Snid snid, Qid qid, bool networkLevel) {
  return AppSnidQid("getOutOfNetworkFriends", snid, qid, networkLevel);
}

// SetLevel sends these same three keys plus "level".
UserDataServiceBase::Task UserDataService::GetLevel(Snid snid, Qid qid, bool networkLevel) {
  return AppSnidQid("getLevel", snid, qid, networkLevel);
}

// SetVisit sends these same three keys plus "clientId" and "version".
UserDataServiceBase::Task UserDataService::GetVisit(Snid snid, Qid qid, bool networkLevel) {
  return AppSnidQid("getVisit", snid, qid, networkLevel);
}

UserDataServiceBase::Task UserDataService::GetInstall(Snid snid, Qid qid, bool networkLevel) {
  return AppSnidQid("getInstall", snid, qid, networkLevel);
}

// Takes no achievement name, unlike SetAchievement and UpdateAchievement, so the request covers
// the account as a whole.
UserDataServiceBase::Task UserDataService::GetAchievement(Snid snid, Qid qid, bool networkLevel) {
  return AppSnidQid("getAchievement", snid, qid, networkLevel);
}

// Asks for several attributes of several accounts in one request. The single snid is sent once and
// goes with the whole list of ids.
UserDataServiceBase::Task UserDataService::GetUserAttributes(Snid snid, const Texts& attrs, const Qids& qids,
                                                             bool networkLevel) {
  auto body = std::make_shared<JsonObject>();
  body->Set("appId", AppId(networkLevel));
  body->Set("snid", SnidToIntString(snid));
  body->Set("userAttrs", TextList(attrs));
  body->Set("qids", QidList(qids));
  return Post("getUserAttributes", body);
}

// Here the caller names the apps, so neither the settings' app id nor "-2" is used, and the body
// has no "snid" key.
UserDataServiceBase::Task UserDataService::GetUserAttributesV2(const Texts& appIds, const Texts& attrs,
                                                               const Qids& qids) {
  auto body = std::make_shared<JsonObject>();
  body->Set("appIds", TextList(appIds));
  body->Set("userAttrs", TextList(attrs));
  body->Set("qids", QidList(qids));
  return Post("getUserAttributesV2", body);
}

// The two app lists have the same type, so swapping them compiles; the included one comes first in
// the arguments.
UserDataServiceBase::Task UserDataService::GetFriendsByApp(const Texts& includedApps, const Texts& excludedApps,
                                                           Snid snid, const Qids& qids) {
  auto body = std::make_shared<JsonObject>();
  // App lists are sent as one comma-joined text, {"1", "2"} as "1,2", while "qids" below stays an
  // array. The two forms are not interchangeable.
  body->Set("excludedApps", Joined(excludedApps));
  body->Set("includedApps", Joined(includedApps));
  body->Set("snid", SnidToIntString(snid));
  body->Set("qids", QidList(qids));
  return Post("getFriendsByApp", body);
}

UserDataServiceBase::Task UserDataService::GetPaymentAmountsByApp(const Texts& apps, Snid snid, Qid qid) {
  auto body = std::make_shared<JsonObject>();
  body->Set("snid", SnidToIntString(snid));
  body->Set("qid", qid.ToString());
  // The key is spelled "appids" here but "appIds" in GetUserAttributesV2, so the two cannot share
  // a constant.
  body->Set("appids", TextList(apps));
  return Post("getPaymentAmountsByApp", body);
}

// The body has no app id and no snid; the vendor text and the account id are all that is sent.
UserDataServiceBase::Task UserDataService::GetHashForQid(const std::string& vendor, Qid qid) {
  auto body = std::make_shared<JsonObject>();
  body->Set("vendor", vendor);
  body->Set("qid", qid.ToString());
  return Post("getHashForQid", body);
}

// The hash is the only key, forwarded unchanged.
UserDataServiceBase::Task UserDataService::GetQidForHash(const std::string& hash) {
  auto body = std::make_shared<JsonObject>();
  body->Set("hash", hash);
  return Post("getQidForHash", body);
}

// AppSnidQid's three keys plus the week numbers, which keep the caller's order. An empty list is
// sent as an empty array.
UserDataServiceBase::Task UserDataService::GetASNv2(Snid snid, Qid qid, const Numbers& weeks, bool networkLevel) {
  auto body = std::make_shared<JsonObject>();
  body->Set("appId", AppId(networkLevel));
  body->Set("snid", SnidToIntString(snid));
  body->Set("qid", qid.ToString());
  body->Set("weeks", NumberList(weeks));
  return Post("getASNv2", body);
}

// The body matches GetASNv2 key for key; only the call name differs, so a change to one body
// probably concerns the other.
UserDataServiceBase::Task UserDataService::GetNonASN(Snid snid, Qid qid, const Numbers& weeks, bool networkLevel) {
  auto body = std::make_shared<JsonObject>();
  body->Set("appId", AppId(networkLevel));
  body->Set("snid", SnidToIntString(snid));
  body->Set("qid", qid.ToString());
  body->Set("weeks", NumberList(weeks));
  return Post("getNonASN", body);
}

// The acting account goes under "qid" and the candidate friends under "qids", keys that differ by
// one letter.
UserDataServiceBase::Task UserDataService::GetOptimalGiftRecipients(Snid snid, Qid qid, const Qids& friends,
                                                                    int bucketSize, const std::string& experimentName,
                                                                    int version, bool networkLevel) {
  auto body = std::make_shared<JsonObject>();
  body->Set("appId", AppId(networkLevel));
  body->Set("bucketSize", bucketSize);
  body->Set("snid", SnidToIntString(snid));
  body->Set("version", version);
  body->Set("qid", qid.ToString());
  body->Set("qids", QidList(friends));
  // An empty name leaves the key out altogether, so the request never carries a blank experiment.
  if (!experimentName.empty()) body->Set("experimentName", experimentName);
  return Post("getOptimalGiftRecipients", body);
}

// Unlike GetOptimalGiftRecipients, the candidates go under "friends" and "neighbors", not "qids".
// An account present in both lists is sent in both.
UserDataServiceBase::Task UserDataService::GetOptimalInviteRecipients(Snid snid, Qid qid, const Qids& friends,
                                                                      const Qids& neighbors, RankType rankType,
                                                                      const std::optional<Texts>& otherApps,
                                                                      int bucketSize, const std::string& experimentName,
                                                                      int version, bool networkLevel) {
  auto body = std::make_shared<JsonObject>();
  body->Set("appId", AppId(networkLevel));
  body->Set("bucketSize", bucketSize);
  body->Set("snid", SnidToIntString(snid));
  body->Set("version", version);
  body->Set("qid", qid.ToString());
  body->Set("type", RankTypeName(rankType));
  body->Set("friends", QidList(friends));
  body->Set("neighbors", QidList(neighbors));
  if (!experimentName.empty()) body->Set("experimentName", experimentName);
  // Absent and empty mean the same here: both leave the key out. The first test must come first,
  // since the list is dereferenced in the second.
  if (otherApps && !otherApps->empty()) body->Set("otherApps", TextList(*otherApps));
  return Post("getOptimalInviteRecipients", body);
}

// The two friend lists are sent separately, and nothing here checks that one is contained in the
// other.
UserDataServiceBase::Task UserDataService::GetASNOfFriends(Snid snid, Qid qid, const Qids& friends,
                                                           const Qids& allFriends, int bucketSize, DSType includeType,
                                                           DSType excludeType, const std::string& wdDays,
                                                           const std::string& rankByEngagementTypes,
                                                           bool allowNonFriend, bool networkLevel) {
  auto body = std::make_shared<JsonObject>();
  body->Set("allFriends", QidList(allFriends));
  body->Set("allowNonFriend", allowNonFriend);
  body->Set("appId", AppId(networkLevel));
  body->Set("bucketSize", bucketSize);
  // Both type keys are plural, yet each carries a single name. Choosing the same type for both is
  // passed on as it is.
  body->Set("excludeTypes", DSTypeName(excludeType));
  body->Set("friends", QidList(friends));
  body->Set("includeTypes", DSTypeName(includeType));
  // This text and "wdDays" are set even when empty, unlike the optional experiment name in the
  // recipient calls.
  body->Set("rankByEngagementTypes", rankByEngagementTypes);
  body->Set("snid", SnidToIntString(snid));
  body->Set("wdDays", wdDays);
  body->Set("qid", qid.ToString());
  return Post("getASNOfFriends", body);
}

// Takes no networkLevel argument, so it reads the app id directly through SettingsAppId. The flag
// is sent as a boolean, not as text.
UserDataServiceBase::Task UserDataService::GetActiveFriends(Snid snid, Qid qid, bool excludeNeighbors) {
  auto body = std::make_shared<JsonObject>();
  body->Set("appId", SettingsAppId());
  body->Set("excludeNeighbors", excludeNeighbors);
  body->Set("snid", SnidToIntString(snid));
  body->Set("qid", qid.ToString());
  return Post("getActiveFriends", body);
}

// The two ids keep their argument order under "qid" and "qid2", and equal ids are sent as given.
UserDataServiceBase::Task UserDataService::GetMutualFriends(Snid snid, Qid qid, Qid qid2) {
  auto body = std::make_shared<JsonObject>();
  body->Set("appId", SettingsAppId());
  body->Set("snid", SnidToIntString(snid));
  body->Set("qid", qid.ToString());
  body->Set("qid2", qid2.ToString());
  return Post("getMutualFriends", body);
}

// The limits and the count are forwarded as numbers. A lower limit above the upper one is not
// swapped or refused here.
UserDataServiceBase::Task UserDataService::RecommendRandomFriendsByEngagement(Snid snid, Qid qid, int numFriends,
                                                                              int lowerLimit, int upperLimit) {
  auto body = std::make_shared<JsonObject>();
  body->Set("appId", SettingsAppId());
  body->Set("lowerLimit", lowerLimit);
  body->Set("numFriends", numFriends);
  body->Set("snid", SnidToIntString(snid));
  body->Set("upperLimit", upperLimit);
  body->Set("qid", qid.ToString());
  return Post("recommendRandomFriendsByEngagement", body);
}

// The level is text and stays text: "12" is sent as "12", not as the number 12.
UserDataServiceBase::Task UserDataService::SetLevel(Snid snid, Qid qid, const std::string& level, bool networkLevel) {
  auto body = std::make_shared<JsonObject>();
  body->Set("appId", AppId(networkLevel));
  body->Set("level", level);
  body->Set("snid", SnidToIntString(snid));
  body->Set("qid", qid.ToString());
  return Post("setLevel", body);
}

// The version is text here, while the recipient calls send an int under the same key.
UserDataServiceBase::Task UserDataService::SetVisit(Snid snid, Qid qid, const std::string& clientId,
                                                    const std::string& version, bool networkLevel) {
  auto body = std::make_shared<JsonObject>();
  body->Set("appId", AppId(networkLevel));
  body->Set("clientId", clientId);
  body->Set("snid", SnidToIntString(snid));
  body->Set("version", version);
  body->Set("qid", qid.ToString());
  return Post("setVisit", body);
}

// Sends the same keys as SetVisit; the call name is the only difference.
UserDataServiceBase::Task UserDataService::SetInstall(Snid snid, Qid qid, const std::string& clientId,
                                                      const std::string& version, bool networkLevel) {
  auto body = std::make_shared<JsonObject>();
  body->Set("appId", AppId(networkLevel));
  body->Set("clientId", clientId);
  body->Set("snid", SnidToIntString(snid));
  body->Set("version", version);
  body->Set("qid", qid.ToString());
  return Post("setInstall", body);
}

// Sends the count itself, where UpdateAchievement sends a change.
UserDataServiceBase::Task UserDataService::SetAchievement(Snid snid, Qid qid, const std::string& achievement, int count,
                                                          bool networkLevel) {
  auto body = std::make_shared<JsonObject>();
  body->Set("achievement", achievement);
  body->Set("appId", AppId(networkLevel));
  body->Set("count", count);
  body->Set("snid", SnidToIntString(snid));
  body->Set("qid", qid.ToString());
  return Post("setAchievement", body);
}

// The direction and the amount are separate keys and are not combined here: add false with delta 5
// sends both values, not -5.
UserDataServiceBase::Task UserDataService::UpdateAchievement(Snid snid, Qid qid, const std::string& achievement,
                                                             bool add, int delta, bool networkLevel) {
  auto body = std::make_shared<JsonObject>();
  body->Set("achievement", achievement);
  body->Set("add", add);
  body->Set("appId", AppId(networkLevel));
  body->Set("delta", delta);
  body->Set("snid", SnidToIntString(snid));
  body->Set("qid", qid.ToString());
  return Post("updateAchievement", body);
}

}  // namespace Qavix::Qdk::Services::UserData
