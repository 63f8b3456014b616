#pragma once

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskExceptions.h"
#include "engine/tasks/TaskState.h"

namespace Engine::Tasks {

namespace Detail {

inline void ThrowAlreadyCompleted() {
  throw InvalidOperationException(
      "An attempt was made to transition a task to a final state when it had already completed.");
}

template <typename T>
class CompletionSourceBase {
 public:
  using TaskType = ::Engine::Tasks::Task<T>;

  CompletionSourceBase() : _state(std::make_shared<TaskState<T>>()) {}

  // The one task this source finishes. Copies of the source share it.
  TaskType Task() const { return TaskType(_state); }

  bool TrySetException(std::exception_ptr exception) { return _state->TrySetException({std::move(exception)}); }
  bool TrySetException(std::vector<std::exception_ptr> exceptions) {
    return _state->TrySetException(std::move(exceptions));
  }
  bool TrySetCanceled() { return _state->TrySetCanceled(); }

  void SetException(std::exception_ptr exception) {
    if (!TrySetException(std::move(exception))) ThrowAlreadyCompleted();
  }
  void SetException(std::vector<std::exception_ptr> exceptions) {
    if (!TrySetException(std::move(exceptions))) ThrowAlreadyCompleted();
  }
  void SetCanceled() {
    if (!TrySetCanceled()) ThrowAlreadyCompleted();
  }

 protected:
  std::shared_ptr<TaskState<T>> _state;
};

}  // namespace Detail

// Owns one task and finishes it. The Set forms throw InvalidOperationException when the task has
// already finished; the TrySet forms return false instead. Continuations of the task run inside
// the finishing call (see Task.h).
template <typename T = void>
class TaskCompletionSource : public Detail::CompletionSourceBase<T> {
 public:
  template <typename V>
  bool TrySetResult(V&& value) {
    return this->_state->TrySetResult(std::forward<V>(value));
  }
  template <typename V>
  void SetResult(V&& value) {
    if (!TrySetResult(std::forward<V>(value))) Detail::ThrowAlreadyCompleted();
  }
};

template <>
class TaskCompletionSource<void> : public Detail::CompletionSourceBase<void> {
 public:
  bool TrySetResult() { return _state->TrySetResult(); }
  void SetResult() {
    if (!TrySetResult()) Detail::ThrowAlreadyCompleted();
  }
};

}  // namespace Engine::Tasks
