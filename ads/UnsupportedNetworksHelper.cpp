/*
 * Forwards the game's calls about ad networks and header bidding to the engine's platform layer;
 * of a pair of platform ids the iOS one is ignored. Keywords make a round trip: a request goes to
 * the bidding service, the answer comes back as text through OnPlatformMessage, is stored in
 * KeywordProvider and announced on the messenger. The component holds no state of its own.
 */
#include "ads/UnsupportedNetworksHelper.h"

#include "ads/KeywordProvider.h"
#include "ads/TaggedComponent.h"
#include "core/build/BuildInfo.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/platform/AdNetworkSdks.h"
#include "engine/platform/AdsMediationSdk.h"
#include "engine/platform/HeaderBiddingService.h"
#include "engine/runtime/GameObject.h"

// The handle is static, so the tag lookup runs again only while the held component is missing or
// gone.
UnsupportedNetworksHelper* UnsupportedNetworksHelper::MainHelper() {
  static Engine::Handle<UnsupportedNetworksHelper> cached;
  return TaggedComponent(cached, Tag);
}

void UnsupportedNetworksHelper::updateFANLDU() {
  Engine::AdNetworkSdks::SetFANLDU();
}

// Passes this object's name along, since the service delivers its answers to this object by method
// name.
void UnsupportedNetworksHelper::InitializeDTB(const std::string& /*iOSA9Id*/, const std::string& AndroidA9Id) {
  Engine::HeaderBiddingService::InitDTB(AndroidA9Id, Name(), BuildInfo::isProductionBuild());
}

void UnsupportedNetworksHelper::InitializeAppLovinSDK() {
  Engine::AdNetworkSdks::InitAppLovin();
}

void UnsupportedNetworksHelper::InitializeAdColonySDK() {
  Engine::AdNetworkSdks::InitAdColony();
}

void UnsupportedNetworksHelper::InitializeSmaatoSDK(const std::string& smaatoId) {
  Engine::AdNetworkSdks::InitSmaato(smaatoId);
}

void UnsupportedNetworksHelper::InitializeFyber(const std::string& fyberId) {
  Engine::AdNetworkSdks::InitializeFyber(fyberId);
}

void UnsupportedNetworksHelper::InitializeFyber(const std::string& /*iOSFyberId*/, const std::string& AndroidFyberId) {
  InitializeFyber(AndroidFyberId);
}

void UnsupportedNetworksHelper::InitializeInMobi(const std::string& /*iOSInMobiId*/,
                                                 const std::string& /*AndroidInMobiId*/) {}

// The keywords are not returned; they arrive through BannerKeywordsReady.
void UnsupportedNetworksHelper::RequestDTBBannerKeywords(bool isLeaderboard, const std::string& A9AdUnitId) {
  Engine::HeaderBiddingService::RequestBanner(A9AdUnitId, isLeaderboard);
}

void UnsupportedNetworksHelper::RequestDTBInterstitialKeywords(const std::string& A9AdUnitId,
                                                               const std::string& A9VideoAdUnitId) {
  Engine::HeaderBiddingService::RequestInterstitial(A9AdUnitId, A9VideoAdUnitId);
}

void UnsupportedNetworksHelper::BannerKeywordsReady(const std::string& keywords) {
  // Stored before the broadcast, so a listener that asks KeywordProvider during the event gets the
  // new keywords.
  KeywordProvider::Instance().AddDTBBannerKeywords(keywords);
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::DTBBannerKeywordsReady);
}

void UnsupportedNetworksHelper::InterstitialKeywordsReady(const std::string& keywords) {
  KeywordProvider::Instance().AddDTBInterstitialKeywords(keywords);
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::DTBInterstitialKeywordsReady);
}

// Does not read KeywordProvider: the caller passes the keywords, and they go to the mediation SDK
// as banner keywords for that unit.
void UnsupportedNetworksHelper::SetDTBKeywords(const std::string& adUnitId, const std::string& keywords) {
  Engine::AdsMediationSdk::SetBannerKeywords(adUnitId, keywords);
}

void UnsupportedNetworksHelper::SetAdsNetworkServerId(const std::string& playerId) {
  Engine::AdNetworkSdks::SetAdsNetworkServerId(playerId);
}

void UnsupportedNetworksHelper::SetConsentForNetworks(bool didConsent) {
  UpdateAdConsentForNatives(didConsent);
}

void UnsupportedNetworksHelper::UpdateAdConsentForNatives(bool didConsent) {
  Engine::AdNetworkSdks::UpdateAdConsent(didConsent);
}

// Names must match exactly, case included. The result is false for an unknown name, so the sender
// can tell that nothing here took the message.
bool UnsupportedNetworksHelper::OnPlatformMessage(std::string_view method, const std::string& argument) {
  if (method == "BannerKeywordsReady") {
    BannerKeywordsReady(argument);
    return true;
  }
  if (method == "InterstitialKeywordsReady") {
    InterstitialKeywordsReady(argument);
    return true;
  }
  return false;
}
