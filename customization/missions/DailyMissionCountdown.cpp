/*
 * Shows the time left until the next mission day and switches between an open and a completed
 * layout. Evaluate picks the layout from the coordinator's current missions, at Awake and again on
 * each mission update, while Tick only rewrites the text once a second. Both go through
 * RefreshText, which stays silent until Evaluate has seen a list for the first time.
 */
#include "customization/missions/DailyMissionCountdown.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "customization/DailyMissionCoordinator.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

// A copy is a fresh countdown on the same scene references; it registers its own listener.
DailyMissionCountdown::DailyMissionCountdown(const DailyMissionCountdown& other)
    : Engine::Component(other),
      _timer(other._timer),
      _completedTimer(other._completedTimer),
      _timerText(other._timerText),
      _completedTimerText(other._completedTimerText),
      _completedTimerDescText(other._completedTimerDescText),
      _scrollerRectTransform(other._scrollerRectTransform) {}

void DailyMissionCountdown::DescribeReferences(Engine::References& refs) {
  refs.Required("_timer", _timer);
  refs.Required("_completedTimer", _completedTimer);
  refs.Required("_timerText", _timerText);
  refs.Required("_completedTimerText", _completedTimerText);
  refs.Required("_completedTimerDescText", _completedTimerDescText);
  refs.Required("_scrollerRectTransform", _scrollerRectTransform);
}

// Evaluates once by itself, since a list that was set before the listener is added would otherwise
// go unnoticed until the next update.
void DailyMissionCountdown::Awake() {
  Evaluate();
  _listeners.Add(SolitaireMessengerEvents::DailyMissionCurrentMissionsUpdated,
                 Callback<>(this, &DailyMissionCountdown::Evaluate));
}

// The handle check keeps a single ticking routine however often the component is enabled.
void DailyMissionCountdown::OnEnable() {
  if (!_ticking.IsRunning()) { _ticking = StartRoutine(Tick()); }
}

void DailyMissionCountdown::OnDisable() {
  if (_ticking.IsRunning()) { StopRoutine(_ticking); }
}

// Refreshes before the first wait, so the text is current as soon as the routine runs.
Engine::Routine DailyMissionCountdown::Tick() {
  while (true) {
    RefreshText();
    co_yield Engine::WaitForSeconds{1.0f};
  }
}

// With no coordinator or no list it returns early and leaves layout and text as they were. An
// empty list counts as completed, because all_of is true for no elements.
void DailyMissionCountdown::Evaluate() {
  DailyMissionCoordinator* coordinator = DailyMissionCoordinator::MainCoordinator();
  const std::vector<DailyMissionData>* missions = coordinator ? coordinator->CurrentDailyMissions() : nullptr;
  if (!missions) { return; }
  _evaluated = true;
  _isMissionsCompleted = std::all_of(missions->begin(), missions->end(),
                                     [](const DailyMissionData& mission) { return mission.IsComplete(); });
  if (_timer) { _timer->SetActive(!_isMissionsCompleted); }
  if (_completedTimer) { _completedTimer->SetActive(_isMissionsCompleted); }
  _listTop = _isMissionsCompleted ? CompletedListTop : OpenListTop;
  if (_scrollerRectTransform) {
    // Reads the offset back and changes its upper right corner only; the list's other edges stay
    // as laid out.
    Engine::Vector2 offset = _scrollerRectTransform->OffsetMax();
    offset.x = 0.0f;
    offset.y = _listTop;
    _scrollerRectTransform->SetOffsetMax(offset);
  }
  RefreshText();
}

void DailyMissionCountdown::RefreshText() {
  DailyMissionCoordinator* coordinator = DailyMissionCoordinator::MainCoordinator();
  // Before the first evaluation _isMissionsCompleted is just its default, so no text is written
  // from it.
  if (!coordinator || !_evaluated) { return; }
  const std::string duration = DurationText(coordinator->RemainingTime());
  if (_isMissionsCompleted) {
    _visibleText = duration;
    if (_completedTimerText) { _completedTimerText->SetText(_visibleText); }
    if (_completedTimerDescText) {
      _completedTimerDescText->SetText(Engine::Localization::Translate("DMNewMissionsIn") + ":");
    }
  } else {
    _visibleText = Engine::Localization::Translate("DMTimeLeft") + ": " + duration;
    if (_timerText) { _timerText->SetText(_visibleText); }
  }
}

std::string DailyMissionCountdown::DurationText(std::chrono::seconds remaining) {
  // For 18189 s: 18189 / 3600 = 5, 303 % 60 = 3 and 18189 % 60 = 9 give "5H 3M 9S". Hours do not
  // wrap into days, so 90000 s reads "25H 0M 0S".
  const long long total = std::max<long long>(remaining.count(), 0);
  return std::to_string(total / 3600) + "H " + std::to_string(total / 60 % 60) + "M " + std::to_string(total % 60) +
         "S";
}
