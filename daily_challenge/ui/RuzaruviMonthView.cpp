/*
 * Lays a month out on a fixed set of grid cells and pulses the layer of their glow images. Init
 * pairs cells with glows; CreateMonth gives the cells their dates and rebuilds DayViews, which
 * holds just the cells of the month's days in order, so entry 0 is the 1st. The cells come out
 * blank and need their states set afterwards. Which glows are lit is up to the cells, while
 * SetGlowAnimation fades the layer as a whole.
 */
#include "daily_challenge/ui/RuzaruviMonthView.h"

#include "core/game/MonthIdHelper.h"
#include "daily_challenge/ui/DailyChallengeTexts.h"
#include "daily_challenge/ui/RuzaruviDayView.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

#include <stdexcept>

void RuzaruviMonthView::DescribeReferences(Engine::References& refs) {
  refs.Required("monthNameText", monthNameText);
  refs.Required("AllDays", AllDays);
  refs.Required("glows", glows);
  refs.Required("glowLayer", glowLayer);
  refs.Optional("DayViews", DayViews);
}

int RuzaruviMonthView::DayToIndex(int dayOfWeek) {
  if (dayOfWeek < 0 || dayOfWeek > 6) { throw std::out_of_range("day"); }
  return dayOfWeek;
}

int RuzaruviMonthView::DayOfWeek(const DateTime& date) {
  // Day 0 of the tick count, 1 January of year 1, was a Monday.
  const auto days = DateTime::FromParts(date.Year(), date.Month(), date.Day()).Ticks() / DateTime::TicksPerDay;
  // Day 0 gives 1 for Monday, and day 6, a Sunday, gives 7 % 7 = 0.
  return static_cast<int>((days + 1) % 7);
}

void RuzaruviMonthView::Init() {
  static constexpr const char* terms[] = {"MonthViewInitials_Monday",    "MonthViewInitials_Tuesday",
                                          "MonthViewInitials_Wednesday", "MonthViewInitials_Thursday",
                                          "MonthViewInitials_Friday",    "MonthViewInitials_Saturday",
                                          "MonthViewInitials_Sunday"};
  for (std::size_t i = 0; i < weekdayTexts.size(); ++i) {
    if (weekdayTexts[i]) { weekdayTexts[i]->SetText(DailyChallengeTexts::Term(terms[i])); }
  }
  // Cells and glows are matched by position; cells beyond the end of the glow list get none.
  for (std::size_t i = 0; i < AllDays.size() && i < glows.size(); ++i) {
    if (AllDays[i]) { AllDays[i]->SetGlow(glows[i]); }
  }
}

void RuzaruviMonthView::CreateMonth(const DateTime& date) {
  const int monthId = MonthIdHelper::GetMonthIdFromDateTime(date);
  if (monthNameText) { monthNameText->SetText(MonthIdHelper::GetMonthNameFromMonthId(monthId)); }
  const int days = MonthIdHelper::GetDaysInMonthForMonthId(monthId);
  const DateTime first = DateTime::FromParts(date.Year(), date.Month(), 1, date.Hour(), date.Minute(), date.Second());
  const int startColumn = DayToIndex(DayOfWeek(first));
  DayViews.clear();
  DateTime cursor = first;
  int day = 1;
  for (std::size_t i = 0; i < AllDays.size(); ++i) {
    RuzaruviDayView* cell = AllDays[i];
    if (!cell) { continue; }
    // With a startColumn of 3 and 30 days, cells 0 to 2 stay blank, 3 to 32 take the days and the
    // rest stay blank. The cursor moves on only when a day is placed.
    if (static_cast<int>(i) < startColumn || day > days) {
      cell->Init(false, cursor);
      continue;
    }
    cell->Init(true, cursor);
    DayViews.push_back(cell);
    ++day;
    cursor = cursor.AddTicks(DateTime::TicksPerDay);
  }
}

void RuzaruviMonthView::SetGlowAnimation(bool on) {
  // Killed first, or an earlier run could switch the layer off in the middle of the new one.
  _glowSequence.Kill();
  if (!glowLayer) { return; }
  glowLayer->SetAlpha(0);
  if (!on) {
    glowLayer->GetGameObject()->SetActive(false);
    return;
  }
  glowLayer->GetGameObject()->SetActive(true);
  Engine::UI::CanvasGroup* layer = glowLayer;
  Engine::Sequence sequence = Engine::Tweens::NewSequence();
  // Five pulses of half a second up and half a second down, 5 seconds in all, after which the
  // layer is switched off.
  for (int i = 0; i < 5; ++i) {
    sequence.Append(Engine::Tweens::Fade(*layer, 1.0f, 0.5f));
    sequence.Append(Engine::Tweens::Fade(*layer, 0.0f, 0.5f));
  }
  sequence.AppendCallback([layer] { layer->GetGameObject()->SetActive(false); });
  _glowSequence = static_cast<Engine::Tween>(sequence).SetLink(this);
}
