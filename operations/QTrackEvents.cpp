/*
 * Turns moments in the game, its settings, ads, offers and missions into counted analytics events.
 * A typical event method picks a counter name, an optional number and five positional texts for a
 * Taxonomy, and passes them to Send, which looks up the batched service and logs the count, or
 * drops the event when there is no service. Helpers turn flags, numbers, seeds and missing values
 * into the text for one place, since only its place tells what a text means. GameType is shared
 * state: SendGameStart refreshes it through UpdateGameType, and later ad and limit events carry
 * it, so a game start must be reported before them.
 */
#include "operations/QTrackEvents.h"

#include "core/build/BuildInfo.h"
#include "operations/AppSettings.h"
#include "operations/IDailyChallengeFlow.h"
#include "operations/OperationServices.h"
#include "operations/QTrackManager.h"
#include "sdk/services/track/BatchedTrackServiceBase.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace {

using Taxonomy = Qavix::Qdk::Services::Track::Taxonomy;
using Text = QTrackEvents::Text;

// The result is present even when the chosen word is "", which differs from passing std::nullopt
// for a place that has no text.
Text Pick(bool flag, const char* yes, const char* no) {
  return std::string(flag ? yes : no);
}

// The family of the game events: a negative seed is always a daily-challenge deal.
Text GameKind(bool easyToWin, std::int64_t seed) {
  // Tested before easyToWin, so a daily deal is reported as such whatever the flag says. Seed 0 is
  // not negative and falls through to the flag.
  if (seed < 0) { return std::string("daily_challenge"); }
  return Pick(easyToWin, "easy_to_win", "random");
}

// Joins the parts with ':' and keeps a separator for a missing part, so each value stays at a
// fixed position: "a", none, "c" gives "a::c". Parts are not escaped, so a ':' inside one adds a
// field for whoever splits the text.
std::string Join(std::initializer_list<Text> parts) {
  std::string out;
  // Tracked with a flag and not by testing whether out is empty: after a missing first part out is
  // still empty, yet the separator before the second part is needed.
  bool first = true;
  for (const Text& part : parts) {
    if (!first) { out += ':'; }
    first = false;
    if (part) { out += *part; }
  }
  return out;
}

// Falls back to the shared GameType only when the caller gave no text; a present but empty text is
// kept as it is.
Text OrGameType(const Text& gameType) {
  return gameType ? gameType : Text(QTrackEvents::GameType);
}

// Unknown revenue becomes an empty text and not "0", so it can be told apart from an impression
// that earned nothing.
Text Revenue(const AdImpressionData& data) {
  return data.publisherRevenue ? QTrackEvents::NumberText(*data.publisherRevenue) : std::string();
}

// The cast picks the integer overload of NumberText. As with Revenue, a missing priority gives an
// empty text, which keeps its field in the joined result.
Text Priority(const AdImpressionData& data) {
  return data.adGroupPriority ? QTrackEvents::NumberText(static_cast<std::int64_t>(*data.adGroupPriority))
                              : std::string();
}

// Pads month and day with zeros, as in "2024-03-05". That takes 10 characters and the terminator,
// which fits the buffer; snprintf would cut a longer result instead of writing past the end.
Text DayText(const Qavix::Core::Util::DateTime& dateTime) {
  char buffer[16];
  std::snprintf(buffer, sizeof(buffer), "%04d-%02d-%02d", dateTime.Year(), dateTime.Month(), dateTime.Day());
  return std::string(buffer);
}

// Deck and background customization send the same taxonomies and differ only in this counter name.
const char* CustomizationCounter(bool isDeck) {
  return isDeck ? "deck_customization" : "background_customization";
}

// Makes a yes/no state the number of the event, so false is sent as 0 and not left out.
std::int64_t Flag(bool value) {
  return value ? 1 : 0;
}

// Writes "Y-" and the event id, such as "Y-7", or plain "N" when no event is active; the id is
// ignored then. The returned pointer refers to the caller's storage, so it is valid only while
// that string lives and stays unchanged.
const char* SpecialEvent(bool active, int eventId, std::string& storage) {
  storage = active ? "Y-" + QTrackEvents::NumberText(static_cast<std::int64_t>(eventId)) : std::string("N");
  return storage.c_str();
}

}  // namespace

// Starts as the normal type and keeps its last value between events; it does not follow the
// daily-challenge state until UpdateGameType runs again.
std::string QTrackEvents::GameType = QTrackEvents::NormalGameType;

// Null when the operation services, their track manager or its package is not there. The path is
// walked again for each event, so sending starts to work as soon as all three exist.
std::shared_ptr<Qavix::Qdk::Services::Track::BatchedTrackServiceBase> QTrackEvents::BatchedService() {
  OperationServices* services = OperationServices::MainOperationServices();
  if (!services || !services->QTrackManager()) { return nullptr; }
  const auto& package = services->QTrackManager()->TrackPackage();
  return package ? package->BatchedService() : nullptr;
}

std::string QTrackEvents::GetApplicationVersion() {
  return BuildInfo::Version();
}

std::string QTrackEvents::GetApplicationBuildNumber() {
  return BuildInfo::BuildNumber();
}

// Samples the daily-challenge state at the time of the call. Events that carry GameType report
// this sample, even if the challenge has become active or inactive since.
void QTrackEvents::UpdateGameType() {
  GameType = IDailyChallengeFlow::IsActive() ? DailyChallengeGameType : NormalGameType;
}

// The two overloads take a 64-bit integer and a double, so a plain int argument is ambiguous and
// does not compile. Callers with an int therefore widen it first with std::int64_t{...}.
std::string QTrackEvents::NumberText(std::int64_t value) {
  return std::to_string(value);
}

// to_chars without a precision gives the shortest text that reads back as the same double, with a
// '.' whatever the locale: 0.0025 gives "0.0025". Very small or large values may come out in
// exponent form, such as "1e-05" for 0.00001. A failed conversion gives an empty text.
std::string QTrackEvents::NumberText(double value) {
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

// Reads the digits of the seed as year, month and day, ignoring the sign that marks a daily deal.
// For -20240315, day is 20240315: day / 10000 is 2024, day / 100 % 100 is 202403 % 100 = 3, and
// day % 100 is 15, giving "2024-03-15". The digits are not checked to be a real date.
std::string QTrackEvents::SeedDateText(std::int64_t seed) {
  std::int64_t day = std::llabs(seed);
  char buffer[32];
  // The casts match %lld, since std::int64_t is long and not long long on some platforms.
  std::snprintf(buffer, sizeof(buffer), "%04lld-%02lld-%02lld", static_cast<long long>(day / 10000),
                static_cast<long long>(day / 100 % 100), static_cast<long long>(day % 100));
  return buffer;
}

// All events end here. The attribute is a text beside the taxonomy; callers that have nothing
// special to put there use the shorter overload.
void QTrackEvents::Send(const std::string& counter, std::optional<std::int64_t> value, const Taxonomy& taxonomy,
                        const Text& attribute) {
  auto service = BatchedService();
  // The event is dropped, not kept for later, so anything reported before the tracking package
  // exists is lost. Callers need no check of their own.
  if (!service) { return; }
  (void)service->LogCount(counter, value, taxonomy, attribute);
}

// Uses the application version as the attribute, so events sent this way can be split by release.
void QTrackEvents::Send(const std::string& counter, std::optional<std::int64_t> value, const Taxonomy& taxonomy) {
  Send(counter, value, taxonomy, GetApplicationVersion());
}

// "games"

void QTrackEvents::SendNewGameClicked(bool complete, bool easyToWin, bool dailyChallenge) {
  // There is no seed here to tell a daily deal from the rest, so the caller passes a flag. As in
  // GameKind, the daily challenge wins over easyToWin.
  Text family = dailyChallenge ? Text("daily_challenge") : Pick(easyToWin, "easy_to_win", "random");
  Send("games", std::nullopt,
       Taxonomy("new_game", "menu", Pick(complete, "complete", "incomplete"), family, std::string("click")));
}

// The seed is sent as the number with its sign, and GameKind reads the same sign for the fourth
// text, so a daily deal needs its negative seed here.
void QTrackEvents::SendPlayClicked(bool easyToWin, std::int64_t seed) {
  Send("games", seed, Taxonomy("new_game", "bottom_right", std::nullopt, GameKind(easyToWin, seed), "click"));
}

void QTrackEvents::SendGameStart(bool complete, const Text& from) {
  // Comes first so that the new game's type is in place for this and later events. This event does
  // not carry GameType itself, but the limit, popup and ad events that follow do.
  UpdateGameType();
  Send("games", std::nullopt,
       Taxonomy("game_start", from, Pick(complete, "complete", "incomplete"), std::nullopt, "click"));
}

// The settings are sent apart from SendGameStart because one taxonomy has only five places; the
// seed as the number tells which deal they belong to.
void QTrackEvents::SendGameStartSettings(const Text& wastePileCount, const Text& rightHand, const Text& showScore,
                                         std::int64_t seed) {
  Send("games", seed, Taxonomy("game_start_settings", wastePileCount, rightHand, showScore, std::nullopt));
}

// The kind comes from the seed and easyToWin, not from the shared GameType, so it describes the
// deal passed in.
void QTrackEvents::SendGameEnd(bool complete, bool easyToWin, const Text& timeSpan, const Text& genus,
                               std::int64_t seed) {
  Send("games", seed,
       Taxonomy("game_end", Pick(complete, "success", "fail"), timeSpan, GameKind(easyToWin, seed), genus));
}

void QTrackEvents::SendGameEndSettings(const Text& wastePileCount, const Text& rightHand, const Text& showScore,
                                       std::int64_t seed) {
  Send("games", seed, Taxonomy("game_end_settings", wastePileCount, rightHand, showScore, std::nullopt));
}

// Carries the shared GameType where SendGameEnd uses GameKind, so it reports the type sampled at
// the last UpdateGameType. The second text is fixed and says nothing about the result.
void QTrackEvents::SendGameEndSeed(const Text& wastePileCount, std::int64_t seed) {
  Send("games", seed, Taxonomy("game_end_seed_info", "incomplete", wastePileCount, GameType, std::nullopt));
}

void QTrackEvents::SendReplayGameClicked(bool complete, bool easyToWin, std::int64_t seed) {
  Send("games", seed,
       Taxonomy("replay", "menu", Pick(complete, "complete", "incomplete"), GameKind(easyToWin, seed), "click"));
}

// "hint", "shuffle", "easy_to_win"

void QTrackEvents::SendLimitSeen(const std::string& type, std::int64_t remainingAmount) {
  Send(type, remainingAmount, Taxonomy("ad_limit_popup", "seen", std::nullopt, GameType, std::nullopt));
}

// The first place stays empty because no popup or button is involved; "not_available" still has to
// sit second, where the other limit events have their action.
void QTrackEvents::SendNotAvailable(const std::string& type, std::int64_t remainingAmount) {
  Send(type, remainingAmount, Taxonomy(std::nullopt, "not_available", std::nullopt, GameType, std::nullopt));
}

void QTrackEvents::SendButtonClicked(const std::string& type, std::int64_t remainingAmount) {
  Send(type, remainingAmount, Taxonomy("button", "clicked", std::nullopt, GameType, std::nullopt));
}

void QTrackEvents::SendPopupSeen(const std::string& type, std::int64_t remainingAmount) {
  Send(type, remainingAmount, Taxonomy("ad_watch_popup", "seen", std::nullopt, GameType, std::nullopt));
}

void QTrackEvents::SendPopupAccepted(const std::string& type, std::int64_t remainingAmount) {
  Send(type, remainingAmount, Taxonomy("ad_watch_popup", "accepted", std::nullopt, GameType, std::nullopt));
}

void QTrackEvents::SendPopupRejected(const std::string& type, std::int64_t remainingAmount) {
  Send(type, remainingAmount, Taxonomy("ad_watch_popup", "rejected", std::nullopt, GameType, std::nullopt));
}

// "settings"

void QTrackEvents::SendSettingsClicked() {
  Send("settings", std::nullopt, Taxonomy("icon", std::nullopt, std::nullopt, std::nullopt, "click"));
}

// The menu entry is fixed as "animations" and the chosen type goes third, the place where the
// toggles below put "on" or "off".
void QTrackEvents::SendAnimationsClicked(const Text& animationType) {
  Send("settings", std::nullopt, Taxonomy("menu", "animations", animationType, std::nullopt, "click"));
}

void QTrackEvents::SendStatsClicked() {
  Send("settings", std::nullopt, Taxonomy("menu", "stats", std::nullopt, std::nullopt, "click"));
}

void QTrackEvents::SendScoreboardToggleClicked(bool on) {
  Send("settings", std::nullopt, Taxonomy("menu", "time_score_moves", Pick(on, "on", "off"), std::nullopt, "click"));
}

void QTrackEvents::Send3CardsToggleClicked(bool on) {
  Send("settings", std::nullopt, Taxonomy("menu", "draw3cards", Pick(on, "on", "off"), std::nullopt, "click"));
}

void QTrackEvents::SendLargeCardsToggleClicked(bool on) {
  Send("settings", std::nullopt, Taxonomy("menu", "big_cards", Pick(on, "on", "off"), std::nullopt, "click"));
}

void QTrackEvents::SendRightHandClicked(bool on) {
  Send("settings", std::nullopt, Taxonomy("menu", "right_hand", Pick(on, "on", "off"), std::nullopt, "click"));
}

// For menu entries without a method of their own: the caller's text goes second, where the others
// have a fixed entry name.
void QTrackEvents::SendOthersClicked(const Text& optionType) {
  Send("settings", std::nullopt, Taxonomy("menu", optionType, std::nullopt, std::nullopt, "click"));
}

// Uses "sound" as the first text and leaves the second empty, unlike the toggles reported under
// "menu", so a query on "menu" does not find it.
void QTrackEvents::SendSoundButtonClicked(bool on) {
  Send("settings", std::nullopt, Taxonomy("sound", std::nullopt, Pick(on, "on", "off"), std::nullopt, "click"));
}

// "easy_to_win", "notifications"

void QTrackEvents::SendEasyToWinTimeLimitEvent(bool started) {
  Send("easy_to_win", std::nullopt,
       Taxonomy(Pick(started, "time_limit_started", "time_limit_finished"), std::nullopt, std::nullopt, std::nullopt,
                std::nullopt));
}

void QTrackEvents::SendEasyToWinNotificationEvent(const Text& eventType) {
  Send("notifications", std::nullopt, Taxonomy("easy_to_win", eventType, std::nullopt, std::nullopt, std::nullopt));
}

// "data_request", "tos", "errors", "sync_qid", "ab_tag", "performance", "offer"

void QTrackEvents::SendAdConsentDialog(const Text& action) {
  Send("data_request", std::nullopt, Taxonomy("opt_in_decline_dialog", action, std::nullopt, std::nullopt, "click"));
}

void QTrackEvents::SendAdConsentOptIn(const Text& action) {
  Send("data_request", std::nullopt, Taxonomy("opt_in", action, std::nullopt, std::nullopt, "click"));
}

void QTrackEvents::SendAdConsentDisplay() {
  Send("data_request", std::nullopt, Taxonomy("opt_in", "new_game_menu", std::nullopt, std::nullopt, "view"));
}

// The result takes the last place, where the neighbouring consent events have "click" or "view".
void QTrackEvents::SendGdprPin(const Text& result) {
  Send("data_request", std::nullopt, Taxonomy("pin", "response", std::nullopt, std::nullopt, result));
}

void QTrackEvents::SendGdprOpenUrl(const Text& url) {
  Send("data_request", std::nullopt, Taxonomy("dialog", url, std::nullopt, std::nullopt, "view"));
}

void QTrackEvents::SendTosAccepted(const Text& from) {
  Send("tos", std::nullopt, Taxonomy(std::nullopt, from, std::nullopt, std::nullopt, "accept"));
}

// The error code is the number of the event, so code 0 is sent as 0 and not as a missing value.
void QTrackEvents::SendError(const Text& group, const Text& name, const Text& method, const Text& errorMessage,
                             std::int64_t errorCode) {
  Send("errors", errorCode, Taxonomy(group, name, method, errorMessage, std::nullopt));
}

// The old id goes before the new one. Both are the same type, so swapped arguments would compile
// and reverse the direction of the sync.
void QTrackEvents::SendPlayerIdSyncEvent(const Text& legacyPlayerId, const Text& newPlayerId) {
  Send("sync_qid", std::nullopt, Taxonomy("sync_qid", legacyPlayerId, newPlayerId, std::nullopt, std::nullopt));
}

// The test goes before the variant in the taxonomy although the parameters come the other way
// round. Both are Text, so the compiler does not notice a swap.
void QTrackEvents::SendABEvent(const Text& variantName, const Text& testName) {
  Send("ab_tag", std::nullopt, Taxonomy(testName, variantName, std::nullopt, std::nullopt, std::nullopt));
}

// The four counts fill the first four places as text, and the build number takes the last. The
// attribute still carries the version, so builds of one version can be told apart.
void QTrackEvents::SendPerformanceEvent(int under20, int under30, int under40, int over40) {
  Send("performance", std::nullopt,
       Taxonomy(NumberText(std::int64_t{under20}), NumberText(std::int64_t{under30}), NumberText(std::int64_t{under40}),
                NumberText(std::int64_t{over40}), GetApplicationBuildNumber()));
}

void QTrackEvents::SendOfferSeen(const Text& totalPrize) {
  Send("offer", std::nullopt, Taxonomy("game_lost_ad_offer", "shown", std::nullopt, std::nullopt, totalPrize));
}

void QTrackEvents::SendOfferClicked(const Text& totalPrize) {
  Send("offer", std::nullopt, Taxonomy("game_lost_ad_offer", "clicked", std::nullopt, std::nullopt, totalPrize));
}

// "ad_tracking"

void QTrackEvents::SendBannerRequested(const Text& adUnitId) {
  Send("ad_tracking", std::nullopt, Taxonomy("banner", "top_banner", adUnitId, GameType, "request"));
}

// The message is accepted but not sent. The other two failure events do send theirs, each in a
// different place.
void QTrackEvents::SendBannerRequestFailed(const Text& adUnitId, const Text& /*errorMessage*/) {
  Send("ad_tracking", std::nullopt, Taxonomy("banner", "top_banner", adUnitId, GameType, "request_fail"));
}

// Requests are reported with the ad unit id, while views and clicks carry the line item id in the
// same third place. What the third text means therefore depends on the last one. This banner's
// views and clicks also leave out GameType.
void QTrackEvents::SendBannerDidView(const Text& lineItemId) {
  Send("ad_tracking", std::nullopt, Taxonomy("banner", "top_banner", lineItemId, std::nullopt, "view"));
}

void QTrackEvents::SendBannerDidClick(const Text& lineItemId) {
  Send("ad_tracking", std::nullopt, Taxonomy("banner", "top_banner", lineItemId, std::nullopt, "click"));
}

void QTrackEvents::SendInterstitialDidRequested(const Text& adUnitId) {
  Send("ad_tracking", std::nullopt, Taxonomy("interstitial", "adsdk", adUnitId, GameType, "request"));
}

// The error message replaces "adsdk" in the second place, so GameType keeps the fourth.
void QTrackEvents::SendInterstitialRequestFailed(const Text& adUnitId, const Text& errorMessage) {
  Send("ad_tracking", std::nullopt, Taxonomy("interstitial", errorMessage, adUnitId, GameType, "request_fail"));
}

void QTrackEvents::SendInterstitialAppearAttempted(const Text& lineItemId) {
  Send("ad_tracking", std::nullopt, Taxonomy("interstitial", "adsdk", lineItemId, GameType, "attempt"));
}

// The second place holds the build number here instead of "adsdk", so a query that filters on
// "adsdk" does not match the views.
void QTrackEvents::SendInterstitialDidAppear(const Text& lineItemId) {
  Send("ad_tracking", std::nullopt,
       Taxonomy("interstitial", GetApplicationBuildNumber(), lineItemId, GameType, "view"));
}

void QTrackEvents::SendInterstitialDidLoad(const Text& lineItemId) {
  Send("ad_tracking", std::nullopt, Taxonomy("interstitial", "adsdk", lineItemId, GameType, "load"));
}

// The time goes second as text, because the number of the event is left empty; dismissals do the
// same. NumberText keeps its full precision.
void QTrackEvents::SendInterstitialDidClick(const Text& lineItemId, double clickTime) {
  Send("ad_tracking", std::nullopt, Taxonomy("interstitial", NumberText(clickTime), lineItemId, GameType, "click"));
}

void QTrackEvents::SendInterstitialDidDismiss(const Text& lineItemId, double dismissTime) {
  Send("ad_tracking", std::nullopt, Taxonomy("interstitial", NumberText(dismissTime), lineItemId, GameType, "dismiss"));
}

void QTrackEvents::SendNativeBannerRequested(const Text& adUnitId) {
  Send("ad_tracking", std::nullopt, Taxonomy("banner", "new_game_banner", adUnitId, GameType, "request"));
}

// The message takes the fourth place, so unlike the other "new_game_banner" events this one does
// not carry GameType.
void QTrackEvents::SendNativeBannerRequestFailed(const Text& adUnitId, const Text& errorMessage) {
  Send("ad_tracking", std::nullopt, Taxonomy("banner", "new_game_banner", adUnitId, errorMessage, "request_fail"));
}

void QTrackEvents::SendNativeBannerDidLoad(const Text& lineItemId) {
  Send("ad_tracking", std::nullopt, Taxonomy("banner", "new_game_banner", lineItemId, GameType, "load"));
}

void QTrackEvents::SendNativeBannerDidView(const Text& lineItemId) {
  Send("ad_tracking", std::nullopt, Taxonomy("banner", "new_game_banner", lineItemId, GameType, "view"));
}

void QTrackEvents::SendNativeBannerDidClick(const Text& lineItemId) {
  Send("ad_tracking", std::nullopt, Taxonomy("banner", "new_game_banner", lineItemId, GameType, "click"));
}

// "ad_monetization": rewarded videos

void QTrackEvents::SendAdWatchClicked(const Text& type, const Text& gameType, const Text& customizationProgress) {
  Send("ad_monetization", std::nullopt,
       Taxonomy("rewarded", "click_button", type, OrGameType(gameType), customizationProgress));
}

// The message fills the last place, where the click, start and complete events have the
// customization progress. The parameters are in a different order from the texts.
void QTrackEvents::SendAdNotStarted(const Text& type, const Text& errorMessage, const Text& gameType) {
  Send("ad_monetization", std::nullopt, Taxonomy("rewarded", "ad_not_start", type, OrGameType(gameType), errorMessage));
}

void QTrackEvents::SendAdStarted(const Text& type, const Text& gameType, const Text& customizationProgress) {
  Send("ad_monetization", std::nullopt,
       Taxonomy("rewarded", "ad_start", type, OrGameType(gameType), customizationProgress));
}

void QTrackEvents::SendAdWatchComplete(const Text& type, const Text& gameType, const Text& customizationProgress) {
  Send("ad_monetization", std::nullopt,
       Taxonomy("rewarded", "ad_watch_complete", type, OrGameType(gameType), customizationProgress));
}

// The amount is sent as text in the last place and not as the number, so adding up the counter's
// numbers does not add up the rewards.
void QTrackEvents::SendAdRewardGranted(const Text& type, int rewardAmount, const Text& gameType) {
  Send("ad_monetization", std::nullopt,
       Taxonomy("rewarded", "reward_granted", type, OrGameType(gameType), NumberText(std::int64_t{rewardAmount})));
}

// "ad_monetization": impression revenue

namespace {

// Packs seven values into four places. Group "g", network "n" and no country give "g:n:"; currency
// "USD", precision "exact" and revenue 0.0025 give "USD:exact:0.0025". Without a revenue the
// second text ends in ':', so the field count holds.
Taxonomy Details(const char* kingdom, const AdImpressionData& d) {
  return Taxonomy(kingdom, "ad_watch_details", Join({d.adGroupName, d.networkName, d.country}),
                  Join({d.currency, d.precision, Revenue(d)}), d.impressionId);
}

// Holds what did not fit in Details. Both put the impression id last, which lets the two events of
// one impression be matched.
Taxonomy Details2(const char* kingdom, const AdImpressionData& d) {
  return Taxonomy(kingdom, "ad_watch_details2", d.networkPlacementId, d.adUnitName, d.impressionId);
}

}  // namespace

void QTrackEvents::SendInterstitialImpressionDataEvent(const AdImpressionData& data) {
  Send("ad_monetization", std::nullopt, Details("interstitial", data));
}

void QTrackEvents::SendInterstitialImpressionData2Event(const AdImpressionData& data) {
  Send("ad_monetization", std::nullopt, Details2("interstitial", data));
}

void QTrackEvents::SendRewardedImpressionDataEvent(const AdImpressionData& data) {
  Send("ad_monetization", std::nullopt, Details("rewarded", data));
}

void QTrackEvents::SendRewardedImpressionData2Event(const AdImpressionData& data) {
  Send("ad_monetization", std::nullopt, Details2("rewarded", data));
}

void QTrackEvents::SendBannerImpressionDataEvent(const AdImpressionData& data) {
  Send("ad_monetization", std::nullopt, Details("banner", data));
}

void QTrackEvents::SendBannerImpressionData2Event(const AdImpressionData& data) {
  Send("ad_monetization", std::nullopt, Details2("banner", data));
}

// Does not use Details: the joined third text starts with the priority, has no group name, and the
// country moves to the second event. Splitting it like the other "ad_watch_details" texts would
// mix up the fields.
void QTrackEvents::SendMenuBannerImpressionDataEvent(const AdImpressionData& d) {
  Send("ad_monetization", std::nullopt,
       Taxonomy("menu_banner", "ad_watch_details", Join({Priority(d), d.networkName}),
                Join({d.currency, d.precision, Revenue(d)}), d.impressionId));
}

// Takes over the country and group name that the first menu banner event leaves out, again with
// the impression id last for matching.
void QTrackEvents::SendMenuBannerImpressionData2Event(const AdImpressionData& d) {
  Send("ad_monetization", std::nullopt,
       Taxonomy("menu_banner", "ad_watch_details2", Join({d.country, d.adUnitFormat, d.networkPlacementId}),
                Join({d.adGroupId, d.adGroupName, d.adUnitName}), d.impressionId));
}

// Uses a layout of its own, with the impression id second and the revenue alone in the third
// place, where an unknown revenue is an empty text. The last argument replaces the usual
// application version, so this event does not carry the version.
void QTrackEvents::SendImpressionDataEvent(const AdImpressionData& d) {
  Send("impression_ilrd", std::nullopt,
       Taxonomy(AppSettings::GetAppId(), d.impressionId, Revenue(d), Join({d.precision, d.country}),
                Join({d.adGroupId, d.adGroupName})),
       Join({d.networkName, d.adUnitFormat}));
}

// "idfa_test"

void QTrackEvents::SendIdfaPopupEvent(const Text& type, const Text& action, const Text& prePromptKey,
                                      const Text& variantName, bool newUser, int primaryShownNumber) {
  // A shown number of 0 means there is none and leaves the value empty; any other number, such as
  // 2, is sent as it is.
  std::optional<std::int64_t> value;
  if (primaryShownNumber != 0) { value = primaryShownNumber; }
  Send("idfa_test", value, Taxonomy(type, action, prePromptKey, variantName, Pick(newUser, "new_user", "old_user")));
}

// "daily_challenge"

void QTrackEvents::SendDailyChallengeGameStartEvent(int seed, bool fromCalendar, bool solved, bool isSpecialEventActive,
                                                    int eventId) {
  std::string special;
  Send("daily_challenge", seed,
       Taxonomy("game_start", Pick(fromCalendar && !solved, "play", "replay"), Pick(solved, "solved", "unsolved"),
                SeedDateText(seed), std::string(SpecialEvent(isSpecialEventActive, eventId, special))));
}

// The event id comes before the active flag here, the reverse of the start event. Since int and
// bool convert to each other, arguments copied from one call to the other would still compile.
void QTrackEvents::SendDailyChallengeGameEndEvent(int seed, bool isWon, const CurrentGameScore& gameScore, int totalWin,
                                                  int eventId, bool isSpecialEventActive) {
  std::string special;
  // Only the filled string is needed, so the returned pointer is ignored. Filling it in a
  // statement of its own makes sure it is ready before the taxonomy is built.
  SpecialEvent(isSpecialEventActive, eventId, special);
  Send("daily_challenge", seed,
       Taxonomy("game_end", Pick(isWon, "success", "fail"), NumberText(std::int64_t{gameScore.Duration}),
                NumberText(std::int64_t{totalWin}),
                Join({special, SeedDateText(seed), NumberText(std::int64_t{gameScore.MoveCount}),
                      NumberText(std::int64_t{gameScore.Score})})));
}

void QTrackEvents::SendDailyChallengeViewEvent(const Text& pageName) {
  Send("daily_challenge", std::nullopt, Taxonomy("view", pageName, std::nullopt, std::nullopt, std::nullopt));
}

void QTrackEvents::SendDailyChallengeFirstTimePopupEvent(bool isPlayTapped) {
  Send("daily_challenge", std::nullopt,
       Taxonomy("pop-up", "first_time", Pick(isPlayTapped, "play", "later"), std::nullopt, std::nullopt));
}

void QTrackEvents::SendDailyChallengeSpecialEventStartPopupEvent(bool isPlayTapped) {
  Send("daily_challenge", std::nullopt,
       Taxonomy("pop-up", "special_event", Pick(isPlayTapped, "play", "later"), std::nullopt, std::nullopt));
}

// Without a swipe the last text is present but empty, unlike the std::nullopt that the other popup
// events put there.
void QTrackEvents::SendDailyChallengeHowToPlayPopupEvent(bool isSwiped) {
  Send("daily_challenge", std::nullopt,
       Taxonomy("pop-up", "how_to_play", std::nullopt, std::nullopt, Pick(isSwiped, "swiped", "")));
}

void QTrackEvents::SendDailyChallengeSpecialEventEndPopupEvent() {
  Send("daily_challenge", std::nullopt, Taxonomy("pop-up", "event_over", std::nullopt, std::nullopt, std::nullopt));
}

void QTrackEvents::SendDailyChallengeTrophyPopupEvent(const Text& trophy) {
  Send("daily_challenge", std::nullopt, Taxonomy("pop-up", "win_cup", std::nullopt, trophy, std::nullopt));
}

void QTrackEvents::SendDailyChallengeTooltipPopupEvent(const Qavix::Core::Util::DateTime& dateTime) {
  Send("daily_challenge", std::nullopt, Taxonomy("pop-up", "tooltip", std::nullopt, DayText(dateTime), std::nullopt));
}

void QTrackEvents::SendDailyChallengeButtonEvent(bool isSpecialEventActive, bool isDailyButtonNotificationAvailable) {
  Send("daily_challenge", std::nullopt,
       Taxonomy("button", Pick(isSpecialEventActive, "special_event", "daily_challenge"),
                Pick(isDailyButtonNotificationAvailable, "Y", "N"), std::nullopt, std::nullopt));
}

// The number counts the offers seen, while the ad progress is text such as "2/3": ads started,
// then ads needed for the reward.
void QTrackEvents::SendDailyChallengeOfferEvent(int numberOfAdStarted, int totalAdForReward, int seenOfferCount,
                                                bool isClicked, const Qavix::Core::Util::DateTime& dateTime) {
  Send("daily_challenge", seenOfferCount,
       Taxonomy("dc_offer", std::to_string(numberOfAdStarted) + "/" + std::to_string(totalAdForReward),
                Pick(isClicked, "clicked", "seen"), DayText(dateTime), std::nullopt));
}

// "deck_customization" / "background_customization"

void QTrackEvents::SendCustomizationPanelSeenFromPopupEvent(bool isDeck, bool isCustomized) {
  Send(CustomizationCounter(isDeck), Flag(isCustomized),
       Taxonomy("view", "pop-up", std::nullopt, std::nullopt, std::nullopt));
}

void QTrackEvents::SendCustomizationPanelSeenFromTabEvent(bool isDeck, bool isCustomized) {
  Send(CustomizationCounter(isDeck), Flag(isCustomized),
       Taxonomy("view", "tab", std::nullopt, std::nullopt, std::nullopt));
}

void QTrackEvents::SendCustomizationPanelSeenFromTooltipEvent(bool isDeck, bool isCustomized, const Text& tooltipName) {
  Send(CustomizationCounter(isDeck), Flag(isCustomized),
       Taxonomy("view", "tooltip", tooltipName, std::nullopt, std::nullopt));
}

void QTrackEvents::SendCustomizationPanelSeenFromSettingsButtonEvent(bool isDeck, bool isCustomized,
                                                                     const Text& currentScenario) {
  Send(CustomizationCounter(isDeck), Flag(isCustomized),
       Taxonomy("view", "settings", std::nullopt, currentScenario, std::nullopt));
}

// The remaining durability goes third as text, since the number is already taken by the customized
// flag.
void QTrackEvents::SendCustomizationUseEvent(bool isDeck, bool isCustomized, const Text& key, int remainingDurability,
                                             const Text& unlockType, bool newFlagActive) {
  Send(CustomizationCounter(isDeck), Flag(isCustomized),
       Taxonomy("use", key, NumberText(std::int64_t{remainingDurability}), unlockType, Pick(newFlagActive, "Y", "N")));
}

// Has no isDeck parameter and counts under the background counter in every case.
void QTrackEvents::SendPreviewTappedEvent(bool isCustomized, const Text& key, bool newFlagActive) {
  Send(CustomizationCounter(false), Flag(isCustomized),
       Taxonomy("preview", key, std::nullopt, std::nullopt, Pick(newFlagActive, "Y", "N")));
}

void QTrackEvents::SendCustomizationTooltipResponseEvent(bool isDeck, bool isCustomized, int state,
                                                         const Text& tooltipName) {
  // State 0 is "see" and 1 is "click"; any other value, negative ones included, counts as "close".
  const char* phylum = state == 0 ? "see" : state == 1 ? "click" : "close";
  Send(CustomizationCounter(isDeck), Flag(isCustomized),
       Taxonomy("tooltip", phylum, tooltipName, std::nullopt, std::nullopt));
}

void QTrackEvents::SendCustomizationPopUpResponseEvent(bool isDeck, bool isCustomized, bool isTapped,
                                                       const Text& tooltipName) {
  Send(CustomizationCounter(isDeck), Flag(isCustomized),
       Taxonomy("pop-up", Pick(isTapped, "try_now", "later"), tooltipName, std::nullopt, std::nullopt));
}

// "end_offer", "special_offer", "offer_wall"

void QTrackEvents::SendWinOfferSeenCount(int count, const Text& itemKey, bool isClicked, int durability,
                                         bool isFavoriteItem) {
  Send("end_offer", count,
       Taxonomy("offer_type:" + itemKey.value_or(std::string()), Pick(isClicked, "clicked", "cancelled"),
                NumberText(std::int64_t{durability}), Pick(isFavoriteItem, "favorite_item", "new_item"), std::nullopt));
}

void QTrackEvents::SendExclusiveOfferPopUpEvent(int duration, const Text& itemType, int response, int progress,
                                                int requiredCount, const Text& reward, const Text& id) {
  // 2 is "completed" and 1 is "closed"; anything else, 0 included, is "clicked". The wall event
  // below reads 1 as "seen", so the codes of the two are not interchangeable.
  const char* phylum = response == 2 ? "completed" : response == 1 ? "closed" : "clicked";
  // The progress is one text such as "2/5", which leaves the last two places for the reward and
  // the id.
  Send("special_offer", duration,
       Taxonomy(itemType, phylum, std::to_string(progress) + "/" + std::to_string(requiredCount), reward, id));
}

void QTrackEvents::SendExclusiveOfferWallEvent(int duration, const Text& itemType, int response, int progress,
                                               int requiredCount, const Text& reward, const Text& id) {
  const char* phylum = response == 2 ? "completed" : response == 1 ? "seen" : "clicked";
  Send("offer_wall", duration,
       Taxonomy(itemType, phylum, std::to_string(progress) + "/" + std::to_string(requiredCount), reward, id));
}

// The state is sent twice, as the number 1 or 0 and as the first text, so either can be used to
// filter.
void QTrackEvents::SendExclusiveOfferToggleEvent(bool toggle) {
  Send("offer_wall", Flag(toggle),
       Taxonomy(Pick(toggle, "toggle_on", "toggle_off"), std::nullopt, std::nullopt, std::nullopt, std::nullopt));
}

void QTrackEvents::SendExclusiveOfferAllCompletedEvent(int completeCount) {
  Send("offer_wall", completeCount, Taxonomy("all_completed", std::nullopt, std::nullopt, std::nullopt, std::nullopt));
}

void QTrackEvents::SendExclusiveOfferSwipeEvent(int swipeCount) {
  Send("offer_wall", swipeCount, Taxonomy("swipe", std::nullopt, std::nullopt, std::nullopt, std::nullopt));
}

// "daily_mission"

void QTrackEvents::SendMissionCreatedEvent(const Text& missionName, bool isInitial, const Text& rewardString, int dayId,
                                           int targetStep) {
  Send("daily_mission", targetStep,
       Taxonomy("create", missionName, Pick(isInitial, "1", "0"), rewardString, NumberText(std::int64_t{dayId})));
}

void QTrackEvents::SendMissionPanelViewEvent() {
  Send("daily_mission", std::nullopt, Taxonomy("view", "daily", std::nullopt, std::nullopt, std::nullopt));
}

void QTrackEvents::SendMissionCompleteEvent(const Text& missionName, const Text& rewardString, int dayId,
                                            int targetStep) {
  Send("daily_mission", targetStep,
       Taxonomy("complete", missionName, std::nullopt, rewardString, NumberText(std::int64_t{dayId})));
}

// The target step appears twice, as the number and inside the third text: step 1 of 3 sends 3 and
// "1/3". The fourth place holds why the mission ended, where the other mission events that carry a
// reward put it.
void QTrackEvents::SendMissionNonCompleteEvent(const Text& missionName, int currentStep, bool isSkipped, int dayId,
                                               int targetStep) {
  Send("daily_mission", targetStep,
       Taxonomy("non-complete", missionName, std::to_string(currentStep) + "/" + std::to_string(targetStep),
                Pick(isSkipped, "skipped", "time_up"), NumberText(std::int64_t{dayId})));
}

void QTrackEvents::SendMissionCollectedEvent(const Text& missionName, bool isCollectedFromPanel,
                                             const Text& rewardString, int dayId, int targetStep) {
  Send("daily_mission", targetStep,
       Taxonomy("collect", missionName, Pick(isCollectedFromPanel, "missions_page", "tooltip"), rewardString,
                NumberText(std::int64_t{dayId})));
}

// Names both missions, the skipped one second and its replacement third. Here "skipped" is the
// first text, while SendMissionNonCompleteEvent has it fourth, so the two do not match the same
// query.
void QTrackEvents::SendMissionSkippedEvent(const Text& missionName, const Text& newMissionName,
                                           const Text& rewardString, int dayId, int targetStep) {
  Send("daily_mission", targetStep,
       Taxonomy("skipped", missionName, newMissionName, rewardString, NumberText(std::int64_t{dayId})));
}

// "ua_attribution"

void QTrackEvents::SendAttribution(const Taxonomy& taxonomy) {
  Send("ua_attribution", std::nullopt, taxonomy);
}
