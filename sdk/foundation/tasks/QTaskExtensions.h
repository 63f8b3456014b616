#pragma once

// Continuations of the SDK's asynchronous paths. Four families chain a callback to a task and
// return a task for the chained outcome; they differ only when the antecedent did not run to
// completion:
//   Callback                     always runs the callback;
//   CallbackOrForwardErrors      runs it after success, hands a cancellation or the first
//                                exception of a fault on (CallbackAndForwardErrors: same);
//   CallbackOrLogErrors          as above, and marks the fault it hands on as observed;
//   CallbackOrLogIfUnsuccessful  as above, and skips the callback when the antecedent's Result
//                                is unsuccessful (the returned task then completes with the
//                                default value).
// The callback's shape decides the returned task: an action gives a flag task (true); a function
// to U gives Task<U>; a function to a task gives a task that finishes as that task does.
// Every continuation runs synchronously, on the thread that finishes the antecedent (at once if it
// has finished). A callback's exception faults the returned task, never the finishing thread.
// Nothing here writes a log line: the logger arguments are accepted for the callers' sake.

#include <chrono>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "sdk/foundation/results/Result.h"
#include "sdk/foundation/tasks/CallbackException.h"
#include "sdk/foundation/util/SystemExceptions.h"

namespace Qavix::Core::Threading {
class ThreadDispatcherBase;
}

namespace Qavix::Core::Tasks {

using Engine::Tasks::Task;
using Engine::Tasks::TaskCompletionSource;
using Engine::Tasks::TaskState;
using Engine::Tasks::TaskStatus;

namespace Detail {

template <typename T>
struct TaskTraits : std::false_type {};
template <typename T>
struct TaskTraits<Task<T>> : std::true_type {
  using Value = T;
};
template <typename T>
inline constexpr bool IsTask = TaskTraits<std::remove_cvref_t<T>>::value;

template <typename T>
inline constexpr bool IsResult = std::is_base_of_v<Qavix::Core::Result<>, std::remove_cvref_t<T>>;

enum class Family { Always, ForwardErrors, LogErrors, LogIfUnsuccessful };

}  // namespace Detail

class QTaskExtensions {
 public:
  static constexpr int MaxCallbackInfos = 256;

  struct CallbackInfo {
    CallbackInfo(std::string method, Task<> task) : Method(std::move(method)), Task(std::move(task)) {}
    std::string Method;
    Engine::Tasks::Task<> Task;
  };

  // Tracing is off unless switched on; with it on, faults set here are wrapped once into
  // CallbackException carrying the trace. Callers name their callback with `method`, which
  // defaults to the calling function's name.
  static bool EnableCallbackException();
  static void SetEnableCallbackException(bool value);
  static int CallbackInfosCount();

  // --- Callback -------------------------------------------------------------------------------
  template <typename A, typename F>
  requires std::is_invocable_v < std::decay_t<F>
  &, const Task<A>& > static auto Callback(const Task<A>& task, F&& f, const char* method = __builtin_FUNCTION()) {
    return Dispatch<Detail::Family::Always>(task, std::forward<F>(f), method);
  }

  // --- CallbackOrForwardErrors / CallbackAndForwardErrors --------------------------------------
  template <typename A, typename F>
  requires std::is_invocable_v < std::decay_t<F>
  &, const Task<A>& >
         static auto CallbackOrForwardErrors(const Task<A>& task, F&& f, const char* method = __builtin_FUNCTION()) {
    return Dispatch<Detail::Family::ForwardErrors>(task, std::forward<F>(f), method);
  }
  template <typename A, typename T, typename F>
  requires std::is_invocable_v < std::decay_t<F>
  &, const Task<A>& > static Task<T> CallbackOrForwardErrors(const Task<A>& task, TaskCompletionSource<T> target, F&& f,
                                                             const char* method = __builtin_FUNCTION()) {
    return IntoTarget(CallbackOrForwardErrors(task, std::forward<F>(f), method), std::move(target), method);
  }
  template <typename A, typename F>
  requires std::is_invocable_v < std::decay_t<F>
  &, const Task<A>& >
         static auto CallbackAndForwardErrors(const Task<A>& task, F&& f, const char* method = __builtin_FUNCTION()) {
    return CallbackOrForwardErrors(task, std::forward<F>(f), method);
  }
  template <typename A, typename T, typename F>
  requires std::is_invocable_v < std::decay_t<F>
  &, const Task<A>& > static Task<T> CallbackAndForwardErrors(const Task<A>& task, TaskCompletionSource<T> target,
                                                              F&& f, const char* method = __builtin_FUNCTION()) {
    return CallbackOrForwardErrors(task, std::move(target), std::forward<F>(f), method);
  }

  // --- CallbackOrLogErrors -------------------------------------------------------------------
  template <typename A, typename L, typename F>
  requires std::is_invocable_v < std::decay_t<F>
  &, const Task<A>& > static auto CallbackOrLogErrors(const Task<A>& task, const L& /*logger*/,
                                                      std::string_view /*loggedIfErrors*/, F&& f,
                                                      const char* method = __builtin_FUNCTION()) {
    return Dispatch<Detail::Family::LogErrors>(task, std::forward<F>(f), method);
  }
  template <typename A, typename L, typename T, typename F>
  requires std::is_invocable_v < std::decay_t<F>
  &, const Task<A>& > static Task<T> CallbackOrLogErrors(const Task<A>& task, const L& logger,
                                                         std::string_view loggedIfErrors,
                                                         TaskCompletionSource<T> target, F&& f,
                                                         const char* method = __builtin_FUNCTION()) {
    return IntoTarget(CallbackOrLogErrors(task, logger, loggedIfErrors, std::forward<F>(f), method), std::move(target),
                      method);
  }

  // --- CallbackOrLogIfUnsuccessful (antecedent value is a Result) ------------------------------
  template <typename A, typename L, typename F>
  requires(Detail::IsResult<A>&& std::is_invocable_v<
           std::decay_t<F>&,
           const Task<A>&>) static auto CallbackOrLogIfUnsuccessful(const Task<A>& task, const L& /*logger*/,
                                                                    std::string_view /*loggedIfErrors*/, F&& f,
                                                                    const char* method = __builtin_FUNCTION()) {
    return Dispatch<Detail::Family::LogIfUnsuccessful>(task, std::forward<F>(f), method);
  }
  template <typename A, typename L, typename T, typename F>
  requires(Detail::IsResult<A>&& std::is_invocable_v<std::decay_t<F>&, const Task<A>&>) static Task<
      T> CallbackOrLogIfUnsuccessful(const Task<A>& task, const L& logger, std::string_view loggedIfErrors,
                                     TaskCompletionSource<T> target, F&& f, const char* method = __builtin_FUNCTION()) {
    return IntoTarget(CallbackOrLogIfUnsuccessful(task, logger, loggedIfErrors, std::forward<F>(f), method),
                      std::move(target), method);
  }

  // --- Helpers ----------------------------------------------------------------------------------

  // Untyped: completes, is canceled, or faults (observed) with the first exception, as `task`.
  template <typename L>
  static Task<bool> LogIfAnyErrors(const Task<>& task, const L& logger, std::string_view loggedIfErrors) {
    return CallbackOrLogErrors(
        task, logger, loggedIfErrors, [](const Task<>&) {}, "QTaskExtensions.LogIfAnyErrors");
  }
  // Typed: finishes with `task`'s state and value; a Result value comes out marked as looked at.
  template <typename U, typename L>
  requires(!std::is_void_v<U>) static Task<U> LogIfAnyErrors(const Task<U>& task, const L& logger,
                                                             std::string_view loggedIfErrors) {
    return CallbackOrLogErrors(
        task, logger, loggedIfErrors,
        [](const Task<U>& t) {
          if constexpr (Detail::IsResult<U>) {
            if (!t.IsFaulted() && !t.IsCanceled()) t.Result().PreventUncheckedError();
          }
          return t;
        },
        "QTaskExtensions.LogIfAnyErrors");
  }

  // Copies the outcome of the finished `srcTask` into `target`, with the throwing Set forms. A
  // fault hands on only its first exception. An unfinished source throws
  // InvalidOperationException("The source task was not completed").
  template <typename T>
  static void MarshalResults(TaskCompletionSource<T>& target, const Task<>& srcTask) {
    switch (srcTask.Status()) {
      case TaskStatus::RanToCompletion:
        if constexpr (std::is_void_v<T>) {
          target.SetResult();
        } else if (auto typed = std::dynamic_pointer_cast<TaskState<T>>(srcTask.State())) {
          target.SetResult(typed->Value());
        } else {
          target.SetResult(T{});
        }
        return;
      case TaskStatus::Canceled:
        target.SetCanceled();
        return;
      case TaskStatus::Faulted:
        target.SetException(srcTask.FirstException());
        return;
      default:
        throw Qavix::Core::InvalidOperationException("The source task was not completed");
    }
  }

  template <typename T>
  static void SetCallbackExceptionIfNeeded(TaskCompletionSource<T>& source, const Task<>& task, std::exception_ptr e,
                                           bool observeException) {
    if (EnableCallbackException() && !IsCallbackException(e)) {
      e = std::make_exception_ptr(CallbackException(task, e));
    }
    source.SetException(std::move(e));
    if (observeException) source.Task().Exception();
  }

  // A task whose value is a task becomes one task; no wrapping happens here.
  static Task<bool> SynchronousUnwrap(const Task<Task<>>& task);
  template <typename T>
  requires(!std::is_void_v<T>) static Task<T> SynchronousUnwrap(const Task<Task<T>>& task) {
    TaskCompletionSource<T> src;
    task.State()->AddContinuation([src](const std::shared_ptr<Engine::Tasks::TaskStateBase>& s) mutable {
      const Task<Task<T>> outer(std::static_pointer_cast<TaskState<Task<T>>>(s));
      if (outer.IsFaulted()) {
        src.SetException(outer.FirstException());
      } else if (outer.IsCanceled()) {
        src.SetCanceled();
      } else if (const Task<T>& inner = outer.Result(); !inner.IsValid()) {
        src.SetCanceled();
      } else {
        inner.State()->AddContinuation([src](const std::shared_ptr<Engine::Tasks::TaskStateBase>& i) mutable {
          const Task<T> finished(std::static_pointer_cast<TaskState<T>>(i));
          if (finished.IsFaulted()) {
            src.SetException(finished.FirstException());
          } else if (finished.IsCanceled()) {
            src.SetCanceled();
          } else {
            src.SetResult(finished.Result());
          }
        });
      }
    });
    return src.Task();
  }

  // Blocks until `task` finishes or the time-out passes; reports neither.
  static void SafeWait(const Task<>& task, std::chrono::nanoseconds timeout) { task.Wait(timeout); }
  static void SafeWait(const Task<>& task, int millisecondsTimeout) {
    task.Wait(std::chrono::milliseconds(millisecondsTimeout));
  }

  // Continuations here are always synchronous; the platform's options have no other meaning.
  template <typename T, typename F>
  static auto ContinueWithGeneric(const Task<T>& task, F&& f) {
    return task.ContinueWith(std::forward<F>(f));
  }

  static std::string GetCallbackTrace(const Task<>& task);
  static std::shared_ptr<CallbackInfo> AddCallbackTrace(const Task<>& task, const char* method,
                                                        const Task<>& callbackTask);
  static void RemoveCallbackTrace(const Task<>& task, const std::shared_ptr<CallbackInfo>& callbackInfo);

  // --- Time-outs (defined with TaskUtil, whose Delay they race against) -----------------------

  // Runs `action(task, timedOut)` once: when `task` finishes first (timedOut false) or when the
  // time-out passes first (true, and the returned task is canceled). A time-out of zero or less
  // runs no timer and waits for the task however long it takes.
  template <typename A, typename F>
  static Task<bool> CallbackWithTimeout(const Task<A>& task, F&& action, std::chrono::nanoseconds timeout,
                                        Threading::ThreadDispatcherBase* threadDispatcher);
  template <typename A, typename F>
  static Task<bool> CallbackWithTimeout(const Task<A>& task, F&& action, float timeoutSeconds,
                                        Threading::ThreadDispatcherBase* threadDispatcher);
  // `task` itself when it finishes first (in whatever state), a cancellation when time runs out.
  template <typename U>
  static Task<Task<U>> Timeout(const Task<U>& task, std::chrono::nanoseconds duration,
                               Threading::ThreadDispatcherBase* threadDispatcher);

 private:
  static bool IsCallbackException(const std::exception_ptr& e);

  template <typename U, typename Fn>
  static void Produce(TaskCompletionSource<U>& src, Fn& fn) {
    if constexpr (std::is_void_v<U>) {
      fn();
      src.SetResult();
    } else {
      src.SetResult(fn());
    }
  }

  template <Detail::Family K, typename A, typename U, typename Fn>
  static Task<U> Core(const Task<A>& task, Fn fn, const char* method) {
    TaskCompletionSource<U> src;
    auto info = AddCallbackTrace(task, method, src.Task());
    task.State()->AddContinuation(
        [src, fn = std::move(fn), info](const std::shared_ptr<Engine::Tasks::TaskStateBase>& s) mutable {
          Task<A> antecedent;
          if constexpr (std::is_void_v<A>) {
            antecedent = Task<A>(s);
          } else {
            antecedent = Task<A>(std::static_pointer_cast<TaskState<A>>(s));
          }
          constexpr bool observe = K == Detail::Family::LogErrors || K == Detail::Family::LogIfUnsuccessful;
          bool run = true;
          if constexpr (K != Detail::Family::Always) {
            if (antecedent.IsCanceled()) {
              src.SetCanceled();
              run = false;
            } else if (antecedent.IsFaulted()) {
              SetCallbackExceptionIfNeeded(src, antecedent, antecedent.FirstException(), observe);
              run = false;
            }
          }
          if constexpr (K == Detail::Family::LogIfUnsuccessful) {
            if (run && !antecedent.Result().IsSuccessful()) {
              // A skipped task-returning callback leaves no task to unwrap: an already finished
              // default task stands in, so the returned task completes as the action shape does.
              if constexpr (std::is_void_v<U>) {
                src.SetResult();
              } else if constexpr (Detail::IsTask<U>) {
                src.SetResult(DefaultTask<typename Detail::TaskTraits<U>::Value>());
              } else {
                src.SetResult(U{});
              }
              run = false;
            }
          }
          if (run) {
            try {
              auto call = [&]() -> decltype(auto) { return fn(antecedent); };
              Produce(src, call);
            } catch (...) { SetCallbackExceptionIfNeeded(src, antecedent, std::current_exception(), observe); }
          }
          RemoveCallbackTrace(antecedent, info);
        });
    return src.Task();
  }

  template <Detail::Family K, typename A, typename F>
  static auto Dispatch(const Task<A>& task, F&& f, const char* method) {
    using Fn = std::decay_t<F>;
    using R = std::invoke_result_t<Fn&, const Task<A>&>;
    if constexpr (std::is_void_v<R>) {
      return Core<K, A, bool>(
          task,
          [fn = Fn(std::forward<F>(f))](const Task<A>& t) mutable {
            fn(t);
            return true;
          },
          method);
    } else if constexpr (Detail::IsTask<R>) {
      using Inner = typename Detail::TaskTraits<std::remove_cvref_t<R>>::Value;
      auto outer = Core<K, A, Task<Inner>>(
          task, [fn = Fn(std::forward<F>(f))](const Task<A>& t) mutable -> Task<Inner> { return fn(t); }, method);
      return SynchronousUnwrap(outer);
    } else {
      return Core<K, A, R>(task, Fn(std::forward<F>(f)), method);
    }
  }

  template <typename Inner>
  static Task<Inner> DefaultTask() {
    if constexpr (std::is_void_v<Inner>) {
      return Task<>::CompletedTask();
    } else {
      return Task<Inner>::FromResult(Inner{});
    }
  }

  template <typename T>
  static Task<T> IntoTarget(const Task<>& r, TaskCompletionSource<T> target, const char* method) {
    Callback(
        r,
        [target](const Task<>& finished) mutable {
          if (!target.Task().IsCompleted()) MarshalResults(target, finished);
        },
        method);
    return target.Task();
  }
};

}  // namespace Qavix::Core::Tasks

#include "sdk/foundation/tasks/TaskUtil.h"
