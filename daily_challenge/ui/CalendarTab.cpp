/*
 * Drives the calendar page: it works out what the selected day allows and sets the play button,
 * statistics, countdown and pop-ups to match. Show takes a snapshot of the time and of whether an
 * event is running, and later steps rely on both. ResetCalendar and the calendar view's callbacks
 * choose the month's record and the day, and OnDaySelectionChanged turns the result of
 * ResolveDayState into what is displayed. Bus messages about the event timer and rewarded ads
 * refresh parts of the page while it lives.
 */
#include "daily_challenge/ui/CalendarTab.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "core/game/MonthIdHelper.h"
#include "daily_challenge/CalendarUtils.h"
#include "daily_challenge/DailyChallengeCoordinator.h"
#include "daily_challenge/DailyChallengeManager.h"
#include "daily_challenge/DailyChallengePersistentStore.h"
#include "daily_challenge/MonthlyProgressKeeper.h"
#include "daily_challenge/ui/CalendarEventActivePopUp.h"
#include "daily_challenge/ui/CalendarRewardedAdPopUp.h"
#include "daily_challenge/ui/DailyChallengeCanvas.h"
#include "daily_challenge/ui/DailyChallengeTexts.h"
#include "daily_challenge/ui/MonthlyProgressView.h"
#include "daily_challenge/ui/RuzaruviCalendarView.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "operations/QTrackEvents.h"

#include <chrono>
#include <cstdio>

namespace {

using DateTime = Qavix::Core::Util::DateTime;

int DayId(const DateTime& date) {
  return MonthIdHelper::GetDayIdFromDateTime(date);
}

// Day 1 is stored at index 0. A missing record or a day beyond its entries counts as unsolved.
bool Solved(const MonthlyProgress* progress, const DateTime& date) {
  if (!progress) { return false; }
  const auto index = static_cast<std::size_t>(date.Day() - 1);
  return index < progress->dailyProgress.size() && progress->dailyProgress[index];
}

void Activate(Engine::GameObject* object, bool on) {
  if (object) { object->SetActive(on); }
}

}  // namespace

void CalendarTab::DescribeReferences(Engine::References& refs) {
  refs.Required("calendarView", calendarView);
  refs.Required("warningPopUp", warningPopUp);
  refs.Required("rewardedAdPopUp", rewardedAdPopUp);
  refs.Required("eventActivePopUp", eventActivePopUp);
  refs.Required("trophyRoomButton", trophyRoomButton);
  refs.Required("trophyRoomNotificationImage", trophyRoomNotificationImage);
  refs.Required("trophyRoomButtonText", trophyRoomButtonText);
  refs.Required("monthlyProgressView", monthlyProgressView);
  refs.Required("crownImage", crownImage);
  refs.Required("selectedDateText", selectedDateText);
  refs.Required("solveStatusText", solveStatusText);
  refs.Required("eventCountdownText", eventCountdownText);
  refs.Required("eventCountdownContainer", eventCountdownContainer);
  refs.Required("statsContainer", statsContainer);
  refs.Required("timeText", timeText);
  refs.Required("scoreText", scoreText);
  refs.Required("moveText", moveText);
  refs.Required("playButton", playButton);
  refs.Required("playButtonImage", playButtonImage);
  refs.Required("playText", playText);
  refs.Required("countdownText", countdownText);
  refs.Required("nextEventText", nextEventText);
  refs.Required("playSection", playSection);
  refs.Required("countdownSection", countdownSection);
  refs.Optional("selectedMonthlyProgress", selectedMonthlyProgress);
}

void CalendarTab::Init() {
  DailyPanelTab::Init();
  if (trophyRoomButton) {
    trophyRoomButton->OnClick().AddListener([this] {
      if (_canvas) { _canvas->ShowTrophyRoom(); }
    });
  }
  if (trophyRoomButtonText) {
    trophyRoomButtonText->SetText(DailyChallengeTexts::Term("DailyChallengeCalendar_Trophy"));
  }
  if (calendarView) {
    calendarView->Init(this);
    // The view reports a new month and a new day separately: the first replaces the record in use,
    // the second reads it.
    calendarView->MonthChanged = [this](const DateTime& date) { OnMonthChanged(date); };
    calendarView->DaySelectionChanged = [this](const DateTime& date) { OnDaySelectionChanged(date); };
  }
  if (nextEventText) { nextEventText->SetText(DailyChallengeTexts::Term("DailyChallengeNextEvent")); }
  if (playButton) {
    playButton->OnClick().AddListener([this] { PlayButtonTapped(); });
  }
  // Both pop-ups need their measures taken before ShowDayPopUp can place them.
  if (warningPopUp) { warningPopUp->Create(); }
  if (rewardedAdPopUp) { rewardedAdPopUp->Create(); }
  // Cleared first, so that running Init again does not leave each message handled twice.
  _listeners.RemoveAll();
  _listeners.Add(SolitaireMessengerEvents::DailyChallengeSpecialEventTimerUpdate,
                 Callback<>(this, &CalendarTab::SetSpecialEventCountDownToEndText));
  _listeners.Add(SolitaireMessengerEvents::DailyChallengeRewardedAdNotReady,
                 Callback<DateTime>(this, [this](DateTime date) { OnRewardedAdNotReady(date); }));
  _listeners.Add(SolitaireMessengerEvents::DailyChallengeRewardedAdWatched,
                 Callback<>(this, &CalendarTab::OnRewardedAdWatched));
}

void CalendarTab::OnDestroy() {
  _listeners.RemoveAll();
}

void CalendarTab::Show() {
  DailyPanelTab::Show();
  DailyChallengeCoordinator* coordinator = DailyChallengeCoordinator::MainCoordinator();
  DailyChallengeManager& manager = DailyChallengeManager::Instance();
  // The event state and the time are fixed here for the whole visit. They come before everything
  // else because the month lookup and the day states below depend on them.
  isSpecialEventActive = coordinator && coordinator->IsSpecialEventActive();
  currentDateTime = coordinator ? coordinator->Now() : DateTime();
  if (calendarView) { calendarView->SetCurrentDateTime(currentDateTime); }
  // The pop-ups are switched off before ResetCalendar, which may open one for the selected day;
  // doing it afterwards would close that new pop-up.
  if (warningPopUp) { warningPopUp->GetGameObject()->SetActive(false); }
  if (rewardedAdPopUp) { rewardedAdPopUp->GetGameObject()->SetActive(false); }
  DateTime date = currentDateTime;
  // During a daily-challenge game the calendar opens on the day being played instead of today,
  // provided that day is not older than the visible months.
  if (coordinator && manager.IsDailyChallengeFlowActive &&
      manager.MonthlyProgressKeeper().IsDayIdInRange(coordinator->ActiveDayId)) {
    date = MonthIdHelper::GetLocalDateTimeFromDayId(coordinator->ActiveDayId);
  }
  UpdateTrophyNotificationIcon();
  ResetCalendar(date);
  manager.SetIsDailyButtonNotificationAvailable(false);
  // The tutorial comes first and the banner starts from its closing callback, so the two do not
  // overlap.
  if (manager.ShouldShowTutorialPopup() && _canvas) {
    _canvas->ShowHowToPlayPopUp([this] {
      StartBanner();
      DailyChallengeManager::Instance().DidShowTutorialPopup();
    });
  } else {
    StartBanner();
  }
}

void CalendarTab::StartBanner() {
  const bool wanted = isSpecialEventActive && !DailyChallengeManager::Instance().MissionsTutorialActive;
  // The glow is handed to the banner as its callback: it starts after the banner has gone, or at
  // once when no banner is due. It reads isSpecialEventActive when it runs, so without an event it
  // turns the glow off.
  auto glow = [this] {
    if (calendarView) { calendarView->SetGlowAnimation(isSpecialEventActive); }
  };
  if (eventActivePopUp) {
    eventActivePopUp->SetPopUpState(wanted, glow);
  } else {
    glow();
  }
}

void CalendarTab::Hide() {
  DailyPanelTab::Hide();
  if (calendarView) { calendarView->SetGlowAnimation(false); }
}

void CalendarTab::UpdateTrophyNotificationIcon() {
  Activate(trophyRoomNotificationImage, DailyChallengePersistentStore::GetNewItemAvailableInTrophyRoom());
}

// The record of the shown month itself: a kept record of another month (the server's time went back
// before the kept months) must not lend the grid its checkmarks and statistics.
const MonthlyProgress* CalendarTab::ProgressOfShownMonth(const DateTime& date) const {
  // The month is found by its distance from currentDateTime, so that must be set before this is
  // called.
  const MonthlyProgress* progress =
      CalendarUtils::CalendarOffsetToProgress(CalendarUtils::GetMonthDifference(currentDateTime, date));
  return progress && progress->monthId == MonthIdHelper::GetMonthIdFromDateTime(date) ? progress : nullptr;
}

void CalendarTab::ResetCalendar(const DateTime& date) {
  // The record is replaced before the day is selected, because OnDaySelectionChanged reads the
  // solved mark and statistics from it.
  selectedMonthlyProgress = ProgressOfShownMonth(date);
  _selectedDateTime = date;
  if (calendarView) { calendarView->SetShowedDateTime(date); }
  OnDaySelectionChanged(date);
}

void CalendarTab::OnMonthChanged(const DateTime& date) {
  selectedMonthlyProgress = ProgressOfShownMonth(date);
  UpdateCalendarView();
  UpdateMonthlyProgressView();
  // While a banner is still due the glow is left alone, since StartBanner switches it on when the
  // banner ends. Otherwise the newly shown month gets its glow here.
  if (!eventActivePopUp || !eventActivePopUp->ShouldShowPopUp()) {
    if (calendarView) { calendarView->SetGlowAnimation(isSpecialEventActive); }
  }
}

void CalendarTab::UpdateCalendarView() {
  if (calendarView) { calendarView->UpdateCalendarView(selectedMonthlyProgress); }
}

void CalendarTab::UpdateMonthlyProgressView() {
  if (!monthlyProgressView) { return; }
  if (!selectedMonthlyProgress) {
    // A month without a kept record has no wins; its limits are those a new record would get.
    const MonthlyProgress empty = MonthlyProgressKeeper::CreateEmptyMonthlyProgress(
        MonthIdHelper::GetMonthIdFromDateTime(calendarView ? calendarView->showedDateTime : currentDateTime));
    monthlyProgressView->SetProgress(0, empty.bronzeTrophyLimit, empty.silverTrophyLimit, empty.totalDays);
    monthlyProgressView->SetMonth(empty.Month(), empty.Year());
    return;
  }
  const MonthlyProgress& p = *selectedMonthlyProgress;
  monthlyProgressView->SetProgress(p.totalWin, p.bronzeTrophyLimit, p.silverTrophyLimit, p.totalDays);
  monthlyProgressView->SetMonth(p.Month(), p.Year());
}

// The order of the tests decides the state, with solved days handled first. For an unsolved
// yesterday, a running event gives EventPlayable, an unlock without an event gives Unlocked, and
// neither gives Unplayable. An unsolved tomorrow that is not unlocked is NotAvailable with or
// without an event.
RuzaruviDayState CalendarTab::ResolveDayState(const DateTime& date, const DateTime& today,
                                              const MonthlyProgress* progress) const {
  const int dayId = DayId(date);
  const int todayId = DayId(today);
  const bool solved = Solved(progress, date);
  DailyChallengeCoordinator* coordinator = DailyChallengeCoordinator::MainCoordinator();
  const bool unlocked = coordinator && coordinator->IsRewardedAdDayUnlocked(dayId);
  const bool event = isSpecialEventActive;
  // Today can be replayed once solved, even without an event or an unlock.
  if (dayId == todayId && solved) {
    return event ? RuzaruviDayState::CompletedEventPlayable : RuzaruviDayState::CompletedPlayable;
  }
  if (solved && event) { return RuzaruviDayState::CompletedEventPlayable; }
  // Without an event, a solved earlier day can be replayed only if it was unlocked.
  if (solved) { return unlocked ? RuzaruviDayState::CompletedUnlocked : RuzaruviDayState::Completed; }
  if (event && dayId <= todayId) { return RuzaruviDayState::EventPlayable; }
  if (dayId == todayId) { return RuzaruviDayState::Playable; }
  if (unlocked) { return RuzaruviDayState::Unlocked; }
  // Only later days get this far during an event, because today and earlier days returned
  // EventPlayable above.
  if (event) { return RuzaruviDayState::NotAvailable; }
  return dayId < todayId ? RuzaruviDayState::Unplayable : RuzaruviDayState::NotAvailable;
}

// Expects selectedMonthlyProgress to be the record of the date's month, since the solved mark is
// looked up by day number alone. It may open a pop-up, so it is more than a redraw of labels.
void CalendarTab::OnDaySelectionChanged(const DateTime& date) {
  _selectedDateTime = date;
  const bool solved = Solved(selectedMonthlyProgress, date);
  if (crownImage) { crownImage->SetColor(solved ? solvedCrownColor : unsolvedCrownColor); }
  if (solveStatusText) {
    solveStatusText->SetText(DailyChallengeTexts::Term(solved ? "DailyChallengeSolved" : "DailyChallengeUnsolved"));
  }
  if (selectedDateText) {
    selectedDateText->SetText(
        DailyChallengeTexts::Term("DailyChallengeMonthAbbreviation_" + std::to_string(date.Month())) + ": " +
        std::to_string(date.Day()));
  }
  SetStats(date, solved);
  SetSpecialEventCountDownToEndText();
  const RuzaruviDayState state = ResolveDayState(date, currentDateTime, selectedMonthlyProgress);
  DailyChallengeCoordinator* coordinator = DailyChallengeCoordinator::MainCoordinator();
  // True only when the selected day is the one being played; the button then offers a new deal
  // instead of a first game or a replay.
  const bool active = coordinator && DayId(date) == coordinator->ActiveDayId &&
                      DailyChallengeManager::Instance().IsDailyChallengeFlowActive;
  switch (state) {
    case RuzaruviDayState::CompletedEventPlayable:
    case RuzaruviDayState::CompletedPlayable:
    case RuzaruviDayState::CompletedUnlocked:
      SetPlayButton(active ? PlayButtonState::Redeal : PlayButtonState::Replay);
      break;
    // A solved day that is neither unlocked nor covered by an event needs the same offer as an
    // unsolved one; true puts the crown on the pop-up's copy of the cell.
    case RuzaruviDayState::Completed:
      SetPlayButton(PlayButtonState::NextEvent);
      ShowDayPopUp(true);
      break;
    case RuzaruviDayState::Playable:
    case RuzaruviDayState::EventPlayable:
    case RuzaruviDayState::Unlocked:
      SetPlayButton(active ? PlayButtonState::Redeal : PlayButtonState::Play);
      break;
    case RuzaruviDayState::Unplayable:
      SetPlayButton(PlayButtonState::NextEvent);
      ShowDayPopUp(false);
      break;
    case RuzaruviDayState::NotAvailable:
      break;
  }
}

void CalendarTab::SetStats(const DateTime& date, bool solved) {
  if (!statsContainer) { return; }
  // Without an entry for the day the zeros of a fresh score are displayed.
  CurrentGameScore stats;
  if (selectedMonthlyProgress) {
    const auto index = static_cast<std::size_t>(date.Day() - 1);
    if (index < selectedMonthlyProgress->dailyStats.size()) { stats = selectedMonthlyProgress->dailyStats[index]; }
  }
  // The statistics are hidden during an event, and for a solved day whose score is 0. An unsolved
  // day shows them even when all are zero.
  statsContainer->SetActive(!isSpecialEventActive && (stats.Score > 0 || !solved));
  char clock[32];
  // Minutes are not split into hours: 125 seconds gives "02:05" and 3725 seconds gives "62:05".
  std::snprintf(clock, sizeof clock, "%02d:%02d", stats.Duration / 60, stats.Duration % 60);
  auto line = [](const std::string& term, const std::string& value) {
    return "<b><color=#4A4A4A>" + DailyChallengeTexts::Term(term) + ": </color></b><color=#6F6F6F>" + value +
           "</color>";
  };
  if (timeText) { timeText->SetText(line("Time", clock)); }
  if (scoreText) { scoreText->SetText(line("Score", std::to_string(stats.Score))); }
  if (moveText) { moveText->SetText(line("Moves", std::to_string(stats.MoveCount))); }
}

void CalendarTab::SetSpecialEventCountDownToEndText() {
  // The container is switched before the early return, so the countdown disappears when no event
  // is running. This also runs on every timer message, which keeps the text current.
  Activate(eventCountdownContainer, isSpecialEventActive);
  DailyChallengeCoordinator* coordinator = DailyChallengeCoordinator::MainCoordinator();
  if (!isSpecialEventActive || !eventCountdownText || !coordinator) { return; }
  eventCountdownText->SetText(DailyChallengeTexts::EventEndsIn(coordinator->SpecialEventRemainingToEndDateTime()));
}

void CalendarTab::SetPlayButton(PlayButtonState state) {
  // Remembered because PlayButtonTapped checks it before starting a game.
  _buttonState = state;
  // Both sections go off first, so exactly one of them is on at the end whatever was shown before.
  Activate(playSection, false);
  Activate(countdownSection, false);
  if (state == PlayButtonState::NextEvent) {
    if (playButtonImage) { playButtonImage->SetColor(disabledButtonColor); }
    if (playButton) { playButton->SetInteractable(false); }
    // The caption says what the button waits for; with no event announced its countdown is empty.
    DailyChallengeCoordinator* coordinator = DailyChallengeCoordinator::MainCoordinator();
    const std::chrono::seconds toStart =
        coordinator ? coordinator->SpecialEventRemainingToStartDateTime() : std::chrono::seconds(0);
    if (countdownText) { countdownText->SetText(CalendarUtils::TimeSpanToLocalizedString(toStart, false, false, "")); }
    Activate(countdownSection, true);
    return;
  }
  // The state's numeric value is the index, so Play, Replay and Redeal must stay 0, 1 and 2 in
  // this order. NextEvent has returned above and never reaches the array.
  static constexpr const char* captions[] = {"DailyChallengePlay", "DailyChallengeReplay", "Redeal"};
  if (playText) { playText->SetText(DailyChallengeTexts::Term(captions[static_cast<int>(state)])); }
  if (playButtonImage) { playButtonImage->SetColor(activeButtonColor); }
  Activate(playSection, true);
  if (playButton) { playButton->SetInteractable(true); }
}

void CalendarTab::PlayButtonTapped() {
  // In this state the button only waits for an event, so a tap must neither start a game nor close
  // the canvas.
  if (_buttonState == PlayButtonState::NextEvent) { return; }
  if (DailyChallengeCoordinator* coordinator = DailyChallengeCoordinator::MainCoordinator()) {
    coordinator->StartNewGame(_selectedDateTime);
  }
  if (_canvas) { _canvas->HideAll(); }
}

// Chooses between the offer and the warning by the number of rewarded games already played. With 3
// allowed, 2 played still brings the offer, headed "(3/3)", while 3 played brings the warning that
// the limit is reached.
void CalendarTab::ShowDayPopUp(bool showCrown) {
  DailyChallengeCoordinator* coordinator = DailyChallengeCoordinator::MainCoordinator();
  if (!coordinator) { return; }
  const int played = coordinator->GetPlayedRewardedGameCount();
  const int day = _selectedDateTime.Day();
  // Cells are counted from 0 and days from 1, hence the day less one.
  const Engine::Vector2 position = calendarView ? calendarView->GetDayViewAnchoredPosition(day - 1) : Engine::Vector2{};
  if (played < coordinator->AllowedRewardedGameCountPerDay) {
    if (!rewardedAdPopUp) { return; }
    // The content goes in before Show, which builds the button caption from these counts.
    rewardedAdPopUp->SetRewardedAdContent(played, coordinator->AllowedRewardedGameCountPerDay,
                                          coordinator->GetWatchedRewardedAdCount(DayId(_selectedDateTime)),
                                          coordinator->RequiredRewardedAdPerGame, _selectedDateTime);
    // The other pop-up is switched off directly, without a fade, so the two never lie over the
    // grid together.
    if (warningPopUp) { warningPopUp->GetGameObject()->SetActive(false); }
    rewardedAdPopUp->Show(day, position, showCrown);
    return;
  }
  // Sent even when no warning pop-up is set, as the limit was reached either way.
  QTrackEvents::SendDailyChallengeTooltipPopupEvent(_selectedDateTime);
  if (!warningPopUp) { return; }
  warningPopUp->SetContent(CalendarWarningPopUp::CalendarWarningType::LimitOver);
  if (rewardedAdPopUp) { rewardedAdPopUp->GetGameObject()->SetActive(false); }
  warningPopUp->Show(day, position, showCrown);
}

void CalendarTab::OnRewardedAdNotReady(const DateTime& date) {
  // Closed through FadeOut, which does not report the offer as declined.
  if (rewardedAdPopUp) { rewardedAdPopUp->FadeOut(); }
  if (!warningPopUp) { return; }
  warningPopUp->SetContent(CalendarWarningPopUp::CalendarWarningType::RewardedAdNotAvailable);
  // The record is looked up from the message's own date, because the month on display may have
  // changed since the ad was requested.
  const MonthlyProgress* progress =
      DailyChallengeManager::Instance().MonthlyProgressKeeper().GetMonthlyProgressFromMonthId(
          MonthIdHelper::GetMonthIdFromDateTime(date));
  const Engine::Vector2 position =
      calendarView ? calendarView->GetDayViewAnchoredPosition(date.Day() - 1) : Engine::Vector2{};
  warningPopUp->Show(date.Day(), position, Solved(progress, date));
}

void CalendarTab::OnRewardedAdWatched() {
  // Selecting the same day again recomputes its state. If it is now unlocked the play button
  // appears; if more videos are needed, the offer opens again with the coordinator's present
  // count.
  ResetCalendar(_selectedDateTime);
}
