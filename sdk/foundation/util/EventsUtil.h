#pragma once

// Raises a notification so that one failing subscriber cannot stop the others: each exception is
// handed to the logger (which is silent in this program) and the remaining subscribers still run.

#include <exception>
#include <functional>

#include "sdk/foundation/log/Logger.h"
#include "sdk/foundation/results/Preconditions.h"
#include "sdk/foundation/util/Notification.h"

namespace Qavix::Core::Util {

struct EventsUtil {
  template <typename... Args>
  static void SafeInvoke(const Notification<Args...>& handler, const QLogger::Logger* log, Args... args) {
    if (!Preconditions::NotNull(log, "log")) return;
    handler.RaiseSafely([log](std::exception_ptr e) { log->Error(e, "Exception in event handler"); }, args...);
  }

  static void SafeInvoke(const std::function<void()>& action, const QLogger::Logger* log) {
    if (!Preconditions::NotNull(log, "log") || !action) return;
    try {
      action();
    } catch (...) { log->Error(std::current_exception(), "Exception in action"); }
  }

  template <typename A>
  static void SafeInvoke(const std::function<void(A)>& action, const QLogger::Logger* log, A argument) {
    if (!Preconditions::NotNull(log, "log") || !action) return;
    try {
      action(argument);
    } catch (...) { log->Error(std::current_exception(), "Exception in action"); }
  }
};

}  // namespace Qavix::Core::Util
