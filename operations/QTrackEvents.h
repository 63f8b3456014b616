/*
 * Declares the static functions through which the rest of the game reports what happened, from
 * game starts and settings to ads, consent, offers and missions. A caller passes the facts and
 * gets nothing back; the two private Send overloads take the finished counter, optional value and
 * taxonomy. No object is needed, and the one mutable member declared here, GameType, is shared by
 * the whole process. Many signatures are runs of one type, or of bools and ints that convert into
 * each other, so argument order needs care.
 */
#pragma once

// The game's catalogue of analytics events. Every operation fills the five levels of a taxonomy,
// picks a counter and optionally a value, and hands them to the batched track service's count
// call with the app version as attribute; the call queues the event and returns at once. The
// counters and levels are the vocabulary the maker's analysts read, so they are spelled here
// exactly once. Nothing is checked, retried or reported back to the caller.
//
// An absent text becomes an absent level, except where texts are joined, where it is empty.

#include "core/game/CurrentGameScore.h"
#include "operations/AdImpressionData.h"
#include "sdk/foundation/util/DateTime.h"
#include "sdk/services/track/Taxonomy.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Qavix::Qdk::Services::Track {
class BatchedTrackServiceBase;
}

// Parameter types tell what may be missing: a Text can be std::nullopt, while a const std::string&
// always needs a text. A string literal converts to either, but a null const char* must not be
// passed, because building a std::string from it is undefined.
class QTrackEvents {
 public:
  using Text = std::optional<std::string>;

  static constexpr const char* NormalGameType = "normal";
  static constexpr const char* DailyChallengeGameType = "daily_challenge";
  static constexpr const char* ERROR_GROUP_Vexo = "vexo";
  static constexpr const char* ERROR_GROUP_GDPR = "gdpr";

  // The kind of the game started last: "normal" until the first game start of the run.
  static std::string GameType;

  static std::shared_ptr<Qavix::Qdk::Services::Track::BatchedTrackServiceBase> BatchedService();
  static std::string GetApplicationVersion();
  static std::string GetApplicationBuildNumber();
  static void UpdateGameType();

  // "games"
  static void SendNewGameClicked(bool complete, bool easyToWin, bool dailyChallenge);
  // Seeds are signed 64-bit values in this group, while the daily challenge functions below take
  // an int. An int widens without loss and keeps its sign; the other direction can lose digits.
  static void SendPlayClicked(bool easyToWin, std::int64_t seed);
  static void SendGameStart(bool complete, const Text& from);
  // The settings arrive as ready-made texts, so the caller does the formatting. Three neighbouring
  // Text parameters let a swapped pair compile; SendGameEndSettings uses the same order, so both
  // calls can take the same argument list.
  static void SendGameStartSettings(const Text& wastePileCount, const Text& rightHand, const Text& showScore,
                                    std::int64_t seed);
  static void SendGameEnd(bool complete, bool easyToWin, const Text& timeSpan, const Text& genus, std::int64_t seed);
  static void SendGameEndSettings(const Text& wastePileCount, const Text& rightHand, const Text& showScore,
                                  std::int64_t seed);
  static void SendGameEndSeed(const Text& wastePileCount, std::int64_t seed);
  static void SendReplayGameClicked(bool complete, bool easyToWin, std::int64_t seed);

  // "hint", "shuffle" or "easy_to_win", as the caller's type
  static void SendLimitSeen(const std::string& type, std::int64_t remainingAmount);
  // The six functions from SendLimitSeen to SendPopupRejected share one signature, so the compiler
  // cannot notice a call to the wrong one. The type is a plain string: nothing in the signature
  // holds it to the three listed above.
  static void SendNotAvailable(const std::string& type, std::int64_t remainingAmount);
  static void SendButtonClicked(const std::string& type, std::int64_t remainingAmount);
  static void SendPopupSeen(const std::string& type, std::int64_t remainingAmount);
  static void SendPopupAccepted(const std::string& type, std::int64_t remainingAmount);
  static void SendPopupRejected(const std::string& type, std::int64_t remainingAmount);

  // "settings"
  static void SendSettingsClicked();
  static void SendAnimationsClicked(const Text& animationType);
  static void SendStatsClicked();
  // Pass a real bool to the toggle functions: a pointer converts to bool silently, so the literal
  // "off" would compile and arrive as true.
  static void SendScoreboardToggleClicked(bool on);
  static void Send3CardsToggleClicked(bool on);
  static void SendLargeCardsToggleClicked(bool on);
  static void SendRightHandClicked(bool on);
  static void SendOthersClicked(const Text& optionType);
  static void SendSoundButtonClicked(bool on);

  // "easy_to_win", "notifications"
  static void SendEasyToWinTimeLimitEvent(bool started);
  static void SendEasyToWinNotificationEvent(const Text& eventType);

  // "data_request", "tos", "errors", "sync_qid", "ab_tag", "performance", "offer"
  static void SendAdConsentDialog(const Text& action);
  static void SendAdConsentOptIn(const Text& action);
  static void SendAdConsentDisplay();
  static void SendGdprPin(const Text& result);
  static void SendGdprOpenUrl(const Text& url);
  static void SendTosAccepted(const Text& from);
  // Four Texts stand in a row before the code, so a swapped pair compiles. The code is not
  // optional: a caller without one still has to pick a number, and 0 is not the same as absent.
  static void SendError(const Text& group, const Text& name, const Text& method, const Text& errorMessage,
                        std::int64_t errorCode);
  static void SendPlayerIdSyncEvent(const Text& legacyPlayerId, const Text& newPlayerId);
  static void SendABEvent(const Text& variantName, const Text& testName);
  static void SendPerformanceEvent(int under20, int under30, int under40, int over40);
  static void SendOfferSeen(const Text& totalPrize);
  static void SendOfferClicked(const Text& totalPrize);

  // "ad_tracking"
  static void SendBannerRequested(const Text& adUnitId);
  // Requests and failed requests are identified by the ad unit, and every later stage by the line
  // item. Both ids are Text, so passing the wrong one compiles for banners, interstitials and
  // native banners alike.
  static void SendBannerRequestFailed(const Text& adUnitId, const Text& errorMessage);
  static void SendBannerDidView(const Text& lineItemId);
  static void SendBannerDidClick(const Text& lineItemId);
  static void SendInterstitialDidRequested(const Text& adUnitId);
  static void SendInterstitialRequestFailed(const Text& adUnitId, const Text& errorMessage);
  static void SendInterstitialAppearAttempted(const Text& lineItemId);
  static void SendInterstitialDidAppear(const Text& lineItemId);
  static void SendInterstitialDidLoad(const Text& lineItemId);
  static void SendInterstitialDidClick(const Text& lineItemId, double clickTime);
  static void SendInterstitialDidDismiss(const Text& lineItemId, double dismissTime);
  static void SendNativeBannerRequested(const Text& adUnitId);
  static void SendNativeBannerRequestFailed(const Text& adUnitId, const Text& errorMessage);
  static void SendNativeBannerDidLoad(const Text& lineItemId);
  static void SendNativeBannerDidView(const Text& lineItemId);
  static void SendNativeBannerDidClick(const Text& lineItemId);

  // "ad_monetization": rewarded videos
  static void SendAdWatchClicked(const Text& type, const Text& gameType, const Text& customizationProgress);
  // The game type is the third argument here, after the error text; in SendAdWatchClicked,
  // SendAdStarted and SendAdWatchComplete it is the second. All of these are Text, so a call
  // copied from those compiles with the two exchanged.
  static void SendAdNotStarted(const Text& type, const Text& errorMessage, const Text& gameType);
  static void SendAdStarted(const Text& type, const Text& gameType, const Text& customizationProgress);
  static void SendAdWatchComplete(const Text& type, const Text& gameType, const Text& customizationProgress);
  static void SendAdRewardGranted(const Text& type, int rewardAmount, const Text& gameType);

  // "ad_monetization": impression revenue; "impression_ilrd"
  static void SendInterstitialImpressionDataEvent(const AdImpressionData& data);
  // Interstitial, rewarded, banner and menu banner revenue each have two functions with the same
  // parameter. The data is taken by const reference, so one object can be handed to both in turn.
  static void SendInterstitialImpressionData2Event(const AdImpressionData& data);
  static void SendRewardedImpressionDataEvent(const AdImpressionData& data);
  static void SendRewardedImpressionData2Event(const AdImpressionData& data);
  static void SendBannerImpressionDataEvent(const AdImpressionData& data);
  static void SendBannerImpressionData2Event(const AdImpressionData& data);
  static void SendMenuBannerImpressionDataEvent(const AdImpressionData& data);
  static void SendMenuBannerImpressionData2Event(const AdImpressionData& data);
  static void SendImpressionDataEvent(const AdImpressionData& data);

  // "idfa_test"
  static void SendIdfaPopupEvent(const Text& type, const Text& action, const Text& prePromptKey,
                                 const Text& variantName, bool newUser, int primaryShownNumber);

  // "daily_challenge"
  static void SendDailyChallengeGameStartEvent(int seed, bool fromCalendar, bool solved, bool isSpecialEventActive,
                                               int eventId);
  // The last two parameters are in the opposite order to the start event, which takes the special
  // event flag before the event id. Since int and bool convert into each other, a swapped call
  // compiles: id 7 with flag true would arrive as id 1 with flag true, and the real id is lost.
  static void SendDailyChallengeGameEndEvent(int seed, bool isWon, const CurrentGameScore& gameScore, int totalWin,
                                             int eventId, bool isSpecialEventActive);
  static void SendDailyChallengeViewEvent(const Text& pageName);
  static void SendDailyChallengeFirstTimePopupEvent(bool isPlayTapped);
  static void SendDailyChallengeSpecialEventStartPopupEvent(bool isPlayTapped);
  static void SendDailyChallengeHowToPlayPopupEvent(bool isSwiped);
  static void SendDailyChallengeSpecialEventEndPopupEvent();
  static void SendDailyChallengeTrophyPopupEvent(const Text& trophy);
  static void SendDailyChallengeTooltipPopupEvent(const Qavix::Core::Util::DateTime& dateTime);
  // The button passes what the coordinator says of the special event and what the manager says
  // of the button's notification.
  static void SendDailyChallengeButtonEvent(bool isSpecialEventActive, bool isDailyButtonNotificationAvailable);
  static void SendDailyChallengeOfferEvent(int numberOfAdStarted, int totalAdForReward, int seenOfferCount,
                                           bool isClicked, const Qavix::Core::Util::DateTime& dateTime);

  // "deck_customization" / "background_customization"
  static void SendCustomizationPanelSeenFromPopupEvent(bool isDeck, bool isCustomized);
  static void SendCustomizationPanelSeenFromTabEvent(bool isDeck, bool isCustomized);
  static void SendCustomizationPanelSeenFromTooltipEvent(bool isDeck, bool isCustomized, const Text& tooltipName);
  static void SendCustomizationPanelSeenFromSettingsButtonEvent(bool isDeck, bool isCustomized,
                                                                const Text& currentScenario);
  static void SendCustomizationUseEvent(bool isDeck, bool isCustomized, const Text& key, int remainingDurability,
                                        const Text& unlockType, bool newFlagActive);
  // This one has no isDeck, unlike the other customization functions, so its first bool is
  // isCustomized.
  static void SendPreviewTappedEvent(bool isCustomized, const Text& key, bool newFlagActive);
  static void SendCustomizationTooltipResponseEvent(bool isDeck, bool isCustomized, int state, const Text& tooltipName);
  static void SendCustomizationPopUpResponseEvent(bool isDeck, bool isCustomized, bool isTapped,
                                                  const Text& tooltipName);

  // "end_offer", "special_offer", "offer_wall"
  static void SendWinOfferSeenCount(int count, const Text& itemKey, bool isClicked, int durability,
                                    bool isFavoriteItem);
  static void SendExclusiveOfferPopUpEvent(int duration, const Text& itemType, int response, int progress,
                                           int requiredCount, const Text& reward, const Text& id);
  static void SendExclusiveOfferWallEvent(int duration, const Text& itemType, int response, int progress,
                                          int requiredCount, const Text& reward, const Text& id);
  static void SendExclusiveOfferToggleEvent(bool toggle);
  static void SendExclusiveOfferAllCompletedEvent(int completeCount);
  static void SendExclusiveOfferSwipeEvent(int swipeCount);

  // "daily_mission"
  static void SendMissionCreatedEvent(const Text& missionName, bool isInitial, const Text& rewardString, int dayId,
                                      int targetStep);
  static void SendMissionPanelViewEvent();
  static void SendMissionCompleteEvent(const Text& missionName, const Text& rewardString, int dayId, int targetStep);
  // The step reached and the skip flag stand side by side and convert into each other, so keep
  // their order. The day id and target step close the list, as they do in the other mission
  // functions that take arguments.
  static void SendMissionNonCompleteEvent(const Text& missionName, int currentStep, bool isSkipped, int dayId,
                                          int targetStep);
  static void SendMissionCollectedEvent(const Text& missionName, bool isCollectedFromPanel, const Text& rewardString,
                                        int dayId, int targetStep);
  static void SendMissionSkippedEvent(const Text& missionName, const Text& newMissionName, const Text& rewardString,
                                      int dayId, int targetStep);

  // "ua_attribution"
  static void SendAttribution(const Qavix::Qdk::Services::Track::Taxonomy& taxonomy);

  // Texts made from numbers: decimal integers, shortest round-trip doubles, empty for absent.
  static std::string NumberText(std::int64_t value);
  // An int argument matches neither overload exactly and both conversions rank the same, so
  // NumberText(5) is ambiguous and does not compile; cast an int to std::int64_t first. A float
  // goes to this overload.
  static std::string NumberText(double value);
  // The seed's day as "yyyy-MM-dd", the sign dropped.
  static std::string SeedDateText(std::int64_t seed);

 private:
  // Private, so a new event needs a public function of its own in this class. An absent value is
  // different from 0, which is a value like any other.
  static void Send(const std::string& counter, std::optional<std::int64_t> value,
                   const Qavix::Qdk::Services::Track::Taxonomy& taxonomy, const Text& attribute);
  static void Send(const std::string& counter, std::optional<std::int64_t> value,
                   const Qavix::Qdk::Services::Track::Taxonomy& taxonomy);
};
