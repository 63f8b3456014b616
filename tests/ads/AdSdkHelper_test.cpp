/*
 * Drives the ad service through whole sessions against simulated ad SDKs: launch and consent,
 * banners, rewarded videos, interstitials, header bidding and impression reports. A test sets the
 * scenario and the operations double first, then launches with Build(), or with Ready() when it
 * needs loaded ads, and moves time on with Seconds(). Requests reach the service through its
 * static calls, messenger broadcasts or GameStart(). The results are read from the SDK call logs,
 * the recorded operations, the event counters and the reward receivers.
 */
#include "ads/AdSdkHelper.h"

#include "ads/AdRewardReceivers.h"
#include "ads/AdsDebugCanvas.h"
#include "ads/AidsAdsBridge.h"
#include "ads/InterstitialFrequencyHelper.h"
#include "ads/KeywordProvider.h"
#include "core/aids/AidsOutlets.h"
#include "core/aids/HintManager.h"
#include "core/aids/ShuffleManager.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "engine/platform/AdNetworkSdks.h"
#include "engine/platform/AdQualitySdk.h"
#include "engine/platform/AdsMediationSdk.h"
#include "engine/platform/HeaderBiddingService.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/runtime/GameObject.h"
#include "tests/ads/AdsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Engine::AdsMediationSdk;
using Events = SolitaireMessengerEvents;

using AdSdkHelperTest = AdsTest;

TEST_F(AdSdkHelperTest, OptedOutAtLaunchNeverStartsTheSdkAndEveryGameStartPassesAnEmptyInterstitialTask) {
  // Consent has to be refused before Build(), because the service acts on the answer it finds at
  // launch. The end of the test turns it on again and still sees no Initialize call.
  operations->allowsSdkInit = false;
  PostCounter notReady(Events::InterstitialNotReady);
  Build();
  Seconds(5.0f);
  EXPECT_EQ(AdsMediationSdk::CountCalls("Initialize"), 0);
  EXPECT_TRUE(AdsMediationSdk::Calls().empty());
  EXPECT_TRUE(Engine::AdNetworkSdks::Calls().empty());
  EXPECT_TRUE(Engine::HeaderBiddingService::Calls().empty());
  // The ad quality SDK is the exception: it is initialised once even when the player has opted
  // out, while the mediation, network and bidding logs stay empty.
  EXPECT_EQ(Engine::AdQualitySdk::InitializeCount(), 1);
  EXPECT_FALSE(AdSdkHelper::IsRewardedAdReady(true));
  EXPECT_FALSE(AdSdkHelper::ShouldShowRewardedAd(RewardedVideoTarget::Hint));
  // An opted-out launch must not block the game. Each of the three starts has to leave the queue
  // without an active task and raise the not-ready event once, which gives the 3 below.
  for (int i = 0; i < 3; ++i) {
    GameStart();
    EXPECT_FALSE(queue->HasActiveTask());
  }
  EXPECT_EQ(notReady.count, 3);
  EXPECT_EQ(operations->Count("Send"), 0);
  // A status that changes later in the run waits for the next launch.
  operations->allowsSdkInit = true;
  Seconds(5.0f);
  EXPECT_EQ(AdsMediationSdk::CountCalls("Initialize"), 0);
}

TEST_F(AdSdkHelperTest, StartsTheNetworksInOrderThenTheSdkAndPlacesTheBannerAtTheTop) {
  Ready();
  // Comparing whole vectors checks the order as well as the calls, so the consent call has to come
  // before any network is started. A network added to the launch sequence has to be added here in
  // its place.
  EXPECT_EQ(Engine::AdNetworkSdks::Calls(),
            (std::vector<std::string>{"AdConsentHelper.setFANLDU", "SmaatoHelper.InitAppLovin",
                                      "SmaatoHelper.InitAdColony", "SmaatoHelper.InitSmaato SmaatoPublisherId",
                                      "InneractiveAdManager.initialize AndroidFyberId"}));
  ASSERT_FALSE(Engine::HeaderBiddingService::Calls().empty());
  EXPECT_EQ(Engine::HeaderBiddingService::Calls()[0], "initDTB AndroidDTBId AdSdkHelper true");
  EXPECT_EQ(ads->ChosenBannerAdUnit(), "AndroidPhoneBannerAdUnit");
  // The default 540x960 window at 160 dpi is 6.9 inches across but 540 dp wide: a tablet by its
  // diagonal for the full-screen units, a phone by its width for the banner.
  EXPECT_EQ(ads->ChosenInterstitialAdUnit(), "AndroidTabletPortraitFullscreen");
  EXPECT_EQ(ads->ChosenRewardedAdUnit(), "AndroidTabletRewardedAdUnit");
  // The pointer gives the SDK's own record of this unit, and null when the unit was never
  // requested. That is why it is asserted before use, and why the menu unit is expected to be null
  // further down.
  const AdsMediationSdk::BannerState* banner = AdsMediationSdk::Banner("AndroidPhoneBannerAdUnit");
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->Loaded);
  EXPECT_TRUE(banner->Visible);
  EXPECT_EQ(banner->Position, AdsMediationSdk::TopCenter);
  EXPECT_EQ(banner->Size, (Engine::AdBannerSize{320, 50}));
  EXPECT_EQ(ads->GetBannerHeight(), 50.0f);
  EXPECT_EQ(operations->Count("Attribution.BannerRequested"), 1);
  EXPECT_GE(operations->Count("SendBannerDidView"), 1);
  // The terms were not accepted, so there is no menu banner yet.
  EXPECT_EQ(AdsMediationSdk::Banner("AndroidMenuBannerAdUnit"), nullptr);
  EXPECT_TRUE(ads->IsRewardedVideoLoaded());
  EXPECT_TRUE(ads->InterstitialRequested());
}

TEST_F(AdSdkHelperTest, AHideRequestBeforeTheBannerLoadedStillHidesIt) {
  scenario.LoadLatencySeconds = 2.0f;
  Build();
  // With a load time of 2 s, a banner requested within these 0.6 s cannot arrive before the hide
  // request. It is there by about 2.6 s, and the check comes at 3.6 s.
  Seconds(0.6f);  // initialised, banner requested, not loaded
  ASSERT_TRUE(AdsMediationSdk::IsInitialized());
  SolitaireMessenger::Broadcast<>(Events::ShouldHideBannerAd);
  Seconds(3.0f);
  const AdsMediationSdk::BannerState* banner = AdsMediationSdk::Banner(ads->ChosenBannerAdUnit());
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->Loaded);
  EXPECT_FALSE(banner->Visible);
  // No time passes between this broadcast and the check, so the handler has to show the banner
  // within the call. The pointer taken above sees the change because it refers to the live state.
  SolitaireMessenger::Broadcast<>(Events::ShouldShowBannerAd);
  EXPECT_TRUE(banner->Visible);
}

TEST_F(AdSdkHelperTest, TheMenuBannerIsRequestedOnTermsAcceptanceAndShownOnlyOnceLoaded) {
  scenario.LoadLatencySeconds = 2.0f;
  Build();
  Seconds(1.0f);
  SolitaireMessenger::Broadcast<>(Events::TosPPAccepted);
  SolitaireMessenger::Broadcast<>(Events::ShouldShowMenuBannerAd);
  // The request is reported as soon as the terms are accepted, but the view is not, although the
  // show request has already come. The service has to remember that request until the banner has
  // loaded.
  EXPECT_EQ(operations->Count("SendNativeBannerRequested AndroidMenuBannerAdUnit"), 1);
  EXPECT_EQ(operations->Count("SendNativeBannerDidView"), 0);
  // The menu banner was requested at about 1 s and takes 2 s to load, so it arrives near 3 s. This
  // wait ends at 4 s.
  Seconds(3.0f);
  const AdsMediationSdk::BannerState* menu = AdsMediationSdk::Banner("AndroidMenuBannerAdUnit");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->Position, AdSdkHelper::MenuBannerEmptyPositionCode);
  EXPECT_TRUE(menu->Visible);
  EXPECT_EQ(menu->XRatio, 1.0f);
  EXPECT_EQ(operations->Count("SendNativeBannerDidLoad"), 1);
  EXPECT_EQ(operations->Count("SendNativeBannerDidView"), 1);
}

TEST_F(AdSdkHelperTest, TermsAcceptedBeforeInitialisationRequestTheMenuBannerDuringIt) {
  // Terms accepted in an earlier run bring no acceptance broadcast, so the service has to ask for
  // the stored answer while it initialises. Without that, a returning player would get no menu
  // banner.
  operations->acceptedTosPp = true;
  Ready();
  EXPECT_NE(AdsMediationSdk::Banner("AndroidMenuBannerAdUnit"), nullptr);
  // Not asked to show: hidden once loaded.
  EXPECT_FALSE(AdsMediationSdk::Banner("AndroidMenuBannerAdUnit")->Visible);
}

// Each feature's receiver is paid exactly once for its own target and no other.
TEST_F(AdSdkHelperTest, ARewardedVideoGrantsExactlyTheRewardOfItsTarget) {
  const RewardedVideoTarget targets[] = {RewardedVideoTarget::Hint, RewardedVideoTarget::Shuffle,
                                         RewardedVideoTarget::EasyToWinFlow, RewardedVideoTarget::EasyToWinPopup};
  const std::map<RewardedVideoTarget, std::string> granted = {
      {RewardedVideoTarget::Hint, "SendAdRewardGranted hint 2 -"},
      {RewardedVideoTarget::Shuffle, "SendAdRewardGranted shuffle 2 -"},
      {RewardedVideoTarget::EasyToWinFlow, "SendAdRewardGranted easy_to_win 2 -"},
      {RewardedVideoTarget::EasyToWinPopup, "SendAdRewardGranted win_popup 2 -"}};
  std::map<RewardedVideoTarget, int> grants;
  for (RewardedVideoTarget target : targets) {
    // The first callable pays the reward and the second gives the amount, which the grant report
    // prints: 2 here gives "hint 2 -". The target is captured by value because the loop variable
    // changes, and the tally by reference because all receivers share it.
    AdRewardReceivers::Register(target, {[&grants, target] { grants[target] += 1; }, [] { return 2; }, {}, {}});
  }
  Ready();
  PostCounter easyToWin(Events::EasyToWinRewardedAdWatched);
  PostCounter withoutReward(Events::RewardedAdClosedWithoutReward);
  for (RewardedVideoTarget target : targets) {
    SCOPED_TRACE(static_cast<int>(target));
    // The tally runs on through all rounds, so each round compares with a copy taken at its start.
    // In the Shuffle round, Hint stays at 1, Shuffle goes from 0 to 1 and the other two stay at 0.
    std::map<RewardedVideoTarget, int> before = grants;
    // The recorded events are emptied for each round, so that the counts of 1 below refer to this
    // video alone and not to the sum of the earlier ones.
    operations->events.clear();
    // From the second round on, this also proves that a new video was loaded after the previous
    // one had been shown.
    ASSERT_TRUE(AdSdkHelper::IsRewardedAdReady(true));
    ASSERT_TRUE(AdSdkHelper::ShouldShowRewardedAd(target));
    Seconds(8.0f);
    for (RewardedVideoTarget other : targets) { EXPECT_EQ(grants[other], before[other] + (other == target ? 1 : 0)); }
    EXPECT_EQ(operations->Count(granted.at(target)), 1);
    EXPECT_EQ(operations->Count("SendAdWatchComplete"), 1);
    EXPECT_EQ(operations->Count("SendRewardedImpressionDataEvent"), 1);
  }
  // Two of the four targets belong to easy-to-win, yet the event is raised once in total, so just
  // one of them may broadcast it.
  EXPECT_EQ(easyToWin.count, 1);
  EXPECT_EQ(withoutReward.count, 0);
}

TEST_F(AdSdkHelperTest, TheAidsStartVideosThroughTheirOutletsAndAPaidOutVideoRefillsTheirOwnSupply) {
  // The bridge is installed before the aids are used, since the outlets reach the ad service
  // through it, and it is removed at the end so that the outlets do not stay connected after the
  // test.
  AidsAdsBridge::Install();
  Ready();
  AidsOutlets& outlets = AidsOutlets::Current();
  ASSERT_TRUE(outlets.IsRewardedAdReady(true));
  EXPECT_TRUE(outlets.IsCcpaAllowed());
  // The amounts are callables so that they are read afresh each time. `remaining` is called before
  // and after the video, and a stored number could not show the refill.
  struct Case {
    AidsOutlets::RewardedTarget target;
    std::function<int()> remaining;
    std::function<int()> gift;
  };
  const Case cases[] = {
      {AidsOutlets::RewardedTarget::Hint, [] { return HintManager::Instance().GetRemainingHintAmount(); },
       [] { return HintManager::Instance().GiftAmountPerAd(); }},
      {AidsOutlets::RewardedTarget::Shuffle, [] { return ShuffleManager::Instance().GetRemainingShuffleAmount(); },
       [] { return ShuffleManager::Instance().GiftAmountPerAd(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.target));
    const int before = c.remaining();
    // A gift of zero would let the comparison below pass without any payout, so the amount has to
    // be positive first.
    ASSERT_GT(c.gift(), 0);
    outlets.ShowRewardedAd(c.target);
    Seconds(8.0f);
    EXPECT_EQ(c.remaining(), before + c.gift());
  }
  AidsAdsBridge::Remove();
}

TEST_F(AdSdkHelperTest, ASkippedVideoGrantsNothingAndIsReportedAsClosedWithoutReward) {
  int grants = 0;
  AdRewardReceivers::Register(RewardedVideoTarget::Hint, {[&grants] { ++grants; }, {}, {}, {}});
  // The simulated video still opens and closes as usual but gives no reward, which is how a player
  // who skips it looks to the service.
  scenario.RewardedGrantsReward = false;
  Ready();
  PostCounter withoutReward(Events::RewardedAdClosedWithoutReward);
  ASSERT_TRUE(AdSdkHelper::ShouldShowRewardedAd(RewardedVideoTarget::Hint));
  // Right after the start the video counts as used up. One of the two sources may still answer yes
  // at this moment, but a video is available only when both do, so the test checks them together.
  EXPECT_FALSE(ads->IsRewardedVideoLoaded() && AdsMediationSdk::HasRewardedVideo(ads->ChosenRewardedAdUnit()));
  Seconds(8.0f);
  EXPECT_EQ(grants, 0);
  EXPECT_EQ(withoutReward.count, 1);
  EXPECT_EQ(operations->Count("SendAdRewardGranted"), 0);
  EXPECT_EQ(operations->Count("SendAdWatchComplete hint - -"), 1);
  // The next video is requested at once.
  EXPECT_TRUE(ads->IsRewardedVideoLoaded());
}

TEST_F(AdSdkHelperTest, AFailedRewardedLoadBacksOffLinearly) {
  // A fill rate of zero makes every rewarded load fail, so the request count moves only when a
  // retry is due.
  scenario.RewardedFillRate = 0.0f;
  Ready();
  // Requested at 0.5 s, failed at 1 s: the retry waits 5 s.
  EXPECT_EQ(AdsMediationSdk::CountCalls("RequestRewardedVideo"), 1);
  // The first retry is due at 1 + 5 = 6 s. Ready() ends at about 5 s, so this step reaches 5.8 s,
  // just before the retry, and the next one 6.2 s, just after it.
  Seconds(0.8f);
  EXPECT_EQ(AdsMediationSdk::CountCalls("RequestRewardedVideo"), 1);
  Seconds(0.4f);
  EXPECT_EQ(AdsMediationSdk::CountCalls("RequestRewardedVideo"), 2);
  // Failed again at 6.5 s: the next wait is 10 s.
  Seconds(10.0f);
  EXPECT_EQ(AdsMediationSdk::CountCalls("RequestRewardedVideo"), 2);
  // The second retry is due at 6.5 + 10 = 16.5 s. The count was still 2 at about 16.2 s, and this
  // step moves on to 16.8 s. A wait that stayed at 5 s would have sent the third request long
  // before.
  Seconds(0.6f);
  EXPECT_EQ(AdsMediationSdk::CountCalls("RequestRewardedVideo"), 3);
  EXPECT_FALSE(AdSdkHelper::IsRewardedAdReady(false));
}

TEST_F(AdSdkHelperTest, InterstitialLoadFailuresWaitFiveTenFifteenSecondsThenASuccessWaitsThree) {
  // Loads answer without delay, so the gap between two requests holds only the retry wait and the
  // bid, and the simulated load time need not be subtracted.
  scenario.LoadLatencySeconds = 0.0f;
  // The scripted answers are used up first: three interstitial loads fail with "No fill", and the
  // fourth, past the end of the script, succeeds.
  for (int i = 0; i < 3; ++i) { scenario.Script.push_back({Engine::AdFormat::Interstitial, false, "No fill", 0.0f}); }
  Build();
  std::vector<float> requestTimes;
  float now = 0.0f;
  int seen = 0;
  // 3600 frames of 1/60 s make 60 s. The three gaps add up to 5.3 + 10.3 + 15.3 = 30.9 s, so the
  // fourth request falls well inside the loop.
  for (int frame = 0; frame < 60 * 60; ++frame) {
    app.Step();
    now += 1.0f / 60.0f;
    const int count = AdsMediationSdk::CountCalls("RequestInterstitialAd");
    // The time is noted in the frame in which the count changes, so a recorded time is exact to
    // about one frame. That is well within the tolerance of 0.1 s used below.
    if (count != seen) {
      seen = count;
      requestTimes.push_back(now);
    }
  }
  ASSERT_GE(requestTimes.size(), 4u);
  // Each gap is the wait plus the header-bidding answer's 0.3 s and a few frames of delivery.
  const float waits[] = {5.0f, 10.0f, 15.0f};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(requestTimes[static_cast<std::size_t>(i) + 1] - requestTimes[static_cast<std::size_t>(i)],
                waits[i] + 0.3f, 0.1f);
  }
  EXPECT_EQ(operations->Count("SendInterstitialRequestFailed " + ads->ChosenInterstitialAdUnit() + " No fill"), 3);
  EXPECT_EQ(operations->Count("SendInterstitialDidLoad"), 1);
}

TEST_F(AdSdkHelperTest, InterstitialRequestsCarryTheHeaderBiddingKeywordsWithTheEndMarkerOrNone) {
  Engine::HeaderBiddingScenario bidding;
  bidding.InterstitialKeywords = "amzn_b:7";
  // The bidding scenario has to be in place before Ready(), because the first interstitial request
  // goes out during it and carries the answer to the first bid.
  Engine::HeaderBiddingService::Reset(bidding);
  Ready();
  EXPECT_EQ(AdsMediationSdk::CountCalls("RequestInterstitialAd " + ads->ChosenInterstitialAdUnit() +
                                        " [amzn_b:7,endofKeywords:YES]"),
            1);
  EXPECT_GE(AdsMediationSdk::CountCalls("SetBannerKeywords AndroidPhoneBannerAdUnit [amzn_b:"), 1);
}

TEST_F(AdSdkHelperTest, AnEmptyBidGoesOutWithoutKeywordsAndAStalledBidRequestsNothing) {
  Engine::HeaderBiddingScenario bidding;
  bidding.InterstitialAnswer = Engine::HeaderBiddingAnswer::Empty;
  Engine::HeaderBiddingService::Reset(bidding);
  Ready();
  EXPECT_EQ(AdsMediationSdk::CountCalls("RequestInterstitialAd " + ads->ChosenInterstitialAdUnit() + " [] []"), 1);

  // The running scenario is changed in place, after the first interstitial has loaded. That ad
  // stays available for the next start, and only the bid that follows it gets no answer.
  Engine::HeaderBiddingService::CurrentScenario().InterstitialAnswer = Engine::HeaderBiddingAnswer::Never;
  PostCounter notReady(Events::InterstitialNotReady);
  GameStart();  // shows the ready one; the next cycle's bid stalls
  Seconds(15.0f);
  // The count stays at the one request from Ready(): 15 s without an answer neither send a request
  // without keywords nor start a new cycle.
  EXPECT_EQ(AdsMediationSdk::CountCalls("RequestInterstitialAd"), 1);
  EXPECT_FALSE(ads->InterstitialRequested());
  GameStart();
  // The first start had an interstitial to show and raised nothing, so the 1 comes from the second
  // start alone.
  EXPECT_EQ(notReady.count, 1);
}

TEST_F(AdSdkHelperTest, AReadyStartWithoutARuleShowsTheInterstitialAndTheQueueGoesOnAfterATenthOfASecond) {
  Ready();
  PostCounter notReady(Events::InterstitialNotReady);
  // Without the coordinator the flag reads false: every ready start with no rule shows one.
  GameStart();
  // Both sides are checked: the task holds the queue right after the start and has let go 0.2 s
  // later. A task that finished at once would pass the second check alone.
  EXPECT_TRUE(queue->HasActiveTask());
  Seconds(0.2f);
  EXPECT_FALSE(queue->HasActiveTask());
  EXPECT_EQ(AdsMediationSdk::CountCalls("ShowInterstitialAd"), 1);
  EXPECT_EQ(notReady.count, 0);
  EXPECT_EQ(operations->Count("SendInterstitialAppearAttempted"), 1);
  Seconds(6.0f);
  EXPECT_EQ(operations->Count("SendInterstitialDidDismiss"), 1);
}

TEST_F(AdSdkHelperTest, ARewardedInterstitialStandsInUnderItsRulesAndPaysWhenShown) {
  operations->experimentsAvailable = true;
  operations->enabled["RewardedInterstitial"] = true;
  operations->variables["RewardedInterstitial"] = {{"count", "3"}, {"interval", "0"}};
  // No ordinary rewarded video ever loads, so any video that starts in this test must be the
  // interstitial standing in.
  scenario.RewardedFillRate = 0.0f;
  scenario.RewardedGrantsReward = true;
  int grants = 0;
  AdRewardReceivers::Register(RewardedVideoTarget::Shuffle, {[&grants] { ++grants; }, [] { return 1; }, {}, {}});
  Ready();
  ASSERT_TRUE(ads->InterstitialRequested());
  EXPECT_FALSE(AdSdkHelper::IsRewardedAdReady(false));
  // A tap costs two tries: the check with force and the start.
  EXPECT_FALSE(AdSdkHelper::IsRewardedAdReady(true));
  EXPECT_FALSE(AdSdkHelper::ShouldShowRewardedAd(RewardedVideoTarget::Shuffle));
  // With a count of 3, this is the try that succeeds: the forced check was the first, the refused
  // start the second. The unforced check before them does not count, or the refused start would
  // have been the third and would have shown the ad.
  EXPECT_TRUE(AdSdkHelper::IsRewardedAdReady(true));
  EXPECT_TRUE(AdSdkHelper::ShouldShowRewardedAd(RewardedVideoTarget::Shuffle));
  EXPECT_EQ(grants, 0);
  // The reward comes within two frames of the ad being shown and does not wait for the close,
  // unlike the skipped video above, where the close decides the outcome.
  app.StepFrames(2);
  EXPECT_EQ(grants, 1);
  // Closed at once: the reward stays granted and nothing reports a close without reward.
  PostCounter withoutReward(Events::RewardedAdClosedWithoutReward);
  AdsMediationSdk::CloseShownAd();
  Seconds(1.0f);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(withoutReward.count, 0);
  EXPECT_EQ(operations->Count("SendAdRewardGranted shuffle 1 -"), 1);
}

TEST_F(AdSdkHelperTest, ImpressionsStoreTheLineItemOfTheirUnitAndAnUnknownUnitGetsOnlyTheGenericReport) {
  Ready();
  Engine::AdImpressionData data;
  data.AdUnitId = "unknown";
  data.AdGroupId = "g";
  // Ready() has already shown a banner that may have been reported, so the test compares with the
  // count before the event instead of expecting an absolute number.
  const int generic = operations->Count("SendImpressionDataEvent");
  AdsMediationSdk::OnImpressionTrackedEvent().Raise("unknown", data);
  EXPECT_EQ(operations->Count("SendImpressionDataEvent"), generic + 1);
  EXPECT_EQ(operations->events.back(), "SendImpressionDataEvent unknown");
  // The banner's impression gave its line item to the view report of the refresh (which comes with the
  // player's first input after the refresh interval).
  Seconds(31.0f);
  app.PostEvent(Engine::PlatformEvent::Pointer(Engine::PlatformEvent::Type::PointerMove, 0, {5, 5}));
  Seconds(1.0f);
  EXPECT_GE(operations->Count("SendBannerDidView test-group-0"), 1);
  EXPECT_GE(operations->Count("SendBannerImpressionData2Event"), 1);
}

TEST_F(AdSdkHelperTest, TheLoginPassesThePlayerIdToTheAdsNetwork) {
  Ready();
  // The id is set before the broadcast because the handler reads it at that moment. The event
  // itself carries no id.
  operations->playerId = "4711";
  SolitaireMessenger::Broadcast<>(Events::LoginCompleted);
  EXPECT_EQ(Engine::AdNetworkSdks::AdsNetworkServerId(), "4711");
}

}  // namespace

namespace {

// The shipped build is a production build: the testers' screen never opens and an override
// changes no ad unit.
TEST_F(AdSdkHelperTest, AProductionBuildNeitherOpensTheAdsDebugScreenNorOverridesAUnit) {
  Ready();
  Engine::GameObject* screen = Engine::GameObject::Create("AdsDebugCanvas");
  screen->AddComponent<AdsDebugCanvas>();
  // Adding the component is enough to switch its object off, even before anything asks for the
  // screen to open.
  EXPECT_FALSE(screen->ActiveSelf());
  PostCounter hide(SolitaireMessengerEvents::ShouldHideBannerAd);
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::OpenAdsDebugCanvas);
  EXPECT_FALSE(screen->ActiveSelf());
  // A screen that stayed closed but still asked for the banner to be hidden would cost the
  // player's banner its place, so the hide request is counted as well.
  EXPECT_EQ(hide.count, 0);
  const std::string unit = ads->ChosenRewardedAdUnit();
  ads->SetDebugAdUnitId(DebugAdUnitType::Rewarded, "debug-unit");
  EXPECT_EQ(ads->ChosenRewardedAdUnit(), unit);
}

}  // namespace

namespace {

// A held request goes on when the experiment says so, instead of being held again for ever.
TEST_F(AdSdkHelperTest, AHeldRewardedRequestIsShownOnContinue) {
  int grants = 0;
  AdRewardReceivers::Register(RewardedVideoTarget::Shuffle, {[&grants] { ++grants; }, {}, {}, {}});
  Ready();
  // While this flag is set, a rewarded request is not shown but kept, and the experiment is told
  // to start. The caller gets false, although the video was loaded.
  ads->RewardedIdfaFlowActivated = true;
  PostCounter held(SolitaireMessengerEvents::IdfaRewardedExperimentShouldStart);
  EXPECT_FALSE(AdSdkHelper::ShouldShowRewardedAd(RewardedVideoTarget::Shuffle));
  EXPECT_EQ(held.count, 1);
  EXPECT_EQ(AdsMediationSdk::ShowingAdUnit(), "");
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::IdfaRewardedExperimentShouldContinue);
  // The flag is still true here, so the continued request has to bypass the check that held it.
  // Going through that check again would raise the count to 2 and show nothing.
  EXPECT_EQ(held.count, 1);
  EXPECT_EQ(AdsMediationSdk::ShowingAdUnit(), ads->ChosenRewardedAdUnit());
  Seconds(8.0f);
  EXPECT_EQ(grants, 1);
  EXPECT_TRUE(ads->RewardedIdfaFlowActivated);
}

}  // namespace
