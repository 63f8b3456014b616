/*
 * Declares the state and operations of a calendar tab that tracks a selected day, a month's
 * progress and the state of one play button. Scene objects are reached through raw pointers that
 * start null, while the selection and button state are private and readable through accessors.
 * Handlers for month, selection and rewarded-ad changes sit beside the methods that refresh the
 * calendar, stats, countdown and trophy icon.
 */
#pragma once

#include "core/board/BusListeners.h"
#include "daily_challenge/MonthlyProgress.h"
#include "daily_challenge/ui/DailyPanelTab.h"
#include "daily_challenge/ui/RuzaruviDayState.h"
#include "engine/math/Color.h"
#include "sdk/foundation/util/DateTime.h"

namespace Engine::UI {
// The tab holds these types only by pointer, so forward declarations are enough here.
// BusListeners, DateTime and Color are members by value and need their full headers.
class Button;
class Image;
class Label;
}  // namespace Engine::UI
class CalendarEventActivePopUp;
class CalendarRewardedAdPopUp;
class CalendarWarningPopUp;
class MonthlyProgressView;
class RuzaruviCalendarView;

// The calendar tab of the daily panel: one kept month of daily challenges, the selected day's
// status and stats, and one button that plays, replays or redeals the selected day. Days that cannot
// be played explain themselves with a pop-up at their cell.
class CalendarTab : public DailyPanelTab {
 public:
  using DateTime = Qavix::Core::Util::DateTime;
  // NextEvent is a fourth state beside the play, replay and redeal actions named above.
  enum class PlayButtonState : int { Play = 0, Replay = 1, Redeal = 2, NextEvent = 3 };

  // Scene references.
  RuzaruviCalendarView* calendarView = nullptr;
  CalendarWarningPopUp* warningPopUp = nullptr;
  CalendarRewardedAdPopUp* rewardedAdPopUp = nullptr;
  CalendarEventActivePopUp* eventActivePopUp = nullptr;
  Engine::UI::Button* trophyRoomButton = nullptr;
  Engine::GameObject* trophyRoomNotificationImage = nullptr;
  Engine::UI::Label* trophyRoomButtonText = nullptr;
  MonthlyProgressView* monthlyProgressView = nullptr;
  Engine::UI::Image* crownImage = nullptr;
  Engine::UI::Label* selectedDateText = nullptr;
  Engine::UI::Label* solveStatusText = nullptr;
  Engine::UI::Label* eventCountdownText = nullptr;
  Engine::GameObject* eventCountdownContainer = nullptr;
  Engine::GameObject* statsContainer = nullptr;
  Engine::UI::Label* timeText = nullptr;
  Engine::UI::Label* scoreText = nullptr;
  Engine::UI::Label* moveText = nullptr;
  Engine::UI::Button* playButton = nullptr;
  Engine::UI::Image* playButtonImage = nullptr;
  Engine::UI::Label* playText = nullptr;
  Engine::UI::Label* countdownText = nullptr;
  Engine::UI::Label* nextEventText = nullptr;
  Engine::GameObject* playSection = nullptr;
  Engine::GameObject* countdownSection = nullptr;

  void DescribeReferences(Engine::References& refs) override;
  void Init() override;
  void OnDestroy() override;
  void Show() override;
  void Hide() override;

  void OnMonthChanged(const DateTime& date);
  void OnDaySelectionChanged(const DateTime& date);
  // Being const, this cannot change the selection or the button. Today and the month's progress
  // come in as arguments, so the caller must pass progress that belongs to the month of the date.
  RuzaruviDayState ResolveDayState(const DateTime& date, const DateTime& today, const MonthlyProgress* progress) const;
  void ResetCalendar(const DateTime& date);
  // The caller supplies the solved flag, so it has to describe the same day as the date.
  void SetStats(const DateTime& date, bool solved);
  void SetSpecialEventCountDownToEndText();
  void UpdateCalendarView();
  void UpdateMonthlyProgressView();
  void UpdateTrophyNotificationIcon();
  void OnRewardedAdNotReady(const DateTime& date);
  void OnRewardedAdWatched();
  void SetPlayButton(PlayButtonState state);

  const DateTime& SelectedDateTime() const { return _selectedDateTime; }
  PlayButtonState ButtonState() const { return _buttonState; }
  bool IsSpecialEventActive() const { return isSpecialEventActive; }
  // Read when the tab shows.
  bool isSpecialEventActive = false;
  DateTime currentDateTime;

 private:
  void PlayButtonTapped();
  const MonthlyProgress* ProgressOfShownMonth(const DateTime& date) const;
  void ShowDayPopUp(bool showCrown);
  void StartBanner();

  BusListeners _listeners;
  DateTime _selectedDateTime;
  PlayButtonState _buttonState = PlayButtonState::Play;
  // Colour channels run from 0 to 1, so 0.98 is about 250 on a 0 to 255 scale.
  Engine::Color solvedCrownColor{0.98f, 0.78f, 0.18f, 1};
  Engine::Color unsolvedCrownColor{0.80f, 0.82f, 0.85f, 1};
  Engine::Color activeButtonColor{0.18f, 0.62f, 0.32f, 1};
  Engine::Color disabledButtonColor{0.70f, 0.72f, 0.74f, 1};
  // Pointer to const: the tab can read the month through it but not edit it. It does not keep the
  // object alive, so the progress must outlive its use here.
  const MonthlyProgress* selectedMonthlyProgress = nullptr;
};
