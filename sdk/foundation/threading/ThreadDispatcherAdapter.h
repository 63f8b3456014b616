#pragma once

#include "sdk/foundation/threading/ThreadDispatcherBase.h"

namespace Qavix::Core::Threading {

// Presents any dispatcher interface as the base class; never disposes what it wraps.
class ThreadDispatcherAdapter final : public ThreadDispatcherBase {
 public:
  explicit ThreadDispatcherAdapter(IThreadDispatcher& threadDispatcher) : _threadDispatcher(threadDispatcher) {}

  void Invoke(Action action) override { _threadDispatcher.Invoke(std::move(action)); }
  std::shared_ptr<ITimer> StartTimer(float delaySeconds, Action action) override {
    return _threadDispatcher.StartTimer(delaySeconds, std::move(action));
  }
  std::shared_ptr<ITimer> StartTimer(std::chrono::nanoseconds delay, Action action) override {
    if (auto* base = dynamic_cast<ThreadDispatcherBase*>(&_threadDispatcher)) {
      return base->StartTimer(delay, std::move(action));
    }
    return _threadDispatcher.StartTimer(DurationToSeconds(delay), std::move(action));
  }
  std::shared_ptr<IHeartBeat> GenerateHeartBeat() override { return _threadDispatcher.GenerateHeartBeat(); }
  void Dispose(bool) override {}
  using ThreadDispatcherBase::Dispose;

 private:
  IThreadDispatcher& _threadDispatcher;
};

}  // namespace Qavix::Core::Threading
