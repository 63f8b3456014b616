#pragma once

// Runs asynchronous jobs one at a time, in the order they were handed over. A job is a creator: a
// function that starts some work and returns its task. Lock() queues the creator and returns at
// once a task that finishes with the outcome of the job's task (its value, its cancellation, or
// its first exception). A creator is called only after every earlier job's task has finished and
// its outcome has reached its caller (whose synchronous continuations run first; a Lock() made
// inside them queues behind the jobs already waiting).
//
// A creator that throws faults its own caller's task and the lock moves on to the next job.
// The queue is guarded by a mutex, held only to change it, never while a creator or a completion
// runs, so pool threads may queue jobs and finish them. Jobs whose tasks have already finished
// when their creators return are worked off in a loop on the thread that started the first of
// them, not in nested calls, so hundreds of them cannot exhaust the stack.
//
// The lock is not reentrant: a job must not wait for another job it queues on the same lock.

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace Qavix::Core::Tasks {

class TaskLock {
 public:
  TaskLock();
  TaskLock(const TaskLock&) = delete;
  TaskLock& operator=(const TaskLock&) = delete;

  // `taskCreator` returns Task<T>; the caller gets Task<T>.
  template <typename F>
  requires(!std::is_void_v<typename std::invoke_result_t<std::decay_t<F>&>::ValueType>) auto Lock(F&& taskCreator) {
    using TaskType = std::invoke_result_t<std::decay_t<F>&>;
    using T = typename TaskType::ValueType;
    Engine::Tasks::TaskCompletionSource<T> src;
    Enqueue([src, creator = std::decay_t<F>(std::forward<F>(taskCreator))]() mutable -> Started {
      Engine::Tasks::Task<T> task = Call<T>(creator);
      return Started{task, [src, task]() mutable { Hand(src, task); }};
    });
    return src.Task();
  }

  // `taskCreator` returns an untyped task; the caller gets a flag task with the same final state
  // (its value is false unless the job's task is itself a flag task).
  template <typename F>
  requires std::is_void_v < typename std::invoke_result_t < std::decay_t<F>
  & > ::ValueType > Engine::Tasks::Task<bool> Lock(F&& taskCreator) {
    Engine::Tasks::TaskCompletionSource<bool> src;
    Enqueue([src, creator = std::decay_t<F>(std::forward<F>(taskCreator))]() mutable -> Started {
      Engine::Tasks::Task<> task = Call<void>(creator);
      return Started{task, [src, task]() mutable { Hand(src, task); }};
    });
    return src.Task();
  }

  // Jobs queued or running (the running one counts).
  std::size_t QueuedCount() const;

 private:
  struct Started {
    Engine::Tasks::Task<> task;
    std::function<void()> complete;  // hands the finished task's outcome to the caller
  };
  using Job = std::function<Started()>;

  template <typename T, typename F>
  static Engine::Tasks::Task<T> Call(F& creator) {
    try {
      auto task = creator();
      if (!task.IsValid()) {
        return Engine::Tasks::Task<T>::FromException(
            std::make_exception_ptr(std::invalid_argument("The task creator returned no task.")));
      }
      return task;
    } catch (...) { return Engine::Tasks::Task<T>::FromException(std::current_exception()); }
  }

  template <typename T>
  static void Hand(Engine::Tasks::TaskCompletionSource<T>& src, const Engine::Tasks::Task<>& task) {
    switch (task.Status()) {
      case Engine::Tasks::TaskStatus::Faulted:
        src.TrySetException(task.FirstException());
        break;
      case Engine::Tasks::TaskStatus::Canceled:
        src.TrySetCanceled();
        break;
      default:
        if constexpr (std::is_same_v<T, bool>) {
          auto typed = std::dynamic_pointer_cast<Engine::Tasks::TaskState<bool>>(task.State());
          src.TrySetResult(typed ? typed->Value() : false);
        } else {
          auto typed = std::static_pointer_cast<Engine::Tasks::TaskState<T>>(task.State());
          src.TrySetResult(typed->Value());
        }
        break;
    }
  }

  struct Inner;
  void Enqueue(Job job);
  static void Pump(const std::shared_ptr<Inner>& inner);

  std::shared_ptr<Inner> _inner;
};

}  // namespace Qavix::Core::Tasks
