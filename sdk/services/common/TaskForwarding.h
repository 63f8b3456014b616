#pragma once

// Chains a step on a task that runs only when the task ran to completion; a faulted or canceled
// task passes its outcome through unchanged, and an exception thrown by the step faults the
// returned task. The step runs where the antecedent finishes (the main thread for web requests).

#include <exception>
#include <memory>
#include <type_traits>

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace Qavix::Qdk::Services::Common {

template <typename TIn, typename F>
auto ContinueOrForward(const Engine::Tasks::Task<TIn>& task, F&& step) {
  using TOut = std::invoke_result_t<std::decay_t<F>&, const TIn&>;
  auto source = std::make_shared<Engine::Tasks::TaskCompletionSource<TOut>>();
  task.ContinueWith([source, fn = std::forward<F>(step)](const Engine::Tasks::Task<TIn>& done) mutable {
    if (done.IsCanceled()) {
      source->TrySetCanceled();
      return;
    }
    if (done.IsFaulted()) {
      source->TrySetException(done.Exception());
      return;
    }
    try {
      source->TrySetResult(fn(done.Result()));
    } catch (...) { source->TrySetException(std::current_exception()); }
  });
  return source->Task();
}

// Like ContinueOrForward, but the step also sees canceled and faulted tasks and decides itself.
template <typename TIn, typename F>
auto ContinueAlways(const Engine::Tasks::Task<TIn>& task, F&& step) {
  using TOut = std::invoke_result_t<std::decay_t<F>&, const Engine::Tasks::Task<TIn>&>;
  auto source = std::make_shared<Engine::Tasks::TaskCompletionSource<TOut>>();
  task.ContinueWith([source, fn = std::forward<F>(step)](const Engine::Tasks::Task<TIn>& done) mutable {
    try {
      source->TrySetResult(fn(done));
    } catch (...) { source->TrySetException(std::current_exception()); }
  });
  return source->Task();
}

}  // namespace Qavix::Qdk::Services::Common
