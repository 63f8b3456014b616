/*
 * Runs posted actions inside Invoke, discarding what they throw, and builds timers and heartbeats
 * on the given clock. After disposal, actions are dropped and both factories return null.
 */
#include "sdk/foundation/threading/ImmediateThreadDispatcher.h"

#include "sdk/foundation/threading/ThreadedTimer.h"
#include "sdk/foundation/threading/TimerHeartBeat.h"

namespace Qavix::Core::Threading {

void ImmediateThreadDispatcher::Invoke(Action action) {
  if (!CheckNotDisposed()) return;
  try {
    if (action) action();
  } catch (...) {}
}

std::shared_ptr<ITimer> ImmediateThreadDispatcher::StartTimer(float delaySeconds, Action action) {
  return StartTimer(SecondsToDuration(delaySeconds), std::move(action));
}

std::shared_ptr<ITimer> ImmediateThreadDispatcher::StartTimer(std::chrono::nanoseconds delay, Action action) {
  if (!CheckNotDisposed()) return nullptr;
  return std::make_shared<ThreadedTimer>(delay, std::move(action), _clock);
}

std::shared_ptr<IHeartBeat> ImmediateThreadDispatcher::GenerateHeartBeat() {
  if (!CheckNotDisposed()) return nullptr;
  // Each call makes a separate heartbeat, unlike the main-thread dispatcher, which shares one.
  return std::make_shared<TimerHeartBeat>(*this, std::chrono::milliseconds(100), _clock, Lifetime());
}

}  // namespace Qavix::Core::Threading
