/*
 * Turns bus messages into at most one pending play of the button teaser. The experiment message
 * fills the tuning values, the end of the task queue asks ShouldPlayAnimation for a verdict, and a
 * yes starts a routine that waits and then plays. Chances are counted when they are judged, plays
 * only when the animation really starts, so a cancelled wait uses up its chance but not a part of
 * the limit.
 */
#include "shell/settings/SettingsButtonAnimationHelper.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "customization/BackgroundCustomizationCoordinator.h"
#include "customization/DailyMissionCoordinator.h"
#include "engine/effects/AnimationController.h"
#include "engine/runtime/References.h"
#include "operations/VexoManager.h"
#include "shell/settings/SettingsServices.h"

using Events = SolitaireMessengerEvents;

namespace {

constexpr const char* PlayTrigger = "play";

}  // namespace

// Copies the scene references only. The counters, the experiment values, the routine handle and
// the listeners start fresh, so a copy stays inactive until it receives ExperimentsAvailable
// itself.
SettingsButtonAnimationHelper::SettingsButtonAnimationHelper(const SettingsButtonAnimationHelper& other)
    : Engine::Component(other),
      _accessoryAnimator(other._accessoryAnimator),
      _cogwheelAnimator(other._cogwheelAnimator),
      _kingAnimator(other._kingAnimator),
      _queenAnimator(other._queenAnimator),
      _jackAnimator(other._jackAnimator) {}

void SettingsButtonAnimationHelper::DescribeReferences(Engine::References& refs) {
  refs.Required("_accessoryAnimator", _accessoryAnimator);
  refs.Required("_cogwheelAnimator", _cogwheelAnimator);
  refs.Required("_kingAnimator", _kingAnimator);
  refs.Required("_queenAnimator", _queenAnimator);
  refs.Required("_jackAnimator", _jackAnimator);
}

void SettingsButtonAnimationHelper::Awake() {
  _listeners.Add(Events::ExperimentsAvailable,
                 Callback<>(this, &SettingsButtonAnimationHelper::OnExperimentsAvailable));
  _listeners.Add(Events::TaskQueueDeactivated,
                 Callback<>(this, &SettingsButtonAnimationHelper::OnTaskQueueDeactivated));
  _listeners.Add(Events::NewGameClicked, Callback<>(this, &SettingsButtonAnimationHelper::OnGameStart));
  _listeners.Add(Events::ReplayGameClicked, Callback<>(this, &SettingsButtonAnimationHelper::OnGameStart));
}

void SettingsButtonAnimationHelper::OnDestroy() {
  _listeners.RemoveAll();
}

// Without a manager the values read earlier stay in force.
void SettingsButtonAnimationHelper::OnExperimentsAvailable() {
  const VexoManager* vexo = SettingsServices::Vexo();
  if (!vexo) { return; }
  _vexoActive = vexo->IsExperimentEnabled(ExperimentName);
  _vexoInterval = vexo->GetIntVariableValueForExperiment(ExperimentName, "Interval");
  _vexoLimit = vexo->GetIntVariableValueForExperiment(ExperimentName, "Limit");
  _vexoWaitTime = vexo->GetFloatVariableValueForExperiment(ExperimentName, "WaitTime");
}

void SettingsButtonAnimationHelper::OnTaskQueueDeactivated() {
  if (!ShouldPlayAnimation()) { return; }
  // A wait still running is replaced, so two queue ends in quick succession lead to one play,
  // timed from the later one.
  if (_animationFrameRoutine.IsRunning()) { StopRoutine(_animationFrameRoutine); }
  _animationFrameRoutine = StartRoutine(DelayedPlay());
}

// Has a side effect: a call that gets past the first-time check uses up one chance, even while the
// experiment is off. With Interval 3 and Limit 2, chances 0 and 3 play and chance 6 is refused,
// provided both earlier plays ran.
bool SettingsButtonAnimationHelper::ShouldPlayAnimation() {
  const BackgroundCustomizationCoordinator* background = BackgroundCustomizationCoordinator::MainCoordinator();
  const DailyMissionCoordinator* missions = DailyMissionCoordinator::MainCoordinator();
  if ((background && background->FirstTimeShouldShow) || (missions && missions->FirstTimeShouldShow)) { return false; }
  const int chance = _animationCalledAmount++;
  // Must come before the modulo below, which would divide by zero for an Interval of 0.
  if (!_vexoActive || _vexoInterval <= 0 || _vexoLimit <= 0) { return false; }
  return _animationShownAmount < _vexoLimit && chance % _vexoInterval == 0;
}

Engine::Routine SettingsButtonAnimationHelper::DelayedPlay() {
  co_yield Engine::WaitForSeconds{_vexoWaitTime};
  // Cleared before playing, so the handle no longer refers to this routine once the animations
  // start.
  _animationFrameRoutine = {};
  PlayAnimation();
}

void SettingsButtonAnimationHelper::PlayAnimation() {
  ++_animationShownAmount;
  Engine::Effects::AnimationController* byTrigger[] = {_accessoryAnimator, _cogwheelAnimator, _kingAnimator,
                                                       _queenAnimator, _jackAnimator};
  for (Engine::Effects::AnimationController* animator : byTrigger) {
    if (animator) { animator->SetTrigger(PlayTrigger); }
  }
  // Each animator has its own state name, unlike the shared trigger above. Position 0 starts the
  // state from its beginning; StopAnimation uses the same pairs with 1, so a renamed state must be
  // changed in both.
  const std::pair<Engine::Effects::AnimationController*, const char*> states[] = {
      {_cogwheelAnimator, "cark"},   {_accessoryAnimator, "settings_notification"},
      {_kingAnimator, "Vigor_King"}, {_queenAnimator, "Vigor_Queen"},
      {_jackAnimator, "Vigor_Jack"},
  };
  for (const auto& [animator, state] : states) {
    if (animator) { animator->Play(state, 0); }
  }
}

// Runs for a new game and for a replay. The counters stay as they are: with Interval 3, a play
// cancelled at chance 0 is next offered at chance 3.
void SettingsButtonAnimationHelper::OnGameStart() {
  if (_animationFrameRoutine.IsRunning()) { StopRoutine(_animationFrameRoutine); }
  _animationFrameRoutine = {};
  StopAnimation();
}

void SettingsButtonAnimationHelper::StopAnimation() {
  const std::pair<Engine::Effects::AnimationController*, const char*> states[] = {
      {_cogwheelAnimator, "cark"},   {_accessoryAnimator, "settings_notification"},
      {_kingAnimator, "Vigor_King"}, {_queenAnimator, "Vigor_Queen"},
      {_jackAnimator, "Vigor_Jack"},
  };
  for (const auto& [animator, state] : states) {
    if (animator) { animator->Play(state, 1); }
  }
}

// Also true while the limit is 0, before any experiment values have arrived.
bool SettingsButtonAnimationHelper::IsSessionMaxReached() const {
  return _animationShownAmount >= _vexoLimit;
}

// Looks at the chance counted last, hence the minus 1: after chance 3 the counter is 4, and with
// Interval 3 the test gives 3 % 3 == 0.
bool SettingsButtonAnimationHelper::IsIntervalEndReached() const {
  return _vexoInterval > 0 && (_animationCalledAmount - 1) % _vexoInterval == 0;
}
