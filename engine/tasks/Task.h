#pragma once

// Tasks: values that finish later.
//
// A task finishes exactly once, in one of three final states: RanToCompletion (a typed task then
// holds its value), Canceled, or Faulted with a non-empty list of std::exception_ptr. Before that
// it is WaitingForActivation (made by a completion source or a continuation) or WaitingToRun /
// Running (made by Run). The numbering of TaskStatus is fixed (final states 5, 6, 7).
//
// Continuations run synchronously:
// - one registered before the task finishes runs on the thread that finishes it, inside the
//   finishing call, after the task's lock is released, in registration order;
// - one registered on a finished task runs at once on the registering thread, before the
//   registering call returns.
// ContinueWith(f) returns a task for f's outcome; an exception thrown by f faults that task and
// goes no further. Nothing is ever posted to a scheduler by a continuation. A pending chain that
// finishes at once nests one call per link up to a depth of 256; deeper links wait until the
// thread's outermost finishing call returns to its loop, so a chain of any length finishes on a
// bounded stack. Queues that may hold hundreds of already-finished links (task locks, exclusive
// runs) pump them in a loop instead of chaining.
//
// Reading Exception() (or Result() of a faulted task) marks the fault observed. A faulted task
// that is destroyed unobserved is reported to the hook installed with SetUnobservedFaultHook.
//
// Wait() and Wait(timeout) block and never throw; Result() waits, then returns the value, or
// rethrows the first exception, or throws TaskCanceledException.
//
// Run posts work to the default thread pool. Delay completes on whichever thread the clock fires
// its timer on (a pool thread for the system clock); time is always monotonic and injectable.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/IMonotonicClock.h"
#include "engine/tasks/TaskExceptions.h"
#include "engine/tasks/TaskState.h"
#include "engine/tasks/TaskStatus.h"
#include "engine/tasks/ThreadPool.h"

namespace Engine::Tasks {

template <typename T = void>
class Task;

namespace Detail {

template <typename T>
struct IsTaskType : std::false_type {};
template <typename T>
struct IsTaskType<Task<T>> : std::true_type {
  using Inner = T;
};
template <typename T>
inline constexpr bool IsTask = IsTaskType<std::remove_cvref_t<T>>::value;

// Runs `produce` and finishes `state` with its value, or with the exception it threw.
template <typename U, typename Produce>
void CompleteFrom(TaskState<U>& state, Produce&& produce) {
  try {
    if constexpr (std::is_void_v<U>) {
      produce();
      state.TrySetResult();
    } else {
      state.TrySetResult(produce());
    }
  } catch (...) { state.TrySetException({std::current_exception()}); }
}

// One task's outcome as WhenAll records it.
struct WhenAllSlot {
  TaskStatus status = TaskStatus::WaitingForActivation;
  std::vector<std::exception_ptr> exceptions;
  // The finished state, kept only for the typed form, which reads the values from it.
  std::shared_ptr<TaskStateBase> source;
};

// The join both WhenAll forms share: once every task has finished, `state` faults with all the
// faulted tasks' exceptions in task order, else is canceled when any task was, else `onAllRan`
// sets its result from the slots. Each slot is written by the one continuation of its task before
// the countdown; the last continuation reads them all after it.
template <bool KeepSources, typename TaskT, typename State, typename OnAllRan>
void JoinAll(const std::vector<TaskT>& tasks, const std::shared_ptr<State>& state, OnAllRan onAllRan) {
  struct Shared {
    std::vector<WhenAllSlot> slots;
    std::atomic<std::size_t> remaining;
  };
  auto shared = std::make_shared<Shared>();
  shared->slots.resize(tasks.size());
  shared->remaining.store(tasks.size());
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    tasks[i].State()->AddContinuation([shared, state, i, onAllRan](const std::shared_ptr<TaskStateBase>& s) {
      WhenAllSlot& slot = shared->slots[i];
      slot.status = s->Status();
      if (slot.status == TaskStatus::Faulted) slot.exceptions = s->Exceptions();
      if constexpr (KeepSources) {
        if (slot.status == TaskStatus::RanToCompletion) slot.source = s;
      }
      if (shared->remaining.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
      std::vector<std::exception_ptr> exceptions;
      bool canceled = false;
      for (const auto& each : shared->slots) {
        exceptions.insert(exceptions.end(), each.exceptions.begin(), each.exceptions.end());
        canceled = canceled || each.status == TaskStatus::Canceled;
      }
      if (!exceptions.empty()) {
        state->TrySetException(std::move(exceptions));
      } else if (canceled) {
        state->TrySetCanceled();
      } else {
        onAllRan(shared->slots);
      }
    });
  }
}

}  // namespace Detail

template <>
class Task<void> {
 public:
  using ValueType = void;

  Task() = default;
  explicit Task(std::shared_ptr<TaskStateBase> state) : _state(std::move(state)) {}

  bool IsValid() const { return _state != nullptr; }
  explicit operator bool() const { return IsValid(); }
  // Unique for the life of the process; identity of the task, shared by all its handles.
  std::uint64_t Id() const { return _state->Id(); }

  TaskStatus Status() const { return _state->Status(); }
  bool IsCompleted() const { return _state->IsCompleted(); }
  bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
  bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
  bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

  // The fault's exceptions, empty unless faulted. Marks the fault observed.
  std::vector<std::exception_ptr> Exception() const { return _state->Exceptions(); }
  // The first exception of a faulted task, else null. Marks the fault observed.
  std::exception_ptr FirstException() const {
    const auto& list = _state->Exceptions();
    return list.empty() ? nullptr : list.front();
  }

  void Wait() const { _state->Wait(); }
  // True when the task finished within the time-out. A negative time-out waits without limit.
  template <typename Rep, typename Period>
  bool Wait(std::chrono::duration<Rep, Period> timeout) const {
    if (timeout < timeout.zero()) {
      _state->Wait();
      return true;
    }
    // Beyond a year the wait is as good as unbounded, and the conversion to nanoseconds could
    // overflow.
    if (timeout >= std::chrono::hours(24 * 365)) {
      _state->Wait();
      return true;
    }
    return _state->WaitFor(std::chrono::duration_cast<std::chrono::nanoseconds>(timeout));
  }

  // Waits, then returns, or rethrows the first exception, or throws TaskCanceledException.
  void Result() const {
    Wait();
    ThrowIfUnsuccessful();
  }

  // Runs `f(task)` when this task finishes; returns a task for what f returns (or throws).
  template <typename F>
  auto ContinueWith(F&& f) const {
    using U = std::invoke_result_t<std::decay_t<F>&, const Task<>&>;
    auto next = std::make_shared<TaskState<U>>();
    _state->AddContinuation([fn = std::forward<F>(f), next](const std::shared_ptr<TaskStateBase>& s) mutable {
      const Task<> antecedent(s);
      Detail::CompleteFrom(*next, [&]() -> U { return fn(antecedent); });
    });
    return Task<U>(std::move(next));
  }

  // The raw form: runs `f()` when this task finishes, with the same threading as ContinueWith.
  // `f` must not throw (what it throws goes to the unobserved-fault hook).
  void OnCompleted(UniqueFunction<void()> f) const {
    _state->AddContinuation([fn = std::move(f)](const std::shared_ptr<TaskStateBase>&) mutable { fn(); });
  }

  const std::shared_ptr<TaskStateBase>& State() const { return _state; }

  static Task<> CompletedTask();
  static Task<> FromException(std::exception_ptr exception);
  static Task<> FromCanceled();

  // Runs `f` on the default thread pool. A task returned by `f` is unwrapped. A token that is
  // canceled before the work starts cancels the task instead.
  template <typename F>
  static auto Run(F&& f, CancellationToken token = {});

  // Completes after `delay` on `clock` (the system clock when none is given), or is canceled
  // when `token` is canceled first. A delay of zero or less has completed on return.
  static Task<> Delay(std::chrono::nanoseconds delay, CancellationToken token = {}, IMonotonicClock* clock = nullptr);

  // Finishes when all tasks have finished: faulted with every exception of every faulted task
  // (input order), else canceled when any was canceled, else completed.
  static Task<> WhenAll(const std::vector<Task<>>& tasks);
  template <typename T>
  requires(!std::is_void_v<T>) static Task<std::vector<T>> WhenAll(const std::vector<Task<T>>& tasks);

  // Completes with the first task to finish, whatever its final state. Throws
  // std::invalid_argument for an empty list or an invalid handle.
  static Task<Task<>> WhenAny(const std::vector<Task<>>& tasks);
  template <typename T>
  requires(!std::is_void_v<T>) static Task<Task<T>> WhenAny(const std::vector<Task<T>>& tasks);

  // A task for the outcome of the task that `outer` yields.
  template <typename U>
  static Task<U> Unwrap(const Task<Task<U>>& outer);

  friend bool operator==(const Task<>& a, const Task<>& b) { return a._state == b._state; }

 protected:
  template <typename F>
  static auto RunPlain(F&& f, CancellationToken token);

  void ThrowIfUnsuccessful() const {
    if (IsFaulted()) std::rethrow_exception(FirstException());
    if (IsCanceled()) throw TaskCanceledException();
  }

  std::shared_ptr<TaskStateBase> _state;
};

template <typename T>
class Task : public Task<void> {
 public:
  using ValueType = T;

  Task() = default;
  explicit Task(std::shared_ptr<TaskState<T>> state) : Task<void>(std::move(state)) {}

  // Waits, then returns the value, or rethrows the first exception, or throws
  // TaskCanceledException. On a temporary handle the value is returned by copy, so
  // `const auto& v = MakeTask().Result();` cannot dangle.
  const T& Result() const& {
    Wait();
    ThrowIfUnsuccessful();
    return TypedState().Value();
  }
  T Result() const&& {
    Wait();
    ThrowIfUnsuccessful();
    return TypedState().Value();
  }

  template <typename F>
  auto ContinueWith(F&& f) const {
    using U = std::invoke_result_t<std::decay_t<F>&, const Task<T>&>;
    auto next = std::make_shared<TaskState<U>>();
    _state->AddContinuation([fn = std::forward<F>(f), next](const std::shared_ptr<TaskStateBase>& s) mutable {
      const Task<T> antecedent(std::static_pointer_cast<TaskState<T>>(s));
      Detail::CompleteFrom(*next, [&]() -> U { return fn(antecedent); });
    });
    return Task<U>(std::move(next));
  }

  static Task<T> FromResult(T value) {
    auto state = std::make_shared<TaskState<T>>();
    state->TrySetResult(std::move(value));
    return Task<T>(std::move(state));
  }
  static Task<T> FromException(std::exception_ptr exception) {
    auto state = std::make_shared<TaskState<T>>();
    state->TrySetException({std::move(exception)});
    return Task<T>(std::move(state));
  }
  static Task<T> FromCanceled() {
    auto state = std::make_shared<TaskState<T>>();
    state->TrySetCanceled();
    return Task<T>(std::move(state));
  }

 private:
  TaskState<T>& TypedState() const { return static_cast<TaskState<T>&>(*_state); }
};

namespace Detail {

// Finishes `target` with the outcome of the finished `source`, keeping every exception.
template <typename U>
void CopyOutcome(const Task<U>& source, TaskState<U>& target) {
  switch (source.Status()) {
    case TaskStatus::Faulted:
      target.TrySetException(source.Exception());
      break;
    case TaskStatus::Canceled:
      target.TrySetCanceled();
      break;
    default:
      if constexpr (std::is_void_v<U>) {
        target.TrySetResult();
      } else {
        target.TrySetResult(source.Result());
      }
      break;
  }
}

}  // namespace Detail

template <typename F>
auto Task<void>::RunPlain(F&& f, CancellationToken token) {
  using R = std::invoke_result_t<std::decay_t<F>&>;
  auto state = std::make_shared<TaskState<R>>(TaskStatus::WaitingToRun);
  if (token.IsCancellationRequested()) {
    state->TrySetCanceled();
    return Task<R>(std::move(state));
  }
  ThreadPool::Default().Post([fn = std::forward<F>(f), state, token]() mutable {
    if (token.IsCancellationRequested()) {
      state->TrySetCanceled();
      return;
    }
    state->TryMarkRunning();
    Detail::CompleteFrom(*state, fn);
  });
  return Task<R>(std::move(state));
}

template <typename F>
auto Task<void>::Run(F&& f, CancellationToken token) {
  using R = std::invoke_result_t<std::decay_t<F>&>;
  if constexpr (Detail::IsTask<R>) {
    using Inner = typename Detail::IsTaskType<std::remove_cvref_t<R>>::Inner;
    return Unwrap<Inner>(RunPlain(std::forward<F>(f), std::move(token)));
  } else {
    return RunPlain(std::forward<F>(f), std::move(token));
  }
}

template <typename U>
Task<U> Task<void>::Unwrap(const Task<Task<U>>& outer) {
  auto state = std::make_shared<TaskState<U>>();
  // Continuations take the finished task from their argument: capturing the handle would tie the
  // task to itself until it finished.
  outer.State()->AddContinuation([state](const std::shared_ptr<TaskStateBase>& s) {
    const Task<Task<U>> finished(std::static_pointer_cast<TaskState<Task<U>>>(s));
    if (finished.IsFaulted()) {
      state->TrySetException(finished.Exception());
    } else if (finished.IsCanceled()) {
      state->TrySetCanceled();
    } else if (const Task<U>& inner = finished.Result(); !inner.IsValid()) {
      state->TrySetCanceled();
    } else {
      inner.State()->AddContinuation([state](const std::shared_ptr<TaskStateBase>& i) {
        if constexpr (std::is_void_v<U>) {
          Detail::CopyOutcome(Task<>(i), *state);
        } else {
          Detail::CopyOutcome(Task<U>(std::static_pointer_cast<TaskState<U>>(i)), *state);
        }
      });
    }
  });
  return Task<U>(std::move(state));
}

template <typename T>
requires(!std::is_void_v<T>) Task<std::vector<T>> Task<void>::WhenAll(const std::vector<Task<T>>& tasks) {
  for (const auto& task : tasks) {
    if (!task.IsValid()) throw std::invalid_argument("The tasks argument included a null value.");
  }
  auto state = std::make_shared<TaskState<std::vector<T>>>();
  if (tasks.empty()) {
    state->TrySetResult(std::vector<T>{});
    return Task<std::vector<T>>(std::move(state));
  }
  Detail::JoinAll<true>(tasks, state, [state](std::vector<Detail::WhenAllSlot>& slots) {
    std::vector<T> values;
    values.reserve(slots.size());
    for (auto& each : slots) values.push_back(std::static_pointer_cast<TaskState<T>>(each.source)->Value());
    slots.clear();
    state->TrySetResult(std::move(values));
  });
  return Task<std::vector<T>>(std::move(state));
}

template <typename T>
requires(!std::is_void_v<T>) Task<Task<T>> Task<void>::WhenAny(const std::vector<Task<T>>& tasks) {
  if (tasks.empty()) throw std::invalid_argument("The tasks argument contains no tasks.");
  for (const auto& task : tasks) {
    if (!task.IsValid()) throw std::invalid_argument("The tasks argument included a null value.");
  }
  auto state = std::make_shared<TaskState<Task<T>>>();
  for (const auto& task : tasks) {
    task.State()->AddContinuation([state](const std::shared_ptr<TaskStateBase>& s) {
      state->TrySetResult(Task<T>(std::static_pointer_cast<TaskState<T>>(s)));
    });
  }
  return Task<Task<T>>(std::move(state));
}

}  // namespace Engine::Tasks
