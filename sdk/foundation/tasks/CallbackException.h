#pragma once

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/tasks/Task.h"

namespace Qavix::Core::Tasks {

// Wraps a callback's fault together with the trace of callbacks chained to the antecedent, when
// QTaskExtensions::EnableCallbackException is on.
class CallbackException : public std::runtime_error {
 public:
  CallbackException(const Engine::Tasks::Task<>& task, std::exception_ptr e);
  const std::exception_ptr& InnerException() const { return _inner; }

 private:
  std::exception_ptr _inner;
};

}  // namespace Qavix::Core::Tasks
