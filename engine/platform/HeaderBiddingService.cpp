/*
 * Records each call as text and answers keyword requests from the scenario through a delayed
 * message to a named object. InitDTB stores that name and opens the way for replies; the two
 * request methods differ only in the answer, keywords and method name they give to Reply. All of
 * it shares one process-wide state that has no lock.
 */
#include "engine/platform/HeaderBiddingService.h"

#include "engine/platform/PlatformMessageReceiver.h"
#include "engine/platform/StandInScheduler.h"

#include <utility>

namespace Engine {

namespace {

struct State {
  HeaderBiddingService::Scenario scenario;
  std::string callbackObject;
  bool started = false;
  std::vector<std::string> calls;
};

State& S() {
  static State state;
  return state;
}

void Reply(HeaderBiddingService::Answer answer, const std::string& keywords, const char* method) {
  State& s = S();
  // A request made before InitDTB is still recorded by its caller but gets no reply.
  if (!s.started || answer == HeaderBiddingService::Answer::Never) { return; }
  std::string text = answer == HeaderBiddingService::Answer::Keywords ? keywords : std::string();
  // Object name and text are copied, so a later InitDTB or Reset does not change a reply already
  // scheduled. The method is kept as a bare pointer and must outlive the delay, as the string
  // literals passed here do.
  StandInScheduler::Schedule(s.scenario.DelaySeconds, [object = s.callbackObject, method, text] {
    PlatformMessageReceiver::SendMessage(object, method, text);
  });
}

}  // namespace

void HeaderBiddingService::Reset(Scenario scenario) {
  // Also drops the recorded calls and the start, so InitDTB is needed again before replies come.
  S() = State{};
  S().scenario = std::move(scenario);
}

HeaderBiddingService::Scenario& HeaderBiddingService::CurrentScenario() {
  return S().scenario;
}

void HeaderBiddingService::InitDTB(const std::string& appId, const std::string& callbackObjectName, bool production) {
  S().calls.push_back("initDTB " + appId + " " + callbackObjectName + " " + (production ? "true" : "false"));
  S().callbackObject = callbackObjectName;
  S().started = true;
}

void HeaderBiddingService::RequestBanner(const std::string& slotId, bool leaderboard) {
  S().calls.push_back("requestBanner " + slotId + " " + (leaderboard ? "true" : "false"));
  Reply(S().scenario.BannerAnswer, S().scenario.BannerKeywords, "BannerKeywordsReady");
}

void HeaderBiddingService::RequestInterstitial(const std::string& slotId, const std::string& videoSlotId) {
  S().calls.push_back("requestInterstitial " + slotId + " " + videoSlotId);
  Reply(S().scenario.InterstitialAnswer, S().scenario.InterstitialKeywords, "InterstitialKeywordsReady");
}

const std::vector<std::string>& HeaderBiddingService::Calls() {
  return S().calls;
}

}  // namespace Engine
