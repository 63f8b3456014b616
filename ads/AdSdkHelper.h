#pragma once

#include "ads/DebugAdUnitType.h"
#include "core/board/BusListeners.h"
#include "engine/platform/AdImpressionData.h"
#include "engine/platform/AdsMediationSdk.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "ui/RewardedVideoTarget.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class InterstitialFrequencyHelper;

// The game's single facade over the ads mediation SDK, on the object tagged "MainAdSdkHelper"
// (with the network and menu-banner helpers). It starts the ad-quality SDK and, unless the CCPA
// status the previous run stored is opted out, the extra networks and the ads SDK; keeps the main
// banner at the top and the menu banner beside the menu panel; loads interstitials with
// header-bidding keywords and decides at every game start, as the Interstitial task of the
// between-games queue, whether one is shown; loads rewarded videos, shows one for a target (or a
// ready interstitial in its place under the rewarded-interstitial rules) and pays the target's
// feature; and reports all of it to analytics and attribution through the operations seam.
//
// Retry policy: an interstitial request cycle waits 3 s at start-up and after each dismissal;
// after a load failure it waits min(step × consecutive failures, cap), step 5 s and cap 300 s
// (Amazon builds 2 s and 120 s). A failed rewarded load waits the same way; an expired or closed
// one is requested again at once. Successful loads reset the counts. The loops never stop.
//
// Main thread only: the SDK delivers its events there.
class AdSdkHelper : public Engine::Component {
 public:
  static constexpr const char* Tag = "MainAdSdkHelper";
  static constexpr float AdSdkBannerWidthThresholdForAndroidTablets = 728.0f;
  static constexpr int MenuBannerEmptyPositionCode = 7;
  static constexpr double NoLocation = 99999.0;
  static constexpr float InterstitialCycleDelaySeconds = 3.0f;

  // Build settings ("ads." + the name); placeholders in the assets.
  static std::string AdQualityTracebackAppKey();
  static std::string SmaatoPublisherId();
  static std::string AndroidDTBId();
  static std::string AmazonDTBId();
  static std::string iOSDTBId();
  static std::string AndroidFyberId();
  static std::string iOSFyberId();

  static AdSdkHelper* MainAdSdkHelper();

  // Features ask the main instance; with none alive nothing is ready and nothing starts.
  static bool IsRewardedAdReady(bool force);
  static bool ShouldShowRewardedAd(RewardedVideoTarget rewardedVideoTarget);

  float GetBannerHeight() const;
  static Engine::AdBannerSize BannerAdSize();
  static Engine::AdBannerSize MenuBannerAdSize() { return {320, 50}; }
  static bool IsLeaderboard(float androidXDpiThreshold);
  static std::string BannerAdUnit();
  static std::string InterstitialAdUnit();
  static std::string RewardedAdUnit();
  static std::string MenuBannerAdUnit();
  static bool isCcpaAllowed();
  void SetDebugAdUnitId(DebugAdUnitType type, const std::string& adUnitId);

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // Scene values.
  bool RewardedIdfaFlowActivated = false;
  InterstitialFrequencyHelper* _interstitialFrequencyHelper = nullptr;

  // For tests and the harness.
  bool IsRewardedVideoLoaded() const { return _isRewardedAdReady; }
  bool InterstitialRequested() const { return _interstitialRequested; }
  const std::string& ChosenBannerAdUnit() const { return _bannerAdUnit; }
  const std::string& ChosenInterstitialAdUnit() const { return _interstitialAdUnit; }
  const std::string& ChosenRewardedAdUnit() const { return _rewardedAdUnit; }

 private:
  bool RewardedReady(bool force);
  bool StartRewarded(RewardedVideoTarget target);
  void SetRewardedAdReady(bool ready);

  void OnLoginCompleted();
  void ShouldShowInterstitialAd();
  void ShowPacedInterstitial();
  void OnSdkInitializedEvent(const std::string& adUnitId);
  void OnImpressionTrackedEvent(const std::string& adUnitId, const Engine::AdImpressionData& impressionData);
  void RequestDTBBannerKeywords();
  void RequestDTBInterstitialKeywords();
  void StartInterstitialCycle(float delaySeconds);
  float BackOff(int consecutiveFailures) const;
  void OnDTBBannerKeywordsReady();
  void OnDTBInterstitialKeywordsReady();
  void OnTosPPAccepted();
  void ShowBanner();
  void HideBanner();
  void ShowMenuBanner();
  void HideMenuBanner();
  void OnIdfaRewardedExperimentShouldContinue();
  void RequestMainBanner();
  void RequestRewardedVideo();
  bool InterstitialReady() const;

  void OnBannerLoaded(const std::string& adUnitId, float height);
  void OnBannerFailed(const std::string& adUnitId, const std::string& error);
  void OnBannerClicked(const std::string& adUnitId);
  void OnInterstitialLoaded(const std::string& adUnitId);
  void OnInterstitialFailed(const std::string& adUnitId, const std::string& error);
  void OnInterstitialDismissed(const std::string& adUnitId);
  void OnInterstitialExpired(const std::string& adUnitId);
  void OnInterstitialShown(const std::string& adUnitId);
  void OnInterstitialClicked(const std::string& adUnitId);
  void OnRewardedVideoLoaded(const std::string& adUnitId);
  void OnRewardedVideoFailed(const std::string& adUnitId, const std::string& error);
  void OnRewardedVideoExpired(const std::string& adUnitId);
  void OnRewardedVideoFailedToPlay(const std::string& adUnitId, const std::string& error);
  void OnRewardedVideoReceivedRewardEvent();
  void OnRewardedVideoClosed(const std::string& adUnitId);

  int MillisecondsSinceShown() const;
  void Send(const char* operation, std::vector<std::optional<std::string>> arguments) const;

  template <typename Event, typename Handler>
  void Subscribe(Event& event, Handler handler) {
    const int id = event.Add(std::move(handler));
    _sdkSubscriptions.push_back([&event, id] { event.Remove(id); });
  }

  BusListeners _listeners;
  BusListeners _idfaListeners;
  std::vector<std::function<void()>> _sdkSubscriptions;

  RewardedVideoTarget _rewardedIdfaFlowTarget = RewardedVideoTarget::Hint;
  std::string _bannerAdUnit;
  std::string _interstitialAdUnit;
  std::string _rewardedAdUnit;
  std::string _menuBannerAdUnit;
  std::optional<std::string> _bannerLineItemId;
  std::optional<std::string> _menuBannerLineItemId;
  std::optional<std::string> _interstitialLineItemId;
  std::optional<float> _interstitialShownTime;
  bool _applicationRunning = true;
  bool _shouldHideBanner = false;
  bool _shouldShowMenuBanner = false;
  bool _menuBannerDidLoad = false;
  bool _interstitialRequested = false;
  bool _rewardReceived = false;
  float _requestLatencyInSeconds = 5.0f;
  float _maxLatencyInSeconds = 300.0f;
  bool _isRewardedAdReady = false;
  RewardedVideoTarget _rewardedVideoTarget = RewardedVideoTarget::Hint;
  bool _rewardedInterstitialActive = false;
  int _interstitialConsecutiveFailedCount = 0;
  int _rewardedConsecutiveFailedCount = 0;
  bool _sdkStarted = false;
  bool SessionClosedForInterstitial = false;
};
