#pragma once

#include <functional>
#include <string_view>

namespace Engine {
class References;
}

// What the player aids ask of the screens, the ads, analytics and the daily challenge, none of which
// the card core may reach directly. The shell installs the popup outlets, the ads facade the video
// outlets, the operations layer the analytics and notification outlets and the game scene's builder
// the daily challenge's; until they do, each answers as the state before anything arrived: no video
// is ready, the player allowed the ad SDKs, popups and events go nowhere. Every outlet is required in the running game;
// the scene audit names any left empty.
class AidsOutlets {
 public:
  enum class TooltipType { Offline, AdLimit, NotExist, NoFill, CcpaNotAllowed };
  enum class TooltipContent { Hint, Shuffle, EasyToWin };
  enum class ActionPopupContent { Hint, Shuffle };
  enum class RewardedTarget { Hint, Shuffle, EasyToWinFlow, EasyToWinPopup };

  // The toolbar tooltip bubble; forButton anchors it to the button that asked (the menu's entry).
  std::function<void(TooltipType, TooltipContent, bool forButton)> showTooltip;
  // The toolbar's watch-ad popup.
  std::function<void(ActionPopupContent)> showActionPopup;
  // The easy-to-win between-games popup.
  std::function<void()> showEasyToWinPopup;
  // force: also accept the fallback the ads facade allows when asked with force.
  std::function<bool(bool force)> isRewardedAdReady;
  std::function<void(RewardedTarget)> showRewardedAd;
  std::function<bool()> isCcpaAllowed;
  // Analytics: the event name ("LimitSeen", "NotAvailable", "AdWatchClicked", "AdStarted", "AdNotStarted",
  // "EasyToWinTimeLimit", "AttributionShuffle"), the aid type ("hint", "shuffle", "easy_to_win"), a count
  // (the remaining amount, or 1/0 for a started/finished time limit) and a reason.
  std::function<void(std::string_view event, std::string_view type, int value, std::string_view reason)> track;
  // The easy-to-win reminder, in hours, minutes and seconds from now; and its cancellation.
  std::function<void(int hours, int minutes, int seconds)> scheduleEasyToWinReminder;
  std::function<void()> cancelEasyToWinReminder;
  // The menu's cross-promotion panel is shown; the zoom of the menu banner (1 while no banner exists).
  std::function<bool()> isCrossPromoActive;
  std::function<float()> menuBannerZoomRatio;
  // An easy-to-win game is dealt: the daily challenge's flow ends.
  std::function<void()> endDailyChallengeFlow;

  static AidsOutlets& Current();
  void DescribeReferences(Engine::References& refs);
  static void Reset() { Current() = AidsOutlets(); }

  void ShowTooltip(TooltipType type, TooltipContent content, bool forButton = false) const {
    if (showTooltip) { showTooltip(type, content, forButton); }
  }
  void ShowActionPopup(ActionPopupContent content) const {
    if (showActionPopup) { showActionPopup(content); }
  }
  void ShowEasyToWinPopup() const {
    if (showEasyToWinPopup) { showEasyToWinPopup(); }
  }
  bool IsRewardedAdReady(bool force) const { return isRewardedAdReady && isRewardedAdReady(force); }
  void ShowRewardedAd(RewardedTarget target) const {
    if (showRewardedAd) { showRewardedAd(target); }
  }
  bool IsCcpaAllowed() const { return !isCcpaAllowed || isCcpaAllowed(); }
  void Track(std::string_view event, std::string_view type, int value = 0, std::string_view reason = {}) const {
    if (track) { track(event, type, value, reason); }
  }
  void ScheduleEasyToWinReminder(int hours, int minutes, int seconds) const {
    if (scheduleEasyToWinReminder) { scheduleEasyToWinReminder(hours, minutes, seconds); }
  }
  bool IsCrossPromoActive() const { return isCrossPromoActive && isCrossPromoActive(); }
  float MenuBannerZoomRatio() const { return menuBannerZoomRatio ? menuBannerZoomRatio() : 1.0f; }
  void CancelEasyToWinReminder() const {
    if (cancelEasyToWinReminder) { cancelEasyToWinReminder(); }
  }
  void EndDailyChallengeFlow() const {
    if (endDailyChallengeFlow) { endDailyChallengeFlow(); }
  }
};
