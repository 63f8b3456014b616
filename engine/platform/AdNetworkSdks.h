#pragma once

// The ad networks the game starts beside the mediation SDK (AppLovin, AdColony and Smaato through
// "com.qavix.brindlow.SmaatoHelper", Fyber, the AdsNetwork player metadata) and the consent helper
// "com.qavix.brindlow.AdConsentHelper". On the device these are Android classes and SDKs; this
// build carries stand-ins that only record what they were asked, in order, for tests ("Class.method
// argument...").

#include <string>
#include <vector>

namespace Engine {

class AdNetworkSdks {
 public:
  static void Reset();

  static void InitAppLovin();
  static void InitAdColony();
  static void InitSmaato(const std::string& publisherId);
  static void InitializeFyber(const std::string& appId);
  static void SetAdsNetworkServerId(const std::string& playerId);
  static void SetFANLDU();
  static void UpdateAdConsent(bool consentGiven);

  static const std::vector<std::string>& Calls();
  // The AdsNetwork server id last committed; empty before any.
  static const std::string& AdsNetworkServerId();
  // The consent last passed to the networks; -1 before any, else 0 or 1.
  static int AdConsent();

 private:
  AdNetworkSdks() = delete;
};

}  // namespace Engine
