/*
 * Builds tasks around a shared TaskState that is finished either before the call returns or later
 * from a callback. Delay is finished by a clock timer or the token, WhenAll by the last
 * continuation of the join, and WhenAny by the first task to report. Rival callbacks all go
 * through TrySet calls, where only the first takes effect.
 */
#include "engine/tasks/Task.h"

namespace Engine::Tasks {

Task<> Task<void>::CompletedTask() {
  auto state = std::make_shared<TaskState<void>>();
  state->TrySetResult();
  return Task<>(std::move(state));
}

Task<> Task<void>::FromException(std::exception_ptr exception) {
  auto state = std::make_shared<TaskState<void>>();
  state->TrySetException({std::move(exception)});
  return Task<>(std::move(state));
}

Task<> Task<void>::FromCanceled() {
  auto state = std::make_shared<TaskState<void>>();
  state->TrySetCanceled();
  return Task<>(std::move(state));
}

Task<> Task<void>::Delay(std::chrono::nanoseconds delay, CancellationToken token, IMonotonicClock* clock) {
  // Checked before the delay, so a canceled token wins even when the delay is zero.
  if (token.IsCancellationRequested()) return FromCanceled();
  if (delay <= std::chrono::nanoseconds::zero()) return CompletedTask();
  if (clock == nullptr) clock = &SystemClock();

  auto state = std::make_shared<TaskState<void>>();
  // The timer and the token race; whichever finishes the task first also tidies up the other.
  struct Shared {
    std::mutex mutex;
    TimerHandle timer;
    CancellationTokenRegistration registration;
  };
  auto shared = std::make_shared<Shared>();
  TimerHandle timer = clock->StartTimer(delay, [state, shared] {
    if (!state->TrySetResult()) return;
    CancellationTokenRegistration registration;
    {
      std::lock_guard lock(shared->mutex);
      registration = shared->registration;
      shared->registration = {};
    }
    // Called after the lock is released, because the token's callback takes the same mutex.
    registration.Dispose();
  });
  {
    std::lock_guard lock(shared->mutex);
    // Stored before the token callback is registered, so that callback finds the timer to cancel.
    shared->timer = timer;
  }
  if (token.CanBeCanceled()) {
    auto registration = token.Register([state, shared] {
      TimerHandle toCancel;
      {
        std::lock_guard lock(shared->mutex);
        toCancel = shared->timer;
      }
      // Stops the timer before finishing the task, whose continuations run inside the next call.
      toCancel.Cancel();
      state->TrySetCanceled();
    });
    std::lock_guard lock(shared->mutex);
    if (!state->IsCompleted()) shared->registration = registration;
  }
  return Task<>(std::move(state));
}

Task<> Task<void>::WhenAll(const std::vector<Task<>>& tasks) {
  for (const auto& task : tasks) {
    if (!task.IsValid()) throw std::invalid_argument("The tasks argument included a null value.");
  }
  // The join is finished by its last continuation, so with no tasks it would stay pending for
  // good.
  if (tasks.empty()) return CompletedTask();
  auto state = std::make_shared<TaskState<void>>();
  Detail::JoinAll<false>(tasks, state, [state](std::vector<Detail::WhenAllSlot>&) { state->TrySetResult(); });
  return Task<>(std::move(state));
}

Task<Task<>> Task<void>::WhenAny(const std::vector<Task<>>& tasks) {
  if (tasks.empty()) throw std::invalid_argument("The tasks argument contains no tasks.");
  for (const auto& task : tasks) {
    if (!task.IsValid()) throw std::invalid_argument("The tasks argument included a null value.");
  }
  auto state = std::make_shared<TaskState<Task<>>>();
  for (const auto& task : tasks) {
    // Finished tasks report at once in list order: with the first pending and the second and third
    // finished, the second is the result. Later reports change nothing.
    task.State()->AddContinuation([state](const std::shared_ptr<TaskStateBase>& s) { state->TrySetResult(Task<>(s)); });
  }
  return Task<Task<>>(std::move(state));
}

}  // namespace Engine::Tasks
