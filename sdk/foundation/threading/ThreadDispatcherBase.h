#pragma once

#include <atomic>
#include <chrono>
#include <memory>

#include "sdk/foundation/threading/IThreadDispatcher.h"

namespace Qavix::Core::Threading {

// The base most SDK constructors take. Concrete dispatchers first check that they are not
// disposed (a precondition failure with "disposed", then nothing happens).
class ThreadDispatcherBase : public IThreadDispatcher {
 public:
  ~ThreadDispatcherBase() override = default;

  void Dispose() { Dispose(true); }
  void Invoke(Action action) override = 0;
  std::shared_ptr<ITimer> StartTimer(float delaySeconds, Action action) override = 0;
  virtual std::shared_ptr<ITimer> StartTimer(std::chrono::nanoseconds delay, Action action) {
    return StartTimer(DurationToSeconds(delay), std::move(action));
  }
  std::shared_ptr<IHeartBeat> GenerateHeartBeat() override = 0;
  virtual void Dispose(bool disposing) = 0;

  bool IsDisposed() const { return _disposed.load(); }
  // Expires when the dispatcher is destroyed; timers and heartbeats that post to it check it so a
  // late tick never reaches a dispatcher that has gone.
  std::weak_ptr<void> Lifetime() const { return _lifetime; }

 protected:
  // False (after reporting the failed precondition) when disposed.
  bool CheckNotDisposed() const;

  std::atomic<bool> _disposed{false};
  std::shared_ptr<void> _lifetime = std::make_shared<char>(0);
};

}  // namespace Qavix::Core::Threading
