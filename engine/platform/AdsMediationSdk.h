#pragma once

// The ads mediation SDK as the game sees it: one process-wide SDK with banners, interstitials and
// rewarded videos per ad unit id, whose answers arrive as events on the main thread on a later
// frame. This build carries a stand-in: loads fill or fail as the scenario says (fill rates,
// errors, latencies, expiry, reward or skip, a scripted queue), ready ads may expire, banners
// refresh by themselves, and every impression comes with its full record. Nothing goes to the
// network. Every call is recorded for tests.
//
// Full-screen ads: headless, a shown test ad ends by itself after the scenario's duration; in a
// window it is drawn as a full-screen overlay with a countdown and a close button, and ends when
// the player closes it (a rewarded video closed before its countdown ended is skipped).
//
// Main thread only. The events are driven by a pump object the SDK places in the scene when it is
// initialised; `Reset` forgets everything (tests call it between cases).

#include "engine/platform/AdImpressionData.h"
#include "engine/platform/AdsScenario.h"
#include "engine/platform/SdkEvent.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine {

struct AdsSdkConfiguration {
  std::string AdUnitId;
  int LogLevel = 0;
  bool AllowLocation = false;
  bool AllowLegitimateInterest = false;
};

struct AdBannerSize {
  int Width = 320;
  int Height = 50;
  bool operator==(const AdBannerSize&) const = default;
};

class AdsMediationSdk {
 public:
  // Banner positions of the SDK; other codes place the banner nowhere until it is moved.
  enum BannerPosition {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    BottomLeft = 4,
    BottomCenter = 5,
    BottomRight = 6
  };

  struct BannerState {
    bool Requested = false;
    bool Loaded = false;
    bool Visible = false;
    int Position = TopCenter;
    AdBannerSize Size;
    float XRatio = -1.0f;
    float YRatio = -1.0f;
    std::string Keywords;
  };

  static void Reset(AdsScenario scenario = {});
  static AdsScenario& Scenario();

  static void Initialize(const AdsSdkConfiguration& configuration);
  static bool IsInitialized();
  static void LoadBannerPluginsForAdUnits(const std::vector<std::string>& adUnits);
  static void LoadInterstitialPluginsForAdUnits(const std::vector<std::string>& adUnits);
  static void LoadRewardedVideoPluginsForAdUnits(const std::vector<std::string>& adUnits);

  static void RequestBanner(const std::string& adUnit, int position, AdBannerSize maxSize, const std::string& keywords,
                            const std::string& userDataKeywords);
  static void ShowBanner(const std::string& adUnit, bool show);
  static void MoveBanner(const std::string& adUnit, float xRatio, float yRatio);
  static void RefreshBanner(const std::string& adUnit, const std::string& keywords,
                            const std::string& userDataKeywords);
  static void SetBannerKeywords(const std::string& adUnit, const std::string& keywords);
  static void DestroyBanner(const std::string& adUnit);

  static void RequestInterstitialAd(const std::string& adUnit, const std::string& keywords,
                                    const std::string& userDataKeywords);
  static bool IsInterstitialReady(const std::string& adUnit);
  static void ShowInterstitialAd(const std::string& adUnit);

  static void RequestRewardedVideo(const std::string& adUnit, const std::string& customJson,
                                   const std::string& keywords, double latitude, double longitude,
                                   const std::string& customerId);
  static bool HasRewardedVideo(const std::string& adUnit);
  static void ShowRewardedVideo(const std::string& adUnit, const std::string& customData);

  // The player's ad consent for the mediated partners; taken before or after initialising, and kept
  // until the next call (or `Reset`).
  static void GrantConsent();
  static void RevokeConsent();
  static bool ConsentGranted();

  // Events; each carries the ad unit id.
  static SdkEvent<std::string>& OnSdkInitializedEvent();
  static SdkEvent<std::string, AdImpressionData>& OnImpressionTrackedEvent();
  static SdkEvent<std::string, float>& OnAdLoadedEvent();  // banner, with its height
  static SdkEvent<std::string, std::string>& OnAdFailedEvent();
  static SdkEvent<std::string>& OnAdClickedEvent();
  static SdkEvent<std::string>& OnAdExpandedEvent();
  static SdkEvent<std::string>& OnAdCollapsedEvent();
  static SdkEvent<std::string>& OnInterstitialLoadedEvent();
  static SdkEvent<std::string, std::string>& OnInterstitialFailedEvent();
  static SdkEvent<std::string>& OnInterstitialDismissedEvent();
  static SdkEvent<std::string>& OnInterstitialExpiredEvent();
  static SdkEvent<std::string>& OnInterstitialShownEvent();
  static SdkEvent<std::string>& OnInterstitialClickedEvent();
  static SdkEvent<std::string>& OnRewardedVideoLoadedEvent();
  static SdkEvent<std::string, std::string>& OnRewardedVideoFailedEvent();
  static SdkEvent<std::string>& OnRewardedVideoExpiredEvent();
  static SdkEvent<std::string>& OnRewardedVideoShownEvent();
  static SdkEvent<std::string>& OnRewardedVideoClickedEvent();
  static SdkEvent<std::string, std::string>& OnRewardedVideoFailedToPlayEvent();
  static SdkEvent<std::string, std::string, float>& OnRewardedVideoReceivedRewardEvent();
  static SdkEvent<std::string>& OnRewardedVideoClosedEvent();
  static SdkEvent<std::string>& OnRewardedVideoLeavingApplicationEvent();

  // Advances the stand-in's clock and delivers the events that are due (the pump does this every
  // frame; tests without a scene may call it themselves).
  static void Advance(float seconds);

  // For tests and the harness.
  static const std::vector<std::string>& Calls();
  static int CountCalls(const std::string& prefix);
  static const BannerState* Banner(const std::string& adUnit);
  // The ad unit of the full-screen ad on screen, empty when none.
  static const std::string& ShowingAdUnit();
  // The seconds left on the shown full-screen ad's countdown.
  static float ShowingSecondsLeft();
  // The player closes the shown full-screen ad (the overlay's close button); a rewarded video
  // closed before its countdown ended counts as skipped.
  static void CloseShownAd();
  // The player taps the banner or the shown full-screen ad.
  static void Click(const std::string& adUnit);

 private:
  AdsMediationSdk() = delete;
};

}  // namespace Engine
