#include "sdk/foundation/net/EngineWebRequestHost.h"

#include <chrono>
#include <mutex>

#include "engine/runtime/Time.h"
#include "sdk/foundation/tasks/TaskUtil.h"

namespace Qavix::Core::Net::EngineWebRequestImplementation {

namespace {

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
  return Tasks::TaskUtil::RunFrameRoutine(std::move(routine));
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
