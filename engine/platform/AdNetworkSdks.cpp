/*
 * Records calls to several ad networks as text lines in one shared state, along with the last
 * server id and consent. Tests read them back and call Reset between cases.
 */
#include "engine/platform/AdNetworkSdks.h"

namespace Engine {

namespace {
struct State {
  std::vector<std::string> calls;
  std::string serverId;
  // Three-valued: -1 until consent is passed, then 0 or 1.
  int consent = -1;
};
State& S() {
  static State state;
  return state;
}
}  // namespace

void AdNetworkSdks::Reset() {
  // Assigns into the same static object, so a reference obtained from Calls() stays valid and sees
  // the emptied list.
  S() = State{};
}

void AdNetworkSdks::InitAppLovin() {
  S().calls.push_back("SmaatoHelper.InitAppLovin");
}

void AdNetworkSdks::InitAdColony() {
  S().calls.push_back("SmaatoHelper.InitAdColony");
}

void AdNetworkSdks::InitSmaato(const std::string& publisherId) {
  S().calls.push_back("SmaatoHelper.InitSmaato " + publisherId);
}

void AdNetworkSdks::InitializeFyber(const std::string& appId) {
  S().calls.push_back("InneractiveAdManager.initialize " + appId);
}

void AdNetworkSdks::SetAdsNetworkServerId(const std::string& playerId) {
  // One call adds two lines, the set and the commit, which matters to a test that counts them.
  S().calls.push_back("AdsNetworkMetaData.setServerId " + playerId);
  S().calls.push_back("AdsNetworkMetaData.commit");
  S().serverId = playerId;
}

void AdNetworkSdks::SetFANLDU() {
  S().calls.push_back("AdConsentHelper.setFANLDU");
}

void AdNetworkSdks::UpdateAdConsent(bool consentGiven) {
  S().calls.push_back(std::string("AdConsentHelper.updateAdConsent ") + (consentGiven ? "true" : "false"));
  S().consent = consentGiven ? 1 : 0;
}

const std::vector<std::string>& AdNetworkSdks::Calls() {
  return S().calls;
}

const std::string& AdNetworkSdks::AdsNetworkServerId() {
  return S().serverId;
}

int AdNetworkSdks::AdConsent() {
  return S().consent;
}

}  // namespace Engine
