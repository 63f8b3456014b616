#pragma once

#include "engine/platform/PlatformMessageReceiver.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

#include <string>
#include <string_view>

// Starts the ad networks that run beside the mediation SDK and the header-bidding service, asks
// the latter for keywords and takes its answers, which it delivers by method name
// ("BannerKeywordsReady", "InterstitialKeywordsReady") on this component's object. Lives on the
// object tagged "MainAdSdkHelper".
class UnsupportedNetworksHelper : public Engine::Component, public Engine::PlatformMessageReceiver {
 public:
  static constexpr const char* Tag = "MainAdSdkHelper";

  static UnsupportedNetworksHelper* MainHelper();

  void updateFANLDU();
  void SetFANLDU() { updateFANLDU(); }
  void InitializeDTB(const std::string& iOSA9Id, const std::string& AndroidA9Id);
  void InitializeAppLovinSDK();
  void InitializeAdColonySDK();
  void InitializeAppLovin() { InitializeAppLovinSDK(); }
  void InitializeAdColony() { InitializeAdColonySDK(); }
  void InitializeSmaatoSDK(const std::string& smaatoId);
  void InitializeSmaato(const std::string& smaatoId) { InitializeSmaatoSDK(smaatoId); }
  void InitializeFyber(const std::string& fyberId);
  void InitializeFyber(const std::string& iOSFyberId, const std::string& AndroidFyberId);
  void InitializeInMobi(const std::string& iOSInMobiId, const std::string& AndroidInMobiId);
  void RequestDTBBannerKeywords(bool isLeaderboard, const std::string& A9AdUnitId);
  void RequestDTBInterstitialKeywords(const std::string& A9AdUnitId, const std::string& A9VideoAdUnitId);
  void BannerKeywordsReady(const std::string& keywords);
  void InterstitialKeywordsReady(const std::string& keywords);
  void SetDTBKeywords(const std::string& adUnitId, const std::string& keywords);
  static void SetAdsNetworkServerId(const std::string& playerId);
  void SetConsentForNetworks(bool didConsent);
  void UpdateAdConsentForNatives(bool didConsent);

  bool OnPlatformMessage(std::string_view method, const std::string& argument) override;
};
