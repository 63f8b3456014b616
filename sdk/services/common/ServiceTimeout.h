#pragma once

// The service client's time-out: the send raced against the settings' time-out with the SDK's
// CallbackWithTimeout, so the delay runs on the SDK clock and is delivered through the settings'
// dispatcher. The action runs exactly once, with the finished task or with the timed-out flag; a
// timed-out task is neither canceled nor waited for, and its later outcome goes nowhere. A time-out
// of zero or less waits without limit.

#include <chrono>
#include <exception>
#include <memory>
#include <type_traits>

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "sdk/foundation/tasks/QTaskExtensions.h"
#include "sdk/foundation/tasks/TaskUtil.h"
#include "sdk/foundation/threading/ThreadDispatcherBase.h"
#include "sdk/services/common/ServicesSettings.h"

namespace Qavix::Qdk::Services::Common {

template <typename TIn, typename F>
auto RaceWithTimeout(const Engine::Tasks::Task<TIn>& task, ServicesSettings::TimeSpan timeout,
                     const ServicesSettings::DispatcherPtr& dispatcher, F&& action) {
  using TOut = std::invoke_result_t<std::decay_t<F>&, const Engine::Tasks::Task<TIn>&, bool>;
  auto source = std::make_shared<Engine::Tasks::TaskCompletionSource<TOut>>();
  auto raced = Qavix::Core::Tasks::QTaskExtensions::CallbackWithTimeout(
      task,
      [source, fn = std::decay_t<F>(std::forward<F>(action))](const Engine::Tasks::Task<TIn>& finished,
                                                              bool timedOut) mutable {
        try {
          source->TrySetResult(fn(finished, timedOut));
        } catch (...) { source->TrySetException(std::current_exception()); }
      },
      std::chrono::duration_cast<std::chrono::nanoseconds>(timeout), dispatcher.get());
  // The race's own task mirrors the send; its outcome is carried by `source`, so it is observed here.
  raced.ContinueWith([](const Engine::Tasks::Task<bool>& t) { (void)t.Exception(); });
  return source->Task();
}

}  // namespace Qavix::Qdk::Services::Common
