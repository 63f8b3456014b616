#pragma once

#include "engine/runtime/Component.h"
#include "engine/tween/Tween.h"
#include "sdk/foundation/util/DateTime.h"

#include <array>
#include <vector>

namespace Engine::UI {
class CanvasGroup;
class Label;
}  // namespace Engine::UI
class RuzaruviDayView;
class RuzaruviDayViewGlow;

// The month grid: seven columns from Sunday, the cells of the month's days in day order, and the
// glow layer that pulses under the event-playable days.
class RuzaruviMonthView : public Engine::Component {
 public:
  void DescribeReferences(Engine::References& refs) override;
  using DateTime = Qavix::Core::Util::DateTime;

  // Monday to Sunday.
  std::array<Engine::UI::Label*, 7> weekdayTexts{};
  Engine::UI::Label* monthNameText = nullptr;
  // The grid's cells in reading order, seven a row, at least 37.
  std::vector<RuzaruviDayView*> AllDays;
  // One glow per cell of AllDays.
  std::vector<RuzaruviDayViewGlow*> glows;
  Engine::UI::CanvasGroup* glowLayer = nullptr;

  std::vector<RuzaruviDayView*> DayViews;

  void Init();
  void CreateMonth(const DateTime& date);
  void SetGlowAnimation(bool on);
  // Sunday 0 to Saturday 6 are the columns 0 to 6.
  static int DayToIndex(int dayOfWeek);

 private:
  // Sunday 0 to Saturday 6.
  static int DayOfWeek(const DateTime& date);
  Engine::Tween _glowSequence;
};
