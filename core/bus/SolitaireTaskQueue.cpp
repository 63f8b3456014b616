#include "core/bus/SolitaireTaskQueue.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/runtime/GameObject.h"

Engine::Handle<SolitaireTaskQueue>& SolitaireTaskQueue::Cached() {
  static Engine::Handle<SolitaireTaskQueue> cached;
  return cached;
}

SolitaireTaskQueue* SolitaireTaskQueue::MainTaskQueue() {
  Engine::Handle<SolitaireTaskQueue>& cached = Cached();
  if (!cached) {
    Engine::GameObject* object = Engine::GameObject::FindWithTag(Tag);
    cached = object ? object->GetComponent<SolitaireTaskQueue>() : nullptr;
  }
  return cached.Get();
}

void SolitaireTaskQueue::PassTask(const SolitaireTask& task) {
  ++_passedTaskCount;
  if (task.Task) {
    auto at = _tasks.begin();
    while (at != _tasks.end() && static_cast<int>(at->Type) <= static_cast<int>(task.Type)) { ++at; }
    _tasks.insert(at, task);
  }
  if (_passedTaskCount == _taskAmountBetweenGames) {
    _passedTaskCount = 0;
    ActivateTaskFromQueue();
    SolitaireMessenger::Broadcast(SolitaireMessengerEvents::TaskQueueActivated);
  }
}

void SolitaireTaskQueue::ActivateTaskFromQueue() {
  if (!_tasks.empty()) {
    _activeTask = std::move(_tasks.front());
    _tasks.pop_front();
    // The action may complete its own task at once, which replaces _activeTask while the
    // action is still running; it runs from its own copy.
    const Action action = _activeTask->Task;
    action();
    return;
  }
  SolitaireMessenger::Broadcast(SolitaireMessengerEvents::TaskQueueDeactivated);
  StartAction();
}

void SolitaireTaskQueue::TaskCompleted(SolitaireTaskType type) {
  if (_activeTask && _activeTask->Type == type) {
    _activeTask.reset();
    ActivateTaskFromQueue();
  }
}

void SolitaireTaskQueue::AddAction(Action action) {
  if (!action) { return; }
  _actions.push_back(std::move(action));
  StartAction();
}

void SolitaireTaskQueue::StartAction() {
  if (_activeTask || _actions.empty() || _actionRunning || ActionsHeld()) { return; }
  _actionRunning = true;
  // The running action stays at the head of the list until it is completed; it runs from its
  // own copy because completing it removes that entry.
  const Action action = _actions.front();
  action();
}

void SolitaireTaskQueue::CompleteActiveAction() {
  if (_actionRunning && !_actions.empty()) { _actions.pop_front(); }
  _actionRunning = false;
  StartAction();
}

void SolitaireTaskQueue::Update() {
  if (!_actions.empty() && !_actionRunning) { StartAction(); }
}
