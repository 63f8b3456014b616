/*
 * Sends each QTrackEvents call through a launched but offline app and compares what lands in the
 * queue: counter, five taxonomy levels, value and attribute. The table tests hand rows to Check,
 * which runs a row's send function and then reads the newest queued call under that row's counter.
 * Some events take their game type from an argument, others from a type remembered at the last
 * game start. The order of calls inside a test therefore matters, and the daily challenge flag
 * that feeds the remembered type is cleared around each test.
 */
#include "operations/QTrackEvents.h"

#include "OperationsFixture.h"
#include "daily_challenge/DailyChallengeManager.h"

#include <functional>

namespace OperationsTest {
namespace {

// Expected text for a level or value that the queued call does not carry. It has to stay equal to
// what QueuedCall gives back for an absent field.
constexpr const char* N = "<none>";
// The track call leaves empty levels out of the wire, so an empty text reads back like an absent one.
constexpr const char* Empty = "<none>";

// One table line. The rows are filled by position, so the order of these members is part of every
// table below.
struct Row {
  const char* name;
  // Runs only when Check reaches the row, so it sees the state left by the rows before it.
  // Anything captured by reference has to live until Check returns.
  std::function<void()> send;
  const char* counter;
  // In the order of the keys in Check: kingdom, phylum, class, family, genus.
  std::array<const char*, 5> levels;
  // Compared as text, so a seed of 17 is expected as "17", and N means that the event sends no
  // value at all.
  const char* value;
};

// Each catalogue event goes the whole way to the queue file of an offline app.
class QTrackEventsTest : public OperationsFixture {
 protected:
  // Going offline comes before the launch so that nothing queued while starting can leave for the
  // server. The flag is cleared because it sits on a shared instance: a leftover true would turn
  // the game type into "daily_challenge" at the next SendGameStart.
  void SetUp() override {
    OperationsFixture::SetUp();
    Offline();
    Launch();
    DailyChallengeManager::Instance().IsDailyChallengeFlowActive = false;
  }
  // TearDown also runs after a test that stopped at a fatal assertion, so a flag set in the middle
  // of a test does not reach the next one.
  void TearDown() override {
    DailyChallengeManager::Instance().IsDailyChallengeFlowActive = false;
    OperationsFixture::TearDown();
  }

  // The last queued call of the counter.
  QueuedCall Last(const std::string& counter) {
    // Several calls can share a counter, for example all nine rows of the first table use "games",
    // so the newest one is taken as the call just sent.
    auto calls = QueuedWithCounter(counter);
    EXPECT_FALSE(calls.empty()) << counter;
    // The empty call keeps a missing event an ordinary test failure; back() on an empty vector
    // would be undefined behaviour.
    return calls.empty() ? QueuedCall{} : calls.back();
  }

  // Rows run in order against the same launched app. The checks are non-fatal, so one wrong level
  // does not hide the remaining levels or rows, and the trace names the row that failed.
  void Check(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
      SCOPED_TRACE(row.name);
      row.send();
      QueuedCall call = Last(row.counter);
      const char* keys[] = {"kingdom", "phylum", "class", "family", "genus"};
      for (int i = 0; i < 5; ++i) EXPECT_EQ(call.Text(keys[i]), row.levels[static_cast<std::size_t>(i)]) << keys[i];
      EXPECT_EQ(call.Value(), row.value);
      // The same attribute is expected for every row. An event with an attribute of its own, such
      // as "impression_ilrd", has to be checked outside this helper.
      EXPECT_EQ(call.Text("attribute"), "0.1.0");
    }
  }
};

// Two ways of naming the game type meet here. Play, end and replay derive it from their arguments:
// seed 17 without the easy flag gives "random", seed 9 with it gives "easy_to_win". The end seed
// event has no such flag and carries the remembered type, "normal", because the start row ran with
// the daily flag cleared. For a new game the daily flag beats the easy one: (false, true, true)
// gives "daily_challenge".
TEST_F(QTrackEventsTest, GameEventsCarryTheirCounterAndTaxonomy) {
  Check({
      {"new game",
       [] { QTrackEvents::SendNewGameClicked(true, true, false); },
       "games",
       {"new_game", "menu", "complete", "easy_to_win", "click"},
       N},
      {"new daily",
       [] { QTrackEvents::SendNewGameClicked(false, true, true); },
       "games",
       {"new_game", "menu", "incomplete", "daily_challenge", "click"},
       N},
      {"play",
       [] { QTrackEvents::SendPlayClicked(false, 17); },
       "games",
       {"new_game", "bottom_right", N, "random", "click"},
       "17"},
      {"start",
       [] { QTrackEvents::SendGameStart(false, "replay"); },
       "games",
       {"game_start", "replay", "incomplete", N, "click"},
       N},
      {"start settings",
       [] { QTrackEvents::SendGameStartSettings("three", "on", "off", 5); },
       "games",
       {"game_start_settings", "three", "on", "off", N},
       "5"},
      {"end",
       [] { QTrackEvents::SendGameEnd(true, false, "95", "57:1230", 42); },
       "games",
       {"game_end", "success", "95", "random", "57:1230"},
       "42"},
      {"end settings",
       [] { QTrackEvents::SendGameEndSettings("one", "off", "on", 42); },
       "games",
       {"game_end_settings", "one", "off", "on", N},
       "42"},
      {"end seed",
       [] { QTrackEvents::SendGameEndSeed("one", 42); },
       "games",
       {"game_end_seed_info", "incomplete", "one", "normal", N},
       "42"},
      {"replay",
       [] { QTrackEvents::SendReplayGameClicked(false, true, 9); },
       "games",
       {"replay", "menu", "incomplete", "easy_to_win", "click"},
       "9"},
  });
}

// For the limit, button and popup events the first argument picks the counter and the number
// becomes the value, with zero still sent as "0". Toggles turn true and false into "on" and "off".
// SendABEvent places its arguments in reverse: the variant comes first in the call but lands in
// phylum, after the tag in kingdom.
TEST_F(QTrackEventsTest, PopupSettingsAndConsentEventsCarryTheirCounterAndTaxonomy) {
  Check({
      {"limit",
       [] { QTrackEvents::SendLimitSeen("hint", 0); },
       "hint",
       {"ad_limit_popup", "seen", N, "normal", N},
       "0"},
      {"not available",
       [] { QTrackEvents::SendNotAvailable("shuffle", 2); },
       "shuffle",
       {N, "not_available", N, "normal", N},
       "2"},
      {"button",
       [] { QTrackEvents::SendButtonClicked("hint", 3); },
       "hint",
       {"button", "clicked", N, "normal", N},
       "3"},
      {"popup seen",
       [] { QTrackEvents::SendPopupSeen("easy_to_win", 4); },
       "easy_to_win",
       {"ad_watch_popup", "seen", N, "normal", N},
       "4"},
      {"popup accepted",
       [] { QTrackEvents::SendPopupAccepted("hint", 1); },
       "hint",
       {"ad_watch_popup", "accepted", N, "normal", N},
       "1"},
      {"popup rejected",
       [] { QTrackEvents::SendPopupRejected("shuffle", 1); },
       "shuffle",
       {"ad_watch_popup", "rejected", N, "normal", N},
       "1"},
      {"settings", [] { QTrackEvents::SendSettingsClicked(); }, "settings", {"icon", N, N, N, "click"}, N},
      {"animations",
       [] { QTrackEvents::SendAnimationsClicked("fast"); },
       "settings",
       {"menu", "animations", "fast", N, "click"},
       N},
      {"scoreboard",
       [] { QTrackEvents::SendScoreboardToggleClicked(false); },
       "settings",
       {"menu", "time_score_moves", "off", N, "click"},
       N},
      {"three cards",
       [] { QTrackEvents::Send3CardsToggleClicked(true); },
       "settings",
       {"menu", "draw3cards", "on", N, "click"},
       N},
      {"large cards",
       [] { QTrackEvents::SendLargeCardsToggleClicked(true); },
       "settings",
       {"menu", "big_cards", "on", N, "click"},
       N},
      {"sound", [] { QTrackEvents::SendSoundButtonClicked(true); }, "settings", {"sound", N, "on", N, "click"}, N},
      {"time limit",
       [] { QTrackEvents::SendEasyToWinTimeLimitEvent(false); },
       "easy_to_win",
       {"time_limit_finished", N, N, N, N},
       N},
      {"notification",
       [] { QTrackEvents::SendEasyToWinNotificationEvent("scheduled"); },
       "notifications",
       {"easy_to_win", "scheduled", N, N, N},
       N},
      {"consent display",
       [] { QTrackEvents::SendAdConsentDisplay(); },
       "data_request",
       {"opt_in", "new_game_menu", N, N, "view"},
       N},
      {"gdpr pin", [] { QTrackEvents::SendGdprPin("ok"); }, "data_request", {"pin", "response", N, N, "ok"}, N},
      {"tos", [] { QTrackEvents::SendTosAccepted("panel"); }, "tos", {N, "panel", N, N, "accept"}, N},
      {"error",
       [] { QTrackEvents::SendError("gdpr", "GetGdprPinOperation", "requestDidFailWithError", "x", 0); },
       "errors",
       {"gdpr", "GetGdprPinOperation", "requestDidFailWithError", "x", N},
       "0"},
      {"sync",
       [] { QTrackEvents::SendPlayerIdSyncEvent("77", "1000"); },
       "sync_qid",
       {"sync_qid", "77", "1000", N, N},
       N},
      {"ab",
       [] { QTrackEvents::SendABEvent("Variant1", "daily_challenge_button"); },
       "ab_tag",
       {"daily_challenge_button", "Variant1", N, N, N},
       N},
      {"performance",
       [] { QTrackEvents::SendPerformanceEvent(1, 2, 3, 4); },
       "performance",
       {"1", "2", "3", "4", "1"},
       N},
  });
}

// The error text has no common place: "boom" is in phylum for an interstitial, in family for a
// native banner, and in no level for a plain banner. Numbers may be levels instead of values: the
// click time 1.5 is phylum "1.5" and the reward amount 3 is genus "3". For the IDFA popup a count
// of 0 leaves the value out, while 1 is sent as "1".
TEST_F(QTrackEventsTest, AdEventsPlaceTheirErrorsAndTimesAsTheVocabularySays) {
  Check({
      {"banner fail",
       [] { QTrackEvents::SendBannerRequestFailed("unit", "boom"); },
       "ad_tracking",
       {"banner", "top_banner", "unit", "normal", "request_fail"},
       N},
      {"banner view",
       [] { QTrackEvents::SendBannerDidView("line"); },
       "ad_tracking",
       {"banner", "top_banner", "line", N, "view"},
       N},
      {"interstitial fail",
       [] { QTrackEvents::SendInterstitialRequestFailed("unit", "boom"); },
       "ad_tracking",
       {"interstitial", "boom", "unit", "normal", "request_fail"},
       N},
      {"interstitial appear",
       [] { QTrackEvents::SendInterstitialDidAppear("line"); },
       "ad_tracking",
       {"interstitial", "1", "line", "normal", "view"},
       N},
      {"interstitial click",
       [] { QTrackEvents::SendInterstitialDidClick("line", 1.5); },
       "ad_tracking",
       {"interstitial", "1.5", "line", "normal", "click"},
       N},
      {"native fail",
       [] { QTrackEvents::SendNativeBannerRequestFailed("unit", "boom"); },
       "ad_tracking",
       {"banner", "new_game_banner", "unit", "boom", "request_fail"},
       N},
      {"reward granted",
       [] { QTrackEvents::SendAdRewardGranted("hint", 3, std::nullopt); },
       "ad_monetization",
       {"rewarded", "reward_granted", "hint", "normal", "3"},
       N},
      {"watch clicked",
       [] { QTrackEvents::SendAdWatchClicked("dc_offer", "daily_challenge", std::nullopt); },
       "ad_monetization",
       {"rewarded", "click_button", "dc_offer", "daily_challenge", N},
       N},
      {"idfa zero",
       [] { QTrackEvents::SendIdfaPopupEvent("primary", "seen", "", "Variant1", true, 0); },
       "idfa_test",
       {"primary", "seen", Empty, "Variant1", "new_user"},
       N},
      {"idfa one",
       [] { QTrackEvents::SendIdfaPopupEvent("native", "accept", "", "Variant2", false, 1); },
       "idfa_test",
       {"native", "accept", Empty, "Variant2", "old_user"},
       "1"},
  });
}

TEST_F(QTrackEventsTest, ImpressionEventsJoinTheirFieldsAndLeaveEmptyPartsForAbsentOnes) {
  // Shared by reference with the rows below. The revenue is left unset on purpose until the table
  // has run.
  AdImpressionData data;
  data.adGroupName = "group";
  data.networkName = "net";
  data.country = "US";
  data.currency = "USD";
  data.precision = "exact";
  data.impressionId = "imp";
  data.networkPlacementId = "place";
  data.adUnitName = "unit";
  data.adUnitFormat = "BANNER";
  data.adGroupId = "gid";
  data.adGroupPriority = 3;
  // Joined levels keep a place for an absent part, so the missing revenue shows as the closing
  // colon in "USD:exact:". The menu banner packs the same data differently: priority 3 and the
  // network give "3:net", while the plain banner sends "group:net:US".
  Check({
      {"details without revenue",
       [&] { QTrackEvents::SendBannerImpressionDataEvent(data); },
       "ad_monetization",
       {"banner", "ad_watch_details", "group:net:US", "USD:exact:", "imp"},
       N},
      {"details2",
       [&] { QTrackEvents::SendRewardedImpressionData2Event(data); },
       "ad_monetization",
       {"rewarded", "ad_watch_details2", "place", "unit", "imp"},
       N},
      {"menu details",
       [&] { QTrackEvents::SendMenuBannerImpressionDataEvent(data); },
       "ad_monetization",
       {"menu_banner", "ad_watch_details", "3:net", "USD:exact:", "imp"},
       N},
      {"menu details2",
       [&] { QTrackEvents::SendMenuBannerImpressionData2Event(data); },
       "ad_monetization",
       {"menu_banner", "ad_watch_details2", "US:BANNER:place", "gid:group:unit", "imp"},
       N},
  });
  // Setting this before the table would fill the last part of "USD:exact:" and break two of its
  // rows. Here the revenue becomes a level of its own, written as "0.0125".
  data.publisherRevenue = 0.0125;
  QTrackEvents::SendImpressionDataEvent(data);
  QueuedCall ilrd = Last("impression_ilrd");
  EXPECT_EQ(ilrd.Text("kingdom"), "7318642");
  EXPECT_EQ(ilrd.Text("phylum"), "imp");
  EXPECT_EQ(ilrd.Text("class"), "0.0125");
  EXPECT_EQ(ilrd.Text("family"), "exact:US");
  EXPECT_EQ(ilrd.Text("genus"), "gid:group");
  EXPECT_EQ(ilrd.Text("attribute"), "net:BANNER") << "this event's attribute is the network and the format";
}

TEST_F(QTrackEventsTest, FeatureEventsCarryTheirCounterAndTaxonomy) {
  // Three different numbers make a mix-up visible: 95 goes to the class level, while the other two
  // arrive in genus as "57:1230", the third field ahead of the second.
  CurrentGameScore score{95, 1230, 57};
  // A daily challenge seed is a negated date: -20240305 is shown as "2024-03-05" in a level and
  // sent unchanged as the value. The first flag of the customization events picks the deck or the
  // background counter. State numbers are read per event: 1 means "closed" for the exclusive popup
  // but "seen" for the offer wall, and 2 and 5 are joined as "2/5".
  Check({
      {"dc start",
       [] { QTrackEvents::SendDailyChallengeGameStartEvent(-20240305, true, false, true, 7); },
       "daily_challenge",
       {"game_start", "play", "unsolved", "2024-03-05", "Y-7"},
       "-20240305"},
      {"dc end",
       [&] { QTrackEvents::SendDailyChallengeGameEndEvent(-20240305, true, score, 4, 7, false); },
       "daily_challenge",
       {"game_end", "success", "95", "4", "N:2024-03-05:57:1230"},
       "-20240305"},
      {"how to play",
       [] { QTrackEvents::SendDailyChallengeHowToPlayPopupEvent(false); },
       "daily_challenge",
       {"pop-up", "how_to_play", N, N, Empty},
       N},
      {"tooltip",
       [] { QTrackEvents::SendDailyChallengeTooltipPopupEvent(Qavix::Core::Util::DateTime::FromParts(2024, 3, 5)); },
       "daily_challenge",
       {"pop-up", "tooltip", N, "2024-03-05", N},
       N},
      {"dc offer",
       [] {
         // This event takes a calendar date instead of a negative seed, and the day is padded: 1
         // December 2024 becomes "2024-12-01".
         QTrackEvents::SendDailyChallengeOfferEvent(1, 3, 2, true, Qavix::Core::Util::DateTime::FromParts(2024, 12, 1));
       },
       "daily_challenge",
       {"dc_offer", "1/3", "clicked", "2024-12-01", N},
       "2"},
      {"use",
       [] { QTrackEvents::SendCustomizationUseEvent(true, true, "K", 3, "ad", false); },
       "deck_customization",
       {"use", "K", "3", "ad", "N"},
       "1"},
      {"preview",
       [] { QTrackEvents::SendPreviewTappedEvent(false, "B", true); },
       "background_customization",
       {"preview", "B", N, N, "Y"},
       "0"},
      {"tooltip state",
       [] { QTrackEvents::SendCustomizationTooltipResponseEvent(false, false, 5, "new"); },
       "background_customization",
       {"tooltip", "close", "new", N, N},
       "0"},
      {"win offer",
       [] { QTrackEvents::SendWinOfferSeenCount(2, "K", false, 5, true); },
       "end_offer",
       {"offer_type:K", "cancelled", "5", "favorite_item", N},
       "2"},
      {"exclusive popup",
       [] { QTrackEvents::SendExclusiveOfferPopUpEvent(30, "Hint", 1, 2, 5, "3", "o1"); },
       "special_offer",
       {"Hint", "closed", "2/5", "3", "o1"},
       "30"},
      {"wall",
       [] { QTrackEvents::SendExclusiveOfferWallEvent(30, "Hint", 1, 2, 5, "3", "o1"); },
       "offer_wall",
       {"Hint", "seen", "2/5", "3", "o1"},
       "30"},
      {"toggle",
       [] { QTrackEvents::SendExclusiveOfferToggleEvent(false); },
       "offer_wall",
       {"toggle_off", N, N, N, N},
       "0"},
      {"mission",
       [] { QTrackEvents::SendMissionNonCompleteEvent("win", 1, true, 20240305, 3); },
       "daily_mission",
       {"non-complete", "win", "1/3", "skipped", "20240305"},
       "3"},
      {"attribution",
       [] { QTrackEvents::SendAttribution(Qavix::Qdk::Services::Track::Taxonomy("a", "b", std::nullopt, "d", "e")); },
       "ua_attribution",
       {"a", "b", N, "d", "e"},
       N},
  });
}

// Walks the remembered game type through its changes, so the steps cannot be reordered: the
// default, a flag change without a start, a start with the flag set, then a start with it cleared.
TEST_F(QTrackEventsTest, TheGameTypeFollowsTheLastGameStartAndNegativeSeedsAreDailyChallenges) {
  QTrackEvents::SendBannerRequested("unit");
  EXPECT_EQ(Last("ad_tracking").Text("family"), "normal") << "normal before the first game start";
  DailyChallengeManager::Instance().IsDailyChallengeFlowActive = true;
  QTrackEvents::SendBannerRequested("unit");
  EXPECT_EQ(Last("ad_tracking").Text("family"), "normal") << "only a game start refreshes it";
  QTrackEvents::SendGameStart(false, "new_game");
  // Cleared right after the start, so a "daily_challenge" below can only come from the remembered
  // type and not from the flag itself.
  DailyChallengeManager::Instance().IsDailyChallengeFlowActive = false;
  QTrackEvents::SendPopupSeen("hint", 1);
  EXPECT_EQ(Last("hint").Text("family"), "daily_challenge") << "it stays until the next start";
  QTrackEvents::SendAdStarted("hint", std::nullopt, std::nullopt);
  EXPECT_EQ(Last("ad_monetization").Text("family"), "daily_challenge");
  QTrackEvents::SendGameStart(true, "new_game");
  QTrackEvents::SendPopupSeen("hint", 1);
  EXPECT_EQ(Last("hint").Text("family"), "normal");

  // The remembered type is "normal" again and the flag is off, which leaves the negative seed as
  // the only source of "daily_challenge". Both values of the easy flag are tried to show that the
  // seed takes precedence over it.
  for (bool easy : {false, true}) {
    SCOPED_TRACE(easy);
    QTrackEvents::SendPlayClicked(easy, -20240305);
    EXPECT_EQ(Last("games").Text("family"), "daily_challenge");
    QTrackEvents::SendGameEnd(false, easy, "1", "1:0", -20240305);
    EXPECT_EQ(Last("games").Text("family"), "daily_challenge");
    QTrackEvents::SendReplayGameClicked(false, easy, -20240305);
    EXPECT_EQ(Last("games").Text("family"), "daily_challenge");
    EXPECT_EQ(Last("games").Value(), "-20240305");
  }
  // The third argument is false, so the easy flag decides, although the remembered type is still
  // "normal".
  QTrackEvents::SendNewGameClicked(false, true, false);
  EXPECT_EQ(Last("games").Text("family"), "easy_to_win") << "the new-game event decides by its own flag";
}

}  // namespace
}  // namespace OperationsTest
