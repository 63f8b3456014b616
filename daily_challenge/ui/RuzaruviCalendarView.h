#pragma once

#include "daily_challenge/MonthlyProgress.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Component.h"
#include "sdk/foundation/util/DateTime.h"

#include <functional>

namespace Engine::UI {
class Button;
}
class CalendarTab;
class RuzaruviMonthView;

// The calendar's month pager: the grid of the month on screen and the buttons to the month before
// and after, kept inside the months the calendar keeps.
class RuzaruviCalendarView : public Engine::Component {
 public:
  void DescribeReferences(Engine::References& refs) override;
  using DateTime = Qavix::Core::Util::DateTime;

  Engine::UI::Button* previousButton = nullptr;
  Engine::UI::Button* nextButton = nullptr;
  RuzaruviMonthView* monthView = nullptr;

  // Today, set by the tab.
  DateTime currentDateTime;
  // A date inside the month on screen.
  DateTime showedDateTime;
  std::function<void(const DateTime&)> MonthChanged;
  std::function<void(const DateTime&)> DaySelectionChanged;

  void Init(CalendarTab* calendarTab);
  void SetShowedDateTime(const DateTime& date);
  void SetCurrentDateTime(const DateTime& date) { currentDateTime = date; }
  void UpdateCalendarView(const MonthlyProgress* progress);
  void UpdateDayViews(const MonthlyProgress* progress);
  void UpdateNavigationButtons();
  void SetGlowAnimation(bool on);
  Engine::Vector2 GetDayViewAnchoredPosition(int index) const;

 private:
  void ShowPreviousMonth();
  void ShowNextMonth();
  // The same day and time `months` months later, cut to that month's length.
  static DateTime AddMonths(const DateTime& date, int months);
  CalendarTab* _tab = nullptr;
};
