#pragma once

// Test drivers for the web request code: frames stepped by hand, the engine's clocks set by hand,
// and HTTP completions held until the test lets them through, so a test decides what "the main
// thread" sees and when.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <list>
#include <mutex>

#include "engine/net/HttpService.h"
#include "engine/runtime/Routine.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "sdk/foundation/net/EngineWebRequestHost.h"

namespace NetTest {

using namespace std::chrono_literals;

// Runs frame routines one step per Frame(), and owns the engine's real-time and wall clocks.
class FrameStepper {
 public:
  FrameStepper() {
    using Host = Qavix::Core::Net::EngineWebRequestImplementation::EngineWebRequestHost;
    Host::SetRoutineRunner([this](Engine::Routine routine) {
      Engine::Tasks::TaskCompletionSource<bool> source;
      _routines.push_back(Entry{std::move(routine), source});
      return source.Task();
    });
    Host::SetRealtimeClock([this] { return realtime; });
    Host::SetWallClock([this] { return wallClock; });
  }
  ~FrameStepper() {
    using Host = Qavix::Core::Net::EngineWebRequestImplementation::EngineWebRequestHost;
    Host::SetRoutineRunner(nullptr);
    Host::SetRealtimeClock(nullptr);
    Host::SetWallClock(nullptr);
  }

  // One frame: both clocks advance by `delta`, then every routine takes one step.
  void Frame(double delta = 1.0 / 60.0) {
    realtime += delta;
    wallClock += delta;
    ++frames;
    for (auto it = _routines.begin(); it != _routines.end();) {
      bool more = false;
      try {
        more = it->routine.MoveNext();
      } catch (...) {
        it->source.TrySetException(std::current_exception());
        it = _routines.erase(it);
        continue;
      }
      if (!more) {
        it->source.TrySetResult(true);
        it = _routines.erase(it);
      } else {
        ++it;
      }
    }
  }
  // Ends every running routine's task as canceled (as if the engine dropped them).
  void CancelAll() {
    for (auto& entry : _routines) entry.source.TrySetCanceled();
    _routines.clear();
  }
  std::size_t Running() const { return _routines.size(); }

  double realtime = 100.0;
  double wallClock = 5000.0;
  long frames = 0;

 private:
  struct Entry {
    Engine::Routine routine;
    Engine::Tasks::TaskCompletionSource<bool> source;
  };
  std::list<Entry> _routines;
};

// Stands in for the main-thread dispatcher of the HTTP engine: completions wait here.
class CompletionQueue {
 public:
  CompletionQueue() {
    Engine::Net::HttpService::Shared().SetCompletionPoster([this](Engine::Net::HttpService::Action action) {
      {
        std::lock_guard lock(_mutex);
        _actions.push_back(std::move(action));
      }
      _posted.notify_all();
    });
  }
  ~CompletionQueue() { Engine::Net::HttpService::Shared().SetCompletionPoster(nullptr); }

  // Runs what has arrived; when nothing has, waits up to `limit` for something to arrive.
  bool RunArrived(std::chrono::milliseconds limit) {
    std::deque<Engine::Net::HttpService::Action> ready;
    {
      std::unique_lock lock(_mutex);
      if (!_posted.wait_for(lock, limit, [&] { return !_actions.empty(); })) return false;
      ready.swap(_actions);
    }
    for (auto& action : ready) action();
    return true;
  }

 private:
  std::mutex _mutex;
  std::condition_variable _posted;
  std::deque<Engine::Net::HttpService::Action> _actions;
};

// Steps frames until `done` holds: a frame, then the completions that arrived (waiting a little for
// the network when none has). False when `done` still fails after `maxFrames`.
template <typename Predicate>
bool StepUntil(FrameStepper& frames, CompletionQueue& completions, Predicate done, int maxFrames = 2000,
               double delta = 1.0 / 60.0) {
  for (int i = 0; i < maxFrames && !done(); ++i) {
    frames.Frame(delta);
    if (done()) break;
    completions.RunArrived(5ms);
  }
  return done();
}

}  // namespace NetTest
