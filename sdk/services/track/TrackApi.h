#pragma once

// The table of track call types. Ids are the positions used by the tracking heartbeat's
// statistics text, so the order is a wire format.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Qavix::Qdk::Services::Track {

class TrackApi {
 public:
  const std::string& TrackType() const { return _trackType; }
  std::int16_t Id() const { return _id; }

  static const TrackApi& Unknown;
  static const TrackApi& LogAppFriend;
  static const TrackApi& LogAssociate;
  static const TrackApi& LogAuth;
  static const TrackApi& LogCount;
  static const TrackApi& LogCountDetail;
  static const TrackApi& LogDemographic;
  static const TrackApi& LogEconomy;
  static const TrackApi& LogEncryptAssociate;
  static const TrackApi& LogGoodsPurchase;
  static const TrackApi& LogGoodsUse;
  static const TrackApi& LogInstall;
  static const TrackApi& LogInstallSendKey;
  static const TrackApi& LogLanguage;
  static const TrackApi& LogLevel;
  static const TrackApi& LogMessage;
  static const TrackApi& LogMessageClick;
  static const TrackApi& LogMessageClickSendKey;
  static const TrackApi& LogMessageSendKey;
  static const TrackApi& LogMilestone;
  static const TrackApi& LogNumFriends;
  static const TrackApi& LogPayment;
  static const TrackApi& LogPerf;
  static const TrackApi& LogPreInstall;
  static const TrackApi& LogPreinstallSendkey;
  static const TrackApi& LogSession;
  static const TrackApi& LogSocial;
  static const TrackApi& LogSocialNetworkTransition;
  static const TrackApi& LogUninstall;
  static const TrackApi& LogUserAgent;
  static const TrackApi& LogVersionTracker;
  static const TrackApi& LogVisit;
  static const TrackApi& LogVisitSendKey;

  // All 33 entries in id order.
  static const std::vector<TrackApi>& TrackApis();
  // The entry of that name (case-sensitive), or Unknown.
  static const TrackApi& TrackApiByType(std::string_view trackType);

  TrackApi(std::string trackType, std::int16_t id) : _trackType(std::move(trackType)), _id(id) {}

 private:
  std::string _trackType;
  std::int16_t _id;
};

}  // namespace Qavix::Qdk::Services::Track
