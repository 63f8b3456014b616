#pragma once

#include "core/bus/SolitaireTask.h"
#include "core/bus/SolitaireTaskType.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

#include <deque>
#include <functional>
#include <list>
#include <optional>

// Orders what happens between two games.
//
// Policy:
// - Each game start makes the 11 task sources pass exactly one task each (an empty one to
//   decline). At the eleventh pass since the last cycle ended, the waiting tasks run one at a
//   time in type order (equal types in arrival order), each until its owner reports it complete;
//   "TaskQueueActivated" is posted after the first task has started, "TaskQueueDeactivated" when
//   the list has emptied.
// - Popup actions queue first-in-first-out and run one at a time whenever no task runs and no
//   screen the player opened stands (a menu, a sheet or a popup, as the scene tells): a popup the
//   game raises by itself never opens over another one nor over what the player is looking at. An
//   action held back that way starts on the first frame after that screen has gone.
// - There is no time-out: a task never reported complete holds the queue for the rest of the run.
// - Actions run synchronously inside the calls below, which may therefore be re-entered from
//   inside an action. Main thread only.
class SolitaireTaskQueue : public Engine::Component {
 public:
  using Action = std::function<void()>;

  static constexpr const char* Tag = "MainTaskQueue";

  // The queue on the object tagged "MainTaskQueue", looked up again once the cached one is gone.
  static SolitaireTaskQueue* MainTaskQueue();

  void PassTask(const SolitaireTask& task);
  void TaskCompleted(SolitaireTaskType type);
  void AddAction(Action action);
  void CompleteActiveAction();

  // What holds popup actions back beside a running task: true while a screen the player opened
  // stands. Without one, only tasks hold them.
  void HoldActionsWhile(std::function<bool()> screenOpen) { _screenOpen = std::move(screenOpen); }

  void Update() override;

  // For the main screen and tests: whether a task runs now.
  bool HasActiveTask() const { return _activeTask.has_value(); }
  int PassedTaskCount() const { return _passedTaskCount; }

 private:
  void ActivateTaskFromQueue();
  void StartAction();
  bool ActionsHeld() const { return _screenOpen && _screenOpen(); }

  static Engine::Handle<SolitaireTaskQueue>& Cached();

  std::list<SolitaireTask> _tasks;
  int _taskAmountBetweenGames = 11;
  int _passedTaskCount = 0;
  std::optional<SolitaireTask> _activeTask;
  std::deque<Action> _actions;
  bool _actionRunning = false;
  std::function<bool()> _screenOpen;
};
