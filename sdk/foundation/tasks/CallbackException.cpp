#include "sdk/foundation/tasks/CallbackException.h"

#include "sdk/foundation/tasks/QTaskExtensions.h"

namespace Qavix::Core::Tasks {

CallbackException::CallbackException(const Engine::Tasks::Task<>& task, std::exception_ptr e)
    : std::runtime_error(QTaskExtensions::GetCallbackTrace(task)), _inner(std::move(e)) {}

}  // namespace Qavix::Core::Tasks
