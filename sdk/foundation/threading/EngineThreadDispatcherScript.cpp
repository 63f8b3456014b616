/*
 * Carries actions from other threads to the engine thread. Posts append to a write queue; Update
 * swaps it with the read queue, runs what it got and pumps the heartbeat. A thread-local flag
 * tells whether a post may skip the queue.
 */
#include "sdk/foundation/threading/EngineThreadDispatcherScript.h"

#include "sdk/foundation/threading/EngineTimer.h"

#include "engine/runtime/Application.h"

namespace Qavix::Core::Threading {

namespace {
thread_local bool isEngineThread = false;
}

void EngineDispatchQueue::Invoke(Action action) {
  if (isEngineThread) {
    try {
      if (action) action();
    } catch (...) {}
    return;
  }
  {
    // The lock ends before the wake-up and is never held while an action runs.
    Engine::Tasks::MutexLock lock(lockObj);
    writeQueue.push_back(std::move(action));
  }
  // A window loop waiting for its next deadline runs the frame that drains this now.
  Engine::Application::WakeLoop();
}

EngineThreadDispatcherScript::EngineThreadDispatcherScript() : _queue(std::make_shared<EngineDispatchQueue>()) {}

bool EngineThreadDispatcherScript::IsEngineThread() {
  return isEngineThread;
}

void EngineThreadDispatcherScript::SetIsEngineThread(bool value) {
  isEngineThread = value;
}

std::shared_ptr<ITimer> EngineThreadDispatcherScript::StartTimer(std::chrono::nanoseconds delay, Action action) {
  return std::make_shared<EngineTimer>(delay, std::move(action), this);
}

Engine::Routine EngineThreadDispatcherScript::TimerFrameRoutine(std::chrono::nanoseconds delay, Action action) {
  co_yield Engine::WaitForSeconds{DurationToSeconds(delay)};
  if (action) action();
}

void EngineThreadDispatcherScript::SetHeartBeat(std::shared_ptr<ManualHeartBeat> heartBeat) {
  _heartBeat = std::move(heartBeat);
  if (_heartBeat) {
    // Beats run background work (batches, periodic jobs): it may wait for the next wake-up that comes
    // anyway, up to a second.
    _heartBeat->SetOnBeatWanted([](std::chrono::nanoseconds within) {
      Engine::Application::WakeIn(DurationToSeconds(within), BackgroundSlackSeconds);
    });
  }
}

void EngineThreadDispatcherScript::Update() {
  {
    Engine::Tasks::MutexLock lock(_queue->lockObj);
    // The previous drain emptied readQueue, so the swap hands back an empty queue for new posts.
    if (!_queue->writeQueue.empty()) _queue->writeQueue.swap(_queue->readQueue);
  }
  while (!_queue->readQueue.empty()) {
    // Taken off the queue before it runs, so an action that throws is not run again.
    Action action = std::move(_queue->readQueue.front());
    _queue->readQueue.pop_front();
    try {
      if (action) action();
    } catch (...) {}
  }
  if (_heartBeat) _heartBeat->Pump();
}

void EngineThreadDispatcherScript::OnDestroy() {
  // Timers and heartbeats holding the queue read this flag and stop posting to it.
  _queue->destroyed.store(true);
}

}  // namespace Qavix::Core::Threading
