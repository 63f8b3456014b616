/*
 * Defines the abstract interface for user-data calls, along with the enums and short type names
 * used in its signatures. Callers hold this type and get a task that yields a UserDataQueryResult,
 * so they wait for the reply and then test it for success. UserDataService implements the calls by
 * posting JSON, and it sends the enums by name.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "sdk/services/common/Qid.h"
#include "sdk/services/common/Snid.h"
#include "sdk/services/userdata/UserDataQueryResult.h"

namespace Qavix::Qdk::Services::UserData {

// Holds no state. Everything but the destructor is pure virtual, so a new call added here must
// also be implemented in each concrete class.
class UserDataServiceBase {
 public:
  // UserDataService maps these to texts in a switch, so a new enumerator needs a case there as
  // well. The explicit numbers keep the values stable if the list is reordered.
  enum class RankType : std::int32_t {
    SGASN_INVITE_NEW_INSTALLS = 0,
    SGASN_INVITE_LAPSED = 1,
    SGASN_INVITE_NEW_TO_NETWORK = 2,
    SGASN_INVITE_RETENTION = 3,
    SGASN_INVITE_OUTOFGAME_ASN = 4,
    SGASN_INVITE_OUTOFGAME_ASN_LAPSED = 5,
  };
  // Also sent by name, through a switch of its own in UserDataService.
  enum class DSType : std::int32_t { DS_TYPE_ASN = 0, DS_TYPE_NONASN_CLICKER = 1, DS_TYPE_NONASN_SENDER = 2 };

  using Task = Engine::Tasks::Task<UserDataQueryResult>;
  using Snid = Qavix::Core::Util::Snid;
  using Qid = Common::Qid;
  using Texts = std::vector<std::string>;
  using Qids = std::vector<Common::Qid>;
  using Numbers = std::vector<int>;

  // Virtual, so deleting an implementation through a pointer to this class runs the right
  // destructor.
  virtual ~UserDataServiceBase() = default;

  virtual Task GetUserAttributes(Snid snid, const Texts& attrs, const Qids& qids, bool networkLevel) = 0;
  virtual Task GetUserAttributesV2(const Texts& appIds, const Texts& attrs, const Qids& qids) = 0;
  // The included apps come before the excluded ones; both have the same type, so the compiler
  // cannot catch a swap.
  virtual Task GetFriendsByApp(const Texts& includedApps, const Texts& excludedApps, Snid snid, const Qids& qids) = 0;
  virtual Task GetPaymentAmountsByApp(const Texts& apps, Snid snid, Qid qid) = 0;
  virtual Task GetHashForQid(const std::string& vendor, Qid qid) = 0;
  virtual Task GetQidForHash(const std::string& hash) = 0;
  virtual Task GetASNv2(Snid snid, Qid qid, const Numbers& weeks, bool networkLevel) = 0;
  virtual Task GetLikelyToShareFriends(Snid snid, Qid qid, bool networkLevel) = 0;
  virtual Task GetTopHelpers(Snid snid, Qid qid, bool networkLevel) = 0;
  virtual Task GetRecommendedByGameHistory(Snid snid, Qid qid, bool networkLevel) = 0;
  virtual Task GetRecommendedAppsWeb(Snid snid, Qid qid, bool networkLevel) = 0;
  virtual Task GetRecommendedAppsMobile(Snid snid, Qid qid, bool networkLevel) = 0;
  virtual Task GetOutOfNetworkFriends(Snid snid, Qid qid, bool networkLevel) = 0;
  virtual Task GetNonASN(Snid snid, Qid qid, const Numbers& weeks, bool networkLevel) = 0;
  virtual Task GetOptimalGiftRecipients(Snid snid, Qid qid, const Qids& friends, int bucketSize,
                                        const std::string& experimentName, int version, bool networkLevel) = 0;
  // An absent otherApps and an empty one give the same request in UserDataService. The
  // std::optional type reaches this header through UserDataQueryResult.h.
  virtual Task GetOptimalInviteRecipients(Snid snid, Qid qid, const Qids& friends, const Qids& neighbors,
                                          RankType rankType, const std::optional<Texts>& otherApps, int bucketSize,
                                          const std::string& experimentName, int version, bool networkLevel) = 0;
  // The include type comes before the exclude type, and the two share one enum, so their order at
  // the call site matters.
  virtual Task GetASNOfFriends(Snid snid, Qid qid, const Qids& friends, const Qids& allFriends, int bucketSize,
                               DSType includeType, DSType excludeType, const std::string& wdDays,
                               const std::string& rankByEngagementTypes, bool allowNonFriend, bool networkLevel) = 0;
  virtual Task GetActiveFriends(Snid snid, Qid qid, bool excludeNeighbors) = 0;
  virtual Task GetMutualFriends(Snid snid, Qid qid, Qid qid2) = 0;
  virtual Task RecommendRandomFriendsByEngagement(Snid snid, Qid qid, int numFriends, int lowerLimit,
                                                  int upperLimit) = 0;
  virtual Task GetLevel(Snid snid, Qid qid, bool networkLevel) = 0;
  virtual Task SetLevel(Snid snid, Qid qid, const std::string& level, bool networkLevel) = 0;
  virtual Task GetVisit(Snid snid, Qid qid, bool networkLevel) = 0;
  virtual Task SetVisit(Snid snid, Qid qid, const std::string& clientId, const std::string& version,
                        bool networkLevel) = 0;
  virtual Task GetInstall(Snid snid, Qid qid, bool networkLevel) = 0;
  virtual Task SetInstall(Snid snid, Qid qid, const std::string& clientId, const std::string& version,
                          bool networkLevel) = 0;
  virtual Task GetAchievement(Snid snid, Qid qid, bool networkLevel) = 0;
  virtual Task SetAchievement(Snid snid, Qid qid, const std::string& achievement, int count, bool networkLevel) = 0;
  // The change is described by two arguments, a flag and an amount, which UserDataService forwards
  // separately.
  virtual Task UpdateAchievement(Snid snid, Qid qid, const std::string& achievement, bool add, int delta,
                                 bool networkLevel) = 0;
  // Separate from destruction: implementations must provide it, and UserDataService's does
  // nothing.
  virtual void Dispose() = 0;
};

}  // namespace Qavix::Qdk::Services::UserData
