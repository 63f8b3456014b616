#pragma once

// Task combinators of the SDK.
//
// WhenAll: every faulted task contributes its first exception, in the order the tasks finished;
// faults beat cancellations; typed values come back in input order. WhenAny: completes with the
// first task to finish, whatever its state; tasks already finished at the call win in input
// order.
//
// Delay: a timer on the monotonic clock (the system clock unless one was set) whose outcome is
// delivered through a thread dispatcher: the one given at the call, or else the cached one (the
// last one given, or an engine dispatcher made on first need). A delay never completes on
// another caller's thread.
//
// RunExclusively: creators run one at a time per identifier, in call order; at most 256
// identifiers may be pending at once. Runs of creators whose tasks finish at once are worked off
// in a loop, not by nesting.

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/IMonotonicClock.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "sdk/foundation/tasks/EngineTaskRunner.h"
#include "sdk/foundation/tasks/QTaskExtensions.h"
#include "sdk/foundation/threading/ThreadDispatcherBase.h"
#include "sdk/foundation/util/SystemExceptions.h"

namespace Qavix::Core::Tasks {

namespace Detail {

// The shared bookkeeping of one WhenAll: exceptions in the order the tasks finished.
struct WhenAllRecord {
  explicit WhenAllRecord(std::size_t count) : states(count) {}
  // True for the arrival of the last task.
  bool Arrive(std::size_t index, const std::shared_ptr<Engine::Tasks::TaskStateBase>& state);

  std::mutex mutex;
  std::vector<std::exception_ptr> exceptions;
  bool canceled = false;
  std::size_t finishedCount = 0;
  std::vector<std::shared_ptr<Engine::Tasks::TaskStateBase>> states;
};

}  // namespace Detail

class TaskUtil {
 public:
  static constexpr int MaxExclusiveTasks = 256;

  static Task<bool> WhenAll(const std::vector<Task<>>& tasks);
  template <typename T>
  requires(!std::is_void_v<T>) static Task<std::vector<T>> WhenAll(const std::vector<Task<T>>& tasks);

  static Task<Task<>> WhenAny(const std::vector<Task<>>& tasks);
  template <typename T>
  requires(!std::is_void_v<T>) static Task<Task<T>> WhenAny(const std::vector<Task<T>>& tasks);

  static Task<bool> Delay(int millisecondsDelay, Threading::ThreadDispatcherBase* threadDispatcher);
  static Task<bool> Delay(int millisecondsDelay, Engine::Tasks::CancellationToken cancellationToken,
                          Threading::ThreadDispatcherBase* threadDispatcher);
  static Task<bool> Delay(std::chrono::nanoseconds delay, Threading::ThreadDispatcherBase* threadDispatcher);
  static Task<bool> Delay(std::chrono::nanoseconds delay, Engine::Tasks::CancellationToken cancellationToken,
                          Threading::ThreadDispatcherBase* threadDispatcher);

  // `taskCreator` returns a task; an empty `id` names the queue after the calling function.
  template <typename F>
  static auto RunExclusively(F&& taskCreator, std::string id = {}, const char* caller = __builtin_FUNCTION());

  // Pending identifiers of RunExclusively.
  static int ExclusiveTaskCount();
  // Destroys the routine runner, forgets every exclusive queue and every registered frame
  // routine; callers whose work was still queued or running never hear back.
  static void Cleanup();

  // --- Frame-routine bridge (main thread) ---------------------------------------------------
  // At most 256 bridge routines run at once.
  static constexpr int MaxFrameRoutines = 256;
  using FrameRoutineId = std::uint64_t;

  // Runs `routine` on the engine; the task completes (true) when it ends, or faults with what it
  // threw. Registry full: faulted with "Too many Engine frame routines are created.".
  static Task<bool> RunFrameRoutine(Engine::Routine routine);
  // A routine that ends once `task` has finished, or once `timeout` has passed; it never
  // inspects or cancels the task. An empty handle when the registry is full.
  static Engine::RoutineHandle ToFrameRoutine(const Task<>& task,
                                              std::optional<std::chrono::nanoseconds> timeout = std::nullopt);
  // The registered routine of ToFrameRoutine, or an invalid routine when the registry is full.
  static Engine::Routine ToFrameRoutineInternal(const Task<>& task, std::optional<std::chrono::nanoseconds> timeout);
  static Engine::Routine ToFrameRoutineHelper(Task<> task, std::function<void()> onComplete,
                                              std::optional<std::chrono::nanoseconds> timeout);
  // Passes `routine`'s waits through unchanged and reports its end (none) or its exception; a runner
  // destroyed before its routine ended (its owner went away) reports that through `abandoned`.
  static Engine::Routine FrameRoutineRunner(Engine::Routine routine, std::function<void(std::exception_ptr)> callback,
                                            std::function<void()> abandoned = nullptr);
  static FrameRoutineId NewFrameRoutineId();
  static bool AddFrameRoutine(FrameRoutineId routine);
  static void RemoveFrameRoutine(FrameRoutineId routine);
  static int FrameRoutineCount();
  static EngineTaskRunner& Runner();

  // The clock of Delay and of the time-outs; none restores the system clock. Tests set a manual one.
  static void SetClock(Engine::Tasks::IMonotonicClock* clock);
  static Engine::Tasks::IMonotonicClock& Clock();
  // The dispatcher Delay falls back on; set by every Delay that is given one.
  static Threading::ThreadDispatcherBase* CachedThreadDispatcher();
  static void SetCachedThreadDispatcher(Threading::ThreadDispatcherBase* dispatcher);

 private:
  using StartStep = std::function<Task<>()>;
  static void CleanupExclusive();
  static void ClearFrameRoutines();
  // Queues `start` under `id`; false (after the precondition failure) when too many identifiers are
  // pending, with the text to fault the caller's task with.
  static bool EnqueueExclusive(const std::string& id, StartStep start, std::string& failure);

  template <typename T>
  static void CheckTasks(const std::vector<Task<T>>& tasks) {
    for (const auto& t : tasks) {
      if (!t.IsValid()) throw ArgumentException("The tasks argument included a null value.");
    }
  }
};

template <typename T>
requires(!std::is_void_v<T>) Task<std::vector<T>> TaskUtil::WhenAll(const std::vector<Task<T>>& tasks) {
  CheckTasks(tasks);
  if (tasks.empty()) return Task<std::vector<T>>::FromResult({});
  TaskCompletionSource<std::vector<T>> src;
  auto record = std::make_shared<Detail::WhenAllRecord>(tasks.size());
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    tasks[i].State()->AddContinuation([record, src, i](const std::shared_ptr<Engine::Tasks::TaskStateBase>& s) mutable {
      if (!record->Arrive(i, s)) return;
      if (!record->exceptions.empty()) {
        src.SetException(std::move(record->exceptions));
      } else if (record->canceled) {
        src.SetCanceled();
      } else {
        std::vector<T> values;
        values.reserve(record->states.size());
        for (const auto& state : record->states) {
          values.push_back(std::static_pointer_cast<TaskState<T>>(state)->Value());
        }
        record->states.clear();
        src.SetResult(std::move(values));
      }
    });
  }
  return src.Task();
}

template <typename T>
requires(!std::is_void_v<T>) Task<Task<T>> TaskUtil::WhenAny(const std::vector<Task<T>>& tasks) {
  std::vector<Task<>> untyped(tasks.begin(), tasks.end());
  return QTaskExtensions::ContinueWithGeneric(WhenAny(untyped), [](const Task<Task<>>& any) {
    return Task<T>(std::static_pointer_cast<TaskState<T>>(any.Result().State()));
  });
}

template <typename F>
auto TaskUtil::RunExclusively(F&& taskCreator, std::string id, const char* caller) {
  using TaskType = std::invoke_result_t<std::decay_t<F>&>;
  using V = typename TaskType::ValueType;
  using T = std::conditional_t<std::is_void_v<V>, bool, V>;
  if (id.empty()) id = caller ? caller : "";
  TaskCompletionSource<T> src;
  auto start = [src, creator = std::decay_t<F>(std::forward<F>(taskCreator))]() mutable -> Task<> {
    Task<> job;
    try {
      job = creator();
      if (!job.IsValid()) throw ArgumentException("The task creator returned no task.");
    } catch (...) { job = Task<>::FromException(std::current_exception()); }
    job.State()->AddContinuation([src](const std::shared_ptr<Engine::Tasks::TaskStateBase>& s) mutable {
      QTaskExtensions::MarshalResults(src, Task<>(s));
    });
    return job;
  };
  std::string failure;
  if (!EnqueueExclusive(id, std::move(start), failure)) {
    src.SetException(std::make_exception_ptr(GeneralException(failure)));
  }
  return src.Task();
}

// --- Time-outs of QTaskExtensions ----------------------------------------------------------------

template <typename A, typename F>
Task<bool> QTaskExtensions::CallbackWithTimeout(const Task<A>& task, F&& action, std::chrono::nanoseconds timeout,
                                                Threading::ThreadDispatcherBase* threadDispatcher) {
  using Fn = std::decay_t<F>;
  if (timeout <= std::chrono::nanoseconds::zero()) {
    return Callback(
        task, [fn = Fn(std::forward<F>(action))](const Task<A>& t) mutable { fn(t, false); },
        "QTaskExtensions.CallbackWithTimeout");
  }
  TaskCompletionSource<bool> proxyTaskSource;
  Engine::Tasks::CancellationTokenSource delayCancel;
  Task<> delayTask = TaskUtil::Delay(timeout, delayCancel.Token(), threadDispatcher);
  const Task<> untyped = task;
  TaskUtil::WhenAny({untyped, delayTask})
      .State()
      ->AddContinuation([task, delayTask, delayCancel, proxyTaskSource, fn = Fn(std::forward<F>(action))](
                            const std::shared_ptr<Engine::Tasks::TaskStateBase>& s) mutable {
        const Task<> winner = std::static_pointer_cast<TaskState<Task<>>>(s)->Value();
        const bool timedOut = winner == delayTask;
        if (!timedOut) delayCancel.Cancel();
        try {
          fn(task, timedOut);
          if (timedOut) {
            proxyTaskSource.SetCanceled();
          } else if (winner.IsFaulted()) {
            SetCallbackExceptionIfNeeded(proxyTaskSource, winner, winner.FirstException(), false);
          } else {
            MarshalResults(proxyTaskSource, task);
          }
        } catch (...) {
          if (!proxyTaskSource.Task().IsCompleted()) {
            SetCallbackExceptionIfNeeded(proxyTaskSource, winner, std::current_exception(), false);
          }
        }
      });
  return proxyTaskSource.Task();
}

template <typename A, typename F>
Task<bool> QTaskExtensions::CallbackWithTimeout(const Task<A>& task, F&& action, float timeoutSeconds,
                                                Threading::ThreadDispatcherBase* threadDispatcher) {
  return CallbackWithTimeout(task, std::forward<F>(action), Threading::SecondsToDuration(timeoutSeconds),
                             threadDispatcher);
}

template <typename U>
Task<Task<U>> QTaskExtensions::Timeout(const Task<U>& task, std::chrono::nanoseconds duration,
                                       Threading::ThreadDispatcherBase* threadDispatcher) {
  TaskCompletionSource<Task<U>> taskSource;
  Engine::Tasks::CancellationTokenSource delayCancelSource;
  Task<> delayTask = TaskUtil::Delay(duration, delayCancelSource.Token(), threadDispatcher);
  const Task<> untyped = task;
  ContinueWithGeneric(TaskUtil::WhenAny({untyped, delayTask}),
                      [task, delayTask, delayCancelSource, taskSource](const Task<Task<>>& any) mutable {
                        if (any.IsFaulted()) {
                          SetCallbackExceptionIfNeeded(taskSource, any, any.FirstException(), false);
                        } else if (!any.IsCanceled() && !(any.Result() == delayTask)) {
                          delayCancelSource.Cancel();
                          taskSource.SetResult(task);
                        } else {
                          taskSource.SetCanceled();
                        }
                      });
  return taskSource.Task();
}

}  // namespace Qavix::Core::Tasks
