/*
 * Holds the fixed table of track types and the ways to reach an entry: by position, by name, or
 * through the named references. TrackApis() builds the table once and everything else points into
 * that one vector, so an entry keeps the same address throughout. The position of a name in the
 * list is also the number stored in its entry, which ties the list to the indices at the end.
 * Lookups by name fall back to entry 0, "unknown".
 */
#include "sdk/services/track/TrackApi.h"

#include <unordered_map>

namespace Qavix::Qdk::Services::Track {

// The table is a function-local static, so it is built on first use. That lets the references
// below be initialized from it without depending on another global being ready.
const std::vector<TrackApi>& TrackApi::TrackApis() {
  static const std::vector<TrackApi> apis = [] {
    // Order matters: inserting or sorting a name shifts the number of each later one and makes the
    // indices below point at the wrong entries. Append new names at the end.
    const char* names[] = {"unknown",
                           "appFriend",
                           "associate",
                           "auth",
                           "count",
                           "countDetail",
                           "demographic",
                           "economy",
                           "encryptAssociate",
                           "goodsPurchase",
                           "goodsUse",
                           "install",
                           "installSendKey",
                           "language",
                           "level",
                           "message",
                           "messageClick",
                           "messageClickSendKey",
                           "messageSendKey",
                           "milestone",
                           "numFriends",
                           "payment",
                           "perf",
                           "preInstall",
                           "preinstallSendkey",
                           "session",
                           "social",
                           "socialNetworkTransition",
                           "uninstall",
                           "userAgent",
                           "versionTracker",
                           "visit",
                           "visitSendKey"};
    std::vector<TrackApi> v;
    v.reserve(std::size(names));
    // The loop index becomes the entry's number, so "count", fifth in the list, gets 4.
    for (std::size_t i = 0; i < std::size(names); ++i) { v.emplace_back(names[i], static_cast<std::int16_t>(i)); }
    return v;
  }();
  return apis;
}

// Matching is exact and case-sensitive: "count" finds entry 4, while "Count" gives the unknown
// entry. The result is a valid reference either way, so compare it with Unknown to detect a miss.
const TrackApi& TrackApi::TrackApiByType(std::string_view trackType) {
  // The map stores pointers to entries rather than copies, which works because the vector is const
  // and never grows after it is built.
  static const std::unordered_map<std::string_view, const TrackApi*> byType = [] {
    std::unordered_map<std::string_view, const TrackApi*> m;
    for (const auto& api : TrackApis()) m.emplace(api.TrackType(), &api);
    return m;
  }();
  auto it = byType.find(trackType);
  return it == byType.end() ? TrackApis()[0] : *it->second;
}

// Each index must equal the position of the matching name in the list above; nothing checks this
// at compile time.
const TrackApi& TrackApi::Unknown = TrackApi::TrackApis()[0];
const TrackApi& TrackApi::LogAppFriend = TrackApi::TrackApis()[1];
const TrackApi& TrackApi::LogAssociate = TrackApi::TrackApis()[2];
const TrackApi& TrackApi::LogAuth = TrackApi::TrackApis()[3];
const TrackApi& TrackApi::LogCount = TrackApi::TrackApis()[4];
const TrackApi& TrackApi::LogCountDetail = TrackApi::TrackApis()[5];
const TrackApi& TrackApi::LogDemographic = TrackApi::TrackApis()[6];
const TrackApi& TrackApi::LogEconomy = TrackApi::TrackApis()[7];
const TrackApi& TrackApi::LogEncryptAssociate = TrackApi::TrackApis()[8];
const TrackApi& TrackApi::LogGoodsPurchase = TrackApi::TrackApis()[9];
const TrackApi& TrackApi::LogGoodsUse = TrackApi::TrackApis()[10];
const TrackApi& TrackApi::LogInstall = TrackApi::TrackApis()[11];
const TrackApi& TrackApi::LogInstallSendKey = TrackApi::TrackApis()[12];
const TrackApi& TrackApi::LogLanguage = TrackApi::TrackApis()[13];
const TrackApi& TrackApi::LogLevel = TrackApi::TrackApis()[14];
const TrackApi& TrackApi::LogMessage = TrackApi::TrackApis()[15];
const TrackApi& TrackApi::LogMessageClick = TrackApi::TrackApis()[16];
const TrackApi& TrackApi::LogMessageClickSendKey = TrackApi::TrackApis()[17];
const TrackApi& TrackApi::LogMessageSendKey = TrackApi::TrackApis()[18];
const TrackApi& TrackApi::LogMilestone = TrackApi::TrackApis()[19];
const TrackApi& TrackApi::LogNumFriends = TrackApi::TrackApis()[20];
const TrackApi& TrackApi::LogPayment = TrackApi::TrackApis()[21];
const TrackApi& TrackApi::LogPerf = TrackApi::TrackApis()[22];
const TrackApi& TrackApi::LogPreInstall = TrackApi::TrackApis()[23];
const TrackApi& TrackApi::LogPreinstallSendkey = TrackApi::TrackApis()[24];
const TrackApi& TrackApi::LogSession = TrackApi::TrackApis()[25];
const TrackApi& TrackApi::LogSocial = TrackApi::TrackApis()[26];
const TrackApi& TrackApi::LogSocialNetworkTransition = TrackApi::TrackApis()[27];
const TrackApi& TrackApi::LogUninstall = TrackApi::TrackApis()[28];
const TrackApi& TrackApi::LogUserAgent = TrackApi::TrackApis()[29];
const TrackApi& TrackApi::LogVersionTracker = TrackApi::TrackApis()[30];
const TrackApi& TrackApi::LogVisit = TrackApi::TrackApis()[31];
// The last valid index is 32, as the list has 33 names; a reference for an appended name starts at
// 33.
const TrackApi& TrackApi::LogVisitSendKey = TrackApi::TrackApis()[32];

}  // namespace Qavix::Qdk::Services::Track
