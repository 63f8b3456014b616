#pragma once

// The header-bidding service ("com.qavix.brindlow.DTBHelper" on Android) as the game sees it:
// started with an app id and the name of a scene object, it answers each keyword request by
// calling "BannerKeywordsReady" or "InterstitialKeywordsReady" by name on that object, after a
// short delay. This build carries a stand-in; its scenario answers with keywords, an empty text,
// or never (a stalled bid). Calls are recorded for tests.

#include <string>
#include <vector>

namespace Engine {

enum class HeaderBiddingAnswer { Keywords, Empty, Never };

struct HeaderBiddingScenario {
  HeaderBiddingAnswer BannerAnswer = HeaderBiddingAnswer::Keywords;
  HeaderBiddingAnswer InterstitialAnswer = HeaderBiddingAnswer::Keywords;
  std::string BannerKeywords = "amzn_b:test-banner-bid,amzn_h:test-host";
  std::string InterstitialKeywords = "amzn_b:test-interstitial-bid,amzn_h:test-host";
  float DelaySeconds = 0.3f;
};

class HeaderBiddingService {
 public:
  using Answer = HeaderBiddingAnswer;
  using Scenario = HeaderBiddingScenario;

  static void Reset(Scenario scenario = {});
  static Scenario& CurrentScenario();

  static void InitDTB(const std::string& appId, const std::string& callbackObjectName, bool production);
  static void RequestBanner(const std::string& slotId, bool leaderboard);
  static void RequestInterstitial(const std::string& slotId, const std::string& videoSlotId);

  static const std::vector<std::string>& Calls();

 private:
  HeaderBiddingService() = delete;
};

}  // namespace Engine
