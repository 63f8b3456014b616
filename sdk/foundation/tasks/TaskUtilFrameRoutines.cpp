// The frame-routine bridge of TaskUtil: tasks as engine routines and routines as tasks.

#include <atomic>
#include <mutex>
#include <set>

#include "sdk/foundation/results/Preconditions.h"
#include "sdk/foundation/tasks/EngineTaskRunnerProvider.h"
#include "sdk/foundation/tasks/TaskUtil.h"

namespace Qavix::Core::Tasks {

namespace {

// Carries work both ways between tasks and routines that the engine steps. RunFrameRoutine wraps a
// routine in FrameRoutineRunner, whose callbacks settle a TaskCompletionSource when the routine
// finishes, throws or is destroyed early. ToFrameRoutine goes the other way, with a routine that
// polls a task at the end of each frame. Both directions register a fresh id in one shared set
// before the runner gets the routine, and that set, guarded by its lock, caps how many may be
// registered at once.
struct FrameRoutineRegistry {
  std::mutex frameRoutinesLock;
  std::set<TaskUtil::FrameRoutineId> frameRoutines;
};

FrameRoutineRegistry& Registry() {
  // Allocated once and never deleted, so a routine that ends during static destruction can still
  // lock the registry.
  static FrameRoutineRegistry* registry = new FrameRoutineRegistry();
  return *registry;
}

// Ids count upwards and are not handed out again, so a late removal cannot erase another routine's
// entry.
std::atomic<TaskUtil::FrameRoutineId> nextFrameRoutineId{1};

}  // namespace

TaskUtil::FrameRoutineId TaskUtil::NewFrameRoutineId() {
  return nextFrameRoutineId.fetch_add(1);
}

bool TaskUtil::AddFrameRoutine(FrameRoutineId routine) {
  auto& registry = Registry();
  std::lock_guard lock(registry.frameRoutinesLock);
  const int count = static_cast<int>(registry.frameRoutines.size());
  // Check and insert share one lock, so two threads cannot both take the last slot. A count equal
  // to MaxFrameRoutines is already refused.
  if (!Preconditions::False(count >= MaxFrameRoutines, "Too many Engine frame routines are created {0}", count)) {
    return false;
  }
  registry.frameRoutines.insert(routine);
  return true;
}

void TaskUtil::RemoveFrameRoutine(FrameRoutineId routine) {
  auto& registry = Registry();
  std::lock_guard lock(registry.frameRoutinesLock);
  // Erasing an absent id does nothing, so a routine may still end after ClearFrameRoutines.
  registry.frameRoutines.erase(routine);
}

int TaskUtil::FrameRoutineCount() {
  auto& registry = Registry();
  std::lock_guard lock(registry.frameRoutinesLock);
  return static_cast<int>(registry.frameRoutines.size());
}

void TaskUtil::ClearFrameRoutines() {
  auto& registry = Registry();
  std::lock_guard lock(registry.frameRoutinesLock);
  registry.frameRoutines.clear();
}

EngineTaskRunner& TaskUtil::Runner() {
  return EngineTaskRunnerProvider::GetOrCreateInstance();
}

// Clearing the set only forgets the ids, so the runner is cleaned up first.
void TaskUtil::Cleanup() {
  EngineTaskRunnerProvider::Cleanup();
  CleanupExclusive();
  ClearFrameRoutines();
}

Engine::Routine TaskUtil::FrameRoutineRunner(Engine::Routine routine, std::function<void(std::exception_ptr)> callback,
                                             std::function<void()> abandoned) {
  // Lives in the routine's frame: destroying the frame while suspended runs it.
  struct AbandonGuard {
    std::function<void()> action;
    ~AbandonGuard() {
      if (action) action();
    }
  } guard{std::move(abandoned)};
  for (;;) {
    bool more = false;
    std::exception_ptr failure;
    try {
      more = routine.MoveNext();
    } catch (...) { failure = std::current_exception(); }
    if (failure) {
      // Disarmed before the callback; otherwise the guard's destructor would also report the
      // routine as abandoned.
      guard.action = nullptr;
      callback(failure);
      co_return;
    }
    if (!more) {
      guard.action = nullptr;
      callback(nullptr);
      co_return;
    }
    co_yield routine.Current();
  }
}

Task<bool> TaskUtil::RunFrameRoutine(Engine::Routine routine) {
  TaskCompletionSource<bool> continuationTaskSource;
  const FrameRoutineId id = NewFrameRoutineId();
  // A routine whose owner is destroyed before it ends cancels the task: left unfinished, its waiters
  // (and whatever they hold) would never be released.
  auto wrapper = FrameRoutineRunner(
      std::move(routine),
      [continuationTaskSource, id](std::exception_ptr e) mutable {
        // The slot is freed before the task settles, so a waiter that starts another routine finds
        // it available.
        RemoveFrameRoutine(id);
        if (e) {
          continuationTaskSource.TrySetException(e);
        } else {
          continuationTaskSource.TrySetResult(true);
        }
      },
      [continuationTaskSource, id]() mutable {
        RemoveFrameRoutine(id);
        continuationTaskSource.TrySetCanceled();
      });
  // Registration precedes the start because a routine may end inside the start call, and its
  // removal must find the id.
  if (!AddFrameRoutine(id)) {
    continuationTaskSource.SetException(
        std::make_exception_ptr(GeneralException("Too many Engine frame routines are created.")));
    return continuationTaskSource.Task();
  }
  auto handle = Runner().RunFrameRoutine(std::move(wrapper));
  // An engine that refuses the routine (its object outside the active hierarchy) must not leave
  // the caller waiting for good.
  if (!handle && !continuationTaskSource.Task().IsCompleted()) {
    RemoveFrameRoutine(id);
    continuationTaskSource.TrySetException(
        std::make_exception_ptr(GeneralException("The frame routine could not be started.")));
  }
  return continuationTaskSource.Task();
}

Engine::RoutineHandle TaskUtil::ToFrameRoutine(const Task<>& task, std::optional<std::chrono::nanoseconds> timeout) {
  auto routine = ToFrameRoutineInternal(task, timeout);
  if (!routine.Valid()) return {};
  return Runner().RunFrameRoutine(std::move(routine));
}

Engine::Routine TaskUtil::ToFrameRoutineInternal(const Task<>& task, std::optional<std::chrono::nanoseconds> timeout) {
  const FrameRoutineId id = NewFrameRoutineId();
  // At the limit this returns an empty routine, which ToFrameRoutine turns into an empty handle.
  if (!AddFrameRoutine(id)) return {};
  return ToFrameRoutineHelper(
      task, [id] { RemoveFrameRoutine(id); }, timeout);
}

// Parameters are taken by value because the coroutine frame outlives the call. The routine never
// reads the task's result or exception.
Engine::Routine TaskUtil::ToFrameRoutineHelper(Task<> task, std::function<void()> onComplete,
                                               std::optional<std::chrono::nanoseconds> timeout) {
  // Measured on the monotonic clock, so a device clock set back cannot stretch the time-out.
  const auto start = Clock().Now();
  if (task.IsCompleted()) {
    onComplete();
    co_return;
  }
  co_yield Engine::EndOfFrame{};
  for (;;) {
    // With a 100 ms limit and checks 16 ms apart, 96 ms keeps waiting and 112 ms ends the routine.
    // The task itself is not cancelled.
    if (timeout && Clock().Now() - start > *timeout) {
      onComplete();
      co_return;
    }
    if (task.IsCompleted()) {
      onComplete();
      co_return;
    }
    co_yield Engine::EndOfFrame{};
  }
}

}  // namespace Qavix::Core::Tasks
