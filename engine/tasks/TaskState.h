#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "engine/tasks/TaskStatus.h"
#include "engine/tasks/UniqueFunction.h"

namespace Engine::Tasks {

class TaskStateBase;

// Receives the exceptions of a faulted task that was destroyed without anyone reading them,
// and of continuations that threw where no task could carry the fault.
using UnobservedFaultHook = std::function<void(const std::vector<std::exception_ptr>&)>;

// Installs the hook and returns the previous one. An empty hook restores the default, which
// writes one line per exception to standard error.
UnobservedFaultHook SetUnobservedFaultHook(UnobservedFaultHook hook);
void ReportUnobservedFault(const std::vector<std::exception_ptr>& exceptions);

// The shared state behind every task handle. A task finishes once; the thread that finishes it
// takes the registered continuations under the lock, releases it, then runs them in order.
class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
 public:
  using Continuation = UniqueFunction<void(const std::shared_ptr<TaskStateBase>&)>;

  explicit TaskStateBase(TaskStatus initial = TaskStatus::WaitingForActivation);
  virtual ~TaskStateBase();
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;

  std::uint64_t Id() const { return _id; }
  TaskStatus Status() const { return _status.load(std::memory_order_acquire); }
  bool IsCompleted() const { return IsFinal(Status()); }

  // Marks the fault observed and returns the exceptions (empty unless faulted).
  const std::vector<std::exception_ptr>& Exceptions();
  bool FaultObserved() const { return _observed.load(std::memory_order_acquire); }
  void MarkObserved() { _observed.store(true, std::memory_order_release); }

  // Runs the continuation at once, on this thread, when the task has already finished.
  void AddContinuation(Continuation continuation);

  bool TrySetCanceled();
  bool TrySetException(std::vector<std::exception_ptr> exceptions);
  // Only for tasks that start on the pool: the transition out of WaitingToRun.
  bool TryMarkRunning();

  void Wait();
  bool WaitFor(std::chrono::nanoseconds timeout);

 protected:
  // Finishes the task; `store` runs under the lock to write the value. Returns false when the task
  // had already finished (then `store` does not run).
  template <typename Store>
  bool TryFinish(TaskStatus final, Store&& store) {
    std::vector<Continuation> toRun;
    {
      std::lock_guard lock(_mutex);
      if (IsFinal(_status.load(std::memory_order_relaxed))) return false;
      store();
      _status.store(final, std::memory_order_release);
      toRun.swap(_continuations);
    }
    _finished.notify_all();
    RunContinuations(toRun);
    return true;
  }

 private:
  void RunContinuations(std::vector<Continuation>& continuations);
  static void RunEach(const std::shared_ptr<TaskStateBase>& self, std::vector<Continuation>& continuations);

  const std::uint64_t _id;
  std::atomic<TaskStatus> _status;
  std::atomic<bool> _observed{false};
  std::mutex _mutex;
  std::condition_variable _finished;
  std::vector<std::exception_ptr> _exceptions;
  std::vector<Continuation> _continuations;
};

template <typename T>
class TaskState final : public TaskStateBase {
 public:
  using TaskStateBase::TaskStateBase;

  template <typename V>
  bool TrySetResult(V&& value) {
    return TryFinish(TaskStatus::RanToCompletion, [&] { _value.emplace(std::forward<V>(value)); });
  }

  // Valid only after the task ran to completion.
  const T& Value() const { return *_value; }
  T& Value() { return *_value; }

 private:
  std::optional<T> _value;
};

template <>
class TaskState<void> final : public TaskStateBase {
 public:
  using TaskStateBase::TaskStateBase;
  bool TrySetResult() {
    return TryFinish(TaskStatus::RanToCompletion, [] {});
  }
};

}  // namespace Engine::Tasks
