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

 protected:
  // False (after reporting the failed precondition) when disposed.
  bool CheckNotDisposed() const;

  std::atomic<bool> _disposed{false};
};

}  // namespace Qavix::Core::Threading
