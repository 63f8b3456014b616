#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <mutex>

#include "engine/runtime/Component.h"
#include "engine/runtime/Routine.h"
#include "engine/tasks/ThreadSafety.h"
#include "sdk/foundation/threading/IThreadDispatcher.h"
#include "sdk/foundation/threading/ITimer.h"
#include "sdk/foundation/threading/ManualHeartBeat.h"

namespace Qavix::Core::Threading {

// The posting queues of the main-thread dispatcher. Shared by the component, the dispatcher and
// the timers, so that a post from another thread after the component is gone is queued (and
// never runs) instead of touching freed memory.
struct EngineDispatchQueue {
  Engine::Tasks::Mutex lockObj;  // guards writeQueue only: the append and the swap
  std::deque<Action> writeQueue GUARDED_BY(lockObj);
  std::deque<Action> readQueue;  // main thread only
  std::atomic<bool> destroyed{false};
  // Runs at once on the engine thread (discarding what it throws), else appends under the lock.
  void Invoke(Action action);
};

// The engine component that drains the posted actions once per frame and then beats the heartbeat.
class EngineThreadDispatcherScript final : public Engine::Component {
 public:
  EngineThreadDispatcherScript();

  // True on a thread that constructed an EngineThreadDispatcher.
  static bool IsEngineThread();
  static void SetIsEngineThread(bool value);

  void Invoke(Action action) { _queue->Invoke(std::move(action)); }
  std::shared_ptr<ITimer> StartTimer(std::chrono::nanoseconds delay, Action action);
  // Waits `delay` of game time, then runs `action` once.
  static Engine::Routine TimerFrameRoutine(std::chrono::nanoseconds delay, Action action);

  // Set by the engine's destruction of the component; readable from any thread.
  bool IsDestroyed() const { return _queue->destroyed.load(); }
  const std::shared_ptr<ManualHeartBeat>& HeartBeat() const { return _heartBeat; }
  // The heartbeat is pumped once per frame; a window that waits between frames runs the frame of the
  // next beat a handler asks for.
  void SetHeartBeat(std::shared_ptr<ManualHeartBeat> heartBeat);
  static constexpr double BackgroundSlackSeconds = 1.0;
  const std::shared_ptr<EngineDispatchQueue>& Queue() const { return _queue; }

  // Drains the actions posted before this frame's swap, then pumps the heartbeat.
  void Update() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<EngineDispatchQueue> _queue;
  std::shared_ptr<ManualHeartBeat> _heartBeat;
};

}  // namespace Qavix::Core::Threading
