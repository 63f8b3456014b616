/*
 * Drives the daily challenge calendar tab through its day states, month grid, paging, day
 * selection and pop-ups, with noon UTC of 16 March 2021 as the current time. A test calls Ready
 * first and then BuildTab, which creates the object tree, fills in the references and calls Init;
 * Show follows where the test needs a selected day. Input goes in through button clicks, and
 * results are read back from the cells, the play button and the pop-ups. The fixture's pointers
 * are the shared state: BuildTab sets them, and Cell and the tests read them.
 */
#include "daily_challenge/ui/CalendarTab.h"

#include "core/game/MonthIdHelper.h"
#include "daily_challenge/DailyChallengeManager.h"
#include "daily_challenge/ui/CalendarRewardedAdPopUp.h"
#include "daily_challenge/ui/RuzaruviCalendarView.h"
#include "daily_challenge/ui/RuzaruviDayView.h"
#include "daily_challenge/ui/RuzaruviMonthView.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/daily_challenge/DailyChallengeTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using DateTime = Qavix::Core::Util::DateTime;
using State = RuzaruviDayState;
using Button = CalendarTab::PlayButtonState;

// Tuesday 2021-03-16, noon UTC.
const std::int64_t March16 = UnixTime(2021, 3, 16, 12);

// Gives midnight of the day with the Local kind, so two calls for the same day yield equal dates.
DateTime Date(int year, int month, int day) {
  return DateTime::FromParts(year, month, day, 0, 0, 0, 0, DateTime::Kind::Local);
}

// The bounds are Unix seconds, the same unit as March16, so a test can place the event around the
// current time by plain addition.
std::string Event(std::int64_t start, std::int64_t end) {
  return "{\"id\":4,\"start\":" + std::to_string(start) + ",\"end\":" + std::to_string(end) +
         ",\"next_event_start\":0}";
}

// Returns the transform and not its object, which is why callers go through GetGameObject before
// they add further components.
Engine::RectTransform* Rect(Engine::GameObject* parent, const std::string& name) {
  return Engine::GameObject::Create(name, parent)->AddComponent<Engine::RectTransform>();
}

// The smallest calendar tab: a 42-cell grid, the pager, the play button, the stats and the two
// day pop-ups, without pictures.
class CalendarTabTest : public DailyChallengeTest {
 protected:
  // Init comes last, when the cells, buttons, labels and pop-ups it may reach are all assigned.
  // Each call creates a new tree and points the fixture at it without removing an earlier one, so
  // a test that builds twice has to destroy the first tree itself.
  CalendarTab& BuildTab() {
    Engine::GameObject* root = Engine::GameObject::Create("Calendar");
    root->AddComponent<Engine::RectTransform>();
    Engine::GameObject* viewObject = Rect(root, "View")->GetGameObject();
    calendar = viewObject->AddComponent<RuzaruviCalendarView>();
    calendar->previousButton = Rect(viewObject, "Previous")->GetGameObject()->AddComponent<Engine::UI::Button>();
    calendar->nextButton = Rect(viewObject, "Next")->GetGameObject()->AddComponent<Engine::UI::Button>();
    Engine::GameObject* grid = Rect(viewObject, "Grid")->GetGameObject();
    month = grid->AddComponent<RuzaruviMonthView>();
    calendar->monthView = month;
    // Six weeks of seven days, enough for the longest layout: 31 days starting in the last column
    // need 6 + 31 = 37 cells. The cells are pushed in grid order, so an index in AllDays is row *
    // 7 + column.
    for (int i = 0; i < 42; ++i) {
      Engine::GameObject* cell = Rect(grid, "Day" + std::to_string(i))->GetGameObject();
      auto* view = cell->AddComponent<RuzaruviDayView>();
      view->button = cell->AddComponent<Engine::UI::Button>();
      month->AllDays.push_back(view);
    }
    Engine::GameObject* tabObject = Rect(root, "Tab")->GetGameObject();
    tab = tabObject->AddComponent<CalendarTab>();
    tab->calendarView = calendar;
    tab->playButton = Rect(tabObject, "Play")->GetGameObject()->AddComponent<Engine::UI::Button>();
    tab->statsContainer = Rect(tabObject, "Stats")->GetGameObject();
    tab->timeText = Rect(tabObject, "Time")->GetGameObject()->AddComponent<Engine::UI::Label>();
    // Both pop-ups are children of the grid but are not pushed to AllDays, so they do not count as
    // day cells.
    Engine::GameObject* reward = Rect(grid, "Reward")->GetGameObject();
    tab->rewardedAdPopUp = reward->AddComponent<CalendarRewardedAdPopUp>();
    tab->rewardedAdPopUp->group = reward->AddComponent<Engine::UI::CanvasGroup>();
    Engine::GameObject* warning = Rect(grid, "Warning")->GetGameObject();
    tab->warningPopUp = warning->AddComponent<CalendarWarningPopUp>();
    tab->warningPopUp->group = warning->AddComponent<Engine::UI::CanvasGroup>();
    tab->Init();
    return *tab;
  }

  // The cell of a day of the month on screen.
  RuzaruviDayView* Cell(int day) { return month->DayViews.at(static_cast<std::size_t>(day - 1)); }

  // These do not own anything. They point into the tree of the latest BuildTab call and dangle
  // once that tree is destroyed.
  RuzaruviCalendarView* calendar = nullptr;
  RuzaruviMonthView* month = nullptr;
  CalendarTab* tab = nullptr;
};

// Calls ResolveDayState directly, without Show, so each case depends on just the day, today's
// date, the month record, the unlock list and the event flag.
TEST_F(CalendarTabTest, DayStatesFollowSolvedUnlockedAndTheEvent) {
  DailyChallengeCoordinator& daily = Ready(March16);
  CalendarTab& calendarTab = BuildTab();
  // Together with the solved days 4, 5 and 16 this covers the combinations: 3 is unlocked but
  // unsolved, 5 is both, 4 is solved but locked, and 2 is neither. Day 20 lies after today and
  // stays unavailable even during an event.
  daily.GetRewardedAdInfo().Days = {{20210303, 1, true}, {20210305, 1, true}};
  const MonthlyProgress march = Month(202103, {4, 5, 16});
  struct Case {
    int day;
    bool event;
    State state;
  };
  constexpr Case cases[] = {
      {16, false, State::CompletedPlayable}, {16, true, State::CompletedEventPlayable},
      {4, false, State::Completed},          {4, true, State::CompletedEventPlayable},
      {5, false, State::CompletedUnlocked},  {3, false, State::Unlocked},
      {3, true, State::EventPlayable},       {2, false, State::Unplayable},
      {2, true, State::EventPlayable},       {20, false, State::NotAvailable},
      {20, true, State::NotAvailable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("day " + std::to_string(c.day) + (c.event ? " during an event" : ""));
    calendarTab.isSpecialEventActive = c.event;
    EXPECT_EQ(calendarTab.ResolveDayState(Date(2021, 3, c.day), Date(2021, 3, 16), &march), c.state);
  }
  calendarTab.isSpecialEventActive = false;
  // The table has today as solved throughout, so the plain Playable state needs a month record
  // without solved days.
  const MonthlyProgress unsolved = Month(202103, {});
  EXPECT_EQ(calendarTab.ResolveDayState(Date(2021, 3, 16), Date(2021, 3, 16), &unsolved), State::Playable);
}

TEST_F(CalendarTabTest, TheGridStartsOnSundayAndHoldsTheMonthsDays) {
  struct Case {
    int year, month, firstColumn, days;
  };
  // August 2021 starts on a Sunday; July 2021 (31 days) on a Thursday; January 2022 on a Saturday,
  // whose 31 days reach the 37th cell.
  constexpr Case cases[] = {{2021, 8, 0, 31}, {2021, 7, 4, 31}, {2022, 1, 6, 31}, {2021, 2, 1, 28}};
  Ready(March16);
  BuildTab();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
    // The 15th is passed on purpose: the layout must come from the month's first weekday, not from
    // the weekday of the given date.
    month->CreateMonth(Date(c.year, c.month, 15));
    ASSERT_EQ(month->DayViews.size(), static_cast<std::size_t>(c.days));
    EXPECT_EQ(month->DayViews.front(), month->AllDays[static_cast<std::size_t>(c.firstColumn)]);
    // For July 2021 the last day sits at index 4 + 31 - 1 = 34; the cells before column 4 belong
    // to no day and must be disabled.
    EXPECT_EQ(month->DayViews.back(), month->AllDays[static_cast<std::size_t>(c.firstColumn + c.days - 1)]);
    EXPECT_EQ(month->DayViews.back()->Date.Day(), c.days);
    for (int i = 0; i < c.firstColumn; ++i) {
      EXPECT_FALSE(month->AllDays[static_cast<std::size_t>(i)]->IsEnabledCell());
    }
  }
  // Valid weekday numbers run from 0 to 6, so these are the nearest values outside the range on
  // either side.
  EXPECT_THROW(RuzaruviMonthView::DayToIndex(7), std::out_of_range);
  EXPECT_THROW(RuzaruviMonthView::DayToIndex(-1), std::out_of_range);
}

TEST_F(CalendarTabTest, OpeningShowsTodayAndPagesOnlyThroughTheKeptMonths) {
  DailyChallengeCoordinator& daily = Ready(March16);
  for (bool twoMonths : {false, true}) {
    SCOPED_TRACE(twoMonths ? "two earlier months" : "one earlier month");
    // Set before the tab is built and shown, so that the pager buttons are judged with this value
    // from the start.
    daily.ShouldShowPrevious2Month = twoMonths;
    CalendarTab& calendarTab = BuildTab();
    calendarTab.Show();
    EXPECT_EQ(MonthIdHelper::GetDayIdFromDateTime(calendarTab.SelectedDateTime()), 20210316);
    EXPECT_EQ(Cell(16)->State(), State::Playable);
    EXPECT_EQ(Cell(15)->State(), State::Unplayable);
    EXPECT_EQ(Cell(17)->State(), State::NotAvailable);
    EXPECT_FALSE(Cell(17)->button->Interactable());
    EXPECT_EQ(calendarTab.ButtonState(), Button::Play);
    EXPECT_TRUE(calendar->previousButton->GetGameObject()->ActiveSelf());
    // March is the current month, so there is nothing later to page to.
    EXPECT_FALSE(calendar->nextButton->GetGameObject()->ActiveSelf());

    calendar->previousButton->Click();
    EXPECT_EQ(month->DayViews.size(), 28u);  // February
    // With one earlier month kept, February is already the end and the button hides; with two,
    // January is still to come.
    EXPECT_EQ(calendar->previousButton->GetGameObject()->ActiveSelf(), twoMonths);
    EXPECT_TRUE(calendar->nextButton->GetGameObject()->ActiveSelf());
    // Paging keeps the selected day and the button that describes it.
    EXPECT_EQ(MonthIdHelper::GetDayIdFromDateTime(calendarTab.SelectedDateTime()), 20210316);
    EXPECT_EQ(calendarTab.ButtonState(), Button::Play);
    if (twoMonths) {
      calendar->previousButton->Click();
      EXPECT_EQ(month->DayViews.size(), 31u);  // January
      EXPECT_FALSE(calendar->previousButton->GetGameObject()->ActiveSelf());
    }
    // The tab's parent is the root made by BuildTab, so the whole tree goes, and the next round
    // does not run beside a leftover calendar.
    Engine::GameObject::DestroyImmediate(calendarTab.GetGameObject()->Parent());
  }
}

TEST_F(CalendarTabTest, SelectingADayChoosesTheButtonAndThePopUp) {
  DailyChallengeCoordinator& daily = Ready(March16);
  daily.AllowedRewardedGameCountPerDay = 2;
  daily.RequiredRewardedAdPerGame = 3;
  // Day 4 is won in 60 seconds, which the stats later show as 01:00.
  ASSERT_TRUE(DailyChallengeManager::Instance().GameWon(202103, 4, 60, 900, 80));
  CalendarTab& calendarTab = BuildTab();
  calendarTab.Show();
  // Day 2 is past, unsolved and locked, so the play button is disabled and the offer asks for the
  // three ads configured above, none of them watched yet.
  Cell(2)->button->Click();
  EXPECT_EQ(calendarTab.ButtonState(), Button::NextEvent);
  EXPECT_FALSE(tab->playButton->Interactable());
  EXPECT_TRUE(tab->rewardedAdPopUp->GetGameObject()->ActiveSelf());
  EXPECT_EQ(tab->rewardedAdPopUp->requiredAdCount, 3);
  EXPECT_EQ(tab->rewardedAdPopUp->watchedAdCount, 0);
  // A solved past day: the stored stats show, and replaying needs an unlock too.
  Cell(4)->button->Click();
  EXPECT_EQ(calendarTab.ButtonState(), Button::NextEvent);
  EXPECT_TRUE(tab->statsContainer->ActiveSelf());
  EXPECT_NE(tab->timeText->GetText().find("01:00"), std::string::npos);
  Cell(16)->button->Click();
  EXPECT_EQ(calendarTab.ButtonState(), Button::Play);
  EXPECT_TRUE(tab->playButton->Interactable());
  // Today's game being the running daily challenge: the button redeals it.
  daily.ActiveDayId = 20210316;
  // The active day id alone does not say that the game is running, so the flow flag is set too.
  // Clicking the same cell again makes the tab evaluate the selection with the new values.
  DailyChallengeManager::Instance().IsDailyChallengeFlowActive = true;
  Cell(16)->button->Click();
  EXPECT_EQ(calendarTab.ButtonState(), Button::Redeal);
}

TEST_F(CalendarTabTest, TheUnlockLimitTurnsTheOfferIntoAWarning) {
  DailyChallengeCoordinator& daily = Ready(March16);
  daily.AllowedRewardedGameCountPerDay = 1;
  daily.RequiredRewardedAdPerGame = 1;
  // One unlock used against an allowance of one, stored under today's id, means the day's limit is
  // reached before the first click.
  daily.GetRewardedAdInfo().UnlockedGameCount = 1;
  daily.GetRewardedAdInfo().CurrentDayId = 20210316;
  CalendarTab& calendarTab = BuildTab();
  calendarTab.Show();
  Cell(2)->button->Click();
  EXPECT_TRUE(tab->warningPopUp->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(tab->rewardedAdPopUp->GetGameObject()->ActiveSelf());
}

TEST_F(CalendarTabTest, DuringAnEventEveryDayUpToTodayPlaysAndNoStatsShow) {
  // The event runs from one hour before to two hours after the current time, 11:00 to 14:00 UTC,
  // so it is active when the tab opens.
  Ready(March16, Event(March16 - 3600, March16 + 7200));
  CalendarTab& calendarTab = BuildTab();
  calendarTab.Show();
  for (int day = 1; day <= 16; ++day) {
    SCOPED_TRACE(day);
    EXPECT_EQ(Cell(day)->State(), State::EventPlayable);
  }
  EXPECT_EQ(Cell(17)->State(), State::NotAvailable);
  // Day 3 is neither solved nor unlocked; without the event this click would lead to the ad offer
  // instead of Play.
  Cell(3)->button->Click();
  EXPECT_EQ(calendarTab.ButtonState(), Button::Play);
  EXPECT_FALSE(tab->statsContainer->ActiveSelf());
  EXPECT_FALSE(tab->rewardedAdPopUp->GetGameObject()->ActiveSelf());
}

}  // namespace
