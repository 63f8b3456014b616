/*
 * Keeps two lists, routines and timed calls, and runs what is due when the frame loop asks. Start
 * runs a routine up to its first wait; RunRoutines and RunEndOfFrame resume it once Ready agrees,
 * and Step records the next wait. Callbacks may add, stop or cancel entries during a pass, so
 * entries are only marked and are erased when _passDepth is back to 0. Owners are plain pointers
 * used as keys, and ForgetOwner ends everything kept for one.
 */
#include "engine/runtime/FrameScheduler.h"

#include "engine/platform/Debug.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>

namespace Engine {

FrameScheduler::~FrameScheduler() = default;

RoutineHandle FrameScheduler::Start(Component* owner, Routine routine) {
  if (!routine.Valid()) { return {}; }
  auto entry = std::make_unique<RoutineEntry>();
  entry->routine = std::move(routine);
  entry->owner = owner;
  entry->status = std::make_shared<RoutineStatus>();
  entry->id = _nextId++;
  // Entries are allocated one by one, so this pointer stays good when the routine starts others
  // and the list grows.
  RoutineEntry* e = entry.get();
  _routines.push_back(std::move(entry));
  RoutineHandle handle(e->id, e->status);
  // With the depth raised, a pass nested in the routine's code cannot compact the list under it.
  ++_passDepth;
  Step(*e);
  --_passDepth;
  return handle;
}

void FrameScheduler::Stop(Component* owner, const RoutineHandle& handle) {
  for (auto& e : _routines) {
    // Only marked, not erased: a routine may stop itself, and its entry must last until MoveNext
    // returns.
    if (e->id == handle.Id() && e->owner == owner && !e->stopped) { Finish(*e, false); }
  }
}

void FrameScheduler::StopAll(Component* owner) {
  for (auto& e : _routines) {
    if (e->owner == owner && !e->stopped) { Finish(*e, false); }
  }
}

int FrameScheduler::RunningCount() const {
  int n = 0;
  for (const auto& e : _routines) { n += e->stopped ? 0 : 1; }
  return n;
}

void FrameScheduler::Invoke(Component* owner, std::string name, double delay, double repeat,
                            std::function<void()> action, std::function<bool()> wakesWindow) {
  auto e = std::make_unique<InvokeEntry>();
  e->owner = owner;
  e->name = std::move(name);
  e->next = _clock.time + (delay < 0.0 ? 0.0 : delay);
  e->repeat = repeat;
  e->action = std::move(action);
  e->wakesWindow = std::move(wakesWindow);
  _invokes.push_back(std::move(e));
}

void FrameScheduler::CancelInvoke(Component* owner, std::string_view name) {
  for (auto& e : _invokes) {
    if (e->owner == owner && (name.empty() || e->name == name)) { e->cancelled = true; }
  }
}

bool FrameScheduler::IsInvoking(const Component* owner, std::string_view name) const {
  for (const auto& e : _invokes) {
    if (e->owner == owner && !e->cancelled && (name.empty() || e->name == name)) { return true; }
  }
  return false;
}

void FrameScheduler::ForgetOwner(Component* owner) {
  StopAll(owner);
  CancelInvoke(owner, {});
}

FrameScheduler::Deadlines FrameScheduler::NextDeadlines() const {
  Deadlines due;
  for (const auto& e : _invokes) {
    // A call whose wakesWindow says no sets no deadline, but RunInvokes still runs it in whatever
    // frame comes after its time.
    if (!e->cancelled && (!e->wakesWindow || e->wakesWindow())) { due.gameTime = std::min(due.gameTime, e->next); }
  }
  for (const auto& e : _routines) {
    if (e->stopped) { continue; }
    switch (e->kind) {
      case RoutineWait::Kind::NextFrame:
      case RoutineWait::Kind::EndOfFrame:
        due.everyFrame = true;
        return due;
      // A condition has no deadline to wait for: it is looked at every frame, as it would be in a loop
      // that never waits.
      case RoutineWait::Kind::Until:
      case RoutineWait::Kind::While:
        due.everyFrame = true;
        return due;
      case RoutineWait::Kind::Seconds: {
        const std::function<bool()>& wakes = e->routine.Current().wakesWindow;
        if (!wakes || wakes()) { due.gameTime = std::min(due.gameTime, e->resumeAt); }
        break;
      }
      case RoutineWait::Kind::RealtimeSeconds:
        due.realtime = std::min(due.realtime, e->resumeAt);
        break;
      default:
        break;
    }
  }
  return due;
}

void FrameScheduler::RunInvokes() {
  ++_passDepth;
  // Counted first, so calls added by an action wait for the next pass. Access by index stays valid
  // when the list grows.
  size_t n = _invokes.size();
  for (size_t i = 0; i < n; ++i) {
    InvokeEntry* e = _invokes[i].get();
    if (e->cancelled || _clock.time + Tolerance < e->next) { continue; }
    if (e->repeat > 0.0) {
      // Counted from the planned time, not from now, so the rhythm does not drift. With repeat 1,
      // next 5 and time 8.2, next moves through 6, 7 and 8 to 9 and the action runs once.
      e->next += e->repeat;
      // After a long frame the call runs once and the schedule catches up, it does not burst.
      while (e->next + Tolerance <= _clock.time) { e->next += e->repeat; }
    } else {
      // Marked before the action runs, so IsInvoking no longer counts this call inside it, and the
      // action may invoke the same name anew.
      e->cancelled = true;
    }
    Runtime::GuardCall(e->owner, "repeating call", [e] { e->action(); });
  }
  --_passDepth;
  if (_passDepth == 0) {
    std::erase_if(_invokes, [](const auto& e) { return e->cancelled; });
  }
}

bool FrameScheduler::Ready(const RoutineEntry& e, bool endOfFrame) const {
  // Tested before the frame count, so a routine that asks for the end of the frame during Update
  // resumes in the same frame.
  if (e.kind == RoutineWait::Kind::EndOfFrame) { return endOfFrame; }
  // Other waits last at least until the next frame: one made in frame 100 can end in frame 101 at
  // the earliest, even a wait of 0 seconds.
  if (endOfFrame || _clock.frameCount <= e.yieldFrame) { return false; }
  switch (e.kind) {
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::Seconds:
      return _clock.time + Tolerance >= e.resumeAt;
    case RoutineWait::Kind::RealtimeSeconds:
      return _clock.realtime + Tolerance >= e.resumeAt;
    case RoutineWait::Kind::Until:
    case RoutineWait::Kind::While: {
      const RoutineWait& w = e.routine.Current();
      // A wait without a condition has nothing to hold it, so the routine goes on.
      if (!w.condition) { return true; }
      bool v = w.condition();
      return e.kind == RoutineWait::Kind::Until ? v : !v;
    }
    case RoutineWait::Kind::Started: {
      const RoutineWait& w = e.routine.Current();
      return !w.started || w.started->finished;
    }
    default:
      return true;
  }
}

void FrameScheduler::Step(RoutineEntry& e) {
  e.running = true;
  bool more = false;
  try {
    more = e.routine.MoveNext();
  } catch (...) {
    e.running = false;
    // Rethrown inside the guard so the report names the routine's owner.
    Runtime::GuardCall(e.owner, "routine", [] { throw; });
    Finish(e, true);
    return;
  }
  e.running = false;
  Application::RequestRedraw();
  // The routine's own code may have stopped it; Finish has then run already and a new wait would
  // be pointless.
  if (e.stopped) { return; }
  if (!more) {
    Finish(e, false);
    return;
  }
  // Waits are stored as absolute times: 2 seconds asked for at game time 10 end at 12. Seconds
  // follows timeScale, RealtimeSeconds does not.
  const RoutineWait& w = e.routine.Current();
  e.kind = w.kind;
  e.yieldFrame = _clock.frameCount;
  if (w.kind == RoutineWait::Kind::Seconds) {
    e.resumeAt = _clock.time + w.seconds;
  } else if (w.kind == RoutineWait::Kind::RealtimeSeconds) {
    e.resumeAt = _clock.realtime + w.seconds;
  }
}

// A normal end, a stop and a fault all count as finished. The status is shared with the handle, so
// it can still be read after the entry is erased.
void FrameScheduler::Finish(RoutineEntry& e, bool faulted) {
  e.stopped = true;
  e.status->finished = true;
  e.status->faulted = e.status->faulted || faulted;
}

void FrameScheduler::Compact() {
  // A stopped entry that is still running stays, because Step holds a reference to it.
  std::erase_if(_routines, [](const auto& e) { return e->stopped && !e->running; });
}

void FrameScheduler::RunRoutines() {
  ++_passDepth;
  // Routines started during the pass lie beyond this count; Start has already run them to their
  // first wait.
  size_t n = _routines.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineEntry* e = _routines[i].get();
    if (e->stopped) { continue; }
    bool ready = false;
    try {
      ready = Ready(*e, false);
    } catch (...) {
      Debug::LogException(std::current_exception(), "routine wait condition");
      // A condition that throws ends its own routine as faulted, and the loop goes on with the
      // others.
      Finish(*e, true);
      continue;
    }
    if (ready) { Step(*e); }
  }
  --_passDepth;
  if (_passDepth == 0) { Compact(); }
}

void FrameScheduler::RunEndOfFrame() {
  ++_passDepth;
  size_t n = _routines.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineEntry* e = _routines[i].get();
    // With endOfFrame true, Ready returns before it reaches any condition, so no user code can
    // throw from it here.
    if (!e->stopped && Ready(*e, true)) { Step(*e); }
  }
  --_passDepth;
  if (_passDepth == 0) { Compact(); }
}

}  // namespace Engine
