#pragma once

// The teaser on the toolbar's settings button: a cog wheel, a notification mark and three court
// cards play once after the between-games tasks end, switched and tuned by the experiment
// "Settings_Button_Animation" (variables "Interval", "Limit", "WaitTime").
//
// Policy, per run (nothing is stored):
// - a chance is counted at each end of the between-games tasks, except while the first-time popup
//   of the background customization or of the daily missions is due (no count then);
// - the 1st, (1+Interval)th, (1+2·Interval)th ... counted chance plays, at most Limit times, after
//   WaitTime seconds of game time;
// - an Interval or Limit of 0 or less (a missing variable) means the teaser never plays;
// - a new game or replay cancels a pending play and snaps the animations to their end.

#include "core/board/BusListeners.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Routine.h"

namespace Engine::Effects {
class AnimationController;
}

class SettingsButtonAnimationHelper : public Engine::Component {
 public:
  static constexpr const char* ExperimentName = "Settings_Button_Animation";

  SettingsButtonAnimationHelper() = default;
  SettingsButtonAnimationHelper(const SettingsButtonAnimationHelper& other);

  // Scene data.
  Engine::Effects::AnimationController* _accessoryAnimator = nullptr;
  Engine::Effects::AnimationController* _cogwheelAnimator = nullptr;
  Engine::Effects::AnimationController* _kingAnimator = nullptr;
  Engine::Effects::AnimationController* _queenAnimator = nullptr;
  Engine::Effects::AnimationController* _jackAnimator = nullptr;

  // The experiment's switch and variables, read on every "ExperimentsAvailable".
  bool _vexoActive = false;
  int _vexoInterval = 0;
  int _vexoLimit = 0;
  float _vexoWaitTime = 0;

  void Awake() override;
  void OnDestroy() override;
  void DescribeReferences(Engine::References& refs) override;

  void OnExperimentsAvailable();
  void OnTaskQueueDeactivated();
  void OnGameStart();
  bool ShouldPlayAnimation();
  void PlayAnimation();
  void StopAnimation();
  bool IsSessionMaxReached() const;
  bool IsIntervalEndReached() const;

  int CalledAmount() const { return _animationCalledAmount; }
  int ShownAmount() const { return _animationShownAmount; }
  bool IsWaiting() const { return _animationFrameRoutine.IsRunning(); }

 private:
  Engine::Routine DelayedPlay();

  int _animationCalledAmount = 0;
  int _animationShownAmount = 0;
  Engine::RoutineHandle _animationFrameRoutine;
  BusListeners _listeners;
};
