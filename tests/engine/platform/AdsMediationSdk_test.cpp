/*
 * Runs a simulated ads SDK through chosen scenarios and checks which callbacks it raises and in
 * what order. Each test installs a scenario, lets frames pass until the SDK is initialised,
 * requests an ad, shows it where the test needs that, and compares the text log that the
 * subscribed handlers fill. Waiting is done by stepping the application, so latencies, expiry and
 * refresh intervals are spans of frames, not real sleeping. The SDK's state is static and shared
 * by the whole process, which is why it is reset before each scenario and again when a test ends.
 */
#include "engine/platform/AdsMediationSdk.h"

#include "engine/platform/AdsTestOverlay.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Engine::AdFormat;
using Engine::AdsMediationSdk;
using Engine::AdsScenario;

// The handlers subscribed in Start capture this object, so the SDK must not outlive it with those
// handlers still in place. The log holds one line per callback in the order of arrival, and the
// tests compare it whole or from a known position.
class AdsMediationSdkTest : public ::testing::Test {
 protected:
  // The order matters: Reset comes first because the tests that loop over scenarios call Start
  // again, and a subscription left from the round before would log each callback twice. Initialize
  // comes last so that the initialisation event finds its handler.
  void Start(AdsScenario scenario = {}) {
    AdsMediationSdk::Reset(std::move(scenario));
    AdsMediationSdk::OnSdkInitializedEvent().Add([this](const std::string&) { log.push_back("initialized"); });
    AdsMediationSdk::OnInterstitialLoadedEvent().Add([this](const std::string& u) { log.push_back("i-loaded " + u); });
    AdsMediationSdk::OnInterstitialFailedEvent().Add(
        [this](const std::string& u, const std::string& e) { log.push_back("i-failed " + u + " " + e); });
    AdsMediationSdk::OnInterstitialExpiredEvent().Add(
        [this](const std::string& u) { log.push_back("i-expired " + u); });
    AdsMediationSdk::OnInterstitialShownEvent().Add([this](const std::string& u) { log.push_back("i-shown " + u); });
    AdsMediationSdk::OnInterstitialDismissedEvent().Add(
        [this](const std::string& u) { log.push_back("i-dismissed " + u); });
    AdsMediationSdk::OnRewardedVideoLoadedEvent().Add([this](const std::string& u) { log.push_back("r-loaded " + u); });
    AdsMediationSdk::OnRewardedVideoShownEvent().Add([this](const std::string& u) { log.push_back("r-shown " + u); });
    AdsMediationSdk::OnRewardedVideoReceivedRewardEvent().Add(
        [this](const std::string& u, const std::string&, float) { log.push_back("r-reward " + u); });
    AdsMediationSdk::OnRewardedVideoClosedEvent().Add([this](const std::string& u) { log.push_back("r-closed " + u); });
    AdsMediationSdk::OnRewardedVideoFailedToPlayEvent().Add(
        [this](const std::string& u, const std::string&) { log.push_back("r-failed-to-play " + u); });
    // The height is cut to a whole number, so a banner 90 units high logs "b-loaded b 90" and not
    // a float with decimals.
    AdsMediationSdk::OnAdLoadedEvent().Add(
        [this](const std::string& u, float h) { log.push_back("b-loaded " + u + " " + std::to_string(int(h))); });
    // Impressions are kept out of the log, so the expected callback sequences need no lines for
    // them.
    AdsMediationSdk::OnImpressionTrackedEvent().Add(
        [this](const std::string&, const Engine::AdImpressionData& data) { impressions.push_back(data); });
    AdsMediationSdk::Initialize({"banner-unit"});
  }
  // Counts 60 frames as one second. Adding 0.5 before the cast rounds to the nearest frame: 0.1
  // gives 6 frames and 1.5 gives 90, even if the float product lands a little below the whole
  // number.
  void Seconds(float seconds) {
    for (int frames = static_cast<int>(seconds * 60.0f + 0.5f); frames > 0; --frames) { app.Step(); }
  }
  // The destructor body runs before the members are destroyed, so the SDK is reset while the log
  // and the application its handlers and frames use still exist.
  ~AdsMediationSdkTest() override { AdsMediationSdk::Reset(); }

  Engine::Application app;
  std::vector<std::string> log;
  std::vector<Engine::AdImpressionData> impressions;
};

// Zero latency still means the next frame: a caller that subscribes and then initialises gets no
// callback from inside Initialize.
TEST_F(AdsMediationSdkTest, InitialisesOnALaterFrameEvenWithoutLatency) {
  AdsScenario scenario;
  scenario.InitializeLatencySeconds = 0.0f;
  Start(scenario);
  EXPECT_FALSE(AdsMediationSdk::IsInitialized());
  EXPECT_TRUE(log.empty());
  app.Step();
  EXPECT_TRUE(AdsMediationSdk::IsInitialized());
  EXPECT_EQ(log, std::vector<std::string>{"initialized"});
}

// The request is dropped, not queued until the SDK is ready. Three seconds leave room for both the
// initialisation and a load, so a queued request would show up as an "i-loaded i" line.
TEST_F(AdsMediationSdkTest, RequestsBeforeInitialisationAreLost) {
  Start();
  AdsMediationSdk::RequestInterstitialAd("i", "", "");
  Seconds(3.0f);
  EXPECT_EQ(log, std::vector<std::string>{"initialized"});
}

// A scripted answer is used up by one request, in list order. With two entries and a fill rate of
// 0, request one loads, request two fails with the scripted text, and request three falls through
// to the fill rate and gets "No fill".
TEST_F(AdsMediationSdkTest, TheScriptAnswersFirstThenTheFillRates) {
  AdsScenario scenario;
  scenario.InterstitialFillRate = 0.0f;
  scenario.Script.push_back({AdFormat::Interstitial, true, "", 0.5f});
  scenario.Script.push_back({AdFormat::Interstitial, false, "Network timeout", 0.5f});
  Start(scenario);
  Seconds(1.0f);
  for (int i = 0; i < 3; ++i) {
    AdsMediationSdk::RequestInterstitialAd("i", "k", "");
    // Longer than the scripted latency of 0.5, so each request is answered before the next is
    // made.
    Seconds(1.5f);
  }
  EXPECT_EQ(
      log, (std::vector<std::string>{"initialized", "i-loaded i", "i-failed i Network timeout", "i-failed i No fill"}));
  // The ad loaded by the first request stays ready: the two failures for the same unit do not take
  // it away.
  EXPECT_TRUE(AdsMediationSdk::IsInterstitialReady("i"));
}

// Expiry is set to 10 seconds. The ad is looked at 5 seconds after the request, when it must still
// be ready, and 12 seconds after it, which leaves up to 2 seconds for the load itself.
TEST_F(AdsMediationSdkTest, AReadyAdExpiresUnshown) {
  AdsScenario scenario;
  scenario.ExpirySeconds = 10.0f;
  Start(scenario);
  Seconds(1.0f);
  AdsMediationSdk::RequestInterstitialAd("i", "", "");
  Seconds(5.0f);
  EXPECT_TRUE(AdsMediationSdk::IsInterstitialReady("i"));
  Seconds(7.0f);
  EXPECT_FALSE(AdsMediationSdk::IsInterstitialReady("i"));
  EXPECT_EQ(log.back(), "i-expired i");
}

// With no overlay drawn nobody can close the ad, so it has to end without input within the 6
// seconds waited. Readiness is lost at the moment of showing, not at the dismissal.
TEST_F(AdsMediationSdkTest, AShownInterstitialTracksItsImpressionAndEndsByItselfHeadless) {
  Start();
  Seconds(1.0f);
  AdsMediationSdk::RequestInterstitialAd("i", "", "");
  Seconds(2.0f);
  AdsMediationSdk::ShowInterstitialAd("i");
  EXPECT_FALSE(AdsMediationSdk::IsInterstitialReady("i"));
  EXPECT_EQ(AdsMediationSdk::ShowingAdUnit(), "i");
  Seconds(6.0f);
  EXPECT_EQ(AdsMediationSdk::ShowingAdUnit(), "");
  EXPECT_EQ(log, (std::vector<std::string>{"initialized", "i-loaded i", "i-shown i", "i-dismissed i"}));
  // Stops the test here if there is no impression, since the next line indexes the first one.
  ASSERT_EQ(impressions.size(), 1u);
  const Engine::AdImpressionData& data = impressions[0];
  EXPECT_EQ(data.AdUnitId, "i");
  EXPECT_EQ(data.AdUnitFormat, "Fullscreen");
  EXPECT_FALSE(data.ImpressionId.empty());
  EXPECT_FALSE(data.AdGroupId.empty());
  EXPECT_FALSE(data.NetworkName.empty());
  EXPECT_TRUE(data.PublisherRevenue.has_value());
  // The search text is exact, with no space after the colon, so it also pins the compact form of
  // the JSON.
  EXPECT_NE(data.JsonRepresentation.find("\"adunit_id\":\"i\""), std::string::npos);
}

// One way a rewarded video can go. The tail is what the log must hold after its first two lines,
// "initialized" and "r-loaded r", which are the same in each case.
struct RewardCase {
  const char* name;
  bool grants;
  bool closeEarly;
  bool failsToPlay;
  std::vector<std::string> tail;
};

TEST_F(AdsMediationSdkTest, ARewardedVideoPaysOutOnlyWhenWatchedToTheEnd) {
  const RewardCase cases[] = {
      {"watched", true, false, false, {"r-shown r", "r-reward r", "r-closed r"}},
      {"skipped by the scenario", false, false, false, {"r-shown r", "r-closed r"}},
      {"closed before the countdown ended", true, true, false, {"r-shown r", "r-closed r"}},
      {"fails to play", true, false, true, {"r-failed-to-play r"}},
  };
  for (const RewardCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture lives for the whole loop, so the lines of the previous case must go or the
    // offset of 2 below would point into them.
    log.clear();
    AdsScenario scenario;
    scenario.RewardedGrantsReward = c.grants;
    scenario.RewardedFailsToPlay = c.failsToPlay;
    Start(scenario);
    Seconds(1.0f);
    AdsMediationSdk::RequestRewardedVideo("r", "", "", 99999, 99999, "");
    Seconds(2.0f);
    // Asserted, not just expected: a loaded video means the log already has its two opening lines,
    // which the iterator arithmetic further down relies on.
    ASSERT_TRUE(AdsMediationSdk::HasRewardedVideo("r"));
    AdsMediationSdk::ShowRewardedVideo("r", "");
    Seconds(1.0f);
    // One second into the video the countdown is still running, so this close must log "r-closed
    // r" with no reward before it.
    if (c.closeEarly) { AdsMediationSdk::CloseShownAd(); }
    Seconds(6.0f);
    std::vector<std::string> tail(log.begin() + 2, log.end());
    EXPECT_EQ(tail, c.tail);
    // Holds for the failed playback too: an attempt to show uses up the video even when it never
    // plays.
    EXPECT_FALSE(AdsMediationSdk::HasRewardedVideo("r"));
  }
}

// A banner refreshes by itself while a player is there: once the refresh interval has passed, the next
// input brings the refresh, so an idle window counts no impressions and writes no records of them, however
// recent its last input was when the interval began; and it asks for no wake-up to find that out.
TEST_F(AdsMediationSdkTest, ABannerRefreshesByItselfWhileThePlayerIsThere) {
  AdsScenario scenario;
  scenario.BannerRefreshSeconds = 30.0f;
  Start(scenario);
  Seconds(1.0f);
  AdsMediationSdk::RequestBanner("b", AdsMediationSdk::TopCenter, {728, 90}, "kw", "");
  Seconds(2.0f);
  ASSERT_NE(AdsMediationSdk::Banner("b"), nullptr);
  EXPECT_TRUE(AdsMediationSdk::Banner("b")->Loaded);
  EXPECT_EQ(log.back(), "b-loaded b 90");
  // Counts the exact text, so a refresh that reported another height would not be counted as a
  // load.
  const auto loads = [this] { return std::count(log.begin(), log.end(), "b-loaded b 90"); };
  const auto move = [this] {
    app.PostEvent(Engine::PlatformEvent::Pointer(Engine::PlatformEvent::Type::PointerMove, 0, {5, 5}));
  };
  Seconds(10.0f);
  move();
  // The banner was loaded before the 10 seconds began, so at least 31 have now passed against an
  // interval of 30, and the only input fell inside that interval.
  Seconds(21.0f);
  EXPECT_EQ(loads(), 1) << "input during the interval only: the refresh waits for input after it";
  // The argument is the longest idle time offered; a timer set for the refresh would bring the
  // answer far below 3000.
  EXPECT_GT(app.IdleSeconds(3600.0), 3000.0) << "and no wake-up is asked for it";
  Seconds(60.0f);
  EXPECT_EQ(loads(), 1) << "an idle window: still waiting";
  move();
  Seconds(2.0f);
  EXPECT_EQ(loads(), 2) << "the next input brings it";
  EXPECT_EQ(impressions.size(), 2u);
  // One input a second for 32 seconds passes the 30 second interval once and stays well short of a
  // second time, so exactly one more load is due.
  for (int second = 0; second < 32; ++second) {
    move();
    Seconds(1.0f);
  }
  EXPECT_EQ(loads(), 3) << "a player at the window: refreshed on time";
  EXPECT_EQ(impressions.size(), 3u);
  // Hiding keeps the banner: it is still found afterwards, only marked as not visible.
  AdsMediationSdk::ShowBanner("b", false);
  EXPECT_FALSE(AdsMediationSdk::Banner("b")->Visible);
}

}  // namespace

namespace {

// Unlike the headless case, the ad stays up until its button is pressed: even after 30 seconds the
// overlay is still there and the unit still counts as showing.
TEST_F(AdsMediationSdkTest, TheOverlayWaitsForItsCloseButtonAndAnEarlyCloseSkipsTheReward) {
  for (bool early : {false, true}) {
    SCOPED_TRACE(early ? "closed early" : "closed after the countdown");
    log.clear();
    AdsScenario scenario;
    scenario.DrawOverlay = true;
    Start(scenario);
    Seconds(1.0f);
    AdsMediationSdk::RequestRewardedVideo("r", "", "", 99999, 99999, "");
    Seconds(2.0f);
    AdsMediationSdk::ShowRewardedVideo("r", "");
    Seconds(early ? 2.0f : 30.0f);
    ASSERT_TRUE(Engine::AdsTestOverlay::IsShown());
    EXPECT_EQ(AdsMediationSdk::ShowingAdUnit(), "r");
    // The button is found by its path in the scene and clicked through its own event, so the test
    // breaks if either object is renamed.
    Engine::GameObject* close = Engine::GameObject::Find("AdsTestOverlay/Close");
    ASSERT_NE(close, nullptr);
    close->GetComponent<Engine::UI::Button>()->OnClick().Invoke();
    Seconds(0.1f);
    EXPECT_FALSE(Engine::AdsTestOverlay::IsShown());
    EXPECT_EQ(AdsMediationSdk::ShowingAdUnit(), "");
    std::vector<std::string> expected = {"r-shown r", "r-closed r"};
    // Inserting at index 1 gives shown, reward, closed: the reward must be reported before the
    // close.
    if (!early) { expected.insert(expected.begin() + 1, "r-reward r"); }
    EXPECT_EQ(std::vector<std::string>(log.begin() + 2, log.end()), expected);
  }
}

}  // namespace
