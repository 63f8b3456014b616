#pragma once

// Runs the frame routines and the repeating calls of all components.
//
// Order within a frame (see Application): repeating calls and routine waits on the next frame, on game
// seconds, on real seconds and on conditions are served after the Update step; end-of-frame waits after the
// frame was drawn. A wait made in a frame is never served in that same frame, except end-of-frame.
// Times compare with a tolerance of 1 microsecond, so "1 s" at 1/60 s per frame is exactly 60 frames.
//
// Steady state allocates nothing: entries are kept in place and compacted after each pass.

#include "engine/runtime/FrameClock.h"
#include "engine/runtime/Routine.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;

class FrameScheduler {
 public:
  explicit FrameScheduler(const FrameClock& clock) : _clock(clock) {}
  ~FrameScheduler();

  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(Component* owner, const RoutineHandle& handle);
  void StopAll(Component* owner);
  int RunningCount() const;

  // `wakesWindow`: as for WaitForSeconds; unset, a window that waits wakes for every call.
  void Invoke(Component* owner, std::string name, double delay, double repeat, std::function<void()> action,
              std::function<bool()> wakesWindow = {});
  void CancelInvoke(Component* owner, std::string_view name);  // empty name: all of the owner's
  bool IsInvoking(const Component* owner, std::string_view name) const;
  void ForgetOwner(Component* owner);  // the component is being destroyed

  // When the scheduled work is next due, for a loop that waits between frames: `everyFrame` when some
  // routine waits on the next frame, the end of one or a condition (which has no deadline, so it is
  // looked at every frame); else the earliest repeating call or routine wait in game time and in real
  // time (infinity for none). A routine waiting on another waits on that one's deadline. A call or wait whose
  // wakesWindow answers false has no deadline here: it runs in the next frame that comes for something else.
  struct Deadlines {
    bool everyFrame = false;
    double gameTime = std::numeric_limits<double>::infinity();
    double realtime = std::numeric_limits<double>::infinity();
  };
  Deadlines NextDeadlines() const;

  void RunInvokes();
  void RunRoutines();    // after Update
  void RunEndOfFrame();  // after drawing

  static constexpr double Tolerance = 1e-6;

 private:
  struct RoutineEntry {
    Routine routine;
    Component* owner = nullptr;
    std::shared_ptr<RoutineStatus> status;
    uint64_t id = 0;
    RoutineWait::Kind kind = RoutineWait::Kind::NextFrame;
    double resumeAt = 0.0;
    int64_t yieldFrame = 0;
    bool stopped = false;
    bool running = false;
  };
  struct InvokeEntry {
    Component* owner = nullptr;
    std::string name;
    double next = 0.0;
    double repeat = -1.0;
    std::function<void()> action;
    std::function<bool()> wakesWindow;
    bool cancelled = false;
  };

  bool Ready(const RoutineEntry& e, bool endOfFrame) const;
  void Step(RoutineEntry& e);
  void Finish(RoutineEntry& e, bool faulted);
  void Compact();

  const FrameClock& _clock;
  std::vector<std::unique_ptr<RoutineEntry>> _routines;
  std::vector<std::unique_ptr<InvokeEntry>> _invokes;
  uint64_t _nextId = 1;
  int _passDepth = 0;
};

}  // namespace Engine
