#pragma once

// The user-data client: every call builds a JSON object from its arguments, POSTs it to a path
// under "userdata/" through the service client's JSON path (session headers included) and hands
// back the whole reply body (there is no envelope). A failed request, with or without a response,
// gives the failed result "Internal error." with the request's error as inner error; a reply that
// cannot be read (no JSON object, a malformed number) is such a failed request. Only a faulted
// request task (the send itself threw) faults the returned task. No call checks its arguments.
//
// Value forms: "snid" and account ids are decimal texts; lists are JSON arrays; "appId" is the
// settings' app id, or "-2" for calls made with networkLevel true (GetActiveFriends,
// GetMutualFriends and RecommendRandomFriendsByEngagement always send the app id).

#include <memory>

#include "sdk/services/common/IServicesCommonPackage.h"
#include "sdk/services/userdata/UserDataServiceBase.h"

namespace Qavix::Qdk::Services::UserData {

class UserDataService : public UserDataServiceBase {
 public:
  UserDataService(std::shared_ptr<Common::IServiceClient> serviceClient, Common::SettingsPtr settings);

  static std::string SnidToIntString(Snid snid) { return std::to_string(static_cast<std::int32_t>(snid)); }

  Task GetUserAttributes(Snid snid, const Texts& attrs, const Qids& qids, bool networkLevel) override;
  Task GetUserAttributesV2(const Texts& appIds, const Texts& attrs, const Qids& qids) override;
  Task GetFriendsByApp(const Texts& includedApps, const Texts& excludedApps, Snid snid, const Qids& qids) override;
  Task GetPaymentAmountsByApp(const Texts& apps, Snid snid, Qid qid) override;
  Task GetHashForQid(const std::string& vendor, Qid qid) override;
  Task GetQidForHash(const std::string& hash) override;
  Task GetASNv2(Snid snid, Qid qid, const Numbers& weeks, bool networkLevel) override;
  Task GetLikelyToShareFriends(Snid snid, Qid qid, bool networkLevel) override;
  Task GetTopHelpers(Snid snid, Qid qid, bool networkLevel) override;
  Task GetRecommendedByGameHistory(Snid snid, Qid qid, bool networkLevel) override;
  Task GetRecommendedAppsWeb(Snid snid, Qid qid, bool networkLevel) override;
  Task GetRecommendedAppsMobile(Snid snid, Qid qid, bool networkLevel) override;
  Task GetOutOfNetworkFriends(Snid snid, Qid qid, bool networkLevel) override;
  Task GetNonASN(Snid snid, Qid qid, const Numbers& weeks, bool networkLevel) override;
  Task GetOptimalGiftRecipients(Snid snid, Qid qid, const Qids& friends, int bucketSize,
                                const std::string& experimentName, int version, bool networkLevel) override;
  Task GetOptimalInviteRecipients(Snid snid, Qid qid, const Qids& friends, const Qids& neighbors, RankType rankType,
                                  const std::optional<Texts>& otherApps, int bucketSize,
                                  const std::string& experimentName, int version, bool networkLevel) override;
  Task GetASNOfFriends(Snid snid, Qid qid, const Qids& friends, const Qids& allFriends, int bucketSize,
                       DSType includeType, DSType excludeType, const std::string& wdDays,
                       const std::string& rankByEngagementTypes, bool allowNonFriend, bool networkLevel) override;
  Task GetActiveFriends(Snid snid, Qid qid, bool excludeNeighbors) override;
  Task GetMutualFriends(Snid snid, Qid qid, Qid qid2) override;
  Task RecommendRandomFriendsByEngagement(Snid snid, Qid qid, int numFriends, int lowerLimit, int upperLimit) override;
  Task GetLevel(Snid snid, Qid qid, bool networkLevel) override;
  Task SetLevel(Snid snid, Qid qid, const std::string& level, bool networkLevel) override;
  Task GetVisit(Snid snid, Qid qid, bool networkLevel) override;
  Task SetVisit(Snid snid, Qid qid, const std::string& clientId, const std::string& version,
                bool networkLevel) override;
  Task GetInstall(Snid snid, Qid qid, bool networkLevel) override;
  Task SetInstall(Snid snid, Qid qid, const std::string& clientId, const std::string& version,
                  bool networkLevel) override;
  Task GetAchievement(Snid snid, Qid qid, bool networkLevel) override;
  Task SetAchievement(Snid snid, Qid qid, const std::string& achievement, int count, bool networkLevel) override;
  Task UpdateAchievement(Snid snid, Qid qid, const std::string& achievement, bool add, int delta,
                         bool networkLevel) override;
  void Dispose() override {}

  // The reply of a finished request as a query result.
  static UserDataQueryResult GetResultFromJson(const Common::JsonResult& result);

 private:
  Task Post(const char* call, const std::shared_ptr<Qavix::Core::Json::JsonObject>& body);
  // The calls whose body is "appId", "snid", "qid".
  Task AppSnidQid(const char* call, Snid snid, Qid qid, bool networkLevel);
  std::string AppId(bool networkLevel) const;
  std::string SettingsAppId() const;

  std::shared_ptr<Common::IServiceClient> _serviceClient;
  Common::SettingsPtr _settings;
};

}  // namespace Qavix::Qdk::Services::UserData
