/*
 * Pages through the months and paints the day cells of the one on screen. The arrow buttons shift
 * showedDateTime by a month and report it through MonthChanged; the redraw is a separate call to
 * UpdateCalendarView, which builds the grid, then the cell states, then the arrows. A press on a
 * day reports its date through DaySelectionChanged and repaints the cells, taking the selected day
 * from the tab.
 */
#include "daily_challenge/ui/RuzaruviCalendarView.h"

#include "core/game/MonthIdHelper.h"
#include "daily_challenge/CalendarUtils.h"
#include "daily_challenge/DailyChallengeCoordinator.h"
#include "daily_challenge/ui/CalendarTab.h"
#include "daily_challenge/ui/RuzaruviDayView.h"
#include "daily_challenge/ui/RuzaruviMonthView.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void RuzaruviCalendarView::DescribeReferences(Engine::References& refs) {
  refs.Required("previousButton", previousButton);
  refs.Required("nextButton", nextButton);
  refs.Required("monthView", monthView);
  refs.Required("MonthChanged", MonthChanged);
  refs.Required("DaySelectionChanged", DaySelectionChanged);
}

// Call it once: the arrows' listeners are added without removing earlier ones, so after a second
// call one press would move two months.
void RuzaruviCalendarView::Init(CalendarTab* calendarTab) {
  _tab = calendarTab;
  if (monthView) { monthView->Init(); }
  if (previousButton) {
    previousButton->OnClick().AddListener([this] { ShowPreviousMonth(); });
  }
  if (nextButton) {
    nextButton->OnClick().AddListener([this] { ShowNextMonth(); });
  }
}

RuzaruviCalendarView::DateTime RuzaruviCalendarView::AddMonths(const DateTime& date, int months) {
  // Counting in months lets the year roll over by itself: January 2024 less one is 24287, which
  // gives year 2023 and month 11 + 1 = 12.
  int index = date.Year() * 12 + (date.Month() - 1) + months;
  const int year = index / 12;
  const int month = index % 12 + 1;
  const int days = MonthIdHelper::GetDaysInMonthForMonthId(year * 100 + month);
  // The day is cut to the new month's length: 31 March 2023 less one month becomes 28 February.
  return DateTime::FromParts(year, month, std::min(date.Day(), days), date.Hour(), date.Minute(), date.Second(), 0,
                             date.GetKind());
}

void RuzaruviCalendarView::ShowPreviousMonth() {
  SetShowedDateTime(AddMonths(showedDateTime, -1));
}

void RuzaruviCalendarView::ShowNextMonth() {
  SetShowedDateTime(AddMonths(showedDateTime, 1));
}

void RuzaruviCalendarView::SetShowedDateTime(const DateTime& date) {
  showedDateTime = date;
  if (MonthChanged) { MonthChanged(date); }
}

void RuzaruviCalendarView::UpdateCalendarView(const MonthlyProgress* progress) {
  if (monthView) { monthView->CreateMonth(showedDateTime); }
  UpdateDayViews(progress);
  UpdateNavigationButtons();
}

void RuzaruviCalendarView::UpdateDayViews(const MonthlyProgress* progress) {
  if (!monthView || !_tab) { return; }
  const int selectedDayId = MonthIdHelper::GetDayIdFromDateTime(_tab->SelectedDateTime());
  for (RuzaruviDayView* cell : monthView->DayViews) {
    const RuzaruviDayState state = _tab->ResolveDayState(cell->Date, currentDateTime, progress);
    // Has to come before SetDayState, which draws the cell with this flag.
    cell->SetSelected(MonthIdHelper::GetDayIdFromDateTime(cell->Date) == selectedDayId);
    cell->SetDayState(state);
    if (state != RuzaruviDayState::NotAvailable) {
      const DateTime date = cell->Date;
      // Comes after SetDayState, which removes the button's listeners. The action keeps the raw
      // progress pointer, so that object has to live as long as the action can run.
      cell->SetSelectionAction([this, date, progress] {
        if (DaySelectionChanged) { DaySelectionChanged(date); }
        UpdateDayViews(progress);
      });
    }
  }
}

void RuzaruviCalendarView::UpdateNavigationButtons() {
  const int diff = CalendarUtils::GetMonthDifference(currentDateTime, showedDateTime);
  DailyChallengeCoordinator* coordinator = DailyChallengeCoordinator::MainCoordinator();
  const int limit = coordinator && coordinator->ShouldShowPrevious2Month ? -2 : -1;
  // In today's month diff is 0, so next is hidden and previous shown; at -1 previous stays only
  // with the limit of -2.
  if (previousButton) { previousButton->GetGameObject()->SetActive(diff > limit); }
  if (nextButton) { nextButton->GetGameObject()->SetActive(diff < 0); }
}

void RuzaruviCalendarView::SetGlowAnimation(bool on) {
  if (monthView) { monthView->SetGlowAnimation(on); }
}

// The index counts the month's days from 0, not the grid's cells; one out of range gives the zero
// position.
Engine::Vector2 RuzaruviCalendarView::GetDayViewAnchoredPosition(int index) const {
  if (!monthView || index < 0 || index >= static_cast<int>(monthView->DayViews.size())) { return {0, 0}; }
  auto* rect =
      monthView->DayViews[static_cast<std::size_t>(index)]->GetGameObject()->GetComponent<Engine::RectTransform>();
  return rect ? rect->AnchoredPosition() : Engine::Vector2{0, 0};
}
