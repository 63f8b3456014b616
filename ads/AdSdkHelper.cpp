/*
 * Runs the main banner, menu banner, interstitials and rewarded videos of the mediation SDK, and
 * turns its events into game messages, analytics and reward grants. Awake wires the game's
 * messages, Start initializes the SDKs if the privacy status allows it, and the initialized event
 * picks the ad units, subscribes the other handlers and makes the first requests. Interstitials go
 * round in a cycle: delay, keywords, ad request, show, next delay. Rewarded videos are requested
 * again after closing, expiry or failure, and a ready interstitial can stand in for one. The
 * target stored when a rewarded ad starts decides who is paid.
 */
#include "ads/AdSdkHelper.h"

#include "ads/AdQualityConfig.h"
#include "ads/AdRewardReceivers.h"
#include "ads/AdUnits.h"
#include "ads/DeviceMeasurements.h"
#include "ads/InterstitialFrequencyHelper.h"
#include "ads/KeywordProvider.h"
#include "ads/MenuBannerHelper.h"
#include "ads/RewardedInterstitialAdManager.h"
#include "ads/TaggedComponent.h"
#include "ads/UnsupportedNetworksHelper.h"
#include "core/build/BuildInfo.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "core/log/Logger.h"
#include "core/platform/DeviceUtils.h"
#include "daily_challenge/DailyChallengeCoordinator.h"
#include "engine/platform/AdQualitySdk.h"
#include "engine/platform/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Time.h"
#include "operations/IAdsOperations.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>

using Events = SolitaireMessengerEvents;
using Engine::AdsMediationSdk;

namespace {

// The reported side of a reward: type, amount, game type and unlock progress, read after the grant.
struct RewardReport {
  std::optional<std::string> type;  // none: the target reports nothing
  int amount = 0;
  std::optional<std::string> gameType;
  std::optional<std::string> progress;
};

// Calls the receiver's functions before looking at the target, both when the reward arrives and
// again when the video closes, so they must tolerate repeated calls. For DeckCustomization with
// detail "blue" and progress "2/3" the report has type "deck:blue" and progress "2/3".
RewardReport ReportFor(RewardedVideoTarget target) {
  const AdRewardReceiver& receiver = AdRewardReceivers::Get(target);
  // A receiver may lack any of its functions, and calling an empty std::function throws, so each
  // one is tested and has a neutral fallback.
  const int amount = receiver.Amount ? receiver.Amount() : 0;
  const std::string detail = receiver.TypeDetail ? receiver.TypeDetail() : std::string();
  const std::optional<std::string> progress = receiver.Progress ? receiver.Progress() : std::nullopt;
  switch (target) {
    case RewardedVideoTarget::Hint:
      return {"hint", amount, {}, {}};
    case RewardedVideoTarget::Shuffle:
      return {"shuffle", amount, {}, {}};
    case RewardedVideoTarget::ExclusiveOffer:
      return {"special_offer:" + detail, amount, {}, {}};
    case RewardedVideoTarget::EasyToWinFlow:
      return {"easy_to_win", amount, {}, {}};
    case RewardedVideoTarget::EasyToWinPopup:
      return {"win_popup", amount, {}, {}};
    case RewardedVideoTarget::DailyChallenge:
      // The amount is fixed at 1 because this target is paid through its coordinator and not
      // through a receiver.
      return {"dc_offer", 1, "daily_challenge", {}};
    case RewardedVideoTarget::DeckCustomization:
      return {"deck:" + detail, amount, {}, progress};
    case RewardedVideoTarget::BackgroundCustomization:
      return {"background:" + detail, amount, {}, progress};
    case RewardedVideoTarget::WinOffer:
      return {"double_up:" + detail, 1, {}, {}};
    case RewardedVideoTarget::DailyMission:
      // With no type set, the callers send neither the reward event nor the watch event for this
      // target.
      return {};
  }
  return {};
}

// Returns what the allocator holds unused to the system before a full-screen ad starts; the run
// time has no collector, so this is the nearest thing to a full collection.
void FreeMemoryBeforeFullScreenAd() {
  malloc_trim(0);
}

}  // namespace

std::string AdSdkHelper::AdQualityTracebackAppKey() {
  return AdUnits::Id("AdQualityTracebackAppKey");
}
std::string AdSdkHelper::SmaatoPublisherId() {
  return AdUnits::Id("SmaatoPublisherId");
}
std::string AdSdkHelper::AndroidDTBId() {
  return AdUnits::Id("AndroidDTBId");
}
std::string AdSdkHelper::AmazonDTBId() {
  return AdUnits::Id("AmazonDTBId");
}
std::string AdSdkHelper::iOSDTBId() {
  return AdUnits::Id("iOSDTBId");
}
std::string AdSdkHelper::AndroidFyberId() {
  return AdUnits::Id("AndroidFyberId");
}
std::string AdSdkHelper::iOSFyberId() {
  return AdUnits::Id("iOSFyberId");
}

namespace {
// Shared by Awake, which stores the live helper here, and the tag lookup in MainAdSdkHelper.
Engine::Handle<AdSdkHelper>& MainCache() {
  static Engine::Handle<AdSdkHelper> cached;
  return cached;
}
}  // namespace

AdSdkHelper* AdSdkHelper::MainAdSdkHelper() {
  return TaggedComponent(MainCache(), Tag);
}

void AdSdkHelper::DescribeReferences(Engine::References& refs) {
  refs.Required("_interstitialFrequencyHelper", _interstitialFrequencyHelper);
}

bool AdSdkHelper::IsRewardedAdReady(bool force) {
  AdSdkHelper* helper = MainAdSdkHelper();
  return helper && helper->RewardedReady(force);
}

// True means that an ad was told to show, not that a reward was earned. False also covers a
// request held for the IDFA flow, which may still start an ad later.
bool AdSdkHelper::ShouldShowRewardedAd(RewardedVideoTarget rewardedVideoTarget) {
  AdSdkHelper* helper = MainAdSdkHelper();
  return helper && helper->StartRewarded(rewardedVideoTarget);
}

float AdSdkHelper::GetBannerHeight() const {
  return static_cast<float>(BannerAdSize().Height);
}

Engine::AdBannerSize AdSdkHelper::BannerAdSize() {
  using Ruzaruvi::Ads::DeviceMeasurements;
  if (DeviceMeasurements::IsAndroid()) {
    // An Android device with the cell phone feature gets 320x50 whatever its screen; the dpi
    // threshold matters just for devices without it. GetBannerHeight therefore returns 50 or 90.
    if (DeviceUtils::HasCellPhoneFeature() ||
        !DeviceMeasurements::IsAndroidScreenDpiExceeds(AdSdkBannerWidthThresholdForAndroidTablets)) {
      return {320, 50};
    }
    return {728, 90};
  }
  return DeviceMeasurements::IsTablet() ? Engine::AdBannerSize{728, 90} : Engine::AdBannerSize{320, 50};
}

bool AdSdkHelper::IsLeaderboard(float androidXDpiThreshold) {
  using Ruzaruvi::Ads::DeviceMeasurements;
  return DeviceMeasurements::IsAndroid() ? DeviceMeasurements::IsAndroidScreenDpiExceeds(androidXDpiThreshold)
                                         : DeviceMeasurements::IsTablet();
}

// These getters ask AdUnits afresh, while the running helper works with the units it stored when
// the SDK was initialized, which SetDebugAdUnitId can replace.
std::string AdSdkHelper::BannerAdUnit() {
  return AdUnits::GetBannerAdUnit(AdSdkBannerWidthThresholdForAndroidTablets);
}
std::string AdSdkHelper::InterstitialAdUnit() {
  return AdUnits::GetInterstitialAdUnit();
}
std::string AdSdkHelper::RewardedAdUnit() {
  return AdUnits::GetRewardedAdUnit();
}
std::string AdSdkHelper::MenuBannerAdUnit() {
  return AdUnits::GetMenuBannerAdUnit();
}

bool AdSdkHelper::isCcpaAllowed() {
  return IAdsOperations::AdsOperations().AllowsSdkInit();
}

// Arguments go by position, so an unknown one is passed as an absent value and not left out. Line
// item ids are absent in this way until the first impression of their unit.
void AdSdkHelper::Send(const char* operation, std::vector<std::optional<std::string>> arguments) const {
  IAdsOperations::AdsOperations().SendEvent(operation, arguments);
}

// ---- Creation and start ----

void AdSdkHelper::Awake() {
  MainCache() = this;
  Engine::AdQualitySdk::Initialize(AdQualityTracebackAppKey(), {[] { AdQualityConfig().onSdkConfigured(); }});
  const bool amazon = AdUnits::IsAmazonMarket();
  // The step and the cap used by BackOff. With 2 and 120 seconds, or 5 and 300, the cap is reached
  // at the 60th failure in a row.
  _requestLatencyInSeconds = amazon ? 2.0f : 5.0f;
  _maxLatencyInSeconds = amazon ? 120.0f : 300.0f;
  if (!_interstitialFrequencyHelper) { _interstitialFrequencyHelper = GetComponent<InterstitialFrequencyHelper>(); }
  // These listeners are added whether or not the SDK is started later, because a new or replayed
  // game must still pass its interstitial task to the queue when no ad can be shown.
  _listeners.Add(Events::LoginCompleted, Callback<>(this, &AdSdkHelper::OnLoginCompleted));
  _listeners.Add(Events::NewGameClicked, Callback<>(this, &AdSdkHelper::ShouldShowInterstitialAd));
  _listeners.Add(Events::ReplayGameClicked, Callback<>(this, &AdSdkHelper::ShouldShowInterstitialAd));
}

void AdSdkHelper::Start() {
  // The status is the one the previous run stored; a change later in this run waits for the next launch.
  if (!isCcpaAllowed()) {
    // Returning here also skips the subscription to the initialized event, so the ad units stay
    // unchosen and no banner or video is requested.
    Logger::Info("Ads SDK not started: CCPA opted out");
    return;
  }
  UnsupportedNetworksHelper* networks = GetComponent<UnsupportedNetworksHelper>();
  if (!networks) { networks = UnsupportedNetworksHelper::MainHelper(); }
  const bool amazon = AdUnits::IsAmazonMarket();
  // The networks are set up before the mediation SDK, since the handler of its initialized event
  // asks for DTB keywords straight away.
  if (networks) {
    networks->updateFANLDU();
    networks->InitializeDTB(iOSDTBId(), amazon ? AmazonDTBId() : AndroidDTBId());
    if (!amazon) {
      networks->InitializeAppLovinSDK();
      networks->InitializeAdColonySDK();
      networks->InitializeSmaatoSDK(SmaatoPublisherId());
      networks->InitializeFyber(AndroidFyberId());
    }
  }
  _sdkStarted = true;
  // Subscribed before Initialize is called, so that an event raised during the call is not missed.
  Subscribe(AdsMediationSdk::OnSdkInitializedEvent(),
            [this](const std::string& adUnitId) { OnSdkInitializedEvent(adUnitId); });
  Subscribe(AdsMediationSdk::OnImpressionTrackedEvent(),
            [this](const std::string& adUnitId, const Engine::AdImpressionData& data) {
              OnImpressionTrackedEvent(adUnitId, data);
            });
  AdsMediationSdk::Initialize({AdUnits::GetBannerAdUnit(AdSdkBannerWidthThresholdForAndroidTablets)});
}

void AdSdkHelper::OnDestroy() {
  _listeners.RemoveAll();
  _idfaListeners.RemoveAll();
  // The subscribed handlers capture this helper, so each one must be removed before the object
  // goes away; otherwise a late SDK event would call into a destroyed object.
  for (auto& remove : _sdkSubscriptions) { remove(); }
  _sdkSubscriptions.clear();
}

void AdSdkHelper::OnLoginCompleted() {
  UnsupportedNetworksHelper::SetAdsNetworkServerId(IAdsOperations::AdsOperations().PlayerId());
}

void AdSdkHelper::OnSdkInitializedEvent(const std::string& /*adUnitId*/) {
  SolitaireMessenger::Broadcast<>(Events::AdSdkDidInitialize);
  // The keyword listeners go in ahead of the first keyword request below, so that its answer finds
  // them in place.
  _listeners.Add(Events::DTBBannerKeywordsReady, Callback<>(this, &AdSdkHelper::OnDTBBannerKeywordsReady));
  _listeners.Add(Events::DTBInterstitialKeywordsReady, Callback<>(this, &AdSdkHelper::OnDTBInterstitialKeywordsReady));
  RequestDTBBannerKeywords();
  StartInterstitialCycle(InterstitialCycleDelaySeconds);
  // Chosen once for the run: a later turn of the device keeps the interstitial unit.
  _bannerAdUnit = AdUnits::GetBannerAdUnit(AdSdkBannerWidthThresholdForAndroidTablets);
  _interstitialAdUnit = AdUnits::GetInterstitialAdUnit();
  _rewardedAdUnit = AdUnits::GetRewardedAdUnit();
  _menuBannerAdUnit = AdUnits::GetMenuBannerAdUnit();
  // Plugins are loaded for each chosen unit before anything is requested for it. SetDebugAdUnitId
  // repeats this step when it swaps a unit.
  AdsMediationSdk::LoadBannerPluginsForAdUnits({_bannerAdUnit, _menuBannerAdUnit});
  AdsMediationSdk::LoadInterstitialPluginsForAdUnits({_interstitialAdUnit});
  AdsMediationSdk::LoadRewardedVideoPluginsForAdUnits({_rewardedAdUnit});
  // The main and the menu banner share these events; the handlers tell them apart by the ad unit
  // id.
  Subscribe(AdsMediationSdk::OnAdLoadedEvent(), [this](const std::string& u, float h) { OnBannerLoaded(u, h); });
  Subscribe(AdsMediationSdk::OnAdFailedEvent(),
            [this](const std::string& u, const std::string& e) { OnBannerFailed(u, e); });
  Subscribe(AdsMediationSdk::OnAdClickedEvent(), [this](const std::string& u) { OnBannerClicked(u); });
  Subscribe(AdsMediationSdk::OnAdExpandedEvent(), [](const std::string&) {});
  Subscribe(AdsMediationSdk::OnAdCollapsedEvent(), [](const std::string&) {});
  RequestMainBanner();
  _listeners.Add(Events::TosPPAccepted, Callback<>(this, &AdSdkHelper::OnTosPPAccepted));
  // The listener alone would miss terms accepted before this point, for instance in an earlier
  // run, and the menu banner would never be requested.
  if (IAdsOperations::AdsOperations().AcceptedTosPp()) { OnTosPPAccepted(); }
  _listeners.Add(Events::ShouldShowBannerAd, Callback<>(this, &AdSdkHelper::ShowBanner));
  _listeners.Add(Events::ShouldHideBannerAd, Callback<>(this, &AdSdkHelper::HideBanner));
  _listeners.Add(Events::ShouldShowMenuBannerAd, Callback<>(this, &AdSdkHelper::ShowMenuBanner));
  _listeners.Add(Events::ShouldHideMenuBannerAd, Callback<>(this, &AdSdkHelper::HideMenuBanner));
  Subscribe(AdsMediationSdk::OnInterstitialLoadedEvent(), [this](const std::string& u) { OnInterstitialLoaded(u); });
  Subscribe(AdsMediationSdk::OnInterstitialFailedEvent(),
            [this](const std::string& u, const std::string& e) { OnInterstitialFailed(u, e); });
  Subscribe(AdsMediationSdk::OnInterstitialDismissedEvent(),
            [this](const std::string& u) { OnInterstitialDismissed(u); });
  Subscribe(AdsMediationSdk::OnInterstitialExpiredEvent(), [this](const std::string& u) { OnInterstitialExpired(u); });
  Subscribe(AdsMediationSdk::OnInterstitialShownEvent(), [this](const std::string& u) { OnInterstitialShown(u); });
  Subscribe(AdsMediationSdk::OnInterstitialClickedEvent(), [this](const std::string& u) { OnInterstitialClicked(u); });
  Subscribe(AdsMediationSdk::OnRewardedVideoLoadedEvent(), [this](const std::string& u) { OnRewardedVideoLoaded(u); });
  Subscribe(AdsMediationSdk::OnRewardedVideoFailedEvent(),
            [this](const std::string& u, const std::string& e) { OnRewardedVideoFailed(u, e); });
  Subscribe(AdsMediationSdk::OnRewardedVideoExpiredEvent(),
            [this](const std::string& u) { OnRewardedVideoExpired(u); });
  Subscribe(AdsMediationSdk::OnRewardedVideoShownEvent(), [](const std::string&) {});
  Subscribe(AdsMediationSdk::OnRewardedVideoClickedEvent(), [](const std::string&) {});
  Subscribe(AdsMediationSdk::OnRewardedVideoFailedToPlayEvent(),
            [this](const std::string& u, const std::string& e) { OnRewardedVideoFailedToPlay(u, e); });
  // The event's arguments are dropped: the stored target and its receiver decide what is granted
  // and which amount is reported.
  Subscribe(AdsMediationSdk::OnRewardedVideoReceivedRewardEvent(),
            [this](const std::string&, const std::string&, float) { OnRewardedVideoReceivedRewardEvent(); });
  Subscribe(AdsMediationSdk::OnRewardedVideoClosedEvent(), [this](const std::string& u) { OnRewardedVideoClosed(u); });
  Subscribe(AdsMediationSdk::OnRewardedVideoLeavingApplicationEvent(), [](const std::string&) {});
  // Comes last, when the handlers for loading and failing are in place to keep the request cycle
  // going.
  RequestRewardedVideo();
}

void AdSdkHelper::RequestRewardedVideo() {
  // Reads the stored unit at each request, so a unit swapped by a tester is used from the next
  // request on.
  AdsMediationSdk::RequestRewardedVideo(_rewardedAdUnit, "", "", NoLocation, NoLocation, "");
}

// ---- Banners ----

void AdSdkHelper::RequestMainBanner() {
  AdsMediationSdk::RequestBanner(_bannerAdUnit, AdsMediationSdk::TopCenter, BannerAdSize(), "", "");
  Send("SendBannerRequested", {_bannerAdUnit});
  IAdsOperations::AdsOperations().SendAttribution("BannerRequested");
}

void AdSdkHelper::RequestDTBBannerKeywords() {
  if (UnsupportedNetworksHelper* networks = UnsupportedNetworksHelper::MainHelper()) {
    networks->RequestDTBBannerKeywords(IsLeaderboard(AdSdkBannerWidthThresholdForAndroidTablets),
                                       AdUnits::GetBannerA9AdUnit(AdSdkBannerWidthThresholdForAndroidTablets));
  }
}

void AdSdkHelper::OnDTBBannerKeywordsReady() {
  if (!AdsMediationSdk::IsInitialized()) { return; }
  if (UnsupportedNetworksHelper* networks = UnsupportedNetworksHelper::MainHelper()) {
    networks->SetDTBKeywords(_bannerAdUnit, KeywordProvider::Instance().GetBannerKeywords());
  }
}

void AdSdkHelper::ShowBanner() {
  if (!AdsMediationSdk::IsInitialized()) { return; }
  _shouldHideBanner = false;
  AdsMediationSdk::ShowBanner(_bannerAdUnit, true);
}

void AdSdkHelper::HideBanner() {
  if (!AdsMediationSdk::IsInitialized()) { return; }
  // Remembered because the banner can load again while it is hidden; OnBannerLoaded then hides it
  // once more.
  _shouldHideBanner = true;
  AdsMediationSdk::ShowBanner(_bannerAdUnit, false);
}

void AdSdkHelper::OnTosPPAccepted() {
  // The menu banner is requested only once the terms are accepted. Its position code is just a
  // start value, as ShowMenuBanner and Update move the banner to its real place.
  AdsMediationSdk::RequestBanner(_menuBannerAdUnit, MenuBannerEmptyPositionCode, MenuBannerAdSize(), "", "");
  Send("SendNativeBannerRequested", {_menuBannerAdUnit});
}

void AdSdkHelper::ShowMenuBanner() {
  // Set even when the unit is still unknown or nothing has loaded: OnBannerLoaded reads the flag
  // and calls this method again once there is a banner to show.
  _shouldShowMenuBanner = true;
  if (!_menuBannerAdUnit.empty()) {
    MenuBannerHelper* placement = GetComponent<MenuBannerHelper>();
    if (!placement) { placement = MenuBannerHelper::MainHelper(); }
    if (placement) {
      auto [x, y] = placement->GetMenuBannerRationalPosition();
      // Moved before it is shown, so that it does not appear at its previous place first.
      AdsMediationSdk::MoveBanner(_menuBannerAdUnit, x, y);
    }
    AdsMediationSdk::ShowBanner(_menuBannerAdUnit, true);
  }
  // A view is reported only for a loaded banner. If the menu opens first and the banner loads
  // afterwards, the first call sends nothing and the call made by OnBannerLoaded sends the event.
  if (_menuBannerDidLoad) { Send("SendNativeBannerDidView", {_menuBannerLineItemId}); }
}

void AdSdkHelper::HideMenuBanner() {
  _shouldShowMenuBanner = false;
  if (!_menuBannerAdUnit.empty()) { AdsMediationSdk::ShowBanner(_menuBannerAdUnit, false); }
}

void AdSdkHelper::Update() {
  if (!AdsMediationSdk::IsInitialized() || _menuBannerAdUnit.empty()) { return; }
  // Moves the banner on each update so that it follows its placement. Here the placement must sit
  // on the same object; there is no fallback to the main helper as in ShowMenuBanner.
  MenuBannerHelper* placement = GetComponent<MenuBannerHelper>();
  if (!placement) { return; }
  auto [x, y] = placement->GetMenuBannerRationalPosition();
  AdsMediationSdk::MoveBanner(_menuBannerAdUnit, x, y);
}

void AdSdkHelper::OnApplicationPause(bool paused) {
  // Refreshes the banner only on the step from paused to running. After the calls true, false,
  // false, the first false refreshes and the second does nothing, because the running flag is set
  // again by then.
  if (!paused && !_applicationRunning && AdsMediationSdk::IsInitialized() && !_bannerAdUnit.empty()) {
    AdsMediationSdk::RefreshBanner(_bannerAdUnit, KeywordProvider::Instance().GetBannerKeywords(), "");
  }
  _applicationRunning = !paused;
}

void AdSdkHelper::OnBannerLoaded(const std::string& adUnitId, float /*height*/) {
  // The test for an empty unit keeps an empty id from matching before the units are chosen. An id
  // that is not the menu banner's is treated as the main banner.
  if (!_menuBannerAdUnit.empty() && adUnitId == _menuBannerAdUnit) {
    _menuBannerDidLoad = true;
    Send("SendNativeBannerDidLoad", {_menuBannerLineItemId});
    // Applies the last wish of the game again, since it may have asked to show or hide the menu
    // banner while the load was under way.
    if (_shouldShowMenuBanner) {
      ShowMenuBanner();
    } else {
      HideMenuBanner();
    }
    return;
  }
  if (_shouldHideBanner) { AdsMediationSdk::ShowBanner(_bannerAdUnit, false); }
  Send("SendBannerDidView", {_bannerLineItemId});
  IAdsOperations::AdsOperations().SendAttribution("BannerViewed");
  // The SDK refreshes the banner by itself, so each load also stands for the next request.
  Send("SendBannerRequested", {_bannerAdUnit});
  // Fetches keywords for the coming refresh; the answer goes to OnDTBBannerKeywordsReady, which
  // sets them on the main banner unit.
  RequestDTBBannerKeywords();
}

void AdSdkHelper::OnBannerFailed(const std::string& adUnitId, const std::string& error) {
  if (!_menuBannerAdUnit.empty() && adUnitId == _menuBannerAdUnit) {
    // Stops ShowMenuBanner from reporting views until a later load succeeds.
    _menuBannerDidLoad = false;
    Send("SendNativeBannerRequestFailed", {_menuBannerAdUnit, error});
    return;
  }
  Send("SendBannerRequestFailed", {adUnitId, error});
  // As after a load, the next request is reported and its keywords are fetched, so a failure does
  // not end the banner's round.
  Send("SendBannerRequested", {_bannerAdUnit});
  RequestDTBBannerKeywords();
}

void AdSdkHelper::OnBannerClicked(const std::string& adUnitId) {
  if (!_menuBannerAdUnit.empty() && adUnitId == _menuBannerAdUnit) {
    Send("SendNativeBannerDidClick", {_menuBannerLineItemId});
    return;
  }
  Send("SendBannerDidClick", {_bannerLineItemId});
}

// ---- Interstitials ----

float AdSdkHelper::BackOff(int consecutiveFailures) const {
  // The wait grows by one step per failure and does not double. With a step of 5 seconds and a cap
  // of 300, three failures give 15 seconds, and 80 give 300 instead of 400.
  return std::min(_requestLatencyInSeconds * static_cast<float>(consecutiveFailures), _maxLatencyInSeconds);
}

// A delay of 0 stands for the back-off after the consecutive load failures.
void AdSdkHelper::StartInterstitialCycle(float delaySeconds) {
  const float delay = delaySeconds > 0.0f ? delaySeconds : BackOff(_interstitialConsecutiveFailedCount);
  // Drops a cycle that is still waiting, so that a failure and a dismissal close together lead to
  // one keyword request and not two.
  CancelInvoke("InterstitialCycle");
  Invoke("InterstitialCycle", delay, [this] { RequestDTBInterstitialKeywords(); });
}

void AdSdkHelper::RequestDTBInterstitialKeywords() {
  if (UnsupportedNetworksHelper* networks = UnsupportedNetworksHelper::MainHelper()) {
    networks->RequestDTBInterstitialKeywords(AdUnits::GetInterstitialA9AdUnit(),
                                             AdUnits::GetInterstitialVideoA9AdUnit());
  }
  // A new round has begun, so InterstitialReady answers false until OnDTBInterstitialKeywordsReady
  // has requested the next ad, even if the SDK still holds one.
  _interstitialRequested = false;
}

void AdSdkHelper::OnDTBInterstitialKeywordsReady() {
  if (!AdsMediationSdk::IsInitialized()) { return; }
  AdsMediationSdk::RequestInterstitialAd(_interstitialAdUnit, KeywordProvider::Instance().GetInterstitialKeywords(),
                                         "");
  IAdsOperations::AdsOperations().SendAttribution("InterstitialRequested");
  Send("SendInterstitialDidRequested", {_interstitialAdUnit});
  _interstitialRequested = true;
}

bool AdSdkHelper::InterstitialReady() const {
  // Needs both halves: this helper has made its request in the current round, and the SDK reports
  // the ad as loaded.
  return _interstitialRequested && AdsMediationSdk::IsInterstitialReady(_interstitialAdUnit);
}

// Passes an interstitial task to the queue in each case, but gives it work only when an ad is to
// be shown. With a loaded ad, agreeing pacing and an open session, the task shows the ad. If one
// of these fails, the task stays empty and InterstitialNotReady is broadcast. If the daily
// challenge's play button used up the click, the task is empty and, with the SDK running, no
// message is sent.
void AdSdkHelper::ShouldShowInterstitialAd() {
  SolitaireTask task{SolitaireTaskType::Interstitial, nullptr};
  DailyChallengeCoordinator* daily = DailyChallengeCoordinator::MainCoordinator();
  if (!AdsMediationSdk::IsInitialized()) {
    SolitaireMessenger::Broadcast<>(Events::InterstitialNotReady);
  } else {
    const bool ready = InterstitialReady();
    const bool playButtonConsumed = daily && daily->PlayButtonShouldBeConsumedForInterstitial;
    bool show = false;
    if (!playButtonConsumed) {
      // The frequency helper is asked even when no ad is ready or the session is closed, so it
      // learns of such clicks too, but not of one used up by the play button. Without a helper,
      // readiness alone decides.
      const bool paced =
          _interstitialFrequencyHelper ? _interstitialFrequencyHelper->ShouldShowInterstitial(ready) : ready;
      show = paced && !SessionClosedForInterstitial;
    }
    if (show) {
      task.Task = [this] { ShowPacedInterstitial(); };
    } else if (!playButtonConsumed) {
      SolitaireMessenger::Broadcast<>(Events::InterstitialNotReady);
    }
  }
  // The flag covers a single click. Left set, it would hold back the interstitials of later games
  // as well, so it is cleared on each path, including the one without a running SDK.
  if (daily) { daily->PlayButtonShouldBeConsumedForInterstitial = false; }
  if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) { queue->PassTask(task); }
}

void AdSdkHelper::ShowPacedInterstitial() {
  FreeMemoryBeforeFullScreenAd();
  Send("SendInterstitialAppearAttempted", {_interstitialLineItemId});
  AdsMediationSdk::ShowInterstitialAd(_interstitialAdUnit);
  // The queue goes on while the ad is still on screen.
  Invoke("InterstitialTaskCompleted", 0.1f, [] {
    // The queue is looked up when the delay ends, not captured beforehand, as it may be gone by
    // then.
    if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) {
      queue->TaskCompleted(SolitaireTaskType::Interstitial);
    }
  });
}

int AdSdkHelper::MillisecondsSinceShown() const {
  if (!_interstitialShownTime) { return 0; }
  // Uses unscaled time, so slowing or stopping the game clock does not distort the result. Shown
  // at 10.0 and asked at 12.3456 seconds, it gives 2346. Before the first interstitial it gives 0.
  return static_cast<int>(std::lround((Engine::Time::UnscaledTime() - *_interstitialShownTime) * 1000.0f));
}

void AdSdkHelper::OnInterstitialLoaded(const std::string& /*adUnitId*/) {
  _interstitialConsecutiveFailedCount = 0;
  Send("SendInterstitialDidLoad", {_interstitialLineItemId});
}

void AdSdkHelper::OnInterstitialFailed(const std::string& /*adUnitId*/, const std::string& error) {
  // Must be raised before the cycle starts, because the delay of 0 below makes it wait according
  // to this count. The first failure then waits one full step.
  _interstitialConsecutiveFailedCount += 1;
  Send("SendInterstitialRequestFailed", {_interstitialAdUnit, error});
  StartInterstitialCycle(0.0f);
  // Sent for a failed load too, so a listener must not take this message as proof that an ad was
  // on screen.
  SolitaireMessenger::Broadcast<>(Events::InterstitialDismissed);
}

void AdSdkHelper::OnInterstitialExpired(const std::string& /*adUnitId*/) {
  // An expired ad is replaced at once, so a cycle still waiting is dropped to avoid a second
  // request.
  CancelInvoke("InterstitialCycle");
  RequestDTBInterstitialKeywords();
}

void AdSdkHelper::OnInterstitialShown(const std::string& /*adUnitId*/) {
  // The click and dismissal events measure their milliseconds from this moment.
  _interstitialShownTime = Engine::Time::UnscaledTime();
  Send("SendInterstitialDidAppear", {_interstitialLineItemId});
  if (_rewardedInterstitialActive) {
    // A rewarded interstitial pays when it is shown, even if closed at once.
    _rewardedInterstitialActive = false;
    OnRewardedVideoReceivedRewardEvent();
  }
}

void AdSdkHelper::OnInterstitialClicked(const std::string& /*adUnitId*/) {
  Send("SendInterstitialDidClick", {_interstitialLineItemId, std::to_string(MillisecondsSinceShown())});
}

void AdSdkHelper::OnInterstitialDismissed(const std::string& /*adUnitId*/) {
  Send("SendInterstitialDidDismiss", {_interstitialLineItemId, std::to_string(MillisecondsSinceShown())});
  // After a normal showing the fixed delay applies, not the back-off, and the round starts again.
  StartInterstitialCycle(InterstitialCycleDelaySeconds);
  SolitaireMessenger::Broadcast<>(Events::InterstitialDismissed);
}

// ---- Rewarded videos ----

void AdSdkHelper::SetRewardedAdReady(bool ready) {
  // Stored before the broadcast, so that a listener asking IsRewardedAdReady in response gets the
  // new value. The message goes out even if the value has not changed.
  _isRewardedAdReady = ready;
  SolitaireMessenger::Broadcast<>(Events::RewardedAdLoadStateUpdated);
}

bool AdSdkHelper::RewardedReady(bool force) {
  if (_isRewardedAdReady) { return true; }
  if (!force) { return false; }
  if (!RewardedInterstitialAdManager::Instance().IsRewardedInterstitialAllowed()) { return false; }
  return InterstitialReady();
}

bool AdSdkHelper::StartRewarded(RewardedVideoTarget target) {
  if (!AdsMediationSdk::IsInitialized()) { return false; }
  if (RewardedIdfaFlowActivated) {
    // Kept apart from the target of a running ad, because nothing is shown yet; the held request
    // is started with it later.
    _rewardedIdfaFlowTarget = target;
    // Repeated taps while a request is held must leave one listener, or a single answer would
    // start the ad several times. It is added before the broadcast so that an immediate answer is
    // heard.
    _idfaListeners.RemoveAll();
    _idfaListeners.Add(Events::IdfaRewardedExperimentShouldContinue,
                       Callback<>(this, &AdSdkHelper::OnIdfaRewardedExperimentShouldContinue));
    SolitaireMessenger::Broadcast<>(Events::IdfaRewardedExperimentShouldStart);
    return false;
  }
  if (_isRewardedAdReady) {
    FreeMemoryBeforeFullScreenAd();
    AdsMediationSdk::ShowRewardedVideo(_rewardedAdUnit, "");
    RewardedInterstitialAdManager::Instance().ResetTryCount();
    // The reward and closed events do not say what the video was for, so the target is kept here
    // for them.
    _rewardedVideoTarget = target;
    return true;
  }
  if (!InterstitialReady()) { return false; }
  if (!RewardedInterstitialAdManager::Instance().IsRewardedInterstitialAllowed()) { return false; }
  RewardedInterstitialAdManager::Instance().ResetTryCount();
  // Set before the ad is shown, because OnInterstitialShown reads it to tell a rewarded
  // interstitial from an ordinary one.
  _rewardedInterstitialActive = true;
  _rewardedVideoTarget = target;
  AdsMediationSdk::ShowInterstitialAd(_interstitialAdUnit);
  return true;
}

void AdSdkHelper::OnIdfaRewardedExperimentShouldContinue() {
  _idfaListeners.RemoveAll();
  const bool flowWasOn = RewardedIdfaFlowActivated;
  // The held request goes on as a plain one; holding it again would wait for ever.
  RewardedIdfaFlowActivated = false;
  // The result is not used, as the first caller has already been told false. If no ad is ready by
  // now, nothing starts.
  StartRewarded(_rewardedIdfaFlowTarget);
  // Puts the flow back as it was, so the next rewarded request is held again.
  RewardedIdfaFlowActivated = flowWasOn;
}

void AdSdkHelper::OnRewardedVideoLoaded(const std::string& /*adUnitId*/) {
  _rewardedConsecutiveFailedCount = 0;
  SetRewardedAdReady(true);
}

void AdSdkHelper::OnRewardedVideoFailed(const std::string& /*adUnitId*/, const std::string& /*error*/) {
  if (!AdsMediationSdk::IsInitialized()) { return; }
  _rewardedConsecutiveFailedCount += 1;
  SetRewardedAdReady(false);
  // Waits longer after each failure in a row; with a step of 2 seconds the third failure waits 6.
  // A successful load sets the count back to 0.
  Invoke("RewardedRetry", BackOff(_rewardedConsecutiveFailedCount), [this] { RequestRewardedVideo(); });
}

void AdSdkHelper::OnRewardedVideoExpired(const std::string& /*adUnitId*/) {
  if (!AdsMediationSdk::IsInitialized()) { return; }
  SetRewardedAdReady(false);
  // Expiry is no load failure, so the new request goes out without a wait and the failure count
  // stays as it is.
  RequestRewardedVideo();
}

void AdSdkHelper::OnRewardedVideoFailedToPlay(const std::string& /*adUnitId*/, const std::string& /*error*/) {
  SolitaireMessenger::Broadcast<>(Events::RewardedAdFailedToPlay);
}

void AdSdkHelper::OnRewardedVideoReceivedRewardEvent() {
  // Read by OnRewardedVideoClosed, which would otherwise broadcast that the video was closed
  // without a reward.
  _rewardReceived = true;
  // Copied first, so that a grant which itself starts another rewarded ad cannot change which
  // target is reported below.
  const RewardedVideoTarget target = _rewardedVideoTarget;
  const AdRewardReceiver& receiver = AdRewardReceivers::Get(target);
  if (target == RewardedVideoTarget::DailyChallenge) {
    if (DailyChallengeCoordinator* daily = DailyChallengeCoordinator::MainCoordinator()) {
      daily->RewardedAdCompleted();
    }
  } else if (receiver.Grant) {
    receiver.Grant();
  }
  if (target == RewardedVideoTarget::EasyToWinFlow) {
    SolitaireMessenger::Broadcast<>(Events::EasyToWinRewardedAdWatched);
  }
  // Built only now because the grant can change the amount and detail that the receiver returns. A
  // target without a report type has still had its grant at this point.
  RewardReport report = ReportFor(target);
  if (!report.type) { return; }
  Send("SendAdRewardGranted", {report.type, std::to_string(report.amount), report.gameType});
}

void AdSdkHelper::OnRewardedVideoClosed(const std::string& /*adUnitId*/) {
  if (!AdsMediationSdk::IsInitialized()) { return; }
  // The video is used up, so it counts as not ready until the request below has loaded a new one.
  SetRewardedAdReady(false);
  RequestRewardedVideo();
  if (!_rewardReceived) { SolitaireMessenger::Broadcast<>(Events::RewardedAdClosedWithoutReward); }
  // Reset after the check, so that the next video starts without a reward to its name.
  _rewardReceived = false;
  // The progress is read anew here, so a grant made during the video is already part of it.
  RewardReport report = ReportFor(_rewardedVideoTarget);
  if (!report.type) { return; }
  Send("SendAdWatchComplete", {report.type, report.gameType, report.progress});
}

// ---- Impressions ----

void AdSdkHelper::OnImpressionTrackedEvent(const std::string& adUnitId,
                                           const Engine::AdImpressionData& impressionData) {
  IAdsOperations& operations = IAdsOperations::AdsOperations();
  // Sent for any impression, even one whose unit matches none of those below.
  operations.SendImpressionEvent("SendImpressionDataEvent", impressionData);
  // Refers to the helper's own fields without copying them, so it must not outlive this call. The
  // table is built on each call and thus sees units replaced by SetDebugAdUnitId.
  struct Unit {
    const std::string& id;
    std::optional<std::string>* lineItem;
    const char* name;
    const char* first;
    const char* second;
  };
  const Unit units[] = {
      {_bannerAdUnit, &_bannerLineItemId, "Banner", "SendBannerImpressionDataEvent", "SendBannerImpressionData2Event"},
      {_menuBannerAdUnit, &_menuBannerLineItemId, "MenuBanner", "SendMenuBannerImpressionDataEvent",
       "SendMenuBannerImpressionData2Event"},
      {_interstitialAdUnit, &_interstitialLineItemId, "Interstitial", "SendInterstitialImpressionDataEvent",
       "SendInterstitialImpressionData2Event"},
      {_rewardedAdUnit, nullptr, "Rewarded", "SendRewardedImpressionDataEvent", "SendRewardedImpressionData2Event"},
  };
  for (const Unit& unit : units) {
    if (unit.id.empty() || unit.id != adUnitId) { continue; }
    // Saved for the later view, click and dismissal events of the same ad format. The rewarded
    // unit has a null pointer here because no line item id is kept for it.
    if (unit.lineItem) { *unit.lineItem = impressionData.AdGroupId; }
    operations.SendImpressionEvent(unit.first, impressionData);
    operations.SendImpressionEvent(unit.second, impressionData);
    Logger::Info(std::string("AdGroupName (") + unit.name + "): " + impressionData.AdGroupName);
    return;
  }
}

// ---- Testers' override ----

void AdSdkHelper::SetDebugAdUnitId(DebugAdUnitType type, const std::string& adUnitId) {
  static constexpr const char* names[] = {"Banner", "Interstitial", "Rewarded", "MenuBanner"};
  const auto index = static_cast<std::size_t>(type);
  // Logged in production builds too, ahead of the check that stops the change there. A type
  // outside the four names prints "Unknown" and then matches no case.
  Engine::Debug::Log(std::string("aaasss ") + (index < 4 ? names[index] : "Unknown") + "   " + adUnitId);
  if (BuildInfo::isProductionBuild()) { return; }
  switch (type) {
    case DebugAdUnitType::Banner:
      // The old banner is destroyed while the field still holds its id; after the assignment that
      // id would be lost.
      AdsMediationSdk::DestroyBanner(_bannerAdUnit);
      _bannerAdUnit = adUnitId;
      AdsMediationSdk::LoadBannerPluginsForAdUnits({adUnitId});
      AdsMediationSdk::RequestBanner(adUnitId, AdsMediationSdk::TopCenter, BannerAdSize(), "", "");
      break;
    case DebugAdUnitType::Interstitial:
      // The new unit is not requested here: the next round of the interstitial cycle picks it up.
      // The rewarded unit below likewise waits for the next rewarded request.
      _interstitialAdUnit = adUnitId;
      AdsMediationSdk::LoadInterstitialPluginsForAdUnits({adUnitId});
      break;
    case DebugAdUnitType::Rewarded:
      _rewardedAdUnit = adUnitId;
      AdsMediationSdk::LoadRewardedVideoPluginsForAdUnits({adUnitId});
      break;
    case DebugAdUnitType::MenuBanner:
      AdsMediationSdk::DestroyBanner(_menuBannerAdUnit);
      _menuBannerAdUnit = adUnitId;
      AdsMediationSdk::LoadBannerPluginsForAdUnits({adUnitId});
      // Requested at once, unlike the full-screen formats, because the old banner has just been
      // destroyed; the load event then shows or hides the new one as last asked.
      AdsMediationSdk::RequestBanner(adUnitId, MenuBannerEmptyPositionCode, MenuBannerAdSize(), "", "");
      break;
  }
}
