/*
 * Drives the header bidding service through one scripted scenario and checks the messages that
 * come back. The scenario is set first, then an object under the name given to InitDTB gets a
 * component that records messages, and stepping frames lets the answers arrive. The service is
 * reached through static calls, so its state is reset at the start and again at the end.
 */
#include "engine/platform/HeaderBiddingService.h"

#include "engine/platform/PlatformMessageReceiver.h"
#include "engine/platform/StandInScheduler.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::HeaderBiddingAnswer;
using Engine::HeaderBiddingService;

class Receiver final : public Engine::Component, public Engine::PlatformMessageReceiver {
 public:
  bool OnPlatformMessage(std::string_view method, const std::string& argument) override {
    if (method != "BannerKeywordsReady" && method != "InterstitialKeywordsReady") { return false; }
    heard.push_back(std::string(method) + " [" + argument + "]");
    return true;
  }
  std::vector<std::string> heard;
};

TEST(HeaderBiddingServiceTest, AnswersByNameOnTheGivenObjectAfterADelayWithKeywordsEmptyOrNever) {
  Engine::Application app;
  Engine::StandInScheduler::Clear();
  Engine::HeaderBiddingScenario scenario;
  scenario.BannerKeywords = "amzn_b:1";
  scenario.InterstitialAnswer = HeaderBiddingAnswer::Empty;
  HeaderBiddingService::Reset(scenario);
  Engine::GameObject* object = Engine::GameObject::Create("AdsHelper");
  Receiver* receiver = object->AddComponent<Receiver>();
  HeaderBiddingService::InitDTB("app", "AdsHelper", true);
  HeaderBiddingService::RequestBanner("slot", false);
  HeaderBiddingService::RequestInterstitial("slot", "video");
  app.Step();
  // One frame must bring nothing: an answer sent from inside the request would already be recorded
  // here.
  EXPECT_TRUE(receiver->heard.empty());
  app.StepFrames(30);
  EXPECT_EQ(receiver->heard,
            (std::vector<std::string>{"BannerKeywordsReady [amzn_b:1]", "InterstitialKeywordsReady []"}));

  // Changes the running scenario in place, so the earlier record stays. Its size still being 2
  // after 600 frames shows that no third message came.
  HeaderBiddingService::CurrentScenario().BannerAnswer = HeaderBiddingAnswer::Never;
  HeaderBiddingService::RequestBanner("slot", true);
  app.StepFrames(600);
  EXPECT_EQ(receiver->heard.size(), 2u);
  EXPECT_EQ(HeaderBiddingService::Calls().back(), "requestBanner slot true");
  HeaderBiddingService::Reset();
}

}  // namespace
