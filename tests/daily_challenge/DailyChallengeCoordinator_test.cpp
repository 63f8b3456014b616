/*
 * Exercises the coordinator that turns time replies, monthly deck lists and experiment values into
 * a playable daily challenge: its clock, event window, decks, unlocks by ads and choice of the
 * next day. A test builds a coordinator, feeds it a time with Reply and the lists with
 * ListsArrive, or does both through Ready, then steps frames or calls it as the game would.
 * Results are read from bus posts, from the log in operations->events and from stored preferences.
 * Records and the flow flag live in the DailyChallengeManager singleton and outlast a coordinator,
 * so table tests that start afresh also reset what the previous case left there.
 */
#include "daily_challenge/DailyChallengeCoordinator.h"

#include "core/aids/EasyToWinManager.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "core/game/MonthIdHelper.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "daily_challenge/DailyChallengeManager.h"
#include "daily_challenge/DailyChallengePersistentStore.h"
#include "engine/platform/Reachability.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/GameObject.h"
#include "shell/toolbar/ToolbarTooltipPopup.h"
#include "tests/daily_challenge/DailyChallengeTestSupport.h"
#include "tests/support/RecordingRewardedAds.h"

#include "tests/engine/platform/CapturedErrors.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Events = SolitaireMessengerEvents;
using DateTime = DailyChallengeCoordinator::DateTime;

// 2021-03-10 12:00 UTC.
const std::int64_t March10 = UnixTime(2021, 3, 10, 12);

// Builds the event part of a time reply, with all times in whole seconds. A next start of 0 means
// that no further event is known; tests pass an empty string instead of this object for a reply
// without an event.
std::string Event(int id, std::int64_t start, std::int64_t end, std::int64_t next = 0) {
  return "{\"id\":" + std::to_string(id) + ",\"start\":" + std::to_string(start) + ",\"end\":" + std::to_string(end) +
         ",\"next_event_start\":" + std::to_string(next) + "}";
}

// Midnight of the given day. The day id is made from year, month and day, so the hour plays no
// part in the tests that use it.
DateTime Date(int year, int month, int day) {
  return DateTime::FromParts(year, month, day, 0, 0, 0, 0, DateTime::Kind::Local);
}

// Read from the singleton, so it can still be asked after the coordinator that set it is gone, and
// it keeps its value from one coordinator to the next.
bool Flow() {
  return DailyChallengeManager::Instance().IsDailyChallengeFlowActive;
}

MonthlyProgressKeeper& Months() {
  return DailyChallengeManager::Instance().MonthlyProgressKeeper();
}

// Splits a day id into month and day: 20210301 / 100 = 202103 and 20210301 % 100 = 1. The win is
// booked with the manager directly, which solves the day without the coordinator's GameWon
// choosing a next day.
void Solve(const std::vector<int>& dayIds) {
  for (int dayId : dayIds) { DailyChallengeManager::Instance().GameWon(dayId / 100, dayId % 100, 100, 100, 100); }
}

using DailyChallengeCoordinatorTest = DailyChallengeTest;

TEST_F(DailyChallengeCoordinatorTest, TheClockStandsAtZeroUntilAReplyThenCountsFrameTime) {
  DailyChallengeCoordinator& daily = Build();
  AvailabilityError error = AvailabilityError::None;
  // Five seconds pass without a reply and must not count: the clock has no base to add them to
  // yet.
  Step(5.0f);
  EXPECT_EQ(daily.CurrentTimeStamp(), 0);
  EXPECT_FALSE(daily.IsSpecialEventActive());
  EXPECT_FALSE(daily.IsAvailable(error));
  EXPECT_EQ(error, AvailabilityError::DataNotAvailable);
  // Being offline outranks missing data: the same coordinator with the same gaps changes its
  // answer from DataNotAvailable to Offline.
  Engine::Reachability::SetOnline(false);
  EXPECT_FALSE(daily.IsAvailable(error));
  EXPECT_EQ(error, AvailabilityError::Offline);
  Engine::Reachability::SetOnline(true);

  PostCounter available(Events::TimeStampAvailable);
  Reply(March10);
  EXPECT_EQ(available.count, 1);
  EXPECT_EQ(daily.CurrentTimeStamp(), March10);
  for (int i = 0; i < 90; ++i) { Step(); }  // 1.5 s of frames
  // The frames add up to 1.5 s, and the stamp is in whole seconds, so the fraction is dropped and
  // the clock has moved by 1.
  EXPECT_EQ(daily.CurrentTimeStamp(), March10 + 1);
  EXPECT_EQ(MonthIdHelper::GetDayIdFromDateTime(daily.Now()), 20210310);
  EXPECT_EQ(daily.Now().Hour(), 12);
  // The time alone does not make the challenge available; the lists have to be there too.
  ListsArrive();
  EXPECT_TRUE(daily.IsAvailable(error));
  EXPECT_EQ(error, AvailabilityError::None);
}

// A reply that is not a time is a failure, retried like a failed request: the clock never takes
// it as 1970.
TEST_F(DailyChallengeCoordinatorTest, AReplyWithoutAPositiveTimeStampIsAFailure) {
  // In order: no field, zero, a negative number, text that is not JSON, and a number given as a
  // string. The last one shows that the value is not converted from text.
  const char* replies[] = {"{}", "{\"timestamp\":0}", "{\"timestamp\":-5}", "oops", "{\"timestamp\":\"12\"}"};
  for (const char* text : replies) {
    SCOPED_TRACE(text);
    DailyChallengeCoordinator& daily = Build();
    PostCounter available(Events::TimeStampAvailable);
    daily.TimeStampReceived(text);
    EXPECT_EQ(available.count, 0);
    EXPECT_EQ(daily.CurrentTimeStamp(), 0);
    EXPECT_FALSE(daily.TimeStampDataAvailable());
    EXPECT_TRUE(daily.IsRequestFailed());
    EXPECT_TRUE(daily.IsRetryWaiting());
    // Failure and waiting retry belong to one coordinator. Without a fresh one for each reply, the
    // first failure would make the later checks pass by themselves.
    Engine::GameObject::DestroyImmediate(daily.GetGameObject());
  }
}

// A failure of this run stays: while the lists are missing the calendar answers with the
// no-connection notice, also after a later good time reply.
TEST_F(DailyChallengeCoordinatorTest, TheRequestFailedFlagStaysForTheRun) {
  // Follows one coordinator through four presses of the calendar: waiting gives the tooltip, a
  // failed time the notice, a good time without lists the notice again, and complete data the
  // calendar.
  DailyChallengeCoordinator& daily = Build();
  ToolbarTooltipPopup* tooltip = Engine::GameObject::Create("Tooltip")->AddComponent<ToolbarTooltipPopup>();
  daily.toolbarTooltip = tooltip;
  PostCounter noInternet(Events::DailyChallengeNoInternetPopupShouldShown);
  PostCounter calendar(Events::DailyChallengeCalendarShouldShow);

  // Nothing has failed yet, the data is merely on its way, so the answer is the tooltip that
  // closes by itself and not the no-connection notice.
  daily.OpenCalendarPanel();
  ASSERT_TRUE(tooltip->Shown());
  EXPECT_EQ(tooltip->Shown()->type, ToolbarTooltipPopupType::DailyChallengeDataFetch);
  EXPECT_TRUE(tooltip->Shown()->autoClose);
  EXPECT_FALSE(tooltip->Shown()->forButton);
  EXPECT_EQ(noInternet.count, 0);

  daily.TimeStampReceived("{}");
  daily.OpenCalendarPanel();
  EXPECT_EQ(noInternet.count, 1);

  Reply(March10);
  // The good reply sets the time but does not clear the flag. With the lists still missing, the
  // next press raises the notice count from 1 to 2.
  EXPECT_TRUE(daily.IsRequestFailed());
  daily.OpenCalendarPanel();
  EXPECT_EQ(noInternet.count, 2);

  // Once the data is complete the flag no longer matters: the calendar opens and the notice count
  // stays at 2.
  ListsArrive();
  daily.OpenCalendarPanel();
  EXPECT_EQ(calendar.count, 1);
  EXPECT_EQ(noInternet.count, 2);
}

// The time is already good here, so the failure can only come from the experiments request. The
// press before it gives no notice, the press after it does.
TEST_F(DailyChallengeCoordinatorTest, AFailedExperimentsRequestAlsoAnswersNoConnection) {
  DailyChallengeCoordinator& daily = Build();
  PostCounter noInternet(Events::DailyChallengeNoInternetPopupShouldShown);
  Reply(March10);
  daily.OpenCalendarPanel();
  EXPECT_EQ(noInternet.count, 0);
  SolitaireMessenger::Broadcast<>(Events::VexoRequestFailed);
  daily.OpenCalendarPanel();
  EXPECT_EQ(noInternet.count, 1);
  EXPECT_TRUE(daily.IsRequestFailed());
}

// The start is exclusive and the end inclusive: an event is on while start < now <= end, and has
// ended once now > end.
TEST_F(DailyChallengeCoordinatorTest, TheEventWindowAndItsCountdown) {
  DailyChallengeCoordinator& daily = Build();
  struct Case {
    const char* name;
    std::int64_t start;
    std::int64_t end;
    bool active;
    bool ended;
    bool endsSoon;
  };
  // Ending soon requires a running event. With now equal to the start, only 3600 s are left and
  // the answer is still no; in the last row 12 * 3600 - 60 = 43140 s are left in a running event,
  // and the answer is yes.
  const Case cases[] = {
      {"now is the start: not yet", March10, March10 + 3600, false, false, false},
      {"a second after the start", March10 - 1, March10 + 3600, true, false, true},
      {"now is the end: still on", March10 - 10, March10, true, false, true},
      {"a second after the end", March10 - 10, March10 - 1, false, true, false},
      {"30 hours left is not soon", March10 - 10, March10 + 30 * 3600, true, false, false},
      {"13 hours left", March10 - 10, March10 + 13 * 3600, true, false, false},
      {"11 hours 59 minutes left", March10 - 10, March10 + 12 * 3600 - 60, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reply(March10, Event(1, c.start, c.end));
    EXPECT_EQ(daily.IsSpecialEventActive(), c.active);
    EXPECT_EQ(daily.DoesSpecialEventEnded(), c.ended);
    EXPECT_EQ(daily.IsSpecialEventEndLessThanTwelveHours(), c.endsSoon);
    // The remainder is not cut off at zero: one second after the end it is -1.
    EXPECT_EQ(daily.RemainingSecondsForSpecialEvent(), c.end - March10);
  }
  // The wait is measured to the event's own start while that lies ahead (50 s), to the next
  // event's start once this one is over (900 s), and is 0 when the reply names no event.
  Reply(March10, Event(1, March10 + 50, March10 + 100, March10 + 900));
  EXPECT_EQ(daily.SpecialEventRemainingToStartDateTime().count(), 50);
  Reply(March10, Event(1, March10 - 100, March10 - 50, March10 + 900));
  EXPECT_EQ(daily.SpecialEventRemainingToStartDateTime().count(), 900);
  Reply(March10);
  EXPECT_EQ(daily.SpecialEventRemainingToStartDateTime().count(), 0);
  EXPECT_FALSE(daily.IsSpecialEventActive());
}

// Both bounds are needed: three seconds must give at least three updates, and a fourth is allowed
// because the first may fall at the very beginning. A post on each frame would give about 180.
TEST_F(DailyChallengeCoordinatorTest, TheEventCountdownIsPostedOncePerSecond) {
  Build();
  Reply(March10, Event(1, March10 - 10, March10 + 100));
  PostCounter updates(Events::DailyChallengeSpecialEventTimerUpdate);
  for (int i = 0; i < 180; ++i) { Step(); }  // 3 s of frames
  EXPECT_GE(updates.count, 3);
  EXPECT_LE(updates.count, 4);
}

// The countdown shows hours and minutes until its last hour, so a window left idle wakes for it on
// the minute (or the hour while days are left), and every second only in the last hour.
TEST_F(DailyChallengeCoordinatorTest, AnIdleWindowWakesForTheEventCountdownOnlyWhenItsTextChanges) {
  struct Case {
    std::int64_t left;
    double least, most;
  };
  // Two seconds are stepped before measuring. With two days and 30 minutes left, the next full
  // hour is 1800 - 2 = 1798 s away; with five hours and 20 s left, the next full minute is 20 - 2
  // = 18 s away; with 100 s left, each second changes the text.
  const Case cases[] = {
      {2 * 86400 + 30 * 60, 1797.0, 1799.0},
      {5 * 3600 + 20, 18.0, 19.0},
      {100, 0.0, 1.0},
  };
  Build();
  for (const Case& c : cases) {
    Reply(March10, Event(1, March10 - 10, March10 + c.left));
    for (int i = 0; i < 120; ++i) { Step(); }  // 2 s: the preferences the reply changed are saved
    // The 3600 s passed in exceed the longest wait expected, 1799 s, so the result can show the
    // countdown's own wake-up time.
    const double idle = app.IdleSeconds(3600.0);
    EXPECT_GE(idle, c.least) << c.left << " s left";
    EXPECT_LE(idle, c.most) << c.left << " s left";
  }
}

// Follows event 3 from its start to its end. Each announcement is posted once and stores the
// event's id, and that stored id is what keeps a later launch from announcing the event again.
TEST_F(DailyChallengeCoordinatorTest, AnnouncementsOfAnEvent) {
  DailyChallengeCoordinator& daily = Ready(March10, Event(3, March10 - 10, March10 + 5));
  SolitaireMessenger::Broadcast<>(Events::ExperimentsAvailable);
  PostCounter start(Events::DailyChallengeSpecialEventStartPopupShouldBeShown);
  PostCounter end(Events::DailyChallengeSpecialEventEndPopupShouldBeShown);
  PostCounter hide(Events::DailyChallengeHideSpecialEventTimer);
  // The flow is switched on by hand and the active day is one that only the event makes playable,
  // so the end of the event has to switch the flow off.
  DailyChallengeManager::Instance().IsDailyChallengeFlowActive = true;
  daily.ActiveDayId = 20210301;  // neither today nor unlocked
  Step();
  Step();
  EXPECT_EQ(start.count, 1);
  EXPECT_EQ(Engine::Preferences::GetInt(SolitairePlayerPrefsKeys::DailyChallengeSpecialEventShownStartPopupId), 3);
  // Seven seconds of frames, while the event has about five left. The extra time would expose an
  // end announcement that repeats.
  for (int i = 0; i < 7 * 60; ++i) { Step(); }
  EXPECT_EQ(end.count, 1);
  EXPECT_EQ(hide.count, 1);
  EXPECT_FALSE(Flow());
  EXPECT_EQ(Engine::Preferences::GetInt(SolitairePlayerPrefsKeys::DailyChallengeSpecialEventShownEndPopupId), 3);

  // The next launch finds both announcements made for that event.
  SolitaireMessenger::Broadcast<>(Events::ExperimentsAvailable);
  EXPECT_FALSE(daily.ShouldShowSpecialEventStartedPopUp());
}

// An event that a later time reply brings in the same run waits for the next launch: the
// experiments' refresh only ever marks announcements made.
TEST_F(DailyChallengeCoordinatorTest, AnAnnouncementMadeInThisRunStaysMade) {
  DailyChallengeCoordinator& daily = Ready(March10, Event(3, March10 - 10, March10 + 500));
  SolitaireMessenger::Broadcast<>(Events::ExperimentsAvailable);
  PostCounter start(Events::DailyChallengeSpecialEventStartPopupShouldBeShown);
  Step();
  EXPECT_EQ(start.count, 1);
  // Event 4 is already running by the new clock, so only the rule about announcements made in this
  // run keeps it quiet. The 120 frames that follow give it two seconds to go wrong.
  Reply(March10 + 10, Event(4, March10, March10 + 900));
  SolitaireMessenger::Broadcast<>(Events::ExperimentsAvailable);
  for (int i = 0; i < 120; ++i) { Step(); }
  EXPECT_EQ(start.count, 1);
  EXPECT_FALSE(daily.ShouldShowSpecialEventStartedPopUp());
  // The testers' menu starts a new event, which is announced.
  daily.DebugStartSpecialEvent();
  Step();
  EXPECT_EQ(start.count, 2);
}

// A time past the records' 32-bit seconds is a bad reply: nothing rolls and nothing is booked. A bad
// event field drops the event alone: the time stands and the daily challenge opens.
TEST_F(DailyChallengeCoordinatorTest, BadTimeRepliesAndBadEvents) {
  struct Case {
    const char* name;
    std::string text;
    // Whether the time itself is accepted. The checks below derive the data post, the retry and
    // the availability from it.
    bool timeTaken;
  };
  const std::string now = std::to_string(March10);
  // The limit is 2147483647, the largest signed 32-bit number: that second is accepted and the
  // next one refused. In the last three rows the time is good and only the event is malformed.
  const Case cases[] = {
      {"2100", "{\"timestamp\":4102444800}", false},
      {"just past 32 bits", "{\"timestamp\":2147483648}", false},
      {"last 32-bit second", "{\"timestamp\":2147483647}", true},
      {"end too large", "{\"timestamp\":" + now + ",\"special_event\":{\"id\":5,\"start\":1,\"end\":99999999999}}",
       true},
      {"next start not a number",
       "{\"timestamp\":" + now + ",\"special_event\":{\"id\":5,\"start\":1,\"end\":" + std::to_string(March10 + 600) +
           ",\"next_event_start\":\"q\"}}",
       true},
      {"event not an object", "{\"timestamp\":" + now + ",\"special_event\":[1]}", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DailyChallengeCoordinator& daily = Build();
    // The lists arrive first, so the time reply is the last missing piece and an accepted one
    // posts the data message exactly once.
    ListsArrive();
    PostCounter data(Events::DailyChallengeDataReceived);
    daily.TimeStampReceived(c.text);
    EXPECT_EQ(daily.TimeStampDataAvailable(), c.timeTaken);
    EXPECT_EQ(data.count, c.timeTaken ? 1 : 0);
    EXPECT_EQ(daily.IsRetryWaiting(), !c.timeTaken);
    EXPECT_FALSE(daily.IsSpecialEventActive());
    // An event with one bad field is dropped whole. Its id 5 must not survive while its window is
    // discarded.
    EXPECT_EQ(daily.SpecialEventId, 0);
    AvailabilityError error = AvailabilityError::None;
    EXPECT_EQ(daily.IsAvailable(error), c.timeTaken);
    if (!c.timeTaken) { EXPECT_EQ(daily.CurrentTimeStamp(), 0); }
    Engine::GameObject::DestroyImmediate(daily.GetGameObject());
    coordinator = nullptr;
  }
}

// Experiments that arrive while the time is unknown mark both announcements as made. Event 3 is
// running once the time comes, and still nothing is posted. The same message also requests the
// lists, once.
TEST_F(DailyChallengeCoordinatorTest, ExperimentsBeforeTheFirstTimeMarkBothAnnouncementsMade) {
  DailyChallengeCoordinator& daily = Build();
  SolitaireMessenger::Broadcast<>(Events::ExperimentsAvailable);
  EXPECT_EQ(operations->listsRequests, 1);
  PostCounter start(Events::DailyChallengeSpecialEventStartPopupShouldBeShown);
  Ready(March10, Event(3, March10 - 10, March10 + 500));
  Step();
  EXPECT_TRUE(daily.IsSpecialEventActive());
  EXPECT_EQ(start.count, 0);
}

TEST_F(DailyChallengeCoordinatorTest, RemoteConfigurationReadsMissingOrBrokenVariablesAsZero) {
  // Set before the message is posted, since the message is what makes the coordinator read them.
  // "True" with a capital and the number with blanks around it are accepted, \"twenty\" becomes 0,
  // and allowed games per day is missing, so it is 0 too.
  operations->experiments[DailyChallengeCoordinator::Experiment] = {{"showPrevious2Month", "True"},
                                                                    {"bronzeCupDays", "10"},
                                                                    {"silverCupDays", "twenty"},
                                                                    {"requiredRewardedAdPerGame", " 2 "},
                                                                    {"useVexoForSpecialEventTimeStamps", "true"},
                                                                    {"specialEventId", "99"}};
  DailyChallengeCoordinator& daily = Build();
  SolitaireMessenger::Broadcast<>(Events::ExperimentsAvailable);
  EXPECT_TRUE(daily.ShouldShowPrevious2Month);
  EXPECT_EQ(daily.BronzeCupDaysLimit, 10);
  EXPECT_EQ(daily.SilverCupDaysLimit, 0);
  EXPECT_EQ(daily.RequiredRewardedAdPerGame, 2);
  EXPECT_EQ(daily.AllowedRewardedGameCountPerDay, 0);
  // The production build never takes the event window from remote configuration.
  EXPECT_FALSE(daily.UseVexoForSpecialEventTimeStamps);
  EXPECT_EQ(daily.SpecialEventId, 0);
}

// Each day is dealt from its own line when that line is a deck; a bad or missing line costs its
// day alone.
TEST_F(DailyChallengeCoordinatorTest, EachDayIsDealtFromItsOwnUsableLine) {
  DailyChallengeCoordinator& daily = Build();
  Reply(March10);
  ListsArrive();
  // A reference to the stored lists, so the edits below change what the second lists message
  // delivers. ListsArrive has filled in good lists beforehand, and each month is then spoiled in
  // its own way.
  auto& lists = operations->experiments[DailyChallengeCoordinator::ListsExperiment];
  // Only the last number is replaced, so the line keeps its length and has to be refused for a
  // repeated card, not for a wrong count.
  std::string duplicate = DeckLine(1);
  duplicate.replace(duplicate.rfind(',') + 1, std::string::npos, "2");
  // Splits the month into lines, swaps in the given line and joins them again. Days count from 1,
  // so day 2 is the element at index 1.
  const auto withLine = [](const std::string& month, int day, const std::string& line) {
    std::vector<std::string> lines;
    std::stringstream in(month);
    for (std::string piece; std::getline(in, piece);) { lines.push_back(piece); }
    lines[static_cast<std::size_t>(day - 1)] = line;
    std::string out;
    for (const std::string& piece : lines) { out += (out.empty() ? "" : "\n") + piece; }
    return out;
  };
  // Cuts off the last line, so January 31 has no deck while January 30 keeps its own.
  lists["january"] = MonthLines(1).substr(0, MonthLines(1).rfind('\n'));  // 30 lines
  lists["february"] = duplicate + MonthLines(2).substr(MonthLines(2).find('\n'));
  lists["march"] = MonthLines(3) + "\n";                               // a last line feed is harmless
  lists["april"] = MonthLines(4).substr(MonthLines(4).find(',') + 1);  // 51 cards on day 1
  // Replaces the first number with 53, which is outside the 52 cards; the count of numbers stays
  // right.
  lists["may"] = "53," + MonthLines(5).substr(MonthLines(5).find(',') + 1);
  lists.erase("june");
  lists["july"] = std::string(" ") + MonthLines(7);  // blanks around numbers are fine
  lists["august"] = withLine(MonthLines(8), 2, "");  // one empty line
  SolitaireMessenger::Broadcast<>(Events::DailyChallengeListsExperimentsAvailable);
  // Indexed by month - 1. One bad line is enough to make a month incomplete, so August fails for
  // its single empty line, while March and July pass with harmless blanks or a last line feed.
  const bool complete[] = {false, false, true, false, false, false, true, false, true, true, true, true};
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE(month);
    EXPECT_EQ(daily.HasUsableList(month), complete[month - 1]);
  }
  EXPECT_FALSE(daily.HasUsableList(0));
  EXPECT_FALSE(daily.HasUsableList(13));
  // Incomplete months do not hold back the whole challenge: the data counts as available, and the
  // check moves to the single day.
  EXPECT_TRUE(daily.ExperimentsDataAvailable());

  struct Day {
    int dayId;
    bool usable;
  };
  // The last two ids, March 32 and month 13, are no calendar days. They must be refused without
  // reading past a list.
  const Day days[] = {{20210130, true},  {20210131, false}, {20210201, false}, {20210202, true},  {20210401, false},
                      {20210402, true},  {20210501, false}, {20210502, true},  {20210615, false}, {20210801, true},
                      {20210802, false}, {20210803, true},  {20210332, false}, {20211301, false}};
  for (const Day& day : days) {
    SCOPED_TRACE(day.dayId);
    EXPECT_EQ(daily.HasUsableLine(day.dayId), day.usable);
    // A game seed is the day id with its sign turned, and an unusable day gives an empty deck, not
    // a partial one.
    EXPECT_EQ(daily.GetDeckFromSeed(-day.dayId).size(), day.usable ? 52u : 0u);
  }

  std::vector<int> deck = daily.GetDeckFromSeed(-20210307);
  ASSERT_EQ(deck.size(), 52u);
  EXPECT_EQ(deck[0], 8);
  // Dealing a day also stores its line as text, which is what a later launch can deal from before
  // its lists arrive.
  EXPECT_EQ(Engine::Preferences::GetString(SolitairePlayerPrefsKeys::DailyChallengeBackupList), DeckLine(7));
  // A day without a usable line deals nothing from the lists, and the stored line is another day's.
  EXPECT_TRUE(daily.GetDeckFromSeed(-20210131).empty());
  // The stored line still serves its own day.
  EXPECT_EQ(daily.GetDeckFromSeed(-20210307), deck);
}

TEST_F(DailyChallengeCoordinatorTest, TheStoredLineIsDealtOnlyForItsOwnDay) {
  DailyChallengeCoordinator& daily = Ready(March10);
  const std::vector<int> deck = daily.GetDeckFromSeed(-20210305);
  // Ends the launch. The preferences survive, so the new coordinator below has the stored line but
  // no lists.
  Engine::GameObject::DestroyImmediate(daily.GetGameObject());

  // The next launch, before the lists arrive.
  DailyChallengeCoordinator& next = Build();
  EXPECT_EQ(next.GetDeckFromSeed(-20210305), deck);
  EXPECT_TRUE(next.GetDeckFromSeed(-20210306).empty());
  // The line itself stays stored and only its day is forgotten. Without the day the line cannot be
  // matched to any game, so it is not dealt.
  Engine::Preferences::DeleteKey(DailyChallengeCoordinator::BackupListSeedKey);
  EXPECT_TRUE(next.GetDeckFromSeed(-20210305).empty());
}

// The stored line of the day dealt before the lists arrive is no deal (a hand-edited or damaged file): it is said
// once naming the key, kept aside, and removed, so the day waits for the lists instead of dealing from it.
TEST_F(DailyChallengeCoordinatorTest, AStoredLineThatIsNoDealIsSaidOnceAndRemoved) {
  // One complete launch comes first, and then a coordinator without lists, so the stored line is
  // the only possible source of a deck.
  Engine::GameObject::DestroyImmediate(Ready(March10).GetGameObject());
  // The next launch, before the lists arrive.
  DailyChallengeCoordinator& daily = Build();
  const std::string deal = DeckLine(5);
  // Four kinds of damage: no numbers at all, one card too many, one too few, and a first number
  // changed to 1, so that a card repeats while the count stays right.
  const std::string cases[] = {"garbage", deal + ",1", deal.substr(0, deal.rfind(',')),
                               "1" + deal.substr(deal.find(','))};
  for (const std::string& stored : cases) {
    SCOPED_TRACE(stored);
    // Both keys are written again for each case, because the case before has removed them. The day
    // matches the seed asked for below, so the line gets as far as being checked.
    Engine::Preferences::SetString(SolitairePlayerPrefsKeys::DailyChallengeBackupList, stored);
    Engine::Preferences::SetInt(DailyChallengeCoordinator::BackupListSeedKey, 20210305);
    CapturedErrors captured;
    EXPECT_TRUE(daily.GetDeckFromSeed(-20210305).empty());
    // The second call finds no stored line any more, which is why only one error is captured for
    // the two calls.
    EXPECT_TRUE(daily.GetDeckFromSeed(-20210305).empty());
    ASSERT_EQ(captured.lines.size(), 1u);
    // Searching backwards from position 0 can only match at the very start, so this checks the
    // beginning of the message and leaves the rest free.
    EXPECT_EQ(
        captured.lines[0].rfind("Stored \"DailyChallengeBackupList\" is not a deal of the 52 cards, each once", 0), 0u)
        << captured.lines[0];
    EXPECT_FALSE(Engine::Preferences::HasKey(SolitairePlayerPrefsKeys::DailyChallengeBackupList));
    EXPECT_FALSE(Engine::Preferences::HasKey(DailyChallengeCoordinator::BackupListSeedKey));
  }
}

// The first April reply makes March the previous month together with its one win. The second falls
// in the same month and must not roll again, or March would be pushed out of the previous place.
TEST_F(DailyChallengeCoordinatorTest, DataArrivalRollsTheMonthsOnce) {
  Ready(March10);
  EXPECT_EQ(DailyChallengePersistentStore::GetCurrentMonthId(), 202103);
  EXPECT_EQ(Months().CurrentMonth->monthId, 202103);
  Solve({20210301});
  Reply(UnixTime(2021, 4, 1, 8));
  EXPECT_EQ(Months().CurrentMonth->monthId, 202104);
  EXPECT_EQ(Months().PreviousMonth->totalWin, 1);
  Reply(UnixTime(2021, 4, 1, 9));
  EXPECT_EQ(Months().PreviousMonth->monthId, 202103);
}

TEST_F(DailyChallengeCoordinatorTest, ThePlayPressInterstitialGate) {
  DailyChallengeCoordinator& daily = Ready(March10);
  // A frequency of 3 means that the third counted press asks for an interstitial. One watched ad
  // is enough to unlock a day, which the setup below relies on.
  operations->experiments[DailyChallengeCoordinator::Experiment] = {{"playButtonInterstitialFrequency", "3"},
                                                                    {"requiredRewardedAdPerGame", "1"}};
  SolitaireMessenger::Broadcast<>(Events::ExperimentsAvailable);
  Solve({20210302});
  // Showing the ad names the day and completing it credits that day, so the two calls belong
  // together in this order. Day 4 is now unlocked, while day 2 is solved.
  daily.ShowRewardedAd(Date(2021, 3, 4));
  daily.RewardedAdCompleted();
  struct Press {
    const char* name;
    DateTime day;
    // An empty text is recognised by its first character, and then nothing is posted.
    const char* afterwards;  // "" or a message posted after the press
    bool consumed;
  };
  // The rows share one coordinator and their order matters. Days 5 and 6 bring the count to 2,
  // with the repeated day 5 and the unlocked day 4 adding nothing. Day 7 makes it 3 and asks;
  // since no ad was ready, day 8 asks again; after the dismissal day 9 counts as 1.
  const Press presses[] = {
      {"a solved day leaves the check to the ad service", Date(2021, 3, 2), "", false},
      {"first unsolved press counts", Date(2021, 3, 5), "", true},
      {"the active day while the flow is on", Date(2021, 3, 5), "", false},
      {"an unlocked day is not counted", Date(2021, 3, 4), "", true},
      {"second counted press", Date(2021, 3, 6), "", true},
      {"third counted press asks for an interstitial", Date(2021, 3, 7), "InterstitialNotReady", false},
      {"not ready keeps the count: the next press asks again", Date(2021, 3, 8), "InterstitialDismissed", false},
      {"dismissed restarts the count", Date(2021, 3, 9), "", true},
  };
  for (const Press& p : presses) {
    SCOPED_TRACE(p.name);
    daily.StartNewGame(p.day);
    EXPECT_EQ(daily.PlayButtonShouldBeConsumedForInterstitial, p.consumed);
    if (*p.afterwards) { SolitaireMessenger::Broadcast<>(p.afterwards); }
  }
}

TEST_F(DailyChallengeCoordinatorTest, StartingADayTurnsTheFlowOnAndDealsThatDay) {
  DailyChallengeCoordinator& daily = Ready(March10);
  // Switched on beforehand to show that starting a daily game ends the winnable hand flow; the two
  // are not left on together.
  EasyToWinManager::Instance().IsWinnableHandFlowActive = true;
  PostCounter newGame(Events::NewGameClicked);
  PostCounter dealt(Events::DailyMissionDailyChallengeGameStarted);
  daily.StartNewGame(Date(2021, 3, 4));
  EXPECT_TRUE(Flow());
  EXPECT_FALSE(EasyToWinManager::Instance().IsWinnableHandFlowActive);
  EXPECT_EQ(daily.ActiveDayId, 20210304);
  EXPECT_EQ(newGame.count, 1);
  EXPECT_EQ(operations->events, (std::vector<std::string>{"start -20210304 100 0"}));
  // Asking with false only reads the seed. Asking with true returns the same seed and also reports
  // the daily game as started, so callers that merely look must pass false.
  EXPECT_EQ(daily.GetSeedForCurrentGame(false), -20210304);
  EXPECT_EQ(dealt.count, 0);
  EXPECT_EQ(daily.GetSeedForCurrentGame(true), -20210304);
  EXPECT_EQ(dealt.count, 1);
}

// Two messages can take a turn between games, the trophy pop-up and the play info bar. The log in
// shown records which came and in what order.
TEST_F(DailyChallengeCoordinatorTest, BetweenGamesTasks) {
  DailyChallengeCoordinator& daily = Ready(March10);
  Engine::GameObject* queueObject = Engine::GameObject::Create("TaskQueue");
  queueObject->SetTag(SolitaireTaskQueue::Tag);
  SolitaireTaskQueue* queue = queueObject->AddComponent<SolitaireTaskQueue>();
  std::vector<std::string> shown;
  SolitaireMessenger::AddListener(
      Events::DailyChallengeInfoBarPlayShouldBeShown, Callback<DateTime>(this, [&shown](DateTime date) {
        shown.push_back("play " + std::to_string(MonthIdHelper::GetDayIdFromDateTime(date)));
      }));
  SolitaireMessenger::AddListener(Events::DailyChallengeGameWonPopupShow,
                                  Callback<>(this, [&shown] { shown.push_back("trophy"); }));
  // Hands the queue plain GameStart tasks without an action, standing in for the other parts of
  // the game that would answer in their turns. Nine passes are enough in this test to reach the
  // coordinator's tasks.
  const auto passOthers = [queue] {
    for (int i = 0; i < 9; ++i) { queue->PassTask(SolitaireTask{SolitaireTaskType::GameStart, nullptr}); }
  };

  // Outside the flow both decline.
  SolitaireMessenger::Broadcast<>(Events::NewGameClicked);
  passOthers();
  EXPECT_TRUE(shown.empty());

  // A won day brings the trophy pop-up first, then the play info bar of the next day.
  daily.StartNewGame(Date(2021, 3, 4));
  passOthers();
  // The bar holds its turn until it reports completion, so each round closes what it has opened
  // before the next begins.
  queue->TaskCompleted(SolitaireTaskType::PlayInfoBar);
  daily.GameWon(-20210304, 100, 500, 90);
  // Starting a day posts NewGameClicked by itself; after the win the next round of tasks is set
  // off by a replay press.
  SolitaireMessenger::Broadcast<>(Events::ReplayGameClicked);
  passOthers();
  // Only when the trophy is finished does the info bar get its turn. It names March 10 because
  // today is still unsolved.
  queue->TaskCompleted(SolitaireTaskType::TrophyPopup);
  EXPECT_EQ(shown, (std::vector<std::string>{"play 20210304", "trophy", "play 20210310"}));
}

TEST_F(DailyChallengeCoordinatorTest, NextDayAfterAWin) {
  struct Case {
    const char* name;
    std::string event;  // "" outside an event
    std::vector<int> solved;
    std::vector<int> rewardedDays;  // ads watched for these days (one ad unlocks)
    int played;
    int next;  // 0: the flow ends
  };
  const std::string event = Event(1, March10 - 100, March10 + 86400);
  // Today comes first while it is unsolved. After that the latest unlocked, visible and unsolved
  // day is chosen: from 1, 5 and 3 it is 5, the latest by date, not the last one watched. During
  // an event no unlock is needed, and 4 is the closest day still open.
  const Case cases[] = {
      {"today unsolved is next", "", {}, {}, 20210304, 20210310},
      {"today solved: the latest rewarded unsolved day",
       "",
       {20210310},
       {20210301, 20210305, 20210303},
       20210303,
       20210305},
      {"today solved, no rewarded day left: the flow ends", "", {20210310, 20210305}, {20210305}, 20210310, 0},
      {"a rewarded day out of the visible range is not chosen", "", {20210310}, {20210115}, 20210310, 0},
      {"during an event: the closest unsolved day",
       event,
       {20210306, 20210307, 20210308, 20210309, 20210310},
       {},
       20210305,
       20210304},
      {"a win of a month no longer kept is not booked but a day is chosen", "", {}, {}, 20201205, 20210310},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Preferences::DeleteAll();
    // The manager keeps the records in memory, so wiping the preferences is not enough; reading
    // them again empties its copy as well.
    DailyChallengeManager::Instance().ReadStoredRecords();
    DailyChallengeCoordinator& daily = Ready(March10, c.event);
    daily.RequiredRewardedAdPerGame = 1;
    Solve(c.solved);
    for (int day : c.rewardedDays) {
      daily.ShowRewardedAd(MonthIdHelper::GetLocalDateTimeFromDayId(day));
      daily.RewardedAdCompleted();
    }
    daily.StartNewGame(MonthIdHelper::GetLocalDateTimeFromDayId(c.played));
    daily.GameWon(-c.played, 100, 200, 50);
    // The month id decides whether the win was booked. 20210304 / 100 = 202103 is kept, while
    // 20201205 / 100 = 202012 lies before 202101 and leaves no record.
    EXPECT_EQ(Months().GetDailyProgressFromDayId(c.played), c.played / 100 >= 202101);
    EXPECT_EQ(Flow(), c.next != 0);
    if (c.next != 0) { EXPECT_EQ(daily.ActiveDayId, c.next); }
    Engine::GameObject::DestroyImmediate(daily.GetGameObject());
    // The fixture's pointer would otherwise still name the destroyed object when the next case
    // calls Ready.
    coordinator = nullptr;
  }
}

// A saved game is loaded before the server time is known, so the decision to resume has to wait
// until the data arrives. Only then can the day be compared with today, the unlocks and the event.
TEST_F(DailyChallengeCoordinatorTest, ASavedDayResumesAtLaunchOnlyWhileItIsPlayable) {
  struct Case {
    const char* name;
    std::string event;
    int loadedDay;
    bool unlocked;
    bool resumes;
  };
  const std::string event = Event(1, March10 - 100, March10 + 86400);
  const Case cases[] = {
      {"today", "", 20210310, false, true},
      {"a past day, locked, no event", "", 20210305, false, false},
      {"a past day unlocked by ads", "", 20210305, true, true},
      {"a past day during an event", event, 20210215, false, true},
      {"a day out of the visible range during an event", event, 20210115, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Preferences::DeleteAll();
    DailyChallengeManager::Instance().ReadStoredRecords();
    // The flag belongs to the singleton and is not among the stored records, so a resumed case
    // would otherwise leave it on for the next one.
    DailyChallengeManager::Instance().IsDailyChallengeFlowActive = false;
    if (c.unlocked) {
      // Stored before the coordinator is built, as a previous launch would have left it: the
      // current day, one unlocked game, and the loaded day with one watched ad.
      DailyChallengePersistentStore::SetDailyChallengeRewardedAdInfo({20210310, 1, {{c.loadedDay, 1, true}}});
    }
    DailyChallengeCoordinator& daily = Build();
    std::vector<int> resumed;
    SolitaireMessenger::AddListener(Events::DailyChallengeInfoBarResumeShouldBeShown,
                                    Callback<DateTime>(this, [&resumed](DateTime date) {
                                      resumed.push_back(MonthIdHelper::GetDayIdFromDateTime(date));
                                    }));
    daily.LoadedGameWithSeed(7);  // an ordinary game's seed is ignored
    daily.LoadedGameWithSeed(-c.loadedDay);
    Ready(March10, c.event);
    EXPECT_EQ(Flow(), c.resumes);
    EXPECT_EQ(resumed, c.resumes ? std::vector<int>{c.loadedDay} : std::vector<int>{});
    // The loaded day stays the active day even when it is not resumed. Only the flow flag tells
    // whether it is being played.
    EXPECT_EQ(daily.ActiveDayId, c.loadedDay);
    // The listener above holds a reference to the vector of this round, so it has to go before the
    // round ends.
    SolitaireMessenger::ClearRegistrations();
    Engine::GameObject::DestroyImmediate(daily.GetGameObject());
    coordinator = nullptr;
  }
}

// The unlock counter belongs to a server day: before the first reply there is no day to roll to.
TEST_F(DailyChallengeCoordinatorTest, RewardedUnlocksRollOnlyOnAKnownServerDay) {
  // Yesterday's record: two games unlocked, and one older day open after three ads. With two games
  // allowed per day, no offer is left until the day changes.
  DailyChallengePersistentStore::SetDailyChallengeRewardedAdInfo({20210309, 2, {{20210301, 3, true}}});
  DailyChallengeCoordinator& daily = Build();
  daily.AllowedRewardedGameCountPerDay = 2;
  EXPECT_EQ(daily.GetPlayedRewardedGameCount(), 2);
  EXPECT_FALSE(daily.IsOffersAvailable());
  // Without a server time the stored day must stay as it is; rolling now would hand out new offers
  // by restarting the game offline.
  EXPECT_EQ(DailyChallengePersistentStore::GetDailyChallengeRewardedAdInfo()->CurrentDayId, 20210309);

  Reply(March10);
  EXPECT_EQ(daily.GetPlayedRewardedGameCount(), 0);
  EXPECT_TRUE(daily.IsOffersAvailable());
  const RewardedAdInfo stored = *DailyChallengePersistentStore::GetDailyChallengeRewardedAdInfo();
  EXPECT_EQ(stored.CurrentDayId, 20210310);
  EXPECT_EQ(stored.Days.size(), 1u);
  // The roll resets only the daily count. Days already unlocked stay open and keep their number of
  // watched ads, here 3.
  EXPECT_TRUE(daily.IsRewardedAdDayUnlocked(20210301));
  EXPECT_EQ(daily.GetWatchedRewardedAdCount(20210301), 3);
  EXPECT_EQ(daily.GetWatchedRewardedAdCount(20210302), 0);
}

TEST_F(DailyChallengeCoordinatorTest, RewardedAdsUnlockADayAfterTheRequiredCount) {
  DailyChallengeCoordinator& daily = Ready(March10);
  daily.RequiredRewardedAdPerGame = 2;
  std::vector<int> notReady;
  SolitaireMessenger::AddListener(Events::DailyChallengeRewardedAdNotReady,
                                  Callback<DateTime>(this, [&notReady](DateTime date) {
                                    notReady.push_back(MonthIdHelper::GetDayIdFromDateTime(date));
                                  }));
  PostCounter watched(Events::DailyChallengeRewardedAdWatched);
  daily.ShowRewardedAd(Date(2021, 3, 2));
  // No ad is ready, yet the day asked for is remembered, so the completions below are credited to
  // March 2.
  EXPECT_EQ(notReady, std::vector<int>{20210302});
  EXPECT_EQ(operations->events, (std::vector<std::string>{"click dc_offer daily_challenge",
                                                          "not started dc_offer Loading daily_challenge"}));
  daily.RewardedAdCompleted();
  // One of two required ads has been watched, so the day stays locked; the second one opens it.
  EXPECT_FALSE(daily.IsRewardedAdDayUnlocked(20210302));
  daily.RewardedAdCompleted();
  EXPECT_TRUE(daily.IsRewardedAdDayUnlocked(20210302));
  // Counts unlocked games, not ads: two watched ads make one game, while the watched message is
  // posted for both.
  EXPECT_EQ(daily.GetPlayedRewardedGameCount(), 1);
  EXPECT_EQ(watched.count, 2);
  // Compares the whole stored text, because the next launch reads it back; a renamed or reordered
  // field shows up here.
  EXPECT_EQ(Engine::Preferences::GetString(SolitairePlayerPrefsKeys::DailyChallengeRewardedAdInfo),
            "{\"CurrentDayId\":20210310,\"UnlockedGameCount\":1,\"Days\":[{\"DayId\":20210302,\"WatchCount\":2,"
            "\"IsUnlocked\":true}]}");
}

TEST_F(DailyChallengeCoordinatorTest, ChallengeCounts) {
  struct Case {
    const char* name;
    bool event;
    bool twoMonthsBack;
    std::vector<int> solved;
    int total;
    int solvedCount;
    bool anyUnsolved;
  };
  // Outside an event only today counts, so the total is 1. During one, the days of March up to
  // today and all of February count, 10 + 28 = 38, and the wider setting adds January's 31 for 69.
  // The win of January 15 counts only in that last case.
  const Case cases[] = {
      {"outside an event, today open", false, false, {20210301}, 1, 0, true},
      {"outside an event, today solved", false, false, {20210310}, 1, 1, true},
      {"during an event", true, false, {20210310, 20210215, 20210115}, 10 + 28, 2, true},
      {"during an event, two months back", true, true, {20210310, 20210215, 20210115}, 10 + 28 + 31, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Preferences::DeleteAll();
    DailyChallengeManager::Instance().ReadStoredRecords();
    DailyChallengeCoordinator& daily = Ready(March10, c.event ? Event(1, March10 - 100, March10 + 100) : "");
    daily.ShouldShowPrevious2Month = c.twoMonthsBack;
    Solve(c.solved);
    EXPECT_EQ(daily.TotalChallengeCount(), c.total);
    EXPECT_EQ(daily.SolvedChallengeCount(), c.solvedCount);
    EXPECT_EQ(daily.RemainingChallengeCount(), c.total - c.solvedCount);
    // Not the same as a remainder above zero: with today solved outside an event the remainder is
    // 1 - 1 = 0, and the answer is still yes.
    EXPECT_EQ(daily.IsAnyUnsolvedChallengeAvailable(), c.anyUnsolved);
    Engine::GameObject::DestroyImmediate(daily.GetGameObject());
    coordinator = nullptr;
  }
}

// The testers' start opens a window with the next id, 1 after the initial 0, and leaves its
// announcement due. The testers' end moves the same event to ended, not back to having no event.
TEST_F(DailyChallengeCoordinatorTest, DebugEventsOpenAndCloseAWindow) {
  DailyChallengeCoordinator& daily = Ready(March10);
  daily.DebugStartSpecialEvent();
  EXPECT_TRUE(daily.IsSpecialEventActive());
  EXPECT_EQ(daily.SpecialEventId, 1);
  EXPECT_TRUE(daily.ShouldShowSpecialEventStartedPopUp());
  daily.DebugEndSpecialEvent();
  EXPECT_FALSE(daily.IsSpecialEventActive());
  EXPECT_TRUE(daily.DoesSpecialEventEnded());
}

}  // namespace

namespace {

// The ads sit above the daily challenge: a watch press reaches them through their seam, between
// the press's own reports, in this order.
TEST_F(DailyChallengeCoordinatorTest, AWatchPressAsksTheAdsBetweenItsClickAndItsStart) {
  struct Case {
    const char* name;
    bool ready;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {"a ready video starts after its start is reported",
       true,
       {"click dc_offer daily_challenge", "ads ready forced", "started dc_offer daily_challenge", "ads show 5"}},
      {"without one the calendar hears of it before the report",
       false,
       {"click dc_offer daily_challenge", "ads ready forced", "not ready 20210302",
        "not started dc_offer Loading daily_challenge"}},
  };
  DailyChallengeCoordinator& daily = Ready(March10);
  // The listener and the recording ads both write into the operations log, so the reports, the ad
  // calls and the bus post appear in one common order that can be compared directly.
  SolitaireMessenger::AddListener(
      Events::DailyChallengeRewardedAdNotReady, Callback<DateTime>(this, [this](DateTime date) {
        operations->events.push_back("not ready " + std::to_string(MonthIdHelper::GetDayIdFromDateTime(date)));
      }));
  InstalledRecordingAds ads(operations->events);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One coordinator serves both cases, so the log is emptied before each press and holds the
    // steps of that press alone.
    operations->events.clear();
    ads->ready = c.ready;
    daily.ShowRewardedAd(Date(2021, 3, 2));
    EXPECT_EQ(operations->events, c.steps);
  }
}

// After a won day the win offer is asked only when the trophy's turn of the between-games tasks
// comes, and it takes the trophy pop-up's place when it opens.
TEST_F(DailyChallengeCoordinatorTest, AWonDayAsksTheWinOfferOnlyAtTheTrophysTurn) {
  struct Case {
    const char* name;
    // Each case wins a different day, because the first win leaves day 4 solved.
    int day;
    bool winOffer;
    const char* shown;
  };
  const Case cases[] = {
      {"the win offer opens in the trophy's place", 4, true, "win offer"},
      {"else the trophy pop-up", 5, false, "trophy"},
  };
  DailyChallengeCoordinator& daily = Ready(March10);
  Engine::GameObject* queueObject = Engine::GameObject::Create("TaskQueue");
  queueObject->SetTag(SolitaireTaskQueue::Tag);
  SolitaireTaskQueue* queue = queueObject->AddComponent<SolitaireTaskQueue>();
  std::vector<std::string> log;
  SolitaireMessenger::AddListener(Events::DailyChallengeGameWonPopupShow,
                                  Callback<>(this, [&log] { log.push_back("trophy"); }));
  SolitaireMessenger::AddListener(Events::WinOfferShow,
                                  Callback<bool>(this, [&log](bool) { log.push_back("win offer"); }));
  const auto passOthers = [queue] {
    for (int i = 0; i < 9; ++i) { queue->PassTask(SolitaireTask{SolitaireTaskType::GameStart, nullptr}); }
  };
  // The ads write into the same log as the two listeners, which shows the question to the ads
  // ahead of what was opened as a result.
  InstalledRecordingAds ads(log);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads->winOffer = c.winOffer;
    daily.StartNewGame(Date(2021, 3, c.day));
    passOthers();
    queue->TaskCompleted(SolitaireTaskType::PlayInfoBar);
    // Drops whatever was logged while the day was being started, so that only what follows the win
    // is compared.
    log.clear();
    // Builds the seed of the day: for day 4 it is -(20210300 + 4) = -20210304.
    daily.GameWon(-(20210300 + c.day), 100, 500, 90);
    SolitaireMessenger::Broadcast<>(Events::ReplayGameClicked);
    // Neither the win nor the replay press may ask the ads; the question belongs to the moment
    // when the trophy's turn comes.
    EXPECT_TRUE(log.empty());
    passOthers();
    EXPECT_EQ(log, (std::vector<std::string>{"ads win offer", c.shown}));
    // The trophy's task is completed in both cases, since the win offer takes over that same turn.
    // Completing the info bar as well leaves the queue free for the next case.
    queue->TaskCompleted(SolitaireTaskType::TrophyPopup);
    queue->TaskCompleted(SolitaireTaskType::PlayInfoBar);
  }
}

}  // namespace
