#include "sdk/foundation/net/EngineWebRequestHost.h"

#include <chrono>
#include <exception>
#include <mutex>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace Qavix::Core::Net::EngineWebRequestImplementation {

namespace {

// Steps web request routines; lives on a hidden object that survives scene loads.
class EngineWebRequestRunner final : public Engine::Component {};

Engine::Routine Drive(Engine::Routine inner, Engine::Tasks::TaskCompletionSource<bool> source) {
  for (;;) {
    bool more = false;
    try {
      more = inner.MoveNext();
    } catch (...) {
      source.TrySetException(std::current_exception());
      co_return;
    }
    if (!more) break;
    co_yield inner.Current();
  }
  source.TrySetResult(true);
}

Engine::Tasks::Task<bool> RunOnEngine(Engine::Routine routine) {
  static Engine::GameObject* host = nullptr;
  static EngineWebRequestRunner* runner = nullptr;
  if (!host || !Engine::Runtime::Current().IsLive(host)) {
    host = Engine::GameObject::Create("Engine Web Request Runner");
    Engine::GameObject::DontDestroyOnLoad(host);
    runner = host->AddComponent<EngineWebRequestRunner>();
  }
  Engine::Tasks::TaskCompletionSource<bool> source;
  runner->StartRoutine(Drive(std::move(routine), source));
  return source.Task();
}

struct HostState {
  std::mutex mutex;
  EngineWebRequestHost::RoutineRunner runner;
  EngineWebRequestHost::Clock realtime;
  EngineWebRequestHost::Clock wall;
};

HostState& State() {
  static HostState state;
  return state;
}

}  // namespace

void EngineWebRequestHost::SetRoutineRunner(RoutineRunner runner) {
  std::lock_guard lock(State().mutex);
  State().runner = std::move(runner);
}

void EngineWebRequestHost::SetRealtimeClock(Clock clock) {
  std::lock_guard lock(State().mutex);
  State().realtime = std::move(clock);
}

void EngineWebRequestHost::SetWallClock(Clock clock) {
  std::lock_guard lock(State().mutex);
  State().wall = std::move(clock);
}

Engine::Tasks::Task<bool> EngineWebRequestHost::RunFrameRoutine(Engine::Routine routine) {
  RoutineRunner runner;
  {
    std::lock_guard lock(State().mutex);
    runner = State().runner;
  }
  if (runner) return runner(std::move(routine));
  return RunOnEngine(std::move(routine));
}

double EngineWebRequestHost::RealtimeNow() {
  Clock clock;
  {
    std::lock_guard lock(State().mutex);
    clock = State().realtime;
  }
  return clock ? clock() : Engine::Time::RealtimeSinceStartupAsDouble();
}

double EngineWebRequestHost::WallClockNow() {
  Clock clock;
  {
    std::lock_guard lock(State().mutex);
    clock = State().wall;
  }
  if (clock) return clock();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace Qavix::Core::Net::EngineWebRequestImplementation
