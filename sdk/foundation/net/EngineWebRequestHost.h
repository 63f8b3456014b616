#pragma once

// What the engine web request needs of its host, in one replaceable place:
// - the frame-routine runner that steps each attempt once per frame on the main thread and finishes
//   a task when the routine ends (or faults it with what the routine threw);
// - the engine's real-time clock (seconds since start-up), which measures request ages, budgets and
//   the no-progress watchdog;
// - the wall clock that measures the engine-level time-out of one attempt.
// The defaults are the engine's own: routines through TaskUtil::RunFrameRoutine (the hidden,
// persistent runner object), the engine's real-time clock and the steady clock. Tests install a runner they step by
// hand and manual clocks.

#include <functional>

#include "engine/runtime/Routine.h"
#include "engine/tasks/Task.h"

namespace Qavix::Core::Net::EngineWebRequestImplementation {

class EngineWebRequestHost {
 public:
  using RoutineRunner = std::function<Engine::Tasks::Task<bool>(Engine::Routine)>;
  using Clock = std::function<double()>;

  // Null restores the default.
  static void SetRoutineRunner(RoutineRunner runner);
  static void SetRealtimeClock(Clock clock);
  static void SetWallClock(Clock clock);

  static Engine::Tasks::Task<bool> RunFrameRoutine(Engine::Routine routine);
  static double RealtimeNow();
  static double WallClockNow();
};

}  // namespace Qavix::Core::Net::EngineWebRequestImplementation
